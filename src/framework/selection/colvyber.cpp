#include "framework/selection/colvyber.h"

#include "framework/context/aplikace.h"
#include "framework/context/status.h"
#include "framework/sys/table_comments.h"
#include "framework/ui/base/zibfrm.h"
#include "framework/ui/grid/personal_data.h"
#include "framework/ui/grid/zibgrd.h"

#include <algorithm>

namespace zepir {
namespace {

bool isLink(const QString& name)
{
    return name == "ID" || name.startsWith("ID_");
}

colvyber::Field describe(const TableDef& table, const FieldDef& field)
{
    static const QStringList systemFields{"IDDAVKA", "IDPUV", "IDKARTA", "IDSADA", "IDSORT"};
    const QString name = field.name.toUpper();
    const CommentParts comment = parsecomment(field.comment);
    const auto isOwnTag = [&](const TagDef& tag) { return tag.keyParts() == QList<KeyPart>{{field.name}}; };
    return {.jmeno = table.name.toUpper() + '.' + name,
            .definition = field,
            .caption = comment.hdr.isEmpty() ? field.caption.trimmed() : comment.hdr,
            .header = comment.hdr,
            .descrip = comment.desc,
            .comment = comment.komentar,
            .sys_field = isLink(name) || systemFields.contains(name),
            .nabizet = !isLink(name),
            .sel_param = std::ranges::any_of(table.tags, isOwnTag),
            .sirka = (field.width + field.decimals) * QFontMetrics(QFont("Arial", 9)).maxWidth()};
}

void takeFromGrid(colvyber::Field& field, zibgrd& grid, const QString& tableHeader)
{
    for (const GridColumn* column : grid.shownColumns()) {
        if (!equalsNoCase(column->zib_controlsource(), field.jmeno))
            continue;
        field.zobrazovat = true;
        field.sirka = grid.widthOf(*column);
        if (field.header.isEmpty())
            field.header = tableHeader.isEmpty() ? column->caption() : tableHeader;
        return;
    }
}

} // namespace

void colvyber::add_table(const QString& name, TableKind kind, zibgrd* grid)
{
    latables_.push_back({name.trimmed().toUpper(), kind, grid});
}

void colvyber::add_relation(RelationKind kind, const QString& from, const QString& to)
{
    relations_.push_back({kind, from.trimmed().toUpper(), to.trimmed().toUpper()});
}

void colvyber::defvyber(zibgrd& list)
{
    if (latables_.empty() && oApp.database && oApp.database->hasTable(list.cursor().alias()))
        add_table(list.cursor().alias(), TableKind::TABLE, &list);
}

void colvyber::init_tables()
{
    for (Table& table : latables_) {
        if (table.fields.empty())
            add_table_0(table);
    }
}

void colvyber::add_table_0(Table& table) const
{
    const Cursor* open = holder_.session().find(table.jmeno);
    const TableDef definition = open ? open->definition() : practiceDatabase().storedDefinition(table.jmeno);
    table.comment = definition.comment;
    if (open) {
        table.cursorname = open->alias();
        table.filter = open->filter();
    }

    const CommentParts comment = parsecomment(definition.comment);
    zibgrd* grid = zibgrd::of(std::exchange(table.grid, nullptr));
    const QStringList hidden = withheldFieldsOf(definition);
    for (const FieldDef& each : definition.fields) {
        if (withheld.contains(each.name, Qt::CaseInsensitive) ||
            withheld.contains(definition.name + '.' + each.name, Qt::CaseInsensitive) ||
            hidden.contains(each.name, Qt::CaseInsensitive))
            continue;
        Field& field = table.fields.emplace_back(describe(definition, each));
        if (comment.isBanned())
            field.nabizet = field.sel_param = false;
        else if (grid)
            takeFromGrid(field, *grid, comment.hdr);
    }
}

bool colvyber::synch(const SynchRequest& request) const
{
    auto* agenda = dynamic_cast<SessionForm*>(&holder_);
    if (agenda && holder_.isVisible())
        return agenda->zibsynch(request);
    notice("Synchronizaci nelze provést, původní formulář byl již zavřen!");
    return false;
}

} // namespace zepir
