#include "practice/accounts/care_reports.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "practice/accounts/accounts.h"
#include "practice/accounts/tariff.h"
#include "practice/core/practice_type.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"

namespace zepir {

CareReport::CareReport(const QString& name, const QString& caption, bool trips) : frmhlav(name, caption), trips_(trips)
{
    cpristup = &uprava.iZibVykaz;
    setHelpContextId(502000);
    npravogdpr = int(personalDataLevel());
    actions.withdraw({AgendaAction::copydok, AgendaAction::tisk});
    taskMarks = false;
}

bool CareReport::isOwnRow()
{
    if (mainTable().eof() || isOwnDoctor(mainTable().get<QString>("provedl")))
        return true;
    warn("Tento záznam nemůžete měnit, protože patří jinému lékaři!");
    return false;
}

bool CareReport::mayCorrect()
{
    if (mainTable().eof())
        return true;
    const Result<QString> billed = billedCare(mainTable().database(), mainTable().record(), trips_);
    if (!billed) {
        warn(billed.error().text);
        return false;
    }
    if (billed->isEmpty())
        return true;
    return msg::lanone(QString("%1 již vyúčtovala původní dávka:\n\n%2\n\nPojišťovna jej v další původní dávce "
                               "nepřijme, ani opravený: dávka jej vynechá a opravu je třeba vyúčtovat opravnou "
                               "dávkou.\n\nPřejete si záznam přesto opravit?")
                           .arg(trips_ ? "Tuto cestu" : "Tento výkon", *billed),
                       false, windowTitle());
}

void CareReport::pridef()
{
    mainTable().set("vdat", workingDate());
    mainTable().set("vpoj", fconfig.cZibKPojistov());
    mainTable().set("provedl", ownDoctor());
}

zibtxt& CareReport::addDate(Panel& panel)
{
    return checks_.add(panel.date("Datum", {mainTable(), "vdat"}),
                       [this] { return checkDate(mainTable().get<QDate>("vdat")); });
}

zibtxt& CareReport::addCode(Panel& panel, AnyField field, const CodeKind& kind, bool required)
{
    Panel& row = panel.row();
    zibtxt& box = row.field({mainTable(), field});
    FieldChecks::showName(row, required ? checks_.code(box, kind) : checks_.optionalCode(box, kind), kind);
    return box;
}

frmVykaz::frmVykaz() : CareReport("frmVykaz", "Výkaz nepravidelné péče", false)
{
    zibgrd& list = Zibgrd1();
    list.column(VYKAZA::vdat);
    list.column(VYKAZA::vrod);
    list.column("Výkon", VYKAZA::vkod);
    list.column("Dg.", VYKAZA::vdg1);
    list.column("Odb.", VYKAZA::vodb);
    list.column("Poj.", VYKAZA::vpoj);
    list.column(VYKAZA::vbod);
    list.column(VYKAZA::pma).blankZero();
    list.column(VYKAZA::cenbod);
    list.column(VYKAZA::provedl).chars(16);

    // An error of the price is told by the save.
    const auto showPrice = [this] { std::ignore = price(); };
    Panel& care = Page2.group("Ošetření");
    addDate(care);
    checks_.add(care.field({rows_, VYKAZA::vrod}), [this] { return checkBirthNumber(rows_[VYKAZA::vrod]); });
    addCode(care, VYKAZA::vkod, kProcedure).onChange(showPrice);
    addCode(care, VYKAZA::vdg1, kDiagnosis);
    addCode(care, VYKAZA::vpoj, kInsurer).onChange(showPrice);
    addCode(care, VYKAZA::vodb, kSpecialty);
    addCode(care, VYKAZA::vnah, kCompensation, false);
    Panel& worth = Page2.group("Ocenění");
    Panel& amounts = worth.row();
    for (const auto field : {VYKAZA::vbod, VYKAZA::cenbod, VYKAZA::pma})
        amounts.display({rows_, field});
    worth.display({rows_, VYKAZA::provedl}).chars(26);

    rows_.setOrder(VYKAZA::vdat);
    rows_.last();
}

void frmVykaz::pridef()
{
    CareReport::pridef();
    rows_.set(VYKAZA::vdg1, defaultDiagnosis());
    rows_.set(VYKAZA::vodb, LicZepir("PX") ? fconfig.cZibOdbornost() : "019");
    if (!lastAdded_)
        return;
    for (const auto field : {VYKAZA::vrod, VYKAZA::vdg1, VYKAZA::vodb, VYKAZA::vpoj})
        rows_.set(field, (*lastAdded_)[field]);
}

Status frmVykaz::price()
{
    const auto worth = Tariff(rows_.database()).priceProcedure(rows_[VYKAZA::vkod], 1, rows_[VYKAZA::vpoj]);
    ZEPIR_TRY(worth);
    Record row = rows_.record();
    ZEPIR_TRY(worth->storeIn(row));
    rows_.update(row);
    return {};
}

bool frmVykaz::validace()
{
    return CareReport::validace() && succeededOrWarn(*this, price());
}

void frmVykaz::faze5_end()
{
    if (lpridanoh())
        lastAdded_ = rows_.record();
}

frmDoleva::frmDoleva() : CareReport("frmDoleva", "Výkaz vyúčtování cest lékaře v návštěvní službě", true)
{
    zibgrd& list = Zibgrd1();
    list.column(DOLEVA::vdat);
    list.column(DOLEVA::vrod);
    list.column("Poj.", DOLEVA::vpoj);
    list.column(DOLEVA::vkm);
    list.column("Odkud", DOLEVA::vodcil).chars(18);
    list.column("Kam", DOLEVA::vcil).chars(18);
    list.column(DOLEVA::provedl).chars(16);

    Panel& trip = Page2.group("Návštěva");
    addDate(trip);
    const auto offeredUnless = [this](auto own, auto other) {
        return [=, this] { return rows_[other].isEmpty() || !rows_[own].isEmpty(); };
    };
    checks_.add(trip.field({rows_, DOLEVA::vrod}), [this] { return checkWhoIsBilled(); })
        .enabledIf(offeredUnless(DOLEVA::vrod, DOLEVA::vcpo));
    addCode(trip, DOLEVA::vcpo, kInsurer, false)
        .enabledIf(offeredUnless(DOLEVA::vcpo, DOLEVA::vrod))
        .hint("Pojišťovna, které je účtován výkon; vyplňuje se jen bez rodného čísla.");
    addCode(trip, DOLEVA::vpoj, kInsurer);
    checks_.add(trip.field("Vzdálenost", {rows_, DOLEVA::vkm}).unit("km"), [this] {
        return rows_[DOLEVA::vkm] < 0 ? Error{0, "Vzdálenost nesmí být záporná!"} : Status();
    });
    addCode(trip, DOLEVA::vkn, kCompensation, false);

    Panel& route = Page2.row();
    const auto place = [&](const QString& title, AnyField town, AnyField street, AnyField postcode) {
        Panel& group = route.group(title);
        group.field("Místo", {rows_, town});
        group.field("Ulice", {rows_, street});
        group.field("PSČ", {rows_, postcode});
    };
    place("Odkud", DOLEVA::vodcil, DOLEVA::vodulice, DOLEVA::vodpsc);
    place("Kam", DOLEVA::vcil, DOLEVA::vulice, DOLEVA::vpsc);

    rows_.setOrder(DOLEVA::vdat);
    rows_.last();
}

Status frmDoleva::checkWhoIsBilled() const
{
    if (!rows_[DOLEVA::vrod].isEmpty())
        return checkBirthNumber(rows_[DOLEVA::vrod]);
    if (rows_[DOLEVA::vcpo].isEmpty())
        return Error{0, "Vyplňte rodné číslo pacienta, nebo pojišťovnu, které je účtován výkon!"};
    return {};
}

} // namespace zepir
