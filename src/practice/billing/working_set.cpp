#include "practice/billing/working_set.h"

#include "platform/table/errors.h"
#include "practice/billing/feedback.h"

#include <QSet>
#include <algorithm>

#include <type_traits>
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

template <typename Table>
std::vector<QString> numbersOf(const std::vector<Table>& accounts)
{
    std::vector<QString> numbers;
    for (const auto& account : accounts) {
        if constexpr (std::is_same_v<Table, BilledAccount>)
            numbers.push_back(account.head[UCTY::hciv]);
        else
            numbers.push_back(account[UCTY::hciv]);
    }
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
    const Transaction oneView(database, Transaction::Read);
    const auto open = database.matching(UCTY::hukl, "").toList();

    Pass pass(feedback, {kCopying, 0, 33, "Načítám údaje z účtů..."}, std::ssize(open));
    std::vector<RecNo> numbers;
    for (const auto& account : open) {
        pass.advance();
        if (!scope.takesDoctor(account[UCTY::lekar]) || !scope.takesInsurer(account[UCTY::hpoj]) ||
            (days && !days->contains(account[UCTY::hdat])))
            continue;
        set.selected_.push_back(account);
        numbers.push_back(account.recno());
    }
    // The accounts of a month mostly follow one another, so a lock for each stretch of them spares thousands.
    if (purpose == Purpose::Billing) {
        if (const RecNo refused = set.table_.lockRows(numbers))
            return inUse(*std::ranges::find(set.selected_, refused, &Record::recno));
    }

    // Each number is read once, not at every comparison.
    std::vector<std::pair<QString, RecordOf<UCTY>>> byNumber;
    for (auto& account : set.selected_)
        byNumber.emplace_back(account[UCTY::hciv], std::move(account));
    std::ranges::stable_sort(byNumber, {}, &std::pair<QString, RecordOf<UCTY>>::first);
    for (size_t i = 0; i < byNumber.size(); ++i)
        set.selected_[i] = std::move(byNumber[i].second);
    for (const auto& account : set.selected_) {
        const bool repeats = !set.accounts.empty() && set.accounts.back().head[UCTY::hciv] == account[UCTY::hciv];
        set.accounts.push_back({.head = account, .repeatsNumber = repeats});
    }
    set.copyLines(feedback);
    return set;
}

void WorkingSet::copyLines(Feedback& feedback)
{
    const LinesOf<UCTYVYK> procedures(table_.database().rows<UCTYVYK>(), numbersOf(accounts), kProcedureLine.billed);
    Pass overProcedures(feedback, {kCopying, 33, 66, "Načítám údaje z výkonů..."}, std::ssize(accounts));
    for (BilledAccount& account : accounts) {
        account.procedures =
            billableLines(procedures, kProcedureLine, account, seenProcedures_.all, seenProcedures_.open);
        dropStrayAdditions(account.procedures);
        overProcedures.advance();
    }

    const LinesOf<UCTYLEKY> drugs(table_.database().rows<UCTYLEKY>(), numbersOf(accounts), kDrugLine.billed);
    Pass overDrugs(feedback, {kCopying, 66, 100, "Načítám údaje z léků..."}, std::ssize(accounts));
    for (BilledAccount& account : accounts) {
        account.drugs = billableLines(drugs, kDrugLine, account, seenDrugs_.all, seenDrugs_.open);
        overDrugs.advance();
    }
    seenProcedures_.sort();
    seenDrugs_.sort();
}

void WorkingSet::SeenLines::sort()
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
    const auto forget = [](SeenLines& seen, std::vector<RecNo> lines) {
        std::ranges::sort(lines);
        std::erase_if(seen.open, [&](RecNo line) { return std::ranges::binary_search(lines, line); });
    };
    forget(seenProcedures_, database.rows<UCTYVYK>().withDeleted().numbersMatching(UCTYVYK::hciv, held));
    forget(seenDrugs_, database.rows<UCTYLEKY>().withDeleted().numbersMatching(UCTYLEKY::hciv, held));
    std::erase_if(selected_, [&](const RecordOf<UCTY>& account) { return numbers.contains(account[UCTY::hciv]); });
    std::erase_if(accounts, [&](const BilledAccount& account) { return numbers.contains(account.head[UCTY::hciv]); });
}

Status WorkingSet::close(Feedback& feedback)
{
    return table_.database().transact([&] { closeWithin(feedback); });
}

void WorkingSet::closeWithin(Feedback& feedback)
{
    const Database database = table_.database();
    Pass pass(feedback, {"Uzavírám účty. Čekejte...", 0, 100, {}}, 3);
    const std::vector<QString> numbers = numbersOf(selected_);
    std::set<QString> unfinished =
        closeLines(database, kProcedureLine, numbers, seenProcedures_.all, seenProcedures_.open);
    pass.advance();
    unfinished.merge(closeLines(database, kDrugLine, numbers, seenDrugs_.all, seenDrugs_.open));
    pass.advance();
    std::vector<RecNo> accounts;
    for (const RecordOf<UCTY>& account : selected_) {
        if (!unfinished.contains(account[UCTY::hciv]))
            accounts.push_back(account.recno());
    }
    std::ranges::sort(accounts);
    table_.assign(accounts, RecordOf<UCTY>().set(UCTY::hukl, kClosedMark));
    pass.advance();
}

} // namespace zepir
