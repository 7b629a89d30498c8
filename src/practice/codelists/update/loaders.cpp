#include "practice/codelists/update/loaders.h"

#include "tables/doprava.h"
#include "tables/dpece.h"
#include "tables/druhpol.h"
#include "tables/jdg4.h"
#include "tables/odborn.h"
#include "tables/stomagdo.h"
#include "tables/stomagvy.h"
#include "tables/uhrady.h"
#include "tables/uhrvyhl.h"
#include "tables/vykony.h"

namespace zepir {
namespace {

constexpr int kMonthsInYear = 12;

void carryLifetime(const Record& old, Record& row)
{
    for (const char* field : {"zivot", "zivotdny", "zivotkra"})
        row.set(field, old.value(field));
}

bool carryRateAndLifetime(Record& procedure, const Database& db)
{
    if (const auto old = db.rows<VYKONY>().withKey(VYKONY::tags::kod, {procedure[VYKONY::kod], ""}).first()) {
        procedure.set(VYKONY::cenbod, (*old)[VYKONY::cenbod]);
        carryLifetime(*old, procedure);
    }
    return true;
}

bool isDentalProcedure(QStringView code)
{
    return code.startsWith(u"008") || code.startsWith(u"009") || code.startsWith(u"0954");
}

/// The rows of other insurers than the general one are the practice's own.
bool isPublishedProduct(const Record& product)
{
    return product[STOMAGDO::pojistov].isEmpty() || product[STOMAGDO::pojistov] == "111";
}

std::optional<Record> predecessorOf(const Record& product, const Database& db)
{
    const Rows published = db.rows(STOMAGDO::definition()).where(isPublishedProduct).orderedBy(STOMAGDO::tags::kod);
    const QString code = product[STOMAGDO::kod];
    const auto sameInsurer = published.withKey(STOMAGDO::tags::kod, {code, product[STOMAGDO::pojistov]}).first();
    return sameInsurer ? sameInsurer : published.withKey(STOMAGDO::tags::kod, code).first();
}

bool carryPricesAndLifetime(Record& product, const Database& db)
{
    if (const auto old = predecessorOf(product, db)) {
        for (const auto price : {STOMAGDO::orc, STOMAGDO::kal, STOMAGDO::kao}) {
            if (product[price] == 0)
                product.set(price, (*old)[price]);
        }
        carryLifetime(*old, product);
    }
    const int years = product[STOMAGDO::ziv].toInt();
    if (years != 0 && product[STOMAGDO::zivot] == 0)
        product.set(STOMAGDO::zivot, years * kMonthsInYear).set(STOMAGDO::zivotdny, 0).set(STOMAGDO::zivotkra, 1);
    return true;
}

} // namespace

DelimitedFormat fileWithColumns(const QString& names)
{
    const QStringList columns = names.split(u' ');
    // Every list begins with its code.
    return {.columns = columns, .keyColumns = {columns.first()}, .leastValues = columns.size()};
}

ListLoader nactiJdg4(const LoadOptions&)
{
    return {JDG4::definition(), fileWithColumns("kod zna poh vod vdo naz")};
}

ListLoader nactiVykony(const LoadOptions& options)
{
    DelimitedFormat format =
        fileWithColumns("kod odb ome omo naz vys zum tvy ctn pmz pma pjp bod kat uma ubo mfc naz1 mfc2 naz2 mfc3 naz3");
    if (options.lnTypVyk == ProcedureScope::DentalGroups)
        format.skip = [](DelimitedValues values) { return !isDentalProcedure(values.front()); };
    return {VYKONY::definition(), format, carryRateAndLifetime,
            [](const Record& old) { return old[VYKONY::pojistov].isEmpty(); }};
}

ListLoader nactiStomag(const LoadOptions&)
{
    DelimitedFormat format = fileWithColumns("kod naz pro typ mjd vyr zem max orc kal kao upo uhp zvl ziv sli ort mam "
                                             "szi pvk pvz lok rez2 dat rp1 rp2 rp3 rp4 rp5 pojistov");
    // The general row has no insurer, and may leave its value out.
    --format.leastValues;
    return {STOMAGDO::definition(), format, carryPricesAndLifetime,
            [](const Record& old) { return isPublishedProduct(old) && old[STOMAGDO::kod].left(3) > "005"; }};
}

ListLoader nactiStomagVy(const LoadOptions&)
{
    return {STOMAGVY::definition(), fileWithColumns("kod naz pvk pvz rez1 rez2")};
}

ListLoader nactiOdborn(const LoadOptions&)
{
    return {ODBORN::definition(), fileWithColumns("kod naz ph1 ph2 ph3 ph4 ph5 pa1 pa2")};
}

ListLoader nactiUhrady(const LoadOptions&)
{
    DelimitedFormat format = fileWithColumns("kod naz txt sub");
    // The file writes the one-character code with a leading zero.
    format.readers["kod"] = [](QStringView code) { return Value(code.left(2).trimmed().right(1).toString()); };
    return {UHRADY::definition(), format};
}

ListLoader nactiDruhPol(const LoadOptions&)
{
    return {DRUHPOL::definition(), fileWithColumns("kod naz")};
}

ListLoader nactiDpece(const LoadOptions&)
{
    return {DPECE::definition(), fileWithColumns("kod naz")};
}

ListLoader nactiDoprava(const LoadOptions&)
{
    return {DOPRAVA::definition(), fileWithColumns("kod naz txt tle tos pmn pzn ren cen bod dokl")};
}

ListLoader nactiUhrVyhl(const LoadOptions&)
{
    DelimitedFormat format = fileWithColumns("kod regul1 regul2 regul3");
    format.codePage = CodePage::Windows1250;
    return {UHRVYHL::definition(), format};
}

} // namespace zepir
