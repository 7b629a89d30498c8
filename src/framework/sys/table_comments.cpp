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

CommentParts commentscatter(const QString& comment)
{
    constexpr int kMostMarks = 5;
    CommentParts parts;
    if (comment.isEmpty())
        return parts;
    parts.komentar = comment.section('<', 0, 0);
    qsizetype from = 0;
    for (int mark = 0; mark < kMostMarks; ++mark) {
        const qsizetype start = comment.indexOf('<', from);
        const qsizetype end = start < 0 ? -1 : comment.indexOf('>', start + 1);
        if (end <= start + 1)
            break;
        const QString item = comment.mid(start + 1, end - start - 1);
        from = end + 1;
        // The text after the first "=" up to the next one.
        const QString value = item.section('=', 1, 1);
        if (item == "BANUC")
            parts.banuc = true;
        else if (item == "BANDE")
            parts.bande = true;
        else if (item == "BAN")
            parts.ban = true;
        else if (item.contains("HDR="))
            parts.hdr = value;
        else if (item.contains("DESC="))
            parts.desc = value;
    }
    return parts;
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
