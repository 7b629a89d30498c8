#include "framework/menu/text_rows.h"

#include "framework/context/application_scope.h"
#include "platform/expr/evaluator.h"
#include "platform/expr/parser.h"

#include <QDir>
#include <QFile>

namespace zepir {

TextRow::TextRow(QString place, const QString& line, int columns, const QStringList& knownOptions)
    : place_(std::move(place))
{
    for (const QString& part : line.split('|')) {
        if (columns_.size() < columns) {
            columns_ << part.trimmed();
            continue;
        }
        const QString name = part.section(':', 0, 0).trimmed();
        if (!knownOptions.contains(name))
            refuse(QString("neznámá volba „%1“").arg(name));
        options_[name] = part.section(':', 1).trimmed();
    }
    if (columns_.size() < columns)
        refuse("chybí některý sloupec");
}

int TextRow::number(const QString& text) const
{
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!isNumber)
        refuse(QString("„%1“ není číslo").arg(text));
    return value;
}

QString TextRow::option(const QString& name) const
{
    return has(name) ? options_.at(name) : QString();
}

Expr TextRow::condition(const QString& name) const
{
    const Result<Expr> parsed = option(name).isEmpty() ? Expr::constant(false) : parseExpr(option(name));
    if (!parsed)
        refuse(parsed.error().text);
    return *parsed;
}

void TextRow::refuse(const QString& cause) const
{
    throw Failure(0, place_ + ": " + cause);
}

std::vector<TextRow> readTextRows(const QString& folder, const QString& mask, int columns,
                                  const QStringList& knownOptions)
{
    std::vector<TextRow> rows;
    for (const QFileInfo& entry : QDir(folder).entryInfoList({mask}, QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            throw Failure(0, QString("Soubor %1 nelze přečíst.").arg(entry.filePath()));
        for (int number = 1; !file.atEnd(); ++number) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (!line.isEmpty() && !line.startsWith('#'))
                rows.emplace_back(QString("%1, řádek %2").arg(entry.fileName()).arg(number), line, columns,
                                  knownOptions);
        }
    }
    return rows;
}

bool holds(const Expr& condition)
{
    return Evaluator::bind(condition, ApplicationScope())->test();
}

} // namespace zepir
