#include "harness.h"
#include "platform/report/layout.h"
#include "platform/report/template_parser.h"
#include "platform/table/cursor.h"
#include "platform/table/declaration.h"

#include <QFile>

namespace zepir {
namespace {

Result<QString> houseStyle(const QString& name)
{
    QFile file(":/data/reports/styles/" + name + ".style");
    if (!file.open(QIODevice::ReadOnly))
        return Error{0, "Styl neexistuje."};
    return QString::fromUtf8(file.readAll());
}

Cursor threeRows(const QString& name)
{
    Cursor rows = Cursor::temporary(parseTable("table " + name + "\n i I\n t M\n n N(12,2)\n d D\n tag i").orThrow());
    for (int i = 1; i <= 3; ++i)
        rows.append(rows.blank().set("i", i).set("t", QString("žluťoučký kůň ").repeated(i)).set("n", i * "1.25"_d));
    return rows;
}

} // namespace

void fuzz(const QByteArray& bytes)
{
    static const Cursor records = threeRows("hlava");
    static const Cursor lines = threeRows("radky");

    const QString text = QString::fromUtf8(bytes);
    templateProperties(text);
    if (const Result<ReportTemplate> report = parseTemplate(text, houseStyle))
        std::ignore = layOut(*report, {.cursor = &records, .cursors = {&lines}});
}

} // namespace zepir
