#include "practice/billing/working_set.h"

#include "platform/table/errors.h"
#include "practice/billing/feedback.h"

#include <algorithm>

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

template <typename Table>
std::vector<RecordOf<Table>> billableLines(const RowsOf<Table>& table, const LineFields<Table>& fields,
                                           const BilledAccount& account, std::set<RecNo>& seen)
{
    std::vector<RecordOf<Table>> lines;
    if (account.repeatsNumber)
        return lines;
    for (const auto& line : table.matching(Table::hciv, account.head[UCTY::hciv])) {
        seen.insert(line.recno());
        if (!line[fields.code].isEmpty() && !line[fields.quantity].isZero() && line[fields.closedMark].isEmpty())
            lines.push_back(line);
    }
    return lines;
}

/// Adds the account's lines that the run has seen and that are open; false when an open line is left that it has not
/// seen.
template <typename Table>
bool linesToClose(const CursorOf<Table>& table, const LineFields<Table>& fields, const QString& account,
                  const std::set<RecNo>& seen, std::set<RecNo>& closing)
{
    bool all = true;
    for (const auto& line : table.matching(Table::hciv, account)) {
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
    const auto procedures = table_.database().rows<UCTYVYK>();
    Pass overProcedures(feedback, {kCopying, 33, 66, "Načítám údaje z výkonů..."}, std::ssize(accounts));
    for (BilledAccount& account : accounts) {
        account.procedures = billableLines(procedures, kProcedureLine, account, seenProcedures_);
        overProcedures.advance();
    }

    const auto drugs = table_.database().rows<UCTYLEKY>();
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
    for (const RecordOf<UCTY>& account : selected_) {
        const QString number = account[UCTY::hciv];
        const bool proceduresDone = linesToClose(procedures, kProcedureLine, number, seenProcedures_, procedureLines);
        const bool drugsDone = linesToClose(drugs, kDrugLine, number, seenDrugs_, drugLines);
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
