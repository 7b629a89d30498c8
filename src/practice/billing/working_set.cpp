#include "practice/billing/working_set.h"

#include "platform/table/errors.h"
#include "practice/billing/feedback.h"

#include <QSet>
#include <algorithm>

#include <chrono>
#include <thread>
#include <unordered_map>

namespace zepir {
namespace {

const char* const kCopying = "Probíhá zápis do pracovních souborů. Čekejte...";

/// The fields that the two kinds of line have in common.
template <typename Table>
struct LineFields {
    Field<Table, QString> code;
    Field<Table, Decimal> quantity;
    Field<Table, QString> closedMark;
    /// All that the checks and the writers read of a line; the stamps and ids are left undecoded.
    QList<AnyField> billed;
};

const LineFields<UCTYVYK> kProcedureLine{UCTYVYK::vkod,
                                         UCTYVYK::vpoc,
                                         UCTYVYK::vukl,
                                         {UCTYVYK::hciv, UCTYVYK::vdat, UCTYVYK::vkod, UCTYVYK::vpoc, UCTYVYK::vbod,
                                          UCTYVYK::pma, UCTYVYK::vodb, UCTYVYK::vdia, UCTYVYK::lokalita,
                                          UCTYVYK::cenbod, UCTYVYK::vukl, UCTYVYK::id, UCTYVYK::id_druhy}};
const LineFields<UCTYLEKY> kDrugLine{UCTYLEKY::lkod,
                                     UCTYLEKY::lmnoz,
                                     UCTYLEKY::lukl,
                                     {UCTYLEKY::hciv, UCTYLEKY::ldat, UCTYLEKY::ltyp, UCTYLEKY::lzvl, UCTYLEKY::lkod,
                                      UCTYLEKY::lmnoz, UCTYLEKY::lcena, UCTYLEKY::ldia, UCTYLEKY::lokalita,
                                      UCTYLEKY::lukl}};

/// The lines of many accounts, read by one question where their numbers allow it, and else by one for each account.
/// Only the given fields are read.
template <typename Table>
class LinesOf {
public:
    LinesOf(const RowsOf<Table>& table, const std::vector<QString>& numbers, const QList<AnyField>& fields)
    {
        // The lines of one account come together, so the account is looked up once for a run of them.
        std::vector<RecordOf<Table>>* lines = nullptr;
        QString last;
        visit(table, numbers, fields, [&](const QString& number, Record&& line) {
            if (!lines || number != last) {
                lines = &byNumber_[number];
                last = number;
            }
            lines->emplace_back(std::move(line));
        });
    }

    /// Hands over the lines of these accounts with the given fields, each once, in stored order within an account,
    /// and the lines of one account one after another.
    static void visit(const RowsOf<Table>& table, const std::vector<QString>& numbers, const QList<AnyField>& fields,
                      const std::function<void(const QString& account, Record&& line)>& visitor)
    {
        if (const auto range = closeNumbers(numbers)) {
            const QSet<QString> wanted(numbers.begin(), numbers.end());
            // Compared as stored, so that a text is made only once for each account.
            std::optional<QByteArray> last;
            QString number;
            bool isWanted = false;
            linesWithin(table, *range).Rows::forEach(fields, [&](Record&& line) {
                if (const QByteArrayView bytes = line.textBytes(Table::hciv); !last || bytes != *last) {
                    last = bytes.toByteArray();
                    number = QString::fromUtf8(bytes);
                    isWanted = wanted.contains(number);
                }
                if (isWanted)
                    visitor(number, std::move(line));
            });
            return;
        }
        for (const QString& number : std::set<QString>(numbers.begin(), numbers.end())) {
            for (Record& line : table.matching(Table::hciv, number).Rows::toList(fields))
                visitor(number, std::move(line));
        }
    }

    /// In stored order.
    const std::vector<RecordOf<Table>>& of(const QString& number) const
    {
        static const std::vector<RecordOf<Table>> kNone;
        const auto found = byNumber_.find(number);
        return found == byNumber_.end() ? kNone : found->second;
    }

private:
    /// By the numbers' tag, which walks only these lines: in stored order the walk would cross the whole table, closed
    /// years and all. The lines of one account still come in stored order.
    static RowsOf<Table> linesWithin(const RowsOf<Table>& table, const std::pair<QString, QString>& range)
    {
        return table.between(Table::hciv, range.first, range.second).orderedBy(Table::tags::hciv);
    }

