#include "declarations.h"

#include "framework/db/common_tables.h"
#include "framework/db/folders.h"
#include "framework/db/free_tables.h"
#include "framework/sys/versions.h"
#include "platform/os/files.h"
#include "platform/table/declaration.h"
#include "practice/schema/schema.h"
#include "sibling/schema/schema.h"

#include <QDir>

namespace zepir {
namespace {

QList<TableDef> freeTables()
{
    QList<TableDef> tables;
    for (const char* file : {kRegisterFile, kApplicationConfigFile, kFirmConfigFile, kJournalFile})
        tables << freeTableOf(file);
    return tables;
}

QString fieldLine(const FieldDef& field)
{
    QString line = QString("    %1 %2").arg(field.name, QChar(char(field.type)));
    if (field.width != 0 || field.decimals != 0)
        line += field.decimals != 0 ? QString("(%1,%2)").arg(field.width).arg(field.decimals)
                                    : QString("(%1)").arg(field.width);
    return line;
}

QString tagLine(const TagDef& tag)
{
    QString line = "    tag " + tag.name;
    constexpr std::pair<TagKind, const char*> kinds[] = {
        {TagKind::Primary, " primary"}, {TagKind::Candidate, " candidate"}, {TagKind::Unique, " unique"}};
    for (const auto& [kind, word] : kinds)
        if (tag.kind == kind)
            line += word;
    if (tag.collation == Collation::Czech)
        line += " czech";
    if (tag.descending)
        line += " descending";
    if (!tag.parts.isEmpty())
        line += " = " + tag.keyText;
    return line;
}

} // namespace

const QList<DatabaseKind>& databaseKinds()
{
    static const QList<DatabaseKind> kinds{
        {"zepir", practiceTables}, {"zibhost", siblingTables}, {"files", freeTables}, {"spolecne", commonTables}};
    return kinds;
}

QString builtDataVersion()
{
    return dataVersionOf(ZEPIR_VERSION);
}

QStringList declaredVersions()
{
    QStringList versions;
    for (const QString& file : QDir(ZEPIR_DECLARATIONS).entryList({"zepir-*.tables"}, QDir::Files))
        versions << file.sliced(6).chopped(7);
    std::ranges::sort(versions, [](const QString& a, const QString& b) { return get_str_ver(a) < get_str_ver(b); });
    return versions;
}

QString declarationsPath(const QString& kind, const QString& version)
{
    return QString("%1/%2-%3.tables").arg(ZEPIR_DECLARATIONS, kind, version);
}

std::optional<QList<TableDef>> declarationsOf(const QString& kind, const QString& version)
{
    const Result<QByteArray> bytes = readFile(declarationsPath(kind, version));
    if (!bytes)
        return std::nullopt;
    return parseDeclarations(QString::fromUtf8(*bytes));
}

QList<TableDef> parseDeclarations(const QString& text)
{
    QList<TableDef> tables;
    QStringList lines;
    const auto flush = [&] {
        if (!lines.isEmpty())
            tables << parseTable(lines.join('\n')).orThrow();
        lines.clear();
    };
    for (const QString& line : text.split('\n')) {
        if (line.startsWith("table "))
            flush();
        if (!line.startsWith('#'))
            lines << line;
    }
    flush();
    return tables;
}

QString printDeclarations(const QList<TableDef>& tables)
{
    QStringList lines;
    for (const TableDef& table : tables) {
        lines << "table " + table.name + (table.rowRule.isEmpty() ? QString() : " rule " + table.rowRule);
        for (const FieldDef& field : table.fields)
            lines << fieldLine(field);
        if (table.isPacked())
            lines << "    packed by " + table.packedBy;
        for (const TagDef& tag : table.tags)
            lines << tagLine(tag);
    }
    return lines.join('\n') + '\n';
}

QStringList differingTables(const QList<TableDef>& stored, const QList<TableDef>& declared)
{
    QStringList names;
    for (qsizetype i = 0; i < std::max(stored.size(), declared.size()); ++i) {
        // How the rows are stored is part of the data version too: an older program cannot read a packed table.
        if (i >= stored.size() || i >= declared.size() || !stored[i].hasStructureOf(declared[i]) ||
            stored[i].name.compare(declared[i].name, Qt::CaseInsensitive) != 0 ||
            stored[i].packedBy.compare(declared[i].packedBy, Qt::CaseInsensitive) != 0)
            names << (i < declared.size() ? declared[i].name : stored[i].name);
    }
    return names;
}

} // namespace zepir
