#include "practice/core/kept_series.h"

#include "framework/config/zumpa.h"
#include "framework/context/registry.h"
#include "framework/db/folders.h"
#include "platform/core/text.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "practice/core/settings.h"
#include "tables/davkyr.h"
#include "tables/hpn.h"
#include "tables/labucty.h"
#include "tables/platby.h"
#include "tables/poklad.h"
#include "tables/regpac.h"
#include "tables/ucty.h"

namespace zepir {

NumberSeries accountSeries()
{
    return {fconfig.cZibPoslAmb, 7, 2};
}

NumberSeries sheetSeries()
{
    return {fconfig.cZibPoslPlatba, 7};
}

NumberSeries receiptSeries()
{
    return {fconfig.cZibPoslPoklad, 10};
}

NumberSeries labelSeries()
{
    return {fconfig.cZibPoslStitek, 7};
}

namespace {

/// "0000012" is 12; nothing for a text that is no number.
std::optional<qint64> numberOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 18 || !isDigits(trimmed))
        return std::nullopt;
    return trimmed.toLongLong();
}

void noteHighest(QMap<QString, qint64>& highest, const QString& counter, qint64 number)
{
    if (number > highest.value(counter, 0))
        highest[counter] = number;
}

/// A counter's value or a field's, as a number: "0000012" is 12, and a text that is no number 0.
qint64 numberIn(const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return numberOf(*text).value_or(0);
    if (const auto* number = std::get_if<Decimal>(&value))
        return number->toInt();
    if (const auto* whole = std::get_if<int>(&value))
        return *whole;
    return 0;
}

template <class Table, class T>
void noteHighestIn(const Database& database, QMap<QString, qint64>& highest, const QString& counter,
                   Field<Table, T> number)
{
    if (database.hasTable(Table::definition().name)) {
        // Only the number of each row is read: the accounts are hundreds of thousands, each of many fields.
        database.rows<Table>().walk({AnyField(number)}, [&](const Record& row) {
            noteHighest(highest, counter, numberIn(Value(row.get<T>(number))));
            return true;
        });
    }
}

/// A series of one counter in the practice settings, whose numbers fields of tables hold. A text counter keeps its
/// numbers `width` digits wide.
template <class Last, class... Fields>
KeptSeries inSetting(const QString& what, const Last& last, int width, Fields... numbers)
{
    const QString name = last.storedName();
    const QString type = name.left(1).toUpper() + "HODNOTA";
    return {
        .what = what,
        .counters =
            [name, type](const zumpa& store) {
                QMap<QString, qint64> counters;
                const auto stored = store.dejhodnotu(type, name, kFirConfig);
                if (stored && *stored)
                    counters[name] = numberIn(**stored);
                return counters;
            },
        .kept =
            [name, numbers...](const Database& database) {
                QMap<QString, qint64> highest;
                (noteHighestIn(database, highest, name, numbers), ...);
                return highest;
            },
        .raise =
            [type, width](zumpa& store, const QString& counter, qint64 number) {
                const Value stored = type.startsWith(u'C') ? Value(zeroPadded(number, width)) : Value(Decimal(number));
                store.ulozhodnotu(type, counter, stored, kFirConfig).orThrow();
            },
    };
}

template <class... Fields>
KeptSeries inSetting(const QString& what, const NumberSeries& series, Fields... numbers)
{
    return inSetting(what, series.last, series.width, numbers...);
}

/// The number of an electronic sick note is the day and its order that day at the workplace, from an id counter of
/// the workplace and the day, as the social-security register takes no number twice.
constexpr int kDayWidth = 6;

QString sickNoteCounter(const QString& workplace, const QString& day)
{
    return ("E" + workplace.trimmed() + day).toUpper();
}

bool isSickNoteCounter(const QString& name)
{
    return name.size() > 1 + kDayWidth && name.startsWith(u'E') && isDigits(name.right(kDayWidth));
}

