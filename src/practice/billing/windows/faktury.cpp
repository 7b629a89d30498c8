#include "practice/billing/windows/faktury.h"

#include "framework/context/picker.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/data/frmsuma.h"
#include "practice/billing/windows/dialog_parts.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "tables/pojistov.h"

namespace zepir {
namespace {

const char* const kCaption = "Evidence vystavených faktur";
const char* const kAmountMask = "9 999 999.99";

} // namespace

frmFaktury::frmFaktury() : frmhlav("frmFaktury", kCaption)
{
    setDesignSize(900, 500);
    cpristup = &uprava.iZibPlatby;
    setHelpContextId(504300);
    actions.withdraw({AgendaAction::copydok, AgendaAction::mmedia});
    addList();
    addCard();
}

void frmFaktury::addList()
{
    zibgrd& list = Zibgrd1();
    list.rowTextColour([](const Record& row) { return row[FAKTURY::zaplaceno].isNull() ? QColor(Qt::red) : QColor(); });
    list.column(FAKTURY::doklad);
    list.column("Poj.", FAKTURY::icoodb);
    list.column(FAKTURY::rok);
    list.column(FAKTURY::mes).sortedBy(FAKTURY::tags::rok);
    list.column(FAKTURY::kcs).mask(kAmountMask);
    list.column(FAKTURY::vystavena);
    list.column(FAKTURY::zaplkcs).mask(kAmountMask);
    list.column(FAKTURY::zaplaceno);
    list.column(FAKTURY::lekar).chars(16);
}

void frmFaktury::addCard()
{
    Panel& issued = Page2.column().enabledIf([this] { return isOwn(); });
    number_ = &issued.field("Číslo faktury", {faktury_, FAKTURY::doklad}).hint("Číslo faktury.");
    issued.field("Pojišťovna", {faktury_, FAKTURY::icoodb}).mask("999").hint("Pojišťovna.").aplLostFocus([this] {
        pickInsurer();
    });
    Panel& period = issued.row();
    period.field("Rok", {faktury_, FAKTURY::rok}).mask("9999").hint("Období - rok.");
    period.field("Měsíc", {faktury_, FAKTURY::mes}).mask("99").hint("Období - měsíc.");
    issued.field("Částka Kč", {faktury_, FAKTURY::kcs}).mask(kAmountMask).hint("Částka Kč.");
    issued.date("Datum vystavení", {faktury_, FAKTURY::vystavena}).hint("Datum vystavení.");
    issued.date("Datum splatnosti", {faktury_, FAKTURY::splatnost}).hint("Datum splatnosti.");

    Page2.separator();
    paid_ = &Page2.field("Zaplaceno Kč", {faktury_, FAKTURY::zaplkcs}).mask(kAmountMask).hint("Zaplaceno Kč.");
    Page2.date("Datum zaplacení", {faktury_, FAKTURY::zaplaceno}).hint("Datum zaplacení.");
    Page2.separator();
    Page2.display("Fakturu vystavil", {faktury_, FAKTURY::lekar}).hint("Lékař, který fakturu vystavil.");
}

void frmFaktury::pickInsurer()
{
    const QString typed = faktury_[FAKTURY::icoodb];
    if (practiceDatabase().matching(POJISTOV::kod, typed).exists())
        return;
    if (const auto chosen = pick("Pojistov", typed))
        faktury_.set(FAKTURY::icoodb, chosen->cKod);
}

bool frmFaktury::isOwn() const
{
    return isOwnDoctor(faktury_[FAKTURY::lekar]);
}

void frmFaktury::Init()
{
    frmhlav::Init();
    presunh(Move::Last);
}

void frmFaktury::pridef()
{
    faktury_.set(FAKTURY::lekar, ownDoctor());
}

void frmFaktury::pageActivated()
{
    frmhlav::pageActivated();
    // An older invoice is opened to record its payment.
    if (activePage() == kCardPage && !lpridanoh() && faktury_[FAKTURY::vystavena] != workingDate())
        paid_->focus();
}

bool frmFaktury::zmena()
{
    if (faktury_.eof()) {
        msg::info("Prázdný záznam. Není co opravovat.", "Oprava");
        return false;
    }
    if (!isOwn())
        return warned("Tento zápis nemůžete opravovat, protože patří jinému lékaři!", kCaption);
    if (!lpridanoh() && npravo() < int(Access::EditAll) && faktury_[FAKTURY::vystavena] < workingDate())
        return warned("Vaše přístupová práva povolují opravovat pouze dnešní zápisy.", "Oprava");
    return frmhlav::zmena();
}

bool frmFaktury::validace()
{
    if (!faktury_[FAKTURY::doklad].isEmpty())
        return true;
    msg::vystraha("Číslo faktury nemůže být prázdné!", kCaption);
    number_->focus();
    return false;
}

void frmFaktury::tisk()
{
    printReport({"Faktury", kCaption, &faktury_});
}

std::vector<SumRow> frmFaktury::sumsOf(const Rows& shown) const
{
    const Decimal invoiced = shown.sum(FAKTURY::kcs);
    const Decimal paid = shown.sum(FAKTURY::zaplkcs);
    return {{"Počet faktur", {int(shown.count())}, true},
            {"Částka Kč", {invoiced}, true},
            {"Zaplaceno Kč", {paid}, true},
            {"Zaplacenost (%)", {invoiced.isZero() ? 0 : (paid * 100 / invoiced).rounded(1)}}};
}

} // namespace zepir