    // Hashed: an ordered map compares a number a dozen times for each account.
    std::unordered_map<QString, std::vector<RecordOf<Table>>> byNumber_;
};

std::vector<QString> numbersOf(std::span<const BilledAccount> accounts)
{
    std::vector<QString> numbers;
    for (const BilledAccount& account : accounts)
        numbers.push_back(account.head[UCTY::hciv]);
    return numbers;
}

template <typename Table>
std::vector<RecordOf<Table>> billableLines(const LinesOf<Table>& table, const LineFields<Table>& fields,
                                           const BilledAccount& account, std::vector<RecNo>& seen,
                                           std::vector<RecNo>& open)
{
    std::vector<RecordOf<Table>> lines;
    if (account.repeatsNumber)
        return lines;
    for (const auto& line : table.of(account.head[UCTY::hciv])) {
        seen.push_back(line.recno());
        // As stored, as a text for each line would cost more than the test.
        const QByteArrayView mark = line.textBytes(fields.closedMark);
        if (mark != kClosedMark)
            open.push_back(line.recno());
        if (!line.textBytes(fields.code).isEmpty() && !line[fields.quantity].isZero() && mark.isEmpty())
            lines.push_back(line);
    }
    return lines;
}

/// The numbers of the lines of these accounts, deleted ones too. Where the accounts' numbers lie close together, one
/// walk of the tag between the first and the last costs less than a search for each account; it also finds the lines
/// of other accounts among them, which are few unless the walk is to cost more than it spares.
template <typename Table>
std::vector<RecNo> linesOf(const RowsOf<Table>& table, const std::vector<QString>& accounts,
                           const std::vector<RecNo>& seen)
{
    if (const auto range = closeNumbers(accounts)) {
        std::vector<RecNo> lines = table.between(Table::hciv, range->first, range->second).numbers();
        const auto unseen =
            std::ranges::count_if(lines, [&](RecNo line) { return !std::ranges::binary_search(seen, line); });
        if (unseen <= std::ssize(seen) / 8 + 64)
            return lines;
    }
    return table.numbersMatching(Table::hciv, QList<Value>(accounts.begin(), accounts.end()));
}

/// Closes the accounts' lines that the run has seen open, and returns the accounts that now hold an open line that it
/// has not seen, added meanwhile (and maybe accounts that it did not select). The lines are found by their numbers'
/// tag and all change alike, so none is decoded: only a line that the run has not seen is read, for its mark. Deleted
/// lines are found too, as the tag alone answers that without a visit to each row; such a line is skipped when it is
/// read, and one deleted since the selection closes with the rest, as the files bill it.
template <typename Table>
std::set<QString> closeLines(const Database& database, const LineFields<Table>& fields,
                             const std::vector<QString>& accounts, const std::vector<RecNo>& seen,
                             const std::vector<RecNo>& open)
{
    std::set<QString> unfinished;
    std::vector<RecNo> closing;
    std::optional<CursorOf<Table>> added;
    for (const RecNo line : linesOf(database.rows<Table>().withDeleted(), accounts, seen)) {
        if (std::ranges::binary_search(open, line)) {
            closing.push_back(line);
        } else if (!std::ranges::binary_search(seen, line)) {
            if (!added)
                added.emplace(database.cursor<Table>());
            if (added->goTo(line) && !added->isDeleted() && (*added)[fields.closedMark] != kClosedMark)
                unfinished.insert((*added)[Table::hciv]);
        }
    }
    if (!closing.empty())
        database.cursor<Table>().assign(closing, RecordOf<Table>().set(fields.closedMark, kClosedMark));
    return unfinished;
}

const char* const kClosing = "Uzavírám účty. Čekejte...";

/// Closes these of the accounts with their lines seen open, within the caller's transaction. An account that now holds
/// an open line that the run has not seen stays open, with that line, for the next batch.
void closePart(const Database& database, const Closing& closing, std::span<const Closing::Account> part,
               Cursor& accounts)
{
    std::vector<QString> numbers;
    for (const Closing::Account& account : part)
        numbers.push_back(account.number);
    std::set<QString> unfinished =
        closeLines(database, kProcedureLine, numbers, closing.procedures.all, closing.procedures.open);
    unfinished.merge(closeLines(database, kDrugLine, numbers, closing.drugs.all, closing.drugs.open));
    std::vector<RecNo> closed;
    for (const Closing::Account& account : part) {
        if (!unfinished.contains(account.number))
            closed.push_back(account.recno);
    }
    std::ranges::sort(closed);
    accounts.assign(closed, RecordOf<UCTY>().set(UCTY::hukl, kClosedMark));
}

/// Runs of at most a part's accounts, in their order; accounts of one number stay in one part, as their lines do.
std::vector<std::span<const Closing::Account>> partsOf(const std::vector<Closing::Account>& accounts)
{
    std::vector<std::span<const Closing::Account>> parts;
    for (size_t first = 0; first < accounts.size();) {
        size_t end = std::min(first + Closing::kAccountsPerPart, accounts.size());
        while (end < accounts.size() && accounts[end].number == accounts[end - 1].number)
            ++end;
        parts.emplace_back(accounts.data() + first, end - first);
        first = end;
    }
    return parts;
}

Error inUse(const RecordOf<UCTY>& account)
{
    return {TableError::kRowLocked,
            QString("S účtem %1 (%2) se právě pracuje. Dokončete jeho úpravy a spusťte dávku znovu.")
                .arg(account[UCTY::hciv], account[UCTY::hjmeno])};
}

} // namespace

Result<WorkingSet> WorkingSet::select(const Database& database, const BatchScope& scope,
                                      const std::optional<DateRange>& days, Purpose purpose, Feedback& feedback)
{
    WorkingSet set(database);
    const auto open = database.matching(UCTY::hukl, "");
    Pass pass(feedback, {kCopying, 0, 33, "Načítám údaje z účtů..."}, open.count());
    std::vector<RecordOf<UCTY>> selected;
    // A page at a time, each read and locked in one view, so that an account is billed as it stands while it is
    // locked, and no view of all the accounts of a large practice keeps other stations from saving.
    std::optional<Record> last;
    for (bool more = true; more;) {
        const Transaction view(database, Transaction::Read);
        const std::vector<Record> page = open.pageAfter(last ? &*last : nullptr, Closing::kAccountsPerPart);
        more = std::ssize(page) == Closing::kAccountsPerPart;
        if (!page.empty())
            last = page.back();
        std::vector<RecNo> numbers;
        for (const Record& row : page) {
            pass.advance();
            const RecordOf<UCTY> account(row);
            if (!scope.takesDoctor(account[UCTY::lekar]) || !scope.takesInsurer(account[UCTY::hpoj]) ||
                (days && !days->contains(account[UCTY::hdat])))
                continue;
            selected.push_back(account);
            numbers.push_back(account.recno());
        }
        // The accounts of a month mostly follow one another, so a lock for each stretch of them spares thousands.
        if (purpose == Purpose::Billing) {
            if (const RecNo refused = set.table_.lockRows(numbers))
                return inUse(*std::ranges::find(selected, refused, &Record::recno));
        }
    }

    // Each number is read once, not at every comparison.
    std::vector<std::pair<QString, RecordOf<UCTY>>> byNumber;
    for (auto& account : selected)
        byNumber.emplace_back(account[UCTY::hciv], std::move(account));
    std::ranges::stable_sort(byNumber, {}, &std::pair<QString, RecordOf<UCTY>>::first);
    for (auto& [number, account] : byNumber) {
        const bool repeats = !set.accounts.empty() && set.closing_.accounts.back().number == number;
        set.closing_.accounts.push_back({account.recno(), number});
        set.accounts.push_back({.head = std::move(account), .repeatsNumber = repeats});
    }
    set.copyLines(feedback);
    return set;
}

void WorkingSet::copyLines(Feedback& feedback)
{
    const Database database = table_.database();
    // The lines of the accounts of one part at a time, each part in a view of its own: the accounts are locked.
    const auto eachPart = [&](const auto& visit) {
        for (const std::span<const Closing::Account> part : partsOf(closing_.accounts)) {
            const Transaction view(database, Transaction::Read);
            const auto first = accounts.begin() + (part.data() - closing_.accounts.data());
            visit(std::span<BilledAccount>(first, part.size()));
        }
    };
    Closing::SeenLines& seenProcedures = closing_.procedures;
    Pass overProcedures(feedback, {kCopying, 33, 66, "Načítám údaje z výkonů..."}, std::ssize(accounts));
    eachPart([&](std::span<BilledAccount> part) {
        const LinesOf<UCTYVYK> procedures(database.rows<UCTYVYK>(), numbersOf(part), kProcedureLine.billed);
        for (BilledAccount& account : part) {
            account.procedures =
                billableLines(procedures, kProcedureLine, account, seenProcedures.all, seenProcedures.open);
            dropStrayAdditions(account.procedures);
            overProcedures.advance();
        }
    });

    Closing::SeenLines& seenDrugs = closing_.drugs;
    Pass overDrugs(feedback, {kCopying, 66, 100, "Načítám údaje z léků..."}, std::ssize(accounts));
    eachPart([&](std::span<BilledAccount> part) {
        const LinesOf<UCTYLEKY> drugs(database.rows<UCTYLEKY>(), numbersOf(part), kDrugLine.billed);
        for (BilledAccount& account : part) {
            account.drugs = billableLines(drugs, kDrugLine, account, seenDrugs.all, seenDrugs.open);
            overDrugs.advance();
        }
    });
    seenProcedures.sort();
    seenDrugs.sort();
}

void Closing::SeenLines::sort()
{
    std::ranges::sort(all);
    std::ranges::sort(open);
}

void WorkingSet::keepOpen(const QSet<QString>& numbers)
{
    if (numbers.isEmpty())
        return;
    const Database database = table_.database();
    const QList<Value> held(numbers.begin(), numbers.end());
    // Their lines are no longer among those seen open, which the closing closes wherever it finds them.
    const auto forget = [](Closing::SeenLines& seen, std::vector<RecNo> lines) {
        std::ranges::sort(lines);
        std::erase_if(seen.open, [&](RecNo line) { return std::ranges::binary_search(lines, line); });
    };
    forget(closing_.procedures, database.rows<UCTYVYK>().withDeleted().numbersMatching(UCTYVYK::hciv, held));
    forget(closing_.drugs, database.rows<UCTYLEKY>().withDeleted().numbersMatching(UCTYLEKY::hciv, held));
    std::erase_if(closing_.accounts, [&](const Closing::Account& account) { return numbers.contains(account.number); });
    std::erase_if(accounts, [&](const BilledAccount& account) { return numbers.contains(account.head[UCTY::hciv]); });
}

Status WorkingSet::close(Feedback& feedback)
{
    return table_.database().transact([&] { closeWithin(feedback); });
}

void WorkingSet::closeWithin(Feedback& feedback)
{
    Pass pass(feedback, {kClosing, 0, 100, {}}, 1);
    closePart(table_.database(), closing_, closing_.accounts, table_);
    pass.advance();
}

void WorkingSet::closeInParts(Feedback& feedback)
{
    zepir::closeInParts(table_.database(), closing_, feedback, &table_);
}

void closeInParts(const Database& database, const Closing& closing, Feedback& feedback, Cursor* accounts)
{
    std::optional<Cursor> own;
    if (!accounts)
        accounts = &own.emplace(database.cursor<UCTY>());
    const std::vector<std::span<const Closing::Account>> parts = partsOf(closing.accounts);
    Pass pass(feedback, {kClosing, 0, 100, {}}, std::ssize(parts));
    for (size_t i = 0; i < parts.size(); ++i) {
        // A station that waits for the file tries again every few milliseconds: without a pause the next part would
        // always take the file first, and the station would wait for all of them after all.
        if (i > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        database.transact([&] { closePart(database, closing, parts[i], *accounts); }).orThrow();
        pass.advance();
    }
}

void visitProcedureLines(const Database& database, std::vector<QString> numbers, const QList<AnyField>& fields,
                         const std::function<void(const QString& account, Record&& line)>& visit)
{
    std::ranges::sort(numbers);
    numbers.erase(std::ranges::unique(numbers).begin(), numbers.end());
    const auto lines = database.rows<UCTYVYK>();
    for (auto first = numbers.begin(); first != numbers.end();) {
        const auto end = first + std::min<std::ptrdiff_t>(Closing::kAccountsPerPart, numbers.end() - first);
        LinesOf<UCTYVYK>::visit(lines, std::vector<QString>(first, end), fields, visit);
        first = end;
    }
}

QByteArray Closing::toBytes() const
{
    QByteArray bytes;
    for (const Account& account : accounts)
        bytes += QByteArray::number(account.recno) + ':' + account.number.toUtf8().toHex() + ' ';
    for (const std::vector<RecNo>* lines : {&procedures.all, &procedures.open, &drugs.all, &drugs.open}) {
        bytes += '\n';
        for (const RecNo line : *lines)
            bytes += QByteArray::number(line) + ' ';
    }
    return bytes;
}

std::optional<Closing> Closing::fromBytes(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() != 5)
        return std::nullopt;
    Closing closing;
    const auto numberOf = [](const QByteArray& text) {
        bool isNumber = false;
        const RecNo recno = text.toLongLong(&isNumber);
        return isNumber && recno > 0 ? std::optional(recno) : std::nullopt;
    };
    for (const QByteArray& each : lines[0].split(' ')) {
        const qsizetype colon = each.indexOf(':');
        const std::optional<RecNo> recno = numberOf(each.left(colon));
        if (each.isEmpty())
            continue;
        if (colon < 0 || !recno)
            return std::nullopt;
        closing.accounts.push_back({*recno, QString::fromUtf8(QByteArray::fromHex(each.mid(colon + 1)))});
    }
    std::vector<RecNo>* const kept[] = {&closing.procedures.all, &closing.procedures.open, &closing.drugs.all,
                                        &closing.drugs.open};
    for (int i = 0; i < 4; ++i) {
        for (const QByteArray& each : lines[i + 1].split(' ')) {
            const std::optional<RecNo> recno = numberOf(each);
            if (each.isEmpty())
                continue;
            if (!recno)
                return std::nullopt;
            kept[i]->push_back(*recno);
        }
        std::ranges::sort(*kept[i]);
    }
    return closing;
}

} // namespace zepir
