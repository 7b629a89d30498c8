#include "framework/ui/agenda/line_order.h"

#include "framework/context/uniq.h"
#include "platform/table/cursor.h"

#include <algorithm>

namespace zepir {

void placeAfter(Cursor& lines, AnyField link, RecNo after, const std::vector<RecNo>& added)
{
    if (!lines.goTo(after))
        return;
    const std::vector<RecNo> document = lines.allRows().matching(link, lines.value(link)).numbers();
    const auto from = std::ranges::find(document, after);
    std::vector<RecNo> moving;
    for (auto line = from == document.end() ? from : std::next(from); line != document.end(); ++line) {
        if (std::ranges::find(added, *line) == added.end())
            moving.push_back(*line);
    }
    const TableDef& table = lines.definition();
    const bool keyed = table.hasField("id");
    for (const RecNo line : moving) {
        if (!lines.goTo(line))
            continue;
        Record copy = lines.blank();
        for (const FieldDef& field : table.fields)
            copy.set(field.name, lines.value(field.name));
        // The stored line gives its id up to its copy: deleted rows keep theirs until the table is packed.
        if (line > 0) {
            if (keyed)
                lines.set("id", nove_id(table.name));
            lines.remove();
        } else {
            lines.revertRow(line);
        }
        lines.append(copy);
    }
    lines.goTo(after);
}

} // namespace zepir
