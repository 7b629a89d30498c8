#include "sibling/core/report_functions.h"

#include "framework/calc/screen_info.h"
#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "platform/expr/added_functions.h"
#include "platform/table/database.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/prices.h"
#include "sibling/core/publics.h"
#include "sibling/core/settings.h"
#include "sibling/core/tax_forms.h"

namespace zepir::sibling {
namespace {

using Arguments = std::span<const Value>;

/// The argument, or the empty value of its type where the call leaves it out.
template <class T>
T argument(Arguments given, size_t index)
{
    return index < given.size() ? as<T>(given[index]) : T{};
}

Value argumentValue(Arguments given, size_t index)
{
    return index < given.size() ? given[index] : Value(false);
}

int whole(Arguments given, size_t index)
{
    return argument<Decimal>(given, index).toInt();
}

const Database& firm()
{
    if (!oApp.database)
        throw Failure(0, "Není otevřena žádná firma.");
    return *oApp.database;
}

template <class Table>
RecordOf<Table> cardOf(Arguments given)
{
    const auto found = firm().find(Table::id, whole(given, 0));
    return found ? *found : RecordOf<Table>();
}

void registerFiscalYear()
{
    addFunction("DejHRdo", 0, 2, [](Arguments given) -> Value {
        return fiscalYear().DejHRdo(argument<QDate>(given, 0), argument<bool>(given, 1));
    });
    addFunction("DejHROd", 0, 1,
                [](Arguments given) -> Value { return fiscalYear().DejHROd(argument<QDate>(given, 0)); });
    addFunction("DejHROdDo", 0, 0, [](Arguments) -> Value { return fiscalYear().DejHROdDo(); });
    addFunction("DejHRMROdDo", 0, 2, [](Arguments given) -> Value {
        return fiscalYear().DejHRMROdDo(argument<QDate>(given, 0), argument<QDate>(given, 1));
    });
    addFunction("DejRokHRdo", 0, 1,
                [](Arguments given) -> Value { return fiscalYear().DejRokHRdo(argument<bool>(given, 0)); });
    addFunction("DejRokHRod", 0, 1,
                [](Arguments given) -> Value { return fiscalYear().DejRokHRod(argument<bool>(given, 0)); });
    addFunction("PatriDoHR", 0, 1,
                [](Arguments given) -> Value { return fiscalYear().PatriDoHR(argument<QDate>(given, 0)); });
    addFunction("PatriNeboPredHR", 0, 1,
                [](Arguments given) -> Value { return fiscalYear().PatriNeboPredHR(argument<QDate>(given, 0)); });
    addFunction("PatriNeboPoHR", 0, 1,
                [](Arguments given) -> Value { return fiscalYear().PatriNeboPoHR(argument<QDate>(given, 0)); });
    addFunction("PredHR", 0, 1,
                [](Arguments given) -> Value { return fiscalYear().PredHR(argument<QDate>(given, 0)); });
    addFunction("PoHR", 0, 1, [](Arguments given) -> Value { return fiscalYear().PoHR(argument<QDate>(given, 0)); });
    addFunction("DejHrRokObdobi", 1, 1,
                [](Arguments given) -> Value { return fiscalYear().DejHrRokObdobi(toDisplay(given[0])); });
    addFunction("DejNazObd", 1, 3, [](Arguments given) -> Value {
        return fiscalYear().DejNazObd(given[0], given.size() > 1 ? given[1] : Value(0),
                                      given.size() > 2 ? given[2] : Value(0));
    });
    addFunction("PocMesDD", 0, 2, [](Arguments given) -> Value {
        return fiscalYear().PocMesDD(argument<QDate>(given, 0), argument<QDate>(given, 1));
    });
    addFunction("DejPocMesOd", 3, 3, [](Arguments given) -> Value {
        return DejPocMesOd(as<QDate>(given[0]), as<QDate>(given[1]), as<QDate>(given[2]));
    });
    addFunction("DejPocMesDo", 3, 3, [](Arguments given) -> Value {
        return DejPocMesDo(as<QDate>(given[0]), as<QDate>(given[1]), as<QDate>(given[2]));
    });
    addFunction("Dto12RM", 1, 1, [](Arguments given) -> Value { return Dto12RM(as<QDate>(given[0])); });
    addFunction("StejneObdobi", 2, 4, [](Arguments given) -> Value {
        return StejneObdobi(fiscalYear(), given[0], given[1], argumentValue(given, 2), argumentValue(given, 3));
    });
}

void registerTaxForms()
{
    addFunction("DanPrizZast", 1, 1, [](Arguments given) -> Value { return DanPrizZast(taxpayer(), whole(given, 0)); });
    addFunction("SHAdresa", 1, 1, [](Arguments given) -> Value {
        return SHAdresa(taxpayer(), as<QString>(given[0]), oApp.oPub.get(publics::nRokPriznani));
    });
    addFunction("DejNadRopo", 0, 1, [](Arguments given) -> Value { return DejNadRopo(taxpayer(), whole(given, 0)); });
    addFunction("DejZaokr", 1, 2, [](Arguments given) -> Value {
        const int mode = given.size() > 1 && !isEmpty(given[1]) ? whole(given, 1) : oApp.oPub.get(publics::nZaokr);
        return DejZaokr(as<Decimal>(given[0]), mode);
    });
    addFunction("DejNazevPravniFormy", 1, 1,
                [](Arguments given) -> Value { return DejNazevPravniFormy(toDisplay(given[0])); });
    addFunction("dej_zpet_koef_dan", 1, 1,
                [](Arguments given) -> Value { return dej_zpet_koef_dan(as<Decimal>(given[0])); });
    addFunction("dej_zpet_koef_zaklad", 1, 1,
                [](Arguments given) -> Value { return dej_zpet_koef_zaklad(as<Decimal>(given[0])); });
    addFunction("IsSazbaEU", 1, 1, [](Arguments given) -> Value {
        return typeOf(given[0]) == ValueType::Text && IsSazbaEU(std::get<QString>(given[0]));
    });
    addFunction("IsDPH3", 1, 2, [](Arguments given) -> Value {
        const QDate day = typeOf(given[0]) == ValueType::DateTime ? std::get<DateTime>(given[0]).date()
                          : typeOf(given[0]) == ValueType::Date   ? std::get<QDate>(given[0])
                                                                  : QDate();
        return IsDPH3(day, given.size() > 1 && typeOf(given[1]) == ValueType::Text ? std::get<QString>(given[1])
                                                                                   : QString());
    });
    addFunction("cDejDanSaz", 2, 2, [](Arguments given) -> Value {
        const QDate day =
            typeOf(given[1]) == ValueType::DateTime ? std::get<DateTime>(given[1]).date() : as<QDate>(given[1]);
        return cDejDanSaz(toDisplay(given[0]), day);
    });
    addFunction("Dej_Test_VS", 1, 1, [](Arguments given) -> Value { return Dej_Test_VS(as<QString>(given[0])); });
    addFunction("dej_zkratku_zdroje", 1, 1,
                [](Arguments given) -> Value { return dej_zkratku_zdroje(as<QString>(given[0])); });
    addFunction("dej_nazev_uctu", 1, 1, [](Arguments given) -> Value {
        const int language =
            oApp.oPub.has(publics::nZibMutace) ? oApp.oPub.get(publics::nZibMutace) : fconfig.nZibMutace().toInt();
        return dej_nazev_uctu(firm(), as<QString>(given[0]), language);
    });
    addFunction("UprRodCis", 1, 1, [](Arguments given) -> Value { return UprRodCis(as<QString>(given[0])); });
    addFunction("XCtoD", 1, 1, [](Arguments given) -> Value { return XCtoD(as<QString>(given[0])); });
    addFunction("CNpdpToC", 1, 2, [](Arguments given) -> Value { return CNpdpToC(toDisplay(given[0])); });
    addFunction("CpdpToCN", 1, 1, [](Arguments given) -> Value { return CpdpToCN(as<QString>(given[0])); });
    addFunction("Str2Exp", 1, 2,
                [](Arguments given) -> Value { return Str2Exp(as<QString>(given[0]), argument<QString>(given, 1)); });
    addFunction("Exp2Str", 1, 2,
                [](Arguments given) -> Value { return Exp2Str(given[0], argument<QString>(given, 1)); });
    addFunction("_get_txt_width", 3, 4, [](Arguments given) -> Value {
        return _get_txt_width(as<QString>(given[0]), as<QString>(given[1]), whole(given, 2),
                              argument<QString>(given, 3));
    });
    addFunction("Ptacek_nad_oblacek", 0, 0, [](Arguments) -> Value { return Ptacek_nad_oblacek(); });
}

void registerPrices()
{
    addFunction("DejCenu", 2, 2,
                [](Arguments given) -> Value { return DejCenu(cardOf<SKL1>(given), whole(given, 1)); });
    addFunction("DejCurCenu", 2, 2,
                [](Arguments given) -> Value { return DejCenu(cardOf<SKL1>(given), whole(given, 1)); });
    addFunction("DejCenuN", 2, 3, [](Arguments given) -> Value {
        return DejCenuN(firm(), cardOf<SKLKARTA>(given), whole(given, 1), argument<bool>(given, 2));
    });
    addFunction("DejCurCenuN", 2, 2,
                [](Arguments given) -> Value { return DejCenuN(firm(), cardOf<SKLKARTA>(given), whole(given, 1)); });
    addFunction("DejCCenu", 5, 5, [](Arguments given) -> Value {
        return DejCCenu(firm(), cardOf<SKL1>(given), whole(given, 1), whole(given, 2), whole(given, 3),
                        whole(given, 4));
    });
    addFunction("DejCCenuN", 5, 5, [](Arguments given) -> Value {
        return DejCCenuN(firm(), cardOf<SKLKARTA>(given), whole(given, 1), whole(given, 2), whole(given, 3),
                         whole(given, 4));
    });
    addFunction("DejCCenuPN", 5, 5, [](Arguments given) -> Value {
        return DejCCenuPN(cardOf<SKLKARTA>(given), as<bool>(given[1]), as<bool>(given[2]), whole(given, 3),
                          whole(given, 4));
    });
    // The card, then the customer's request in the order of `PriceRequest`; the date may be left out.
    addFunction("DejCCenuPN2", 11, 12, [](Arguments given) -> Value {
        return DejCCenuPN2(cardOf<SKLKARTA>(given), {.sdph = as<bool>(given[1]),
                                                     .cm = as<bool>(given[2]),
                                                     .desmist = whole(given, 3),
                                                     .group = whole(given, 4),
                                                     .ico = toDisplay(given[5]),
                                                     .skuzbo = toDisplay(given[6]),
                                                     .grupa = toDisplay(given[7]),
                                                     .sklad = toDisplay(given[8]),
                                                     .oznaceni = toDisplay(given[9]),
                                                     .mnozstvi = as<Decimal>(given[10]),
                                                     .datum = argument<QDate>(given, 11)});
    });
    addFunction("DejCCenuCe", 4, 4, [](Arguments given) -> Value {
        return DejCCenuCe(cardOf<SKLKARTA>(given), as<bool>(given[1]), as<bool>(given[2]), whole(given, 3));
    });

    addFunction("zakpocet", 1, 1, [](Arguments given) -> Value {
        return zakpocet(firm(), cardOf<SKL1>(given), oApp.oPub.get(publics::dOd));
    });
    addFunction("zakpocetn", 1, 1, [](Arguments given) -> Value {
        return zakpocetn(firm(), cardOf<SKLKARTA>(given), oApp.oPub.get(publics::dOd));
    });
}

template <StockScope scope>
Value olderOpening(Arguments given)
{
    return zakcena(firm(), cardOf<SKL1>(given), oApp.oPub.get(publics::dOd), scope);
}

template <StockScope scope>
Value opening(Arguments given)
{
    return zakcenan(firm(), cardOf<SKLKARTA>(given), oApp.oPub.get(publics::dOd), scope);
}

template <StockScope scope>
Value olderNow(Arguments given)
{
    return skcena(firm(), cardOf<SKL1>(given), scope);
}

template <StockScope scope>
Value now(Arguments given)
{
    return skcenan(firm(), cardOf<SKLKARTA>(given), scope);
}

void registerStockValues()
{
    addFunction("zakcena", 1, 1, olderOpening<StockScope::Card>);
    addFunction("zakcenan", 1, 1, opening<StockScope::Card>);
    addFunction("zakcenas", 1, 1, olderOpening<StockScope::Warehouse>);
    addFunction("zakcenasn", 1, 1, opening<StockScope::Warehouse>);
    addFunction("zakcenazn", 1, 1, opening<StockScope::WarehouseAndGroup>);
    addFunction("zakcenac", 0, 1, olderOpening<StockScope::All>);
    addFunction("zakcenacn", 0, 1, opening<StockScope::All>);
    addFunction("skcenas", 1, 1, olderNow<StockScope::Warehouse>);
    addFunction("skcenasn", 1, 1, now<StockScope::Warehouse>);
    addFunction("skcenazn", 1, 1, now<StockScope::WarehouseAndGroup>);
    addFunction("skcenac", 0, 1, olderNow<StockScope::All>);
    addFunction("skcenacn", 0, 1, now<StockScope::All>);
}

} // namespace

void registerReportFunctions()
{
    registerFiscalYear();
    registerTaxForms();
    registerPrices();
    registerStockValues();
}

void registerLibraryActions()
{
    menuActions().add("_show_monitor_params", _show_monitor_params);
}

} // namespace zepir::sibling
