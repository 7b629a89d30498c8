#include "framework/sys/table_comments.h"

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"

namespace zepir {
namespace {

QString itemOf(const QString& comment, const QString& opening)
{
    const qsizetype start = comment.indexOf(opening, 0, Qt::CaseInsensitive);
    const qsizetype end = start < 0 ? -1 : comment.indexOf('>', start);
    return end < 0 ? QString() : comment.left(end).mid(start + opening.size()).trimmed();
}

} // namespace

bool CommentParts::isBanned() const
{
    return ban || (firconfig.lZibDanEvid() ? bande : banuc);
}

CommentParts parsecomment(const QString& comment)
{
    return {.komentar = comment.section('<', 0, 0).trimmed(),
            .hdr = itemOf(comment, "<HDR="),
            .desc = itemOf(comment, "<DESC="),
            .ban = comment.contains("<BAN>"),
            .banuc = comment.contains("<BANUC>"),
            .bande = comment.contains("<BANDE>")};
}

std::vector<Record> siteListRows(const QString& name, const QString& table, const QString& tableColumn)
{
    const QString common = joinPath(oApp.datovy_zdroj, "spolecne/_" + name + ".dbf");
    const QString file = fileExists(common) ? common : joinPath(oApp.sys_projpath, name + ".dbf");
    const auto rows = attempt([&]() -> Result<std::vector<Record>> {
        const auto isOfTable = [&](const Record& row) {
            return equalsNoCase(row.get<QString>(tableColumn).trimmed(), table);
        };
        return Database::open(resolvePath(file), OpenMode::ReadOnly)->rows().where(isOfTable).toList();
    });
    return rows.valueOr({});
}

QList<FieldDef> offeredFields(const TableDef& table)
{
    QStringList banned;
    for (const Record& row : siteListRows("ext_ban", table.name))
        banned << row.get<QString>("ext_field").trimmed();
    QList<FieldDef> fields = table.fields;
    fields.removeIf([&](const FieldDef& field) {
        return isBlank(field.caption) || parsecomment(field.comment).isBanned() ||
               banned.contains(field.name, Qt::CaseInsensitive);
    });
    return fields;
}

} // namespace zepir
