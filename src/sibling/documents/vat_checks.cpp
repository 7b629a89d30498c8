#include "sibling/documents/vat_checks.h"

#include "tables/dphevi.h"
#include "tables/dphpriz_a.h"

namespace zepir::sibling {
namespace {

constexpr char kTaxable[] = "uskutečnění zdanitelného plnění";
constexpr char kClaim[] = "uplatnění odpočtu";

QString text(const Record& row, const char* field)
{
    return row.definition().hasField(field) ? row.get<QString>(field).trimmed().toUpper() : QString();
}

bool flag(const Record& row, const char* field)
{
    return row.definition().hasField(field) && row.get<bool>(field);
}

VatDate dateOf(const Record& row, const QString& field, const QString& name)
{
    return {field, name, row.definition().hasField(field) ? row.get<QDate>(field) : QDate()};
}

QString shown(const QDate& date)
{
    return date.toString("dd.MM.yyyy");
}

} // namespace

VatDate DatumProDph(const QString& table, const Record& row, bool second)
{
    const QString name = table.trimmed().toUpper();
    const QString ex = text(row, "ex");
    const QString pv = text(row, "pv");
    if (name == "POH1") {
        if (flag(row, "dobropis"))
            return dateOf(row, "dobrdat", "doručení");
        if (QStringList{"U1", "U5", "C1", "C2", "E4"}.contains(ex))
            return dateOf(row, "vystavena", "vystavena");
        if (QStringList{"EX", "E3", "E6"}.contains(ex))
            return dateOf(row, "celndat", "Přechod přes celnici");
        if (ex == "E5") {
            const QDate issued = row.get<QDate>("vystavena");
            const QDate taxable = row.get<QDate>("uskut");
            if (issued.isValid() && (!taxable.isValid() || issued < taxable))
                return dateOf(row, "vystavena", "vystavena");
        }
        return dateOf(row, "uskut", kTaxable);
    }
    if (name == "ZAV1")
        return flag(row, "dobropis") ? dateOf(row, "dosla", "došla") : dateOf(row, "uplat", kClaim);
    if (name == "POKLAD" || name == "UCT5") {
        if (pv == "P")
            return name == "POKLAD" ? dateOf(row, "zaplaceno", "zaplaceno") : dateOf(row, "uskut", kTaxable);
        if (pv == "V")
            return dateOf(row, "uplat", kClaim);
        return {};
    }
    if (name == "DANZAL")
        return pv == "P" && flag(row, "dobropis") ? dateOf(row, "dobrdat", "opravy") : dateOf(row, "uplat", kClaim);
    if (name == "DPH_ODNA") {
        if (pv == "U" || (pv == "X" && !second))
            return dateOf(row, "odvod_dat", "daňové povinnosti");
        if (pv == "P" || (pv == "X" && second))
            return dateOf(row, "narok_dat", kClaim);
        return {};
    }
    if (name == "POH4S" || name == "ZAV4S")
        return dateOf(row, "datum", "zaplacení");
    if (name == "ZAV_JCD")
        return ex == "IM" || ex == "M4" ? dateOf(row, "uskut", kTaxable) : dateOf(row, "uplat", kClaim);
    return {};
}

QString DatumProDphText(const QString& table, const Record& row, bool second)
{
    const VatDate date = DatumProDph(table, row, second);
    return date.field + "|" + date.name;
}

bool lDatumJevObdobiDPH(const Database& database, const QDate& date, bool jenPatri)
{
    if (!date.isValid() || !database.hasTable("DPHPRIZ_A"))
        return false;
    for (const RecordOf<DPHPRIZ_A>& vat : database.rows<DPHPRIZ_A>()) {
        if (vat[DPHPRIZ_A::obdobiod] <= date && date <= vat[DPHPRIZ_A::obdobido] &&
            (jenPatri || !vat[DPHPRIZ_A::zamek].trimmed().isEmpty()))
            return true;
    }
    return false;
}

QDate dDatPlatEx(const QString& ex, const QString& table)
{
    const QString type = ex.trimmed().toUpper();
    const QString name = table.trimmed().toUpper();
    if (type != "I1" && type != "E9" && type != "ZZ")
        return {};
    if (type == "ZZ" && name == "DPH_ODNA")
        return {};
    if (QStringList{"POH1", "POKLAD", "UCT5", "ZAV1", "DPH_ODNA"}.contains(name))
        return QDate(2011, 4, 1);
    return {};
}

bool lJeVpriznaniDPH(const Database& database, const QString& table, int id, bool jenExistence)
{
    if (!database.hasTable("DPHEVI"))
        return false;
    const QString name = table.trimmed().toUpper().left(10);
    for (const RecordOf<DPHEVI>& listed : database.rows<DPHEVI>().matching(DPHEVI::id_soubor, id)) {
        if (listed[DPHEVI::soubor].trimmed().toUpper() != name)
            continue;
        if (jenExistence)
            return true;
        const auto vat = database.find(DPHPRIZ_A::id, listed[DPHEVI::id_dph]);
        if (vat && !(*vat)[DPHPRIZ_A::zamek].trimmed().isEmpty())
            return true;
    }
    return false;
}

QString vatDateFault(const Database& database, const QString& table, const Record& row, bool adding,
                     bool dokladzamcendph)
{
    if (!adding && dokladzamcendph)
        return {};
    QString phrase;
    const VatDate first = DatumProDph(table, row);
    if (lDatumJevObdobiDPH(database, first.value))
        phrase = first.name + " " + shown(first.value);
    if (table.trimmed().toUpper() == "DPH_ODNA" && text(row, "pv") == "X") {
        const VatDate second = DatumProDph(table, row, true);
        if (lDatumJevObdobiDPH(database, second.value)) {
            const QString more = second.name + " " + shown(second.value);
            phrase = phrase.isEmpty() ? more : phrase + " a " + more;
        }
    }
    return phrase.isEmpty() ? QString() : "Datum " + phrase + " patří do období s podaným přiznáním DPH.";
}

QString exFault(const QString& ex, const QString& table, const Record& row)
{
    const QDate start = dDatPlatEx(ex, table);
    if (!start.isValid())
        return {};
    const VatDate date = DatumProDph(table, row);
    if (!date.value.isValid() || date.value >= start)
        return {};
    return "Typ daňového dokladu " + ex + " lze použít pro datum " + date.name + " " + shown(start) + " a vyšší.";
}

int LzeUplatnitUct9(int state, const Decimal& linesSum, const Decimal& realKcs)
{
    if (state != -1)
        return state;
    return linesSum == realKcs ? 1 : 0;
}

} // namespace zepir::sibling
