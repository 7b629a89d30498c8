#include "framework/db/row_transfer.h"

#include "platform/core/no_case.h"

namespace zepir {

RowMover::RowMover(const Database& target, const QString& table, const QList<RenamedField>& renamed)
    : target_(target.cursor(table)), renamed_(renamed)
{
    renamed_.removeIf([&](const RenamedField& field) { return !equalsNoCase(field.table, target_.alias()); });
}

void RowMover::matchFields(const TableDef& old)
{
    matches_.emplace();
    if (renamed_.isEmpty() && old.fields.isSharedWith(target_.definition().fields))
        return;
    for (int from = 0; from < old.fields.size(); ++from) {
        const QString& name = old.fields[from].name;
        const auto rename = std::ranges::find_if(
            renamed_, [&](const RenamedField& field) { return equalsNoCase(field.src_name, name); });
        const bool isRenamed = rename != renamed_.end() && !rename->dst_name.isEmpty();
        if (const int to = target_.definition().indexOf(isRenamed ? rename->dst_name : name); to >= 0)
            matches_->emplace_back(from, to);
    }
}

void RowMover::move(const Record& row)
{
    if (row.isDeleted())
        return;
    if (!matches_)
        matchFields(row.definition());
    if (matches_->empty()) {
        target_.append(row);
        return;
    }
    Record moved = target_.blank();
    for (const auto& [from, to] : *matches_)
        moved.set(to, row.value(from));
    target_.append(moved);
}

void RowMover::moveAll(const Database& source)
{
    const TableDef& table = target_.definition();
    // Read under the new declaration where that fits, as its rows then need no converting.
    const bool isUnchanged = source.storedDefinition(table.name).hasStructureOf(table);
    for (const Record& row : isUnchanged ? source.rows(table) : source.rows(table.name))
        move(row);
}

Status moveFreeTable(const QString& source, const Database& target)
{
    return target.transact([&] { target.cursor().appendAll(Database::open(source, OpenMode::ReadOnly)->rows()); });
}

} // namespace zepir
