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

/// False when an open line is left that the run has not seen.
template <typename Table>
bool closeLines(CursorOf<Table>& table, const LineFields<Table>& fields, const QString& account,
                const std::set<RecNo>& seen)
{
    bool all = true;
    for (auto& line : table.matching(Table::hciv, account).toList()) {
        if (line[fields.closedMark] == kClosedMark)
            continue;
        if (seen.contains(line.recno()))
            table.update(line.set(fields.closedMark, kClosedMark));
        else
            all = false;
    }
    return all;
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
    Pass pass(feedback, {"Uzavírám účty. Čekejte...", 0, 100, {}}, std::ssize(selected_));
    for (RecordOf<UCTY> account : selected_) {
        const bool proceduresDone = closeLines(procedures, kProcedureLine, account[UCTY::hciv], seenProcedures_);
        const bool drugsDone = closeLines(drugs, kDrugLine, account[UCTY::hciv], seenDrugs_);
        if (proceduresDone && drugsDone)
            table_.update(account.set(UCTY::hukl, kClosedMark));
        pass.advance();
    }
}

} // namespace zepir
