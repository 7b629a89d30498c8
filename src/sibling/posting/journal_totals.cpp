// The account and column totals as the journals' stored lines give them: for a row that the posting finds missing,
// and for the recount that the user runs when a row was left behind.
#include "sibling/posting/journal_totals.h"

#include "framework/context/uniq.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/settings.h"
#include "tables/uct1.h"
#include "tables/uct10.h"

#include <QScopeGuard>
#include <QSet>

#include <array>

namespace zepir::sibling {
namespace {

/// The names of the months' fields, made once: every line of a recount adds to them.
struct MonthNames {
    std::array<QString, 12> debit, credit, column;
};
const MonthNames& months()
{
    static const MonthNames names = [] {
        MonthNames made;
        for (int month = 1; month <= 12; ++month) {
            const QString suffix = QString("%1").arg(month, 2, 10, QChar('0'));
            made.debit[std::size_t(month - 1)] = "md" + suffix;
            made.credit[std::size_t(month - 1)] = "d" + suffix;
            made.column[std::size_t(month - 1)] = "sl" + suffix;
        }
        return made;
    }();
    return names;
}

void settleAccount(Record& row)
{
    Decimal mdKon, dKon;
    for (std::size_t month = 0; month < 12; ++month) {
        mdKon += row.get<Decimal>(months().debit[month]);
        dKon += row.get<Decimal>(months().credit[month]);
    }
    const Decimal opening = fconfig.nZibZpusobOte() == 2 ? row.get<Decimal>(UCT1::mdpoc) - row.get<Decimal>(UCT1::dpoc)
                                                         : row.get<Decimal>(UCT1::mdote) - row.get<Decimal>(UCT1::dote);
    row.set(UCT1::mdkon, mdKon)
        .set(UCT1::dkon, dKon)
        .set(UCT1::zustatek, opening + mdKon - dKon + row.get<Decimal>(UCT1::mdzav) - row.get<Decimal>(UCT1::dzav));
}

void settleColumn(Record& row)
{
    Decimal year;
    for (const QString& month : months().column)
        year += row.get<Decimal>(month);
    row.set(UCT10::slkon, year).set(UCT10::slcelk, year).set(UCT10::zustatek, year);
}

} // namespace

void addToAccountTotals(Record& row, const QString& period, const Decimal& amount, bool debit)
{
    const QString side = debit ? "md" : "d";
    const int month = period.size() == 2 ? period.toInt() : 0;
    const QString field = period == "00"              ? side + "ote"
                          : month >= 1 && month <= 12 ? (debit ? months().debit : months().credit)[month - 1]
                                                      : side + "zav";
    row.set(field, row.get<Decimal>(field) + amount);
    settleAccount(row);
}

void addToColumnTotals(Record& row, const QString& field, const Decimal& amount)
{
    row.set(field, row.get<Decimal>(field) + amount);
    settleColumn(row);
}

QString monthField(const QDate& day)
{
    // A case outside the firm's year, which the user agreed to, counts where the year takes it, as its posting does.
    return day.isValid() ? months().column[std::size_t(withinFirmsYear(day).month() - 1)] : QString();
}

QDate bookingDay(const Record& header)
{
    const QDate day = header.get<QDate>("datpripad");
    return day.isValid() ? day : header.get<QDate>("datum");
}

JournalTotals::JournalTotals(const Database& firm, Of of) : firm_(firm), of_(of) {}

void JournalTotals::add(Record row)
{
    // What the journals fill is counted; the opening balances typed by the user are not theirs.
    if (of_ == Of::Accounts) {
        for (const char* field : {"mdote", "dote", "mdzav", "dzav"})
            row.set(field, Decimal());
        for (std::size_t month = 0; month < 12; ++month)
            row.set(months().debit[month], Decimal()).set(months().credit[month], Decimal());
        settleAccount(row);
    } else {
        for (const QString& month : months().column)
            row.set(month, Decimal());
        row.set(UCT10::zusocek, Decimal());
        settleColumn(row);
    }
    const QString key = row.get<QString>(of_ == Of::Accounts ? "ucet" : "sloupec").trimmed();
    byKey_.emplace(std::pair{key, row.get<QString>("stred").trimmed()}, rows_.size());
    rows_.push_back(std::move(row));
}

void JournalTotals::addKey(const QString& key)
{
    if (of_ == Of::Accounts)
        add(RecordOf<UCT1>().set(UCT1::ucet, key));
    else
        add(RecordOf<UCT10>().set(UCT10::sloupec, key));
}

Record& JournalTotals::rowOf(const QString& key, const QString& centre)
{
    auto found = byKey_.find({key, centre});
    if (found == byKey_.end())
        found = byKey_.find({key, QString()});
    if (found == byKey_.end()) {
        addKey(key);
        return rows_.back();
    }
    return rows_[found->second];
}

QString JournalTotals::periodOf(int document)
{
    const auto found = periods_.constFind(document);
    if (found != periods_.constEnd())
        return *found;
    const std::optional<Record> header = firm_.rows("UCT2").matching("id", document).first();
    return periods_.insert(document, header ? header->get<QString>("obdobi") : QString()).value();
}

QDate JournalTotals::dayOf(int document)
{
    const auto found = days_.constFind(document);
    if (found != days_.constEnd())
        return *found;
    const std::optional<Record> header = firm_.rows("UCT8").matching("id", document).first();
    return days_.insert(document, header ? bookingDay(*header) : QDate()).value();
}

void JournalTotals::count(const QString& key, const QString& leftOutJournal, int leftOut)
{
    const auto counted = [&](const Record& line, const char* journal) {
        return !(leftOutJournal == journal && line.get<int>("id_hlava") == leftOut);
    };
    if (of_ == Of::Accounts) {
        // The whole journal is read once, its documents' periods with it.
        if (key.isEmpty()) {
            for (const Record& header : firm_.rows("UCT2"))
                periods_.insert(header.get<int>("id"), header.get<QString>("obdobi"));
        }
        const auto post = [&](const Record& line, bool debit) {
            const QString account = line.get<QString>(debit ? "md" : "d").trimmed();
            if (!account.isEmpty() && (key.isEmpty() || account == key))
                addToAccountTotals(rowOf(account, line.get<QString>("stred").trimmed()),
                                   periodOf(line.get<int>("id_hlava")), line.get<Decimal>("kcs"), debit);
        };
        if (key.isEmpty()) {
            for (const Record& line : firm_.rows("UCT2R")) {
                if (counted(line, "UCT2")) {
                    post(line, true);
                    post(line, false);
                }
            }
            return;
        }
        for (const bool debit : {true, false}) {
            for (const Record& line : firm_.rows("UCT2R").matching(debit ? "md" : "d", key)) {
                if (counted(line, "UCT2"))
                    post(line, debit);
            }
        }
        return;
    }
    if (key.isEmpty()) {
        for (const Record& header : firm_.rows("UCT8"))
            days_.insert(header.get<int>("id"), bookingDay(header));
    }
    const auto linesOf = [&](const char* table) {
        return key.isEmpty() ? firm_.rows(table) : firm_.rows(table).matching("sloupec", key);
    };
    // The money journal by the month of its documents, the expected one by what is still open of it.
    for (const Record& line : linesOf("UCT8R")) {
        const QString column = line.get<QString>("sloupec").trimmed();
        const QString field = monthField(dayOf(line.get<int>("id_hlava")));
        if (!column.isEmpty() && !field.isEmpty() && counted(line, "UCT8"))
            addToColumnTotals(rowOf(column, line.get<QString>("stred").trimmed()), field, line.get<Decimal>("kcs"));
    }
    for (const Record& line : linesOf("UCT9R")) {
        const QString column = line.get<QString>("sloupec").trimmed();
        if (!column.isEmpty() && counted(line, "UCT9"))
            addToColumnTotals(rowOf(column, line.get<QString>("stred").trimmed()), "zusocek",
                              line.get<Decimal>("kcs") - line.get<Decimal>("real_kcs"));
    }
}

namespace {

QString heldTotalsText(const Cursor& totals, RecNo recno, bool taxRecords)
{
    const Record row = totals.recordAt(recno).value_or(totals.blank());
    const QString centre = row.get<QString>("stred").trimmed();
    const QString named =
        row.get<QString>(taxRecords ? "sloupec" : "ucet").trimmed() + (centre.isEmpty() ? QString() : "-" + centre);
    return (taxRecords ? "Sloupec " : "Účet ") + named +
           " je blokován jinou stanicí. Přepočet nebyl proveden, nic se nezměnilo; zopakujte jej později.";
}

/// Stores the counted rows: those that stood are updated, those made for a line get their ids.
void storeCounted(Cursor& totals, const JournalTotals& counted, const QString& table)
{
    for (Record row : counted.rows()) {
        if (row.recno() > 0) {
            totals.update(row);
            continue;
        }
        row.set("id", nove_id(table.toLower()));
        totals.append(row);
    }
}

} // namespace

QString recountJournalTotals(const Database& firm, bool taxRecords, std::chrono::milliseconds wait)
{
    const QString table = taxRecords ? "UCT10" : "UCT1";
    const char* keyField = taxRecords ? "sloupec" : "ucet";
    Cursor totals = firm.cursor(table);
    // Every row is taken before the transaction opens: a station in the middle of its save finishes it, and no
    // station waits for a row while the transaction keeps it from writing.
    std::vector<RecNo> numbers;
    for (const Record& row : totals.allRows())
        numbers.push_back(row.recno());
    const auto release = qScopeGuard([&] { totals.unlockAll(); });
    if (const RecNo held = totals.lockRows(numbers, wait); held != 0)
        return heldTotalsText(totals, held, taxRecords);
    Transaction transaction(firm);
    JournalTotals counted(firm, taxRecords ? JournalTotals::Of::Columns : JournalTotals::Of::Accounts);
    QSet<QString> keys;
    for (const Record& row : totals.allRows()) {
        // A row that a save made before the transaction opened.
        if (!totals.holdsLock(row.recno()) && !totals.lockRow(row.recno()))
            return heldTotalsText(totals, row.recno(), taxRecords);
        keys.insert(row.get<QString>(keyField).trimmed());
        counted.add(row);
    }
    // Every account or column of the chart has its totals, also one that nothing was posted to yet.
    for (const Record& entry : firm.rows("UCTOSN")) {
        const QString key = entry.get<QString>("ucet").trimmed();
        if (!key.isEmpty() && !keys.contains(key)) {
            keys.insert(key);
            counted.addKey(key);
        }
    }
    counted.count();
    storeCounted(totals, counted, table);
    if (const Status committed = transaction.commit(); !committed)
        return committed.error().text;
    return {};
}

QString recountJournalTotalsOf(Cursor& totals, bool taxRecords, const QSet<QString>& keys,
                               std::chrono::milliseconds wait)
{
    if (keys.isEmpty())
        return {};
    const QString table = taxRecords ? "UCT10" : "UCT1";
    const char* keyField = taxRecords ? "sloupec" : "ucet";
    JournalTotals counted(totals.database(), taxRecords ? JournalTotals::Of::Columns : JournalTotals::Of::Accounts);
    QSet<QString> found;
    for (const Record& row : totals.allRows()) {
        const QString key = row.get<QString>(keyField).trimmed();
        if (!keys.contains(key))
            continue;
        if (!totals.holdsLock(row.recno()) && !totals.lockRow(row.recno(), wait))
            return heldTotalsText(totals, row.recno(), taxRecords);
        found.insert(key);
        counted.add(row);
    }
    for (const QString& key : keys) {
        if (!key.isEmpty() && !found.contains(key))
            counted.addKey(key);
    }
    for (const QString& key : keys) {
        if (!key.isEmpty())
            counted.count(key);
    }
    storeCounted(totals, counted, table);
    return {};
}

} // namespace zepir::sibling
