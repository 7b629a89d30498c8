#include "practice/prescriptions/prescriptions_page.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/context/product.h"
#include "framework/context/sezeni.h"
#include "framework/context/uniq.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/expr/expr.h"
#include "platform/table/database.h"
#include "platform/widgets/notice.h"
#include "practice/core/record_days.h"
#include "practice/core/sent_documents.h"
#include "practice/core/settings.h"
#include "practice/prescriptions/attachments.h"
#include "practice/prescriptions/prescription_print.h"
#include "practice/prescriptions/service_calls.h"
#include "practice/prescriptions/stocks.h"
#include "practice/prescriptions/voucher_dialogs.h"
#include "tables/druhpol.h"
#include "tables/magistr.h"
#include "tables/sukl_zp.h"
#include "tables/szm.h"

namespace zepir {
namespace {

using json = nlohmann::ordered_json;

const char* const kTitle = "Recepty";
constexpr int kCodeLength = 7;

struct ItemFields {
    AnyField kod, rad1, doplnek, exporig, rad3, uhrada, cena, max;
};

const ItemFields kItems[] = {
    {RECEPTY::kod, RECEPTY::rad1, RECEPTY::doplnek, RECEPTY::exporig, RECEPTY::rad3, RECEPTY::uhrada, RECEPTY::cena,
     RECEPTY::max},
    {RECEPTY::kod2, RECEPTY::rad21, RECEPTY::doplnek2, RECEPTY::exporig2, RECEPTY::rad23, RECEPTY::uhrada2,
     RECEPTY::cena2, RECEPTY::max2},
};

/// The code list that an item's code belongs to, by the prescription's group.
QString listOf(const QString& group)
{
    return group == "2" ? "Ivlp" : group == "3" ? "Szm" : "Leky";
}

QString tableOf(const QString& list)
{
    return list == "Ivlp" ? "IVLP" : list == "Szm" ? "SZM" : "LEKY";
}

std::string utf8(const QString& text)
{
    return text.trimmed().toStdString();
}

/// How the pharmacy prepares a recipe of the practice's, which only the electronic prescription carries whole; null
/// for a name that no recipe has.
json recipeOf(const Database& practice, const QString& name)
{
    const auto recipe = practice.find(MAGISTR::nazev, name.trimmed());
    if (name.trimmed().isEmpty() || !recipe)
        return nullptr;
    json procedure = json::array();
    for (const auto line :
         {MAGISTR::s11, MAGISTR::s12, MAGISTR::s13, MAGISTR::s14, MAGISTR::s15, MAGISTR::s16, MAGISTR::s17})
        if (!(*recipe)[line].trimmed().isEmpty())
            procedure.push_back(utf8((*recipe)[line]));
    json described = {
        {"postup", procedure}, {"cesta", utf8((*recipe)[MAGISTR::cesta])}, {"forma", utf8((*recipe)[MAGISTR::forma])}};
    if (!(*recipe)[MAGISTR::slonazev].trimmed().isEmpty() || !(*recipe)[MAGISTR::slosurov].trimmed().isEmpty())
        described["slozka"] = {{"nazev", utf8((*recipe)[MAGISTR::slonazev])},
                               {"surovina", utf8((*recipe)[MAGISTR::slosurov])},
                               {"mnozstvi", (*recipe)[MAGISTR::slomnoz].toString(2).toStdString()},
                               {"jednotka", utf8((*recipe)[MAGISTR::slojedn])}};
    return described;
}

json contentOf(const Database& practice, const Record& prescription, const Record& patient)
{
    const bool recipes = prescription.get<QString>("ltyp") == "2";
    json items = json::array();
    for (const ItemFields& item : kItems) {
        if (prescription.get<QString>(item.kod).isEmpty() && prescription.get<QString>(item.rad1).isEmpty())
            continue;
        json drug = {{"kod", utf8(prescription.get<QString>(item.kod))},
                     {"nazev", utf8(prescription.get<QString>(item.rad1))},
                     {"doplnek", utf8(prescription.get<QString>(item.doplnek))},
                     {"mnozstvi", prescription.get<Decimal>(item.exporig).toInt()},
                     {"davkovani", utf8(prescription.get<QString>(item.rad3))},
                     {"uhrada", utf8(prescription.get<QString>(item.uhrada))}};
        if (json recipe = recipes ? recipeOf(practice, prescription.get<QString>(item.rad1)) : nullptr;
            !recipe.is_null())
            drug["magistraliter"] = std::move(recipe);
        items.push_back(std::move(drug));
    }
    return {{"pacient",
             {{"jmeno", utf8(patient.get<QString>("jmeno"))},
              {"rodne_cislo", utf8(patient.get<QString>("rod_cis"))},
              {"datum_narozeni", patient.get<QDate>("dat_nar").toString(Qt::ISODate).toStdString()},
              {"pojistovna", utf8(patient.get<QString>("hpoj"))}}},
            {"skupina", utf8(prescription.get<QString>("ltyp"))},
            {"modry_pruh", prescription.get<bool>("modrpruh")},
            {"opakovani", prescription.get<int>("opak")},
            {"polozky", items}};
}

/// Sends the document; on success its row records what the agency gave it, and the agency's warning is shown.
bool sendAndMark(sukl& client, const QString& action, const QString& notice, const Database& practice,
                 const TableDef& table, int id, const SentDocument& sending)
{
    const DateTime sent = Clock::now();
    if (!callAgency(client, action, notice))
        return false;
    std::optional<Record> stored = practice.rows(table).where(Expr::field("id") == id).first();
    if (!stored)
        return false;
    stored->set(sending.mark, true)
        .set("dat_odesl", sent)
        .set("id_zpravy", client.lc_resp_id_zpravy.left(36))
        .set("carkod", client.lc_resp_id_dokladu.left(25))
        .set("dat_prij", Clock::now());
    noteSentDocument(practice, *stored, sending);
    practice.update(*stored);
    showAgencyWarning(client);
    return true;
}

} // namespace

QString prescriptionFault(const Record& prescription)
{
    if (prescription.get<QString>("ltyp").trimmed().isEmpty())
        return "Skupina léčivých přípravků musí být vyplněna!";
    const auto& first = kItems[0];
    if (prescription.get<QString>(first.kod).isEmpty() && prescription.get<QString>(first.rad1).isEmpty())
        return "Recept musí obsahovat aspoň jeden lék!";
    // A prescription without its dosage is no prescription at all.
    for (const ItemFields& item : kItems) {
        const QString code = prescription.get<QString>(item.kod).trimmed();
        const QString name = prescription.get<QString>(item.rad1).trimmed();
        if ((!code.isEmpty() || !name.isEmpty()) && prescription.get<QString>(item.rad3).trimmed().isEmpty())
            return QString("U léku %1 musí být vyplněno dávkování (D.S.)!").arg(name.isEmpty() ? code : name);
    }
    if (prescription.get<bool>("modrpruh") && prescription.get<int>("opak") != 0)
        return "Recept s modrým pruhem nelze opakovat!";
    if (prescription.get<int>("opak") == 1)
        return "Opakovaný recept musí mít aspoň 2 výdeje!";
    const QDate issued = prescription.get<QDate>("datum");
    const QDate valid = prescription.get<QDate>("platdo");
    if (!valid.isNull() && !issued.isNull() && valid < issued)
        return "Platnost receptu nemůže skončit dříve, než byl recept vystaven!";
    if (prescription.get<int>("opak") >= 2 && !valid.isNull() && !issued.isNull() && valid > repeatValidity(issued))
        return QString("Opakovaný recept platí nejdéle jeden rok od vystavení, tedy nejdéle do %1.")
            .arg(dtoc(repeatValidity(issued)));
    return {};
}

QDate repeatValidity(QDate issued)
{
    return issued.addYears(1);
}

bool sendPrescription(const Database& practice, const RecordOf<RECEPTY>& prescription)
{
    // Sending issues the prescription, which only who may write prescriptions does.
    if (!muzu_tam(uprava.iZibOrdin, Access::Add)) {
        msg::varovani("Vaše přístupová práva nepovolují odesílat recepty.", "Odeslání receptu");
        return false;
    }
    const auto patient = practice.find(KARTA::id, prescription[RECEPTY::id_hlava]);
    sukl client;
    prepareDoctor(client);
    client.oDoctor.cKodPracoviste = uconfig.cZibKodPrac().remove(' ').toUpper();
    client.oDoctor.cIcz = uconfig.cZibIcz();
    client.oDoctor.cIcp = uconfig.cZibIcp();
    client.oDoctor.cOdb = uconfig.cZibOdb();
    client.oDocument.dDatumVystaveni = prescription[RECEPTY::datum];
    client.oDocument.dPlatnostDo = prescription[RECEPTY::platdo];
    client.oDocument.oObsah = contentOf(practice, prescription, patient.value_or(RecordOf<KARTA>()));
    const Record card = patient.value_or(RecordOf<KARTA>());
    const SentDocument sending{.mark = "erecept",
                               .patient = patientOf(card.get<QString>("jmeno"), card.get<QString>("rod_cis")),
                               .document =
                                   QString("e-recept ze dne %1 (%2)")
                                       .arg(dtoc(prescription[RECEPTY::datum]), prescription[RECEPTY::rad1].trimmed())};
    return sendAndMark(client, "ZalozitPredpis", "Posílám recept do CÚ SUKL...", practice, RECEPTY::definition(),
                       prescription[RECEPTY::id], sending);
}

bool sendVoucher(const Database& practice, const RecordOf<POUKAZY>& voucher, const QString& notification)
{
    sukl client;
    prepareDoctor(client);
    client.oDocument.dDatumVystaveni = voucher[POUKAZY::datum];
    client.oDocument.oObsah = {{"typ", utf8(voucher[POUKAZY::typpouk])},
                               {"skupina", utf8(voucher[POUKAZY::skupina])},
                               {"kod", utf8(voucher[POUKAZY::kod])},
                               {"nazev", utf8(voucher[POUKAZY::nazev])},
                               {"mnozstvi", voucher[POUKAZY::mnoz].toString().toStdString()},
                               {"rodne_cislo", utf8(voucher[POUKAZY::rod_cis])},
                               {"stav_schvaleni", utf8(voucher[POUKAZY::stavschv])},
                               {"notifikace", utf8(notification)},
                               // The specialty by which the store judges the voucher's restrictions of prescription.
                               {"odbornost_ome", utf8(uconfig.cZibOme().trimmed())}};
    const SentDocument sending{
        .mark = "epoukaz",
        .patient = patientOf(voucher[POUKAZY::jmeno], voucher[POUKAZY::rod_cis]),
        .document =
            QString("ePoukaz ze dne %1 (%2)").arg(dtoc(voucher[POUKAZY::datum]), voucher[POUKAZY::nazev].trimmed())};
    return sendAndMark(client, "ZalozitPoukaz", "Posílám poukaz do CÚeP SUKL...", practice, POUKAZY::definition(),
                       voucher[POUKAZY::id], sending);
}

PrescriptionsPage::PrescriptionsPage(frmKarta& card)
    : card_(card), recepty_(card.open<RECEPTY>()), poukazy_(card.open<POUKAZY>(CursorUse::ReadOnly))
{
    Panel& page = card.addLinePage("Recepty", recepty_);
    recepty_.setOrder(RECEPTY::id_hlava);
    poukazy_.setRelation(card.patients(), "id", "id_hlava");

    Panel& sides = page.row();
    Panel& lists = sides.column();
    zibgrd& list = card.addLineGrid(lists, recepty_, "grdRecepty");
    list.rowColour([](const Record& row) { return row[RECEPTY::modrpruh] ? QColor(200, 200, 255) : QColor(); });
    list.column(RECEPTY::datum).unsorted();
    list.column("1. lék", RECEPTY::rad1).chars(18).unsorted();
    list.column("2. lék", RECEPTY::rad21).chars(18).unsorted();
    list.column("CÚ", RECEPTY::erecept).unsorted();
    addVouchers(lists);

    Panel& editor = sides.scrolling();
    editor.readOnlyIf([this] { return !isEditable(); });
    Panel& head = editor.row();
    const Choices groups([] {
        std::vector<Choice> rows;
        for (const auto& group : practiceDatabase().rows<DRUHPOL>())
            rows.push_back({group[DRUHPOL::kod], group[DRUHPOL::kod] + '\t' + group[DRUHPOL::naz]});
        return rows;
    });
    // A row of its own, so that the group's whole name shows.
    head.combo("Skupina", {recepty_, RECEPTY::ltyp}, groups).named("cmbLtyp").hint("Skupina léčivých přípravků.");
    Panel& dates = editor.row();
    dates.date("Datum", {recepty_, RECEPTY::datum});
    dates.date("Platnost do:", {recepty_, RECEPTY::platdo});
    dates.spin("Opakování:", {recepty_, RECEPTY::opak}, 0, 99).onChange([this] { proposeValidity(); });
    Panel& marks = editor.row();
    marks.check(" MODRÝ PRUH", {recepty_, RECEPTY::modrpruh});
    marks.display("", {recepty_, RECEPTY::carkod}).named("carkod").hint("Identifikátor receptu v CÚ SUKL.");
    addItem(editor, 1);
    addItem(editor, 2);

    Panel& buttons = page.row();
    buttons.button("Nový recept (Insert)", [this] { addPrescription(); })
        .named("cmdNovyRecept")
        .icon("new")
        .enabledIf([this] { return !card_.patients().eof() && muzu_tam(uprava.iZibOrdin, Access::Add); });
    buttons.button("Odeslat", [this] { send(); }).named("cmdOdeslat").icon("674").enabledIf([this] {
        return !card_.luloz() && !recepty_.eof() && recepty_.recno() > 0 && !recepty_[RECEPTY::erecept] &&
               recepty_[RECEPTY::ltyp] != "3";
    });
    buttons.button("Stav receptu", [this] { showState(); }).named("cmdStav").icon("info").enabledIf([this] {
        return !recepty_.eof() && recepty_[RECEPTY::erecept];
    });
    buttons.button("Tisk receptu (Ctrl+P)", [this] { print(); })
        .named("cmdTiskReceptu")
        .icon("print")
        .hint("Tisk receptu, u odeslaného eReceptu jeho průvodky.")
        .enabledIf([this] { return isStored(); });
    buttons.stretch();
    buttons.button("Uložit", [this] { card_.pressButton("uloz"); }).icon("save").enabledIf([this] {
        return card_.luloz();
    });
}

void PrescriptionsPage::addItem(Panel& panel, int item)
{
    const ItemFields& fields = kItems[item - 1];
    Panel& lines = panel.group(item == 1 ? "1. lék" : "2. lék");
    Panel& drug = lines.row("Rp.");
    const QString suffix = item == 1 ? "" : "2";
    drug.field("", {recepty_, fields.kod})
        .named("txtKod" + suffix)
        .mask("9999999")
        .hint("Kód léku.")
        .picker([this, item] { pickItem(item); }, "Vyhledání léku v číselníku.")
        .aplLostFocus([this, item] { lookUpItem(item); });
    drug.field("", {recepty_, fields.rad1})
        .named("txtNazev" + suffix)
        .hint("Název léku; u magistraliter název receptury.")
        // A drug from the list bears the list's name; only a recipe is named freely.
        .readOnlyIf([this, item] {
            return !recepty_.eof() && recepty_[RECEPTY::ltyp] != "2" &&
                   !recepty_.get<QString>(kItems[item - 1].kod).trimmed().isEmpty();
        })
        .aplLostFocus([this, item] { findItemByName(item); })
        .picker(
            [this, item] {
                if (recepty_[RECEPTY::ltyp] != "2") {
                    pickItem(item, true);
                    return;
                }
                const ItemFields& which = kItems[item - 1];
                if (const auto chosen = pick("Magistr", {}, recepty_.get<QString>(which.rad1))) {
                    recepty_.Cursor::set(which.rad1, chosen->cNaz);
                    card_.refresh();
                }
            },
            "Vyhledání receptury magistraliter.");
    drug.button("Zásoby",
                [this, item] {
                    const QString code = recepty_.get<QString>(kItems[item - 1].kod);
                    if (code.isEmpty())
                        msg::info("Položka nemá kód léku.", "Skladové zásoby LP");
                    else
                        showStocks(code);
                })
        .named("cmdZasoby" + suffix)
        .hint("Skladové zásoby léku v lékárnách.")
        .enabledIf([this, item] { return !recepty_.eof() && !recepty_.get<QString>(kItems[item - 1].kod).isEmpty(); });
    lines.field("Doplněk", {recepty_, fields.doplnek}).named("txtDoplnek" + suffix);
    Panel& amounts = lines.row("E.O.");
    amounts.field("", {recepty_, fields.exporig}).named("txtExporig" + suffix).mask("9");
    amounts.field("D.S.", {recepty_, fields.rad3}).named("txtDs" + suffix);
    amounts.display("Úhrada:", {recepty_, fields.uhrada}).named("txtUhrada" + suffix);
    Panel& prices = lines.row("Cena/ks");
    prices.display("", {recepty_, fields.cena}).named("txtCena" + suffix).mask("9999999.99");
    prices.display("Úhrada", {recepty_, fields.max}).named("txtMax" + suffix).mask("9999999.99");
    prices
        .display("Doplatek", Binding([this, fields] {
                     return recepty_.eof()
                                ? Value(Decimal())
                                : Value(recepty_.get<Decimal>(fields.cena) - recepty_.get<Decimal>(fields.max));
                 }))
        .named("txtDoplatek" + suffix)
        .mask("9999999.99");
}

void PrescriptionsPage::addVouchers(Panel& panel)
{
    zibgrd& vouchers = addGrid(panel, poukazy_, "grdPoukazy");
    vouchers.column(POUKAZY::datum).unsorted();
    vouchers.column("Typ", POUKAZY::typpouk).unsorted();
    vouchers.column("Poukaz", POUKAZY::nazev).chars(24).unsorted();
    vouchers.column("CÚ", POUKAZY::epoukaz).unsorted();
    Panel& buttons = panel.row();
    buttons.button("Nový poukaz", [this] { newVoucher(); }).named("cmdNovyPoukaz").icon("new").enabledIf([this] {
        return !card_.luloz() && !card_.patients().eof() && muzu_tam(uprava.iZibOrdin, Access::Add);
    });
    buttons.button("Přílohy", [this] { showAttachments(); }).named("cmdPrilohy").icon("sponka").enabledIf([this] {
        return !card_.luloz() && !poukazy_.eof() && poukazy_[POUKAZY::epoukaz];
    });
    buttons.button("Tisk poukazu", [this] { printCurrentVoucher(); })
        .named("cmdTiskPoukazu")
        .icon("print")
        .enabledIf([this] { return !card_.luloz() && !poukazy_.eof(); });
    buttons.button("Stav poukazu", [this] { showVoucherState(); })
        .named("cmdStavPoukazu")
        .icon("info")
        .enabledIf([this] { return !poukazy_.eof() && !poukazy_[POUKAZY::carkod].trimmed().isEmpty(); });
}

bool PrescriptionsPage::isEditable() const
{
    return card_.luloz() && !recepty_.eof() && !recepty_[RECEPTY::erecept];
}

void PrescriptionsPage::lookUpItem(int item)
{
    const QString code = recepty_.get<QString>(kItems[item - 1].kod).trimmed();
    if (!isEditable() || code.isEmpty())
        return;
    const QString list = listOf(recepty_[RECEPTY::ltyp]);
    const Rows entries = practiceDatabase().rows(tableOf(list));
    // The lists write their codes with leading zeros, which nobody types, as the lines of an account know too.
    for (const QString& typed : {code, isDigits(code) ? padl(code, kCodeLength, u'0') : code}) {
        if (const auto entry = entries.where(Expr::field("kod") == typed).first()) {
            takeItem(item, *entry, list);
            return;
        }
    }
    pickItem(item);
}

void PrescriptionsPage::findItemByName(int item)
{
    // Only a recipe is named freely; a drug or a device typed by its name is looked up in its list.
    const ItemFields& fields = kItems[item - 1];
    if (!isEditable() || recepty_[RECEPTY::ltyp] == "2" || !recepty_.get<QString>(fields.kod).isEmpty() ||
        recepty_.get<QString>(fields.rad1).trimmed().isEmpty())
        return;
    pickItem(item, true);
}

void PrescriptionsPage::pickItem(int item, bool byName)
{
    if (!isEditable())
        return;
    const ItemFields& fields = kItems[item - 1];
    const QString list = listOf(recepty_[RECEPTY::ltyp]);
    const QString code = byName ? QString() : recepty_.get<QString>(fields.kod);
    const QString name = byName ? recepty_.get<QString>(fields.rad1) : QString();
    // The list hands back the chosen code under the caller's names; the entry itself is read here.
    if (const auto chosen = pick(list, code, name)) {
        if (const auto entry = practiceDatabase().rows(tableOf(list)).where(Expr::field("kod") == chosen->cKod).first())
            takeItem(item, *entry, list);
    }
}

void PrescriptionsPage::takeItem(int item, const Record& entry, const QString& list)
{
    const ItemFields& fields = kItems[item - 1];
    recepty_.Cursor::set(fields.kod, entry.get<QString>("kod"));
    // A recipe's name comes from the recipes; the list of prepared medicines gives its price alone.
    if (list != "Ivlp" || recepty_.get<QString>(fields.rad1).trimmed().isEmpty())
        recepty_.Cursor::set(fields.rad1, entry.get<QString>("naz"));
    recepty_.Cursor::set(fields.doplnek, entry.get<QString>("dop").left(75));
    recepty_.Cursor::set(fields.uhrada, entry.get<QString>("upo").left(1));
    if (recepty_.get<Decimal>(fields.exporig).isZero())
        recepty_.Cursor::set(fields.exporig, Decimal(1));
    tooWide_.erase(recepty_.recno());
    for (const auto& [field, source] : {std::pair{fields.cena, "mfc"}, {fields.max, "max"}}) {
        const Decimal amount = entry.get<Decimal>(source);
        if (const Status taken = recepty_.Cursor::trySet(field, amount); !taken) {
            const QString fault =
                QString("Cenu %1 léku %2 „%3“ nelze na recept zapsat: %4")
                    .arg(amount.toString(), QString::number(item), entry.get<QString>("naz"), taken.error().text);
            tooWide_[recepty_.recno()] = fault;
            msg::vystraha(fault, kTitle);
            break;
        }
    }
    card_.refresh();
}

void PrescriptionsPage::addPrescription()
{
    if (!muzu_tam(uprava.iZibOrdin, Access::Add) || card_.patients().eof())
        return;
    if ((card_.luloz() || card_.zmena()) && card_.pridejv())
        card_.refresh();
}

bool PrescriptionsPage::isStored() const
{
    return !card_.luloz() && !recepty_.eof() && recepty_.recno() > 0;
}

void PrescriptionsPage::print()
{
    if (card_.luloz() && !recepty_.eof()) {
        msg::vystraha("Před tiskem recept uložte.", kTitle);
        return;
    }
    if (!isStored())
        return;
    if (const auto stored = practiceDatabase().find(RECEPTY::id, recepty_[RECEPTY::id]))
        printPrescription(*stored);
}

void PrescriptionsPage::printCurrentVoucher()
{
    if (poukazy_.eof())
        return;
    if (const auto stored = practiceDatabase().find(POUKAZY::id, poukazy_[POUKAZY::id]))
        printVoucher(*stored);
}

bool PrescriptionsPage::keyPressed(QKeyCombination key)
{
    if (key == (Qt::CTRL | Qt::Key_P)) {
        card_.runAction([this] { print(); });
        return true;
    }
    if (key != QKeyCombination(Qt::Key_Insert) && key != (Qt::CTRL | Qt::Key_Insert))
        return false;
    card_.runAction([this] { addPrescription(); });
    return true;
}

void PrescriptionsPage::pridef()
{
    const auto& patient = card_.patients();
    recepty_.set(RECEPTY::rod_cis, patient[KARTA::rod_cis]);
    recepty_.set(RECEPTY::jmeno, patient[KARTA::jmeno].left(30));
    recepty_.set(RECEPTY::datum, workingDate());
    recepty_.set(RECEPTY::platdo, workingDate().addDays(14));
    recepty_.set(RECEPTY::ltyp, "1");
}

void PrescriptionsPage::proposeValidity()
{
    if (!isEditable())
        return;
    const QDate issued = recepty_[RECEPTY::datum];
    const QDate valid = recepty_[RECEPTY::platdo];
    const QDate plain = issued.addDays(14);
    // Only the validity that was proposed follows; one that the doctor typed stays.
    if (recepty_[RECEPTY::opak] >= 2 && valid == plain)
        recepty_.set(RECEPTY::platdo, repeatValidity(issued));
    else if (recepty_[RECEPTY::opak] < 2 && valid == repeatValidity(issued))
        recepty_.set(RECEPTY::platdo, plain);
    else
        return;
    card_.refresh();
}

QString PrescriptionsPage::nameFromList(RecordOf<RECEPTY>& prescription) const
{
    const QString list = listOf(prescription[RECEPTY::ltyp]);
    if (list == "Ivlp")
        return {};
    for (const ItemFields& item : kItems) {
        const QString code = prescription.get<QString>(item.kod).trimmed();
        if (code.isEmpty())
            continue;
        const auto entry = practiceDatabase().rows(tableOf(list)).where(Expr::field("kod") == code).first();
        if (!entry)
            return QString("Kód %1 není v číselníku %2! Vyberte jej z číselníku.")
                .arg(code, list == "Szm" ? "zdravotnických prostředků" : "léků");
        prescription.Record::set(item.rad1, entry->get<QString>("naz"));
    }
    return {};
}

bool PrescriptionsPage::validace()
{
    toSend_.clear();
    for (const RecNo recno : recepty_.pendingRows()) {
        auto prescription = recepty_.recordAt(recno).value();
        if (prescription.isDeleted()) {
            // As it may not be changed: the repository keeps it valid, so the register keeps it too.
            if (recno > 0 && prescription.get<bool>("erecept")) {
                recepty_.revertRow(recno);
                recepty_.goTo(recno);
                card_.refresh();
                card_.warn("Recept odeslaný do CÚ SUKL nelze vymazat, v centrálním úložišti zůstává platný.");
                return false;
            }
            continue;
        }
        QString fault = nameFromList(prescription);
        if (fault.isEmpty()) {
            recepty_.update(prescription);
            fault = prescriptionFault(prescription);
        }
        const Record& patient = card_.patients().record();
        if (const auto refused = dayRefusal(
                "Datum receptu", prescription.get<QDate>("datum"),
                birthDayOf(card_.patients().database(), patient.get<int>("id"), patient.get<QString>("rod_cis")),
                workingDate());
            fault.isEmpty() && refused)
            fault = *refused;
        if (fault.isEmpty() && prescription.get<bool>("modrpruh") && uconfig.cZibKrajKod().trimmed().isEmpty())
            fault = "Na recepty s modrým pruhem je povinné uvádět kraj. Doplňte kód kraje do nastavení osobní "
                    "konfigurace lékaře.";
        if (const auto wide = tooWide_.find(recno); fault.isEmpty() && wide != tooWide_.end())
            fault = wide->second;
        if (!fault.isEmpty()) {
            recepty_.goTo(recno);
            card_.refresh();
            card_.warn(fault);
            return false;
        }
        if (!prescription[RECEPTY::erecept] && prescription[RECEPTY::ltyp] != "3")
            toSend_.push_back(prescription[RECEPTY::id]);
    }
    return true;
}

void PrescriptionsPage::saved()
{
    tooWide_.clear();
    const std::vector<int> ids = std::exchange(toSend_, {});
    if (!uconfig.lZibErecept())
        return;
    const Database practice = practiceDatabase();
    for (const int id : ids) {
        if (const auto stored = practice.find(RECEPTY::id, id))
            sendPrescription(practice, *stored);
    }
    card_.refresh();
}

void PrescriptionsPage::send()
{
    if (recepty_.eof() || recepty_[RECEPTY::erecept])
        return;
    if (const auto stored = practiceDatabase().find(RECEPTY::id, recepty_[RECEPTY::id]))
        sendPrescription(practiceDatabase(), *stored);
    recepty_.goTo(recepty_.recno());
    card_.refresh();
}

void PrescriptionsPage::showState()
{
    sukl client;
    prepareDoctor(client);
    client.oDocument.dDatumVystaveni = recepty_[RECEPTY::datum];
    client.lc_ID_Dokladu = recepty_[RECEPTY::carkod];
    client.lc_AutorizacniID = recepty_[RECEPTY::id_zpravy];
    if (callAgency(client, "NacistPredpis", "Načítám data z CÚ SUKL..."))
        msg::info(prescriptionStateText(client), "Stav receptu " + client.lc_ID_Dokladu + " na CÚER");
}

namespace {

/// The device's group in the insurer's list, or else in the agency's; empty where neither knows it.
QString groupOfDevice(const QString& code)
{
    const Database practice = practiceDatabase();
    if (const auto entry = practice.find(SZM::kod, code); entry && !(*entry)[SZM::typ].trimmed().isEmpty())
        return (*entry)[SZM::typ].trimmed();
    const auto entry = practice.find(SUKL_ZP::kod, code);
    return entry ? (*entry)[SUKL_ZP::typ].trimmed() : QString();
}

} // namespace

std::optional<prenosy> PrescriptionsPage::pickDevice(int list, const QString& group)
{
    if (list == 2) {
        // The agency's list knows each device's group, and offers that of the voucher alone.
        const Expr ofGroup = Expr::field("typ") == group;
        if (!practiceDatabase().rows<SUKL_ZP>().where(ofGroup).exists()) {
            msg::vystraha(
                QString("V číselníku zdravotnických prostředků SUKL není žádný prostředek skupiny %1.").arg(group),
                "Nový poukaz");
            return std::nullopt;
        }
        prenosy transfer;
        transfer.conditions["cFilter"] = ofGroup;
        oApp.oSession->spustform("Sukl_zp", &transfer);
        return transfer.lRet ? std::optional(transfer) : std::nullopt;
    }
    // A device that the insurer's list gives no group (listed before the list kept its groups, or written by hand)
    // is offered only where the agency's list puts it in the voucher's group.
    std::vector<Value> grouped;
    for (const auto& entry : practiceDatabase().rows<SUKL_ZP>().where(Expr::field("typ") == group))
        grouped.push_back(entry[SUKL_ZP::kod]);
    const Expr ofGroup = grouped.empty() ? Expr::field("typ") == group
                                         : (Expr::field("typ") == group ||
                                            (isBlank(Expr::field("typ")) && inList(Expr::field("kod"), grouped)));
    if (!practiceDatabase().rows<SZM>().where(ofGroup).exists()) {
        msg::vystraha(QString("V číselníku zdravotnických prostředků není žádný prostředek skupiny %1.").arg(group),
                      "Nový poukaz");
        return std::nullopt;
    }
    for (;;) {
        prenosy device;
        device.conditions["cFilter"] = ofGroup;
        oApp.oSession->spustform("Szm", &device);
        if (!device.lRet)
            return std::nullopt;
        const QString other = groupOfDevice(device.cKod);
        if (other.isEmpty() || other == group) {
            // The list hands back the device's code alone.
            if (const auto entry = practiceDatabase().find(SZM::kod, device.cKod))
                device.cNaz = (*entry)[SZM::naz];
            return device;
        }
        msg::vystraha(QString("Zdravotnický prostředek %1 patří do skupiny %2, poukaz je na skupinu %3.")
                          .arg(device.cKod.trimmed(), other, group),
                      "Nový poukaz");
    }
}

void PrescriptionsPage::newVoucher()
{
    const auto& patient = card_.patients();
    dlg_poukazy kind;
    // The group of devices that the doctor prescribes, unless he chooses another.
    kind.lcSkupina = uconfig.cZibSkupina().trimmed();
    if (!kind.run())
        return;
    const std::optional<prenosy> device = pickDevice(kind.lnTyp, kind.lcSkupina);
    if (!device)
        return;
    VoucherEntry entry{.lcPojistovna = patient[KARTA::hpoj],
                       .lcRod_cis = patient[KARTA::rod_cis],
                       .lcJmeno = patient[KARTA::jmeno].left(30),
                       .lcKod = device->cKod,
                       .lcNazev = device->cNaz,
                       .lnMnoz = 1,
                       .lcEmail = patient[KARTA::email],
                       .lcTelefon = patient[KARTA::mobil]};
    dlg_poutisk details(entry);
    if (!details.run())
        return;
    RecordOf<POUKAZY> voucher;
    voucher.set(POUKAZY::id, nove_id("POUKAZY")).set(POUKAZY::id_hlava, patient[KARTA::id]);
    voucher.set(POUKAZY::rod_cis, entry.lcRod_cis).set(POUKAZY::jmeno, entry.lcJmeno);
    voucher.set(POUKAZY::datum, workingDate()).set(POUKAZY::platdo, workingDate().addDays(30));
    voucher.set(POUKAZY::ltyp, QString::number(kind.lnTyp))
        .set(POUKAZY::typpouk, dlg_poukazy::kindCode(kind.lnTypPoukazu));
    voucher.set(POUKAZY::skupina, kind.lcSkupina);
    // Only an aid for incontinence has a degree of it.
    voucher.set(POUKAZY::lec_stup, kind.degreeApplies() ? kind.lcInkont.left(1) : QString());
    voucher.set(POUKAZY::kod, entry.lcKod).set(POUKAZY::nazev, entry.lcNazev.left(70)).set(POUKAZY::mnoz, entry.lnMnoz);
    voucher.set(POUKAZY::pozn, entry.lcPozn).set(POUKAZY::pozn_zp, entry.lcPozn_zp).set(POUKAZY::dia, entry.lcDia);
    voucher.set(POUKAZY::stavschv, entry.lcStavSchv).set(POUKAZY::rev_spec, entry.lcRev_spec);
    voucher.set(POUKAZY::rev_zduv, entry.lcRev_zduv).set(POUKAZY::rev_czad, entry.lcRev_czad);
    voucher.set(POUKAZY::rev_datp, entry.ldRev_datp).set(POUKAZY::rev_sign, entry.ldRev_sign);
    voucher.set(POUKAZY::rev_anat, entry.lcRev_anat).set(POUKAZY::rev_rana, entry.lcRev_rana);
    voucher.set(POUKAZY::rev_del, entry.lnRev_del).set(POUKAZY::rev_sir, entry.lnRev_sir);
    voucher.set(POUKAZY::rev_hlo, entry.lnRev_hlo);
    const Database practice = practiceDatabase();
    if (const Status stored = practice.transact([&] { practice.append(voucher); }); !stored) {
        msg::vystraha(stored.error().text, "Nový poukaz");
        return;
    }
    if (entry.llEpoukaz)
        sendVoucher(practice, voucher, entry.lcNotif);
    if (const auto added = poukazy_.rows().where(Expr::field("id") == voucher[POUKAZY::id]).first())
        poukazy_.goTo(added->recno());
    card_.refresh();
}

void PrescriptionsPage::showAttachments()
{
    auto attachments = CursorOf<C_PRILOHY>::temporary();
    const QString document = poukazy_[POUKAZY::carkod];
    const QString message = poukazy_[POUKAZY::id_zpravy];
    if (!readAttachments(attachments, document, message))
        return;
    dlg_prilohy list(attachments);
    list.lc_id_dokladu = document;
    list.lc_id_zpravy = message;
    list.run();
}

void PrescriptionsPage::showVoucherState()
{
    sukl client;
    prepareDoctor(client);
    client.lc_ID_Dokladu = poukazy_[POUKAZY::carkod];
    client.lc_AutorizacniID = poukazy_[POUKAZY::id_zpravy];
    if (!callAgency(client, "NacistPoukaz", "Načítám data z CÚeP SUKL..."))
        return;
    dlg_nactipoukaz state(client.lc_ID_Dokladu, client.lc_AutorizacniID, voucherStateOf(client.answer()));
    state.run();
}

} // namespace zepir
