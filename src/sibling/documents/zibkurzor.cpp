#include "sibling/documents/zibkurzor.h"

#include "platform/table/data_session.h"

#include <QWidget>

namespace zepir {
namespace {

/// What the user knows a line by.
QString lineName(const Record& line)
{
    for (const char* field : {"nazev", "text", "material"}) {
        if (line.definition().hasField(field) && !line.get<QString>(field).trimmed().isEmpty())
            return line.get<QString>(field).trimmed();
    }
    return QString::number(line.get<int>("id"));
}

} // namespace

std::unique_ptr<zibkurzor> zibkurzor::create(DataSession& session, const QString& table)
{
    Cursor* const open = session.find(table);
    if (!open)
        return nullptr;
    return std::unique_ptr<zibkurzor>(new zibkurzor(*open, table.trimmed().toUpper()));
}

bool zibkurzor::vymen_source(const QString& direction, QWidget* container, bool transfer, const QString& foreignKey,
                             int headerId)
{
    if ((direction != "KURZOR" && direction != "STATIC") || !container || direction == lcstav)
        return false;
    const bool drawing = container->updatesEnabled();
    container->setUpdatesEnabled(false);
    const Status switched = aktivuj(direction, transfer, foreignKey, headerId);
    container->setUpdatesEnabled(drawing);
    lastError = switched ? QString() : switched.error().text;
    return bool(switched);
}

Status zibkurzor::aktivuj(const QString& direction, bool transfer, const QString& foreignKey, int headerId)
{
    const Status switched =
        direction == "KURZOR" ? toCopy(transfer, foreignKey, headerId) : toTable(transfer, foreignKey, headerId);
    if (switched)
        lcstav = direction;
    return switched;
}

Status zibkurzor::toCopy(bool transfer, const QString& foreignKey, int headerId)
{
    Cursor& table = slot_;
    cStaticFiltr = table.filter();
    cStaticOrder = table.order() ? table.order()->name : QString();
    nStaticRN = table.bof() ? "BOF" : table.eof() ? "EOF" : QString::number(table.recno());
    Cursor copy = spare_.isOpen() ? spare_.cursor(table.definition()) : Cursor::temporary(table.definition());
    copy.zap();
    spare_ = copy.database();
    copy.setAlias(table.alias());
    snapshot_.clear();
    if (transfer) {
        // Read from the table as stored, in its stored order; deleted rows stay behind.
        for (const Record& line : table.database().rows(table.definition()).matching(foreignKey, headerId)) {
            copy.append(line);
            snapshot_.emplace(line.get<int>("id"), line);
        }
    }
    if (!cStaticOrder.isEmpty())
        copy.setOrder(cStaticOrder);
    // A filter that names other tables does not bind here; the form links the copy to its header again.
    if (!copy.setFilter(cStaticFiltr))
        copy.clearFilter();
    copy.setBuffering(Buffering::PessimisticTable);
    copy.first();
    parked_.emplace(std::move(table));
    slot_ = std::move(copy);
    return {};
}

Status zibkurzor::toTable(bool transfer, const QString& foreignKey, int headerId)
{
    Cursor& copy = slot_;
    Cursor& table = *parked_;
    if (transfer) {
        const Rows stored = table.database().rows(table.definition());
        std::map<int, Record> lines;
        for (const Record& line : copy.allRows().matching(foreignKey, headerId))
            lines.emplace(line.get<int>("id"), line);
        // Each line is compared once; a line that the copy left as it was is not looked up at all.
        std::vector<std::pair<int, const Record*>> touched;
        for (const auto& [id, before] : snapshot_) {
            const auto now = lines.find(id);
            if (now == lines.end() || !now->second.hasValuesOf(before) || !before.hasValuesOf(now->second))
                touched.emplace_back(id, &before);
        }
        // A line that the copy changed must still be there: another station may have deleted it, and its change
        // would be lost without a word. A line deleted here too is gone either way, so removing it lets the rest go.
        for (const auto& [id, before] : touched) {
            if (lines.contains(id) && !stored.matching("id", id).exists())
                return Error{0, "Řádek dokladu \"" + lineName(*before) +
                                    "\" mezitím vymazal jiný uživatel. Doklad nelze uložit, zrušte jeho opravu, nebo "
                                    "tento řádek z dokladu vymažte a ostatní změny uložte."};
        }
        for (const auto& [id, before] : touched) {
            const auto now = lines.find(id);
            const auto found = table.allRows().matching("id", id).first();
            if (!found)
                continue;
            if (now == lines.end()) {
                if (table.locate(table.allRows().matching("id", id)))
                    table.remove();
                continue;
            }
            Record changed = *found;
            bool any = false;
            for (const FieldDef& field : copy.definition().fields) {
                if (now->second.value(field.name) != before->value(field.name)) {
                    changed.set(field.name, now->second.value(field.name));
                    any = true;
                }
            }
            if (any)
                table.update(changed);
        }
        for (const auto& [id, line] : lines) {
            if (!snapshot_.contains(id))
                table.append(line);
        }
    }
    copy.revert();
    slot_ = std::move(table);
    parked_.reset();
    snapshot_.clear();
    Cursor& back = slot_;
    if (!cStaticOrder.isEmpty())
        back.setOrder(cStaticOrder);
    if (!transfer) {
        if (nStaticRN == "BOF") {
            back.first();
            back.previous();
        } else if (nStaticRN == "EOF")
            back.goTo(0);
        else
            back.goTo(nStaticRN.toLongLong());
    }
    return {};
}

} // namespace zepir
