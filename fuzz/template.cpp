#include "harness.h"
#include "platform/report/layout.h"
#include "platform/report/template_parser.h"
#include "platform/table/cursor.h"
#include "platform/table/declaration.h"

#include <QFile>
#include <QRegularExpression>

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

/// Lets a short input stand for a template as large and as deep as the caps allow: the lines between "#repeat N"
/// and "#end" come N times, with "$i" numbering each copy and "$j" naming the one before. Both are comments, so
/// an input reads the same as a template without them. The text is cut just past the cap, which is then refused.
QString expanded(const QString& input)
{
    constexpr qsizetype kBeyondCap = (1 << 20) + 1;
    static const QRegularExpression repeat(R"(^#repeat (\d{1,7})\n((?:.*\n)*?)#end$)",
                                           QRegularExpression::MultilineOption);
    QString text = input;
    for (qsizetype from = 0, blocks = 0; blocks < 16; ++blocks) {
        const QRegularExpressionMatch match = repeat.match(text, from);
        if (!match.hasMatch())
            return text;
        QString copies;
        for (int i = 1; i <= match.captured(1).toInt() && copies.size() < kBeyondCap; ++i)
            copies +=
                QString(match.captured(2)).replace("$i", QString::number(i)).replace("$j", QString::number(i - 1));
        text.replace(match.capturedStart(), match.capturedLength(), copies);
        from = match.capturedStart() + copies.size();
        if (text.size() >= kBeyondCap)
            return text.left(kBeyondCap);
    }
    return text;
}

} // namespace

void fuzz(const QByteArray& bytes)
{
    static const Cursor records = threeRows("hlava");
    static const Cursor lines = threeRows("radky");

    const QString text = expanded(QString::fromUtf8(bytes));
    templateProperties(text);
    if (const Result<ReportTemplate> report = parseTemplate(text, houseStyle))
        std::ignore = layOut(*report, {.cursor = &records, .cursors = {&lines}});
}

} // namespace zepir
