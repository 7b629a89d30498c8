#include "practice/billing/working_set.h"

#include "platform/table/errors.h"
#include "practice/billing/feedback.h"

#include <algorithm>
#include <map>
#include <type_traits>

namespace zepir {
namespace {

const char* const kCopying = "Probíhá zápis do pracovních souborů. Čekejte...";

/// The fields that the two kinds of line have in common.
template <typename Table>
struct LineFields {
    Field<Table, QString> code;
    Field<Table, Decimal> quantity;
    Field<Table, QString> closedMark;
};

constexpr LineFields<UCTYVYK> kProcedureLine{UCTYVYK::vkod, UCTYVYK::vpoc, UCTYVYK::vukl};
constexpr LineFields<UCTYLEKY> kDrugLine{UCTYLEKY::lkod, UCTYLEKY::lmnoz, UCTYLEKY::lukl};

/// The lines of many accounts, read by one question where their numbers allow it, and else by one for each account.
template <typename Table>
class LinesOf {
public:
    LinesOf(const RowsOf<Table>& table, const std::vector<QString>& numbers) : table_(table)
    {
        const auto range = rangeOf(numbers);
        if (!range)
            return;
        const std::set<QString> wanted(numbers.begin(), numbers.end());
        for (const auto& line : linesWithin(table, *range)) {
            if (const QString number = line[Table::hciv]; wanted.contains(number))
                byNumber_[number].push_back(line);
        }
        isRead_ = true;
    }

    /// Changes the lines of these accounts as they are read, each once, by the same questions as the constructor asks.
    static void change(const RowsOf<Table>& table, const std::vector<QString>& numbers,
                       const std::function<void(const QString& account, RecordOf<Table>& line)>& edit)
    {
        if (const auto range = rangeOf(numbers)) {
            const std::set<QString> wanted(numbers.begin(), numbers.end());
            linesWithin(table, *range).update([&](RecordOf<Table>& line) {
                if (const QString number = line[Table::hciv]; wanted.contains(number))
                    edit(number, line);
            });
            return;
        }
        for (const QString& number : std::set<QString>(numbers.begin(), numbers.end()))
            table.matching(Table::hciv, number).update([&](RecordOf<Table>& line) { edit(number, line); });
    }

    /// In stored order.
    std::vector<RecordOf<Table>> of(const QString& number) const
    {
        if (!isRead_)
            return table_.matching(Table::hciv, number).toList();
        const auto found = byNumber_.find(number);
        return found == byNumber_.end() ? std::vector<RecordOf<Table>>() : found->second;
    }

private:
    /// By the numbers' tag, which walks only these lines: in stored order the walk would cross the whole table, closed
    /// years and all. The lines of one account still come in stored order.
    static RowsOf<Table> linesWithin(const RowsOf<Table>& table, const std::pair<QString, QString>& range)
    {
        return table.between(Table::hciv, range.first, range.second).orderedBy(Table::tags::hciv);
    }

    /// The numbers' range, where one question over it reads less than one for each account.
    static std::optional<std::pair<QString, QString>> rangeOf(const std::vector<QString>& numbers)
    {
        // Numbers of digits alone and of one length stand in the tag's order as they stand as text.
        const auto isPlain = [&](const QString& number) {
            return number.size() == numbers.front().size() &&
                   std::ranges::all_of(number, [](QChar c) { return c >= u'0' && c <= u'9'; });
        };
        if (numbers.empty() || !std::ranges::all_of(numbers, isPlain))
            return std::nullopt;
        const auto [low, high] = std::ranges::minmax(numbers);
        // Where other accounts lie between them in numbers, one question for each account reads less.
        if (high.toLongLong() - low.toLongLong() >= 4 * qint64(numbers.size()))
            return std::nullopt;
        return std::pair(low, high);
    }

    RowsOf<Table> table_;
    std::map<QString, std::vector<RecordOf<Table>>> byNumber_;
    bool isRead_ = false;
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
                                           const BilledAccount& account, std::set<RecNo>& seen)
{
    std::vector<RecordOf<Table>> lines;
    if (account.repeatsNumber)
        return lines;
    for (const auto& line : table.of(account.head[UCTY::hciv])) {
        seen.insert(line.recno());
        if (!line[fields.code].isEmpty() && !line[fields.quantity].isZero() && line[fields.closedMark].isEmpty())
            lines.push_back(line);
    }
    return lines;
}

/// Closes the accounts' open lines that the run has seen, as they are read in the transaction, which also sees a line
/// added meanwhile; returns the accounts that are left with an open line that it has not seen.
template <typename Table>
std::set<QString> closeLines(const RowsOf<Table>& table, const LineFields<Table>& fields,
                             const std::vector<QString>& accounts, const std::set<RecNo>& seen)
{
    std::set<QString> unfinished;
    LinesOf<Table>::change(table, accounts, [&](const QString& account, RecordOf<Table>& line) {
        if (line[fields.closedMark] == kClosedMark)
            return;
        if (seen.contains(line.recno()))
            line.set(fields.closedMark, kClosedMark);
        else
            unfinished.insert(account);
    });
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
    for (const auto& account : open) {
        pass.advance();
        if (!scope.takesDoctor(account[UCTY::lekar]) || !scope.takesInsurer(account[UCTY::hpoj]) ||
            (days && !days->contains(account[UCTY::hdat])))
            continue;
        if (purpose == Purpose::Billing && !set.table_.lockRow(account.recno()))
            return inUse(account);
        set.selected_.push_back(account);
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
    const LinesOf<UCTYVYK> procedures(table_.database().rows<UCTYVYK>(), numbersOf(accounts));
    Pass overProcedures(feedback, {kCopying, 33, 66, "Načítám údaje z výkonů..."}, std::ssize(accounts));
    for (BilledAccount& account : accounts) {
        account.procedures = billableLines(procedures, kProcedureLine, account, seenProcedures_);
        overProcedures.advance();
    }

    const LinesOf<UCTYLEKY> drugs(table_.database().rows<UCTYLEKY>(), numbersOf(accounts));
    Pass overDrugs(feedback, {kCopying, 66, 100, "Načítám údaje z léků..."}, std::ssize(accounts));
    for (BilledAccount& account : accounts) {
        account.drugs = billableLines(drugs, kDrugLine, account, seenDrugs_);
        overDrugs.advance();
    }
}

Status WorkingSet::close(Feedback& feedback)
{
    return table_.database().transact([&] { closeWithin(feedback); });
}

void WorkingSet::closeWithin(Feedback& feedback)
{
    const Database database = table_.database();
    Pass pass(feedback, {"Uzavírám účty. Čekejte...", 0, 100, {}}, 3);
    // The lines go by one statement for each table, as they all change alike.
    const std::vector<QString> numbers = numbersOf(selected_);
    std::set<QString> unfinished = closeLines(database.rows<UCTYVYK>(), kProcedureLine, numbers, seenProcedures_);
    pass.advance();
    unfinished.merge(closeLines(database.rows<UCTYLEKY>(), kDrugLine, numbers, seenDrugs_));
    pass.advance();
    std::vector<RecNo> accounts;
    for (const RecordOf<UCTY>& account : selected_) {
        if (!unfinished.contains(account[UCTY::hciv]))
            accounts.push_back(account.recno());
    }
    std::ranges::sort(accounts);
    table_.update(accounts, [](RecordOf<UCTY>& account) { account.set(UCTY::hukl, kClosedMark); });
    pass.advance();
}

} // namespace zepir
