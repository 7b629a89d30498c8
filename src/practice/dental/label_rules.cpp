#include "practice/dental/label_rules.h"

#include "framework/context/settings.h"
#include "framework/context/uniq.h"
#include "platform/core/mask.h"
#include "platform/core/no_case.h"
#include "platform/core/text.h"
#include "practice/accounts/tariff.h"
#include "practice/core/kept_series.h"
#include "practice/core/settings.h"
#include "practice/core/tooth_kind.h"
#include "practice/core/tooth_rules.h"
#include "tables/ambuleky.h"
#include "tables/cenikvyk.h"
#include "tables/cenlab.h"
#include "tables/stomagdo.h"

namespace zepir {

namespace {

bool isDentalGroup(const QString& ltyp)
{
    return ltyp == "4" || ltyp == "5";
}

bool isOnePosition(const QString& lokalita)
{
    return lokalita.trimmed().size() == 1;
}

constexpr char kOnePosition[] = "Lokalizace je nesmyslná. Zadali jste jen jedno místo.";

} // namespace

bool isHandedOver(const Label& label)
{
    return !isBlank(label[LABUCTY::hukl]);
}

std::optional<QString> dejcisstit(const Database& database)
{
    const auto isUsed = [&](const QString& number) { return database.find(LABUCTY::hciv, number).has_value(); };
    return nextFreeNumber(labelSeries(), isUsed,
                          "Byla již použita všechna povolená čísla laboratorních štítků (1 až 9999999). "
                          "Doporučujeme vymazat staré štítky z evidence.",
                          "Laboratorní štítky");
}

Decimal dejsazbu(const Database& database, const QString& insurer)
{
    if (isBlank(insurer))
        return 0;
    return Tariff(database).pointRate(insurer).value_or(0);
}

void priceProcedure(const Database& database, LabelProcedure& line, const QString& insurer)
{
    const Tariff tariff(database);
    const Decimal rate = dejsazbu(database, insurer);
    const QString code = line[LABVYK::vkod];
    const QString variant = line[LABVYK::varianta];
    const auto procedure = tariff.procedure(code, insurer);
    Decimal points = procedure ? Decimal((*procedure)[VYKONY::bod]) : Decimal();
    Decimal material = procedure ? Decimal((*procedure)[VYKONY::pma]) : Decimal();
    const int count = int(line[LABVYK::vpoc].toInt());
    const bool counted = count >= 1 && count <= kMaxCount;

    // A blank variant keeps the price as typed, for the whole count: multiplied, it would grow each time the count
    // is left again.
    const bool typed = isBlank(variant);
    Decimal price = typed ? Decimal(line[LABVYK::mfc]) : Decimal();
    if (const auto entry = database.find(CENIKVYK::kodvyk, code)) {
        if (variant == "1")
            price = (*entry)[CENIKVYK::mfc];
        else if (variant == "2")
            price = (*entry)[CENIKVYK::mfc2];
        else if (variant == "3")
            price = (*entry)[CENIKVYK::mfc3];
    }
    if (variant == "4") {
        price = 0;
        if (procedure) {
            const Decimal own = (*procedure)[VYKONY::cenbod];
            price = material + points * (own.isZero() ? rate : own);
        }
    }
    if (!counted) {
        points = material = price = 0;
    } else {
        points *= count;
        material *= count;
        if (!typed)
            price *= count;
    }
    line.set(LABVYK::vbod, points).set(LABVYK::pma, material).set(LABVYK::mfc, price.rounded(2));
}

void priceItem(const Database& database, LabelItem& line, const QString& insurer, const QString& laborator,
               Decimal oldQuantity, bool newCode)
{
    const QString group = line[LABLEKY::ltyp];
    const QString code = line[LABLEKY::lkod];
    const Decimal quantity = line[LABLEKY::lmnoz];
    const ItemList list = itemListOf(group);
    const auto item = Tariff(database).item(list, code, insurer);
    Decimal price = item ? item->get<Decimal>("max") : Decimal();
    // Each calculation comes from the list when it has one, unless the user typed his own: a typed one belongs to the
    // quantity that it was typed for, and follows it.
    const auto follow = [&](Field<LABLEKY, Decimal> field, std::optional<Decimal> perUnit) {
        const Decimal now = line[field];
        const bool typed = !perUnit || (!newCode && !oldQuantity.isZero() && !now.isZero() &&
                                        now != (*perUnit * oldQuantity).rounded(2));
        if (!typed)
            line.set(field, (*perUnit * quantity).rounded(2));
        else if (oldQuantity != quantity && !oldQuantity.isZero())
            line.set(field, (now * (quantity / oldQuantity)).rounded(2));
    };
    if (isDentalGroup(group)) {
        Decimal laboratory = item ? (*item)[STOMAGDO::kal] : Decimal();
        const Decimal surgery = item ? (*item)[STOMAGDO::kao] : Decimal();
        const Rows prices = database.rows<CENLAB>();
        auto own = prices.withKey(CENLAB::tags::kod, {code, laborator}).first();
        if (!own)
            own = prices.withKey(CENLAB::tags::kod, {code, QString("  ")}).first();
        if (own)
            laboratory = (*own)[CENLAB::kal];
        follow(LABLEKY::kal, laboratory);
        follow(LABLEKY::kao, surgery);
        if (isBlank(line[LABLEKY::kodlab]))
            line.set(LABLEKY::kodlab, code.mid(1, 4));
    } else {
        follow(LABLEKY::kal, std::nullopt);
        follow(LABLEKY::kao, std::nullopt);
    }
    line.set(LABLEKY::lcena, (price * quantity).rounded(2));
}

QString drugCategoryNote(const Database& database, const QString& kod)
{
    const auto category = database.find(AMBULEKY::kod, kod);
    if (!category)
        return {};
    const int count = (*category)[AMBULEKY::kat_pocet].toInt();
    if (count != 2 && count != 3)
        return {};
    if ((*category)[AMBULEKY::kat] == "B")
        return "Tento lék je v číselníku označen jako NEDOPORUČOVANÝ.";
    if ((*category)[AMBULEKY::kat] == "C")
        return "Tento lék je v číselníku označen jako NÁKLADNÝ.";
    return {};
}

QStringList procedureLocalisationFaults(const Database& database, const QString& kod, const QString& lokalita)
{
    if (isOnePosition(lokalita))
        return {kOnePosition};
    QStringList faults;
    if (const auto rules = procedureToothRules(database, kod))
        faults = localisationFaults(kod, lokalita, *rules);
    if (const QString fault = toothKindFault(kod, lokalita); !fault.isEmpty())
        faults << fault;
    return faults;
}

QStringList itemLocalisationFaults(const Database& database, const QString& ltyp, const QString& kod,
                                   const QString& lokalita)
{
    if (isOnePosition(lokalita))
        return {kOnePosition};
    if (!isDentalGroup(ltyp))
        return {};
    const auto rules = productToothRules(database, kod);
    return rules ? localisationFaults(kod, lokalita, *rules) : QStringList();
}

std::optional<Decimal> procedureSurcharge(const LabelProcedure& line, Decimal rate)
{
    const Decimal insurers = Decimal(line[LABVYK::vbod]) * rate + Decimal(line[LABVYK::pma]);
    const Decimal price = line[LABVYK::mfc];
    if (price < insurers)
        return std::nullopt;
    return price - insurers;
}

std::optional<Decimal> itemSurcharge(const LabelItem& line)
{
    const Decimal calculated = Decimal(line[LABLEKY::kal]) + Decimal(line[LABLEKY::kao]);
    if (calculated <= Decimal(line[LABLEKY::lcena]))
        return std::nullopt;
    return calculated - Decimal(line[LABLEKY::lcena]);
}

QString variantName(const std::optional<Record>& priceListEntry, const QString& varianta)
{
    const QString variant = varianta.trimmed();
    if (variant == "4")
        return "Převzít cenu pojišťovny";
    const AnyField names[] = {CENIKVYK::naz1, CENIKVYK::naz2, CENIKVYK::naz3};
    if (variant != "1" && variant != "2" && variant != "3")
        return "Přímé zadání ceny";
    const int n = variant.toInt();
    if (priceListEntry)
        if (const QString own = as<QString>(priceListEntry->value(names[n - 1])).trimmed(); !own.isEmpty())
            return own;
    return QString("Varianta %1 z ceníku").arg(n);
}

LabelCosting costingOf(const RowsOf<LABVYK>& procedures, const RowsOf<LABLEKY>& items, Decimal rate)
{
    const Mask money("99 999 999.99");
    LabelCosting sums;
    sums.nCenBod = rate;
    for (const LabelProcedure& line : procedures) {
        sums.nSumBody += line[LABVYK::vbod];
        sums.nSumPma += line[LABVYK::pma];
        const Decimal insurers = Decimal(line[LABVYK::vbod]) * rate + Decimal(line[LABVYK::pma]);
        if (const auto surcharge = procedureSurcharge(line, rate)) {
            sums.nSumKc += line[LABVYK::mfc];
            sums.nSumVykDopl += *surcharge;
        } else {
            sums.nSumKc += insurers;
            sums.belowInsurer << QString("Výkon %1: cena %2 Kč je nižší než úhrada pojišťovny %3 Kč, náklady počítají "
                                         "s úhradou pojišťovny a pacient nic nedoplácí.")
                                     .arg(line[LABVYK::vkod].trimmed(), money.format(line[LABVYK::mfc]).trimmed(),
                                          money.format(insurers).trimmed());
        }
    }
    for (const LabelItem& line : items) {
        sums.nSumCena += line[LABLEKY::lcena];
        sums.nSumKal += line[LABLEKY::kal];
        sums.nSumKao += line[LABLEKY::kao];
        if (const auto surcharge = itemSurcharge(line))
            sums.nSumLekDopl += *surcharge;
    }
    return sums;
}

} // namespace zepir