KeptSeries sickNotes()
{
    return {
        .what = "elektronické neschopenky",
        .counters =
            [](const zumpa& store) {
                QMap<QString, qint64> counters;
                for (const Record& row : store.rows({"UNIQ"})) {
                    const QString name = row.get<QString>("nazev1").trimmed().toUpper();
                    if (isSickNoteCounter(name))
                        counters[name] = row.get<int>("hodn_int");
                }
                return counters;
            },
        .kept =
            [](const Database& database) {
                QMap<QString, qint64> highest;
                if (!database.hasTable(HPN::definition().name))
                    return highest;
                for (const auto& row : database.matching(HPN::typ, "1")) {
                    const QString number = row[HPN::porcislo].trimmed();
                    const auto order = numberOf(number.mid(kDayWidth));
                    if (number.size() > kDayWidth && isDigits(number.left(kDayWidth)) && order &&
                        !isBlank(row[HPN::icpe]))
                        noteHighest(highest, sickNoteCounter(row[HPN::icpe], number.left(kDayWidth)), *order);
                }
                return highest;
            },
        .raise = [](zumpa& store, const QString& counter,
                    qint64 last) { store.ulozuniq(counter, int(last)).orThrow(); },
    };
}

/// The practice's numbers as far as it has handed them out, and what was stored of them.
struct Read {
    HandedNumbers counters;
    HandedNumbers handed;
};

Read readNumbers(const Database& database, const zumpa& store)
{
    Read read;
    for (const KeptSeries& series : keptSeries()) {
        QMap<QString, qint64>& counters = read.counters[series.what];
        counters = series.counters(store);
        QMap<QString, qint64>& handed = read.handed[series.what];
        handed = counters;
        for (const auto& [counter, number] : series.kept(database).asKeyValueRange())
            noteHighest(handed, counter, number);
    }
    return read;
}

} // namespace

const QList<KeptSeries>& keptSeries()
{
    static const QList<KeptSeries> all = {
        inSetting("účty", accountSeries(), UCTY::hciv),
        inSetting("listy ošetření", sheetSeries(), PLATBY::cislo),
        inSetting("účtenky", receiptSeries(), POKLAD::doklad),
        inSetting("laboratorní štítky", labelSeries(), LABUCTY::hciv),
        inSetting("dávky", fconfig.nZibPoslDavka, 0, DAVKYR::posldavka, REGPAC::posldavka),
        sickNotes(),
    };
    return all;
}

HandedNumbers handedNumbers(const Database& database, const zumpa& store)
{
    return readNumbers(database, store).handed;
}

Status keepNumbersAbove(const Database& database, zumpa& store, const HandedNumbers& before)
{
    return attempt([&] {
        const Read now = readNumbers(database, store);
        store.atomically([&] {
            for (const KeptSeries& series : keptSeries()) {
                QMap<QString, qint64> wanted = now.handed.value(series.what);
                for (const auto& [counter, number] : before.value(series.what).asKeyValueRange())
                    noteHighest(wanted, counter, number);
                const QMap<QString, qint64> stored = now.counters.value(series.what);
                for (const auto& [counter, number] : wanted.asKeyValueRange()) {
                    if (number > stored.value(counter, 0))
                        series.raise(store, counter, number);
                }
            }
        });
        return Status();
    });
}

QStringList countersBehind(const Database& database, const zumpa& store)
{
    QStringList behind;
    const Read read = readNumbers(database, store);
    for (const auto& [what, handed] : read.handed.asKeyValueRange()) {
        for (const auto& [counter, number] : handed.asKeyValueRange()) {
            if (const qint64 last = read.counters.value(what).value(counter, 0); last < number)
                behind << QString("%1: %2 je na %3, a přitom už bylo vydáno číslo %4.")
                              .arg(what, counter)
                              .arg(last)
                              .arg(number);
        }
    }
    return behind;
}

void registerKeptSeries()
{
    numberKeepers()["doklady"] = [](const QString& folder) -> std::function<Status(const QString&)> {
        // What cannot be read of the replaced practice counts for nothing: a damaged one is what restores are for.
        HandedNumbers before;
        std::ignore = attempt([&] {
            const auto store = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm);
            const Result<Database> database = Database::open(databaseIn(folder), OpenMode::ReadOnly);
            if (store && database)
                before = handedNumbers(*database, **store);
            return Status();
        });
        return [before](const QString& restored) -> Status {
            const auto store = zumpa::open(joinPath(restored, kFirmConfigFile), zumpa::Table::Firm);
            ZEPIR_TRY(store);
            const Result<Database> database = Database::open(databaseIn(restored), OpenMode::ReadOnly);
            ZEPIR_TRY(database);
            return keepNumbersAbove(*database, **store, before);
        };
    };
}

} // namespace zepir
