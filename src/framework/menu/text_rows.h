#pragma once

#include "platform/core/no_case.h"
#include "platform/expr/expr.h"

#include <QStringList>

#include <vector>

namespace zepir {

/// One line of a menu or toolbar file: fixed columns divided by "|", then any number of "name: value" options.
/// What is wrong in it throws a `Failure` that names the file and the line.
class TextRow {
public:
    TextRow(QString place, const QString& line, int columns, const QStringList& knownOptions);

    const QString& column(int index) const { return columns_[index]; }
    int number(const QString& text) const;
    bool has(const QString& option) const { return options_.contains(option); }
    /// Empty when the row has no such option.
    QString option(const QString& name) const;
    /// False when the row has no such option.
    Expr condition(const QString& name) const;
    [[noreturn]] void refuse(const QString& cause) const;

private:
    QString place_;
    QStringList columns_;
    NoCaseMap<QString> options_;
};

/// The rows of all files of a folder that match `mask`; blank lines and those that begin with "#" do not count.
std::vector<TextRow> readTextRows(const QString& folder, const QString& mask, int columns,
                                  const QStringList& knownOptions);

/// Evaluates a row's condition over the application, its settings and its public values.
bool holds(const Expr& condition);

} // namespace zepir
