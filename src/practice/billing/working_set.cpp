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
        // Numbers of digits alone and of one length stand in the tag's order as they stand as text.
        const auto isPlain = [&](const QString& number) {
            return number.size() == numbers.front().size() &&
                   std::ranges::all_of(number, [](QChar c) { return c >= u'0' && c <= u'9'; });
        };
        if (numbers.empty() || !std::ranges::all_of(numbers, isPlain))
            return;
        const auto [low, high] = std::ranges::minmax(numbers);
        // Where other accounts lie between them in numbers, one question for each account reads less.
        if (high.toLongLong() - low.toLongLong() >= 4 * qint64(numbers.size()))
            return;
        const std::set<QString> wanted(numbers.begin(), numbers.end());
        for (const auto& line : table.between(Table::hciv, low, high)) {
            if (const QString number = line[Table::hciv]; wanted.contains(number))
                byNumber_[number].push_back(line);
        }
        isRead_ = true;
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

/// Adds the account's lines that the run has seen and that are open; false when an open line is left that it has not
/// seen.
template <typename Table>
bool linesToClose(const LinesOf<Table>& table, const LineFields<Table>& fields, const QString& account,
                  const std::set<RecNo>& seen, std::set<RecNo>& closing)
{
    bool all = true;
    for (const auto& line : table.of(account)) {
        if (line[fields.closedMark] == kClosedMark)
            continue;
        if (seen.contains(line.recno()))
            closing.insert(line.recno());
        else
            all = false;
    }
    return all;
}

/// All the lines change alike, so the table layer writes them by one statement.
template <typename Table>
void closeAll(CursorOf<Table>& table, const LineFields<Table>& fields, const std::set<RecNo>& lines)
{
    table.update({lines.begin(), lines.end()},
                 [&](RecordOf<Table>& line) { line.set(fields.closedMark, kClosedMark); });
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

    std::ranges::stable_sort(set.selected_, {}, [](const auto& account) { return account[UCTY::hciv]; });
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
    auto procedures = database.cursor<UCTYVYK>();
    auto drugs = database.cursor<UCTYLEKY>();
    std::set<RecNo> procedureLines;
    std::set<RecNo> drugLines;
    std::set<RecNo> accounts;
    Pass pass(feedback, {"Uzavírám účty. Čekejte...", 0, 100, {}}, std::ssize(selected_) + 1);
    // Read again in the transaction, which also sees a line that was added meanwhile.
    const LinesOf<UCTYVYK> proceduresNow(procedures.rows(), numbersOf(selected_));
    const LinesOf<UCTYLEKY> drugsNow(drugs.rows(), numbersOf(selected_));
    for (const RecordOf<UCTY>& account : selected_) {
        const QString number = account[UCTY::hciv];
        const bool proceduresDone =
            linesToClose(proceduresNow, kProcedureLine, number, seenProcedures_, procedureLines);
        const bool drugsDone = linesToClose(drugsNow, kDrugLine, number, seenDrugs_, drugLines);
        if (proceduresDone && drugsDone)
            accounts.insert(account.recno());
        pass.advance();
    }
    closeAll(procedures, kProcedureLine, procedureLines);
    closeAll(drugs, kDrugLine, drugLines);
    table_.update({accounts.begin(), accounts.end()},
                  [](RecordOf<UCTY>& account) { account.set(UCTY::hukl, kClosedMark); });
    pass.advance();
}

} // namespace zepir
