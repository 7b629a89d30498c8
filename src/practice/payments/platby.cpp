#include "practice/payments/platby.h"

#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/data/frmsuma.h"
#include "platform/core/text.h"
#include "practice/accounts/document_numbers.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "practice/payments/dlg_plat.h"
#include "practice/payments/payment_dialogs.h"
#include "practice/payments/payment_writer.h"
#include "practice/payments/sales_record.h"
#include "tables/karta.h"

namespace zepir {
namespace {

const char* const kCaption = "Evidence placených ošetření";
const char* const kAmountMask = "99 999.99";

const Choices kWays{{"H", "H\tHotově"},
                    {"K", "K\tKartou"},
                    {"P", "P\tPřevodem na účet"},
                    {"S", "S\tSloženkou"},
                    {"F", "F\tFaktura zaměstnavateli"}};

} // namespace

frmPlatby::frmPlatby() : frmhlav("frmPlatby", kCaption)
{
    setDesignSize(900, 540);
    cpristup = &uprava.iZibPlatby;
    setHelpContextId(504200);
    actions.withdraw({AgendaAction::copydok, AgendaAction::mmedia});
    platby_.setOrder(PLATBY::tags::cislo);
    addList();
    addCard();
    addLines();
    addPayments();
}

void frmPlatby::addList()
{
    zibgrd& list = Zibgrd1();
    list.rowTextColour([](const Record& row) {
        const Decimal difference = Decimal(row[PLATBY::cena1]) - Decimal(row[PLATBY::cena2]);
        const bool isUnsettled = (difference >= Decimal(1) || difference <= Decimal(-1)) && !row[PLATBY::vyfakt];
        return isUnsettled ? QColor(Qt::red) : QColor();
    });
    list.column(PLATBY::cislo);
    list.column(PLATBY::datum1);
    list.column(PLATBY::hrod);
    list.column(PLATBY::jmeno).chars(24);
    list.column(PLATBY::cena1).mask(kAmountMask);
    list.column(PLATBY::cena2).mask(kAmountMask);
    list.column(PLATBY::datum2);
    list.column("Zp.", PLATBY::zp_platby);
    list.column("Ukon.", PLATBY::ukonceno);
    list.column(PLATBY::lekar).chars(16);
}

void frmPlatby::addCard()
{
    Panel& head = Page2.row();
    head.display("List ošetření č.", {platby_, PLATBY::cislo}).named("txtCislo");
    head.date("Dat.vystavení", {platby_, PLATBY::datum1}).named("txtDatum1").hint("Datum vystavení listu ošetření.");
    Panel& patient = Page2.row("Pacient");
    patient.field("", {platby_, PLATBY::hrod}).named("txtHrod").hint("Rodné číslo pacienta.").aplLostFocus([this] {
        patientTyped();
    });
    patient.field("", {platby_, PLATBY::jmeno}).named("txtJmeno").hint("Jméno pacienta.");
    Page2.combo("Způsob úhrady", {platby_, PLATBY::zp_platby}, kWays).named("cmbZp_platby").hint("Způsob úhrady.");
    Page2.memo("Text", {platby_, PLATBY::text}).named("edtText").lines(3);
    Page2.separator();
    Panel& money = Page2.row();
    money.display("Částka Kč", {platby_, PLATBY::cena1}).named("txtCena1").mask(kAmountMask);
    money.display("Zaplaceno Kč", {platby_, PLATBY::cena2}).named("txtCena2").mask(kAmountMask);
    money.display("Dat.posl.platby", {platby_, PLATBY::datum2}).named("txtDatum2");
    Page2.display("Zbývá k úhradě", [this] { return zbyva(); }).named("txtZbyva").mask(kAmountMask);
    Page2.check("Ukončeno", {platby_, PLATBY::ukonceno}).named("chkUkonceno").hint("List ošetření je uzavřen.");
    Page2.display("Lékař", {platby_, PLATBY::lekar}).named("txtLekar");
    Page2.separator();
    Panel& commands = Page2.row();
    commands.button("ZAPLATIT", [this] { zaplatit(); })
        .named("cmdZaplatit")
        .tip("Zaplatit list ošetření: vystaví účtenku a zapíše platbu.")
        .enabledIf([this] { return mayPay(); });
    commands.button("QR platba", [this] { qrPlatba(); })
        .named("cmdQrPlatba")
        .tip("QR kód platby zbývající částky listu ošetření.")
        .enabledIf([this] { return !luloz() && !platby_.eof(); });
    commands.stretch();
}

void frmPlatby::addLines()
{
    Panel& page = addLinePage("\\<Výkony", vykony_);
    page.textOf([this] { return "List ošetření č. " + platby_[PLATBY::cislo] + "  " + platby_[PLATBY::jmeno]; }).bold();
    zibgrd& grid = addLineGrid(page, vykony_, "grdVykony");
    grid.column(PLATBYR::vdat);
    grid.column(PLATBYR::vkod);
    grid.column(PLATBYR::vpopis).chars(30);
    grid.column(PLATBYR::varianta);
    grid.column(PLATBYR::vpoc);
    grid.column(PLATBYR::vcena).mask(kAmountMask);

    Panel& line = page.row();
    line.readOnlyIf([this] { return !luloz() || vykony_.eof(); });
    line.button("N", [this] { pridejv(); }).named("cmdNovyVykon").tip("Nový řádek.").enabledIf([this] {
        return luloz();
    });
    line.date("Datum", {vykony_, PLATBYR::vdat}).named("vdat");
    code_ = &line.field("Kód", {vykony_, PLATBYR::vkod})
                 .named("vkod")
                 .mask("!!!!!")
                 .tip("Kód výkonu dle ceníku.")
                 .aplLostFocus([this] { codeLeft(); });
    line.field("Popis", {vykony_, PLATBYR::vpopis}).named("vpopis").chars(24);
    line.field("Počet", {vykony_, PLATBYR::vpoc}).named("vpoc").mask("99.99").aplLostFocus([this] { lineLeft(); });
    line.field("Cena", {vykony_, PLATBYR::vcena}).named("vcena").mask(kAmountMask);
}

void frmPlatby::addPayments()
{
    Panel& page = addLinePage("\\<Platby", platbyp_);
    page.textOf([this] { return "List ošetření č. " + platby_[PLATBY::cislo] + "  " + platby_[PLATBY::jmeno]; }).bold();
    zibgrd& grid = addLineGrid(page, platbyp_, "grdPlatby");
    grid.column(PLATBYP::zapldatum);
    grid.column(PLATBYP::zaplzpusob);
    grid.column(PLATBYP::zapldoklad);
    grid.column(PLATBYP::zaplkcs).mask("999 999.99");
    page.text("Platby zapisuje tlačítko ZAPLATIT na kartě listu ošetření.");
}

Decimal frmPlatby::zbyva() const
{
    if (platby_.eof())
        return {};
    return Decimal(platby_[PLATBY::cena1]) - Decimal(platby_[PLATBY::cena2]);
}

bool frmPlatby::mayPay() const
{
    return !luloz() && !platby_.eof() && &aktalias() == &platby_ && !platby_[PLATBY::vyfakt] &&
           muzu_tam(uprava.iZibPlatby, Access::EditAll);
}

void frmPlatby::patientTyped()
{
    if (!luloz() || platby_.eof() || isBlank(platby_[PLATBY::hrod]))
        return;
    const auto card = platby_.database().rows<KARTA>().matching(KARTA::rod_cis, platby_[PLATBY::hrod]).first();
    if (!card)
        return;
    // A name typed already stays; the card only fills what is missing.
    if (isBlank(platby_[PLATBY::jmeno]))
        platby_.set(PLATBY::jmeno, (*card)[KARTA::jmeno]);
    platby_.set(PLATBY::id_hlava, (*card)[KARTA::id]);
    refresh();
}

void frmPlatby::codeLeft()
{
    if (!luloz() || vykony_.eof() || vykony_[PLATBYR::vkod].trimmed().isEmpty())
        return;
    if (const auto priced = askPrice(vykony_[PLATBYR::vkod], {})) {
        vykony_.set(PLATBYR::vkod, priced->cKod);
        vykony_.set(PLATBYR::vpopis, priced->cPopis);
        if (priced->chosen) {
            vykony_.set(PLATBYR::varianta, priced->cVar);
            unit_ = priced->unit;
            lineLeft();
        }
    }
    refresh();
}

void frmPlatby::lineLeft()
{
    if (!luloz() || vykony_.eof())
        return;
    const Decimal count = vykony_[PLATBYR::vpoc];
    if (vykony_[PLATBYR::varianta].trimmed().isEmpty() && unit_.isZero())
        return;
    if (unit_.isZero() && !count.isZero())
        unit_ = Decimal(vykony_[PLATBYR::vcena]) / count;
    vykony_.trySet(PLATBYR::vcena, (unit_ * count).rounded(2)).orThrow();
    refresh();
}

void frmPlatby::pridef()
{
    if (&aktalias() == &vykony_) {
        vykony_.set(PLATBYR::cislo, platby_[PLATBY::cislo]);
        vykony_.set(PLATBYR::vdat, workingDate());
        vykony_.set(PLATBYR::vpoc, Decimal(1));
        vykony_.set(PLATBYR::varianta, " ");
        unit_ = {};
        return;
    }
    if (const auto number = dejcislo(platby_.database()))
        platby_.set(PLATBY::cislo, *number);
    platby_.set(PLATBY::datum1, workingDate());
    platby_.set(PLATBY::lekar, ownDoctor());
    platby_.set(PLATBY::zp_platby, "H");
    platby_.set(PLATBY::text, LicZepir("D") ? "Stomatologické ošetření" : "Lékařské ošetření");
}

bool frmPlatby::zmena()
{
    // A sheet without a doctor, as an import may leave it, is nobody else's.
    const QString doctor = platby_.eof() ? QString() : platby_[PLATBY::lekar].trimmed();
    if (!doctor.isEmpty() && !isOwnDoctor(doctor)) {
        msg::vystraha("Tento doklad nemůžete opravovat, protože jej pořídil někdo jiný!", kCaption);
        return false;
    }
    return frmhlav::zmena();
}

bool frmPlatby::isClosedFor(const Cursor& lines, const QString& refusal) const
{
    if (&lines != &vykony_ || platby_.eof() || !platby_[PLATBY::ukonceno])
        return false;
    msg::vystraha(refusal, kCaption);
    return true;
}

bool frmPlatby::pridejv()
{
    if (isClosedFor(aktalias(), "List ošetření již byl ukončen. Vystavte pacientovi nový!") || !frmhlav::pridejv())
        return false;
    // A new line has its day already: what is typed next is the code.
    if (&aktalias() == &vykony_)
        code_->focus();
    return true;
}

bool frmPlatby::KeyPress(QKeyCombination key)
{
    // Insert among the treatments adds one, as on the patient's card.
    if (key == QKeyCombination(Qt::Key_Insert) && &aktalias() == &vykony_ && luloz()) {
        pridejv();
        refresh();
        return true;
    }
    return frmhlav::KeyPress(key);
}

bool frmPlatby::vymazv(bool llDefault)
{
    const bool payment = &aktalias() == &platbyp_;
    if (isClosedFor(aktalias(), "List ošetření již byl ukončen. Výkon nelze vymazat!") || !frmhlav::vymazv(llDefault))
        return false;
    if (payment)
        sumPayments();
    return true;
}

void frmPlatby::sumPayments()
{
    // Only a payment deleted here sums them: a sheet of older data may be paid without rows of its payments.
    Decimal paid;
    QDate last;
    for (const auto& payment : platbyp_.matching(PLATBYP::id_hlava, platby_[PLATBY::id])) {
        if (payment.isDeleted())
            continue;
        paid += Decimal(payment[PLATBYP::zaplkcs]);
        last = std::max(last, QDate(payment[PLATBYP::zapldatum]));
    }
    platby_.set(PLATBY::cena2, paid);
    platby_.set(PLATBY::datum2, last);
}

bool frmPlatby::validace()
{
    if (platby_[PLATBY::cislo].trimmed().isEmpty()) {
        msg::vystraha("Číslo listu ošetření nemůže být prázdné!", kCaption);
        return false;
    }
    if (platby_[PLATBY::datum1].isNull()) {
        msg::vystraha("Datum vystavení nemůže být prázdné!", kCaption);
        return false;
    }
    if (platby_[PLATBY::jmeno].trimmed().isEmpty()) {
        msg::vystraha("Jméno pacienta nemůže být prázdné!", kCaption);
        return false;
    }
    return true;
}

void frmPlatby::faze3_save()
{
    // The price of a sheet is the sum of its lines, in whole crowns when it is paid in cash.
    Decimal sum;
    for (const auto& line : vykony_.matching(PLATBYR::id_hlava, platby_[PLATBY::id]))
        if (!line.isDeleted())
            sum += Decimal(line[PLATBYR::vcena]);
    if (platby_[PLATBY::zp_platby] == "H")
        sum = sum.rounded(0);
    if (!platby_.trySet(PLATBY::cena1, sum))
        bug_add("Částka listu ošetření je příliš velká.");
}

void frmPlatby::vymazpod()
{
    vykony_.rows().remove();
    platbyp_.rows().remove();
}

void frmPlatby::zaplatit()
{
    if (!mayPay())
        return;
    const int sheetId = platby_[PLATBY::id];
    const bool paidInFull = Decimal(platby_[PLATBY::cena1]) <= Decimal(platby_[PLATBY::cena2]);
    if (paidInFull &&
        !msg::lanone("Tento doklad již byl zaplacen.\n\nPřejete si přesto provést další platbu?", false, kCaption))
        return;
    dlg_zaplat dialog;
    dialog.lcCisPlatby = platby_[PLATBY::cislo];
    dialog.lnZaplCena = zbyva();
    dialog.lnTypPoklad = paidInFull ? dlg_zaplat::kAdvance : dlg_zaplat::kWhole;
    if (!dialog.run())
        return;
    paySheetAndPrint(platby_.database(), {.sheetId = sheetId,
                                          .nTypPoklad = dialog.lnTypPoklad,
                                          .nTypHotKar = dialog.lnTypHotKar,
                                          .nZalohaKc = dialog.lnZalohaKc,
                                          .lEetEvid = dialog.llEetEvid && recordsSales()});
    platby_.refresh();
    refresh();
}

void frmPlatby::qrPlatba()
{
    if (platby_.eof())
        return;
    dlg_qrplatba dialog;
    dialog.nCastka = zbyva();
    dialog.cVarSym = platby_[PLATBY::cislo].trimmed();
    dialog.dSplatnost = workingDate();
    dialog.cZprava = "List ošetření č. " + platby_[PLATBY::cislo].trimmed();
    dialog.ukaz();
}

void frmPlatby::tisk()
{
    if (activePage() != kListPage && !platby_.eof())
        printReport({.report = "Plat_dok", .title = "List ošetření", .condition = PLATBY::id == platby_[PLATBY::id]});
    else
        printReport({"Platby", kCaption, &platby_});
}

} // namespace zepir
