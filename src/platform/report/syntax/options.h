#pragma once

#include "platform/report/syntax/statement.h"

namespace zepir::report {

/// What the words after an object, or at the start of a row, say.
struct Options {
    ReportObject object;
    bool hasAlignment = false;
    TextPattern caption;
    bool isSummed = false;

    // Of a whole row.
    ReportRow row;
    QColor shade;
    double ruleAbove = 0;
    double ruleBelow = 0;
};

/// Named lists of options.
class Styles {
public:
    /// A second definition adds to the first.
    void define(const QString& name, Statement options);

    /// Reads options up to the end of the statement, a bar, or the start of a cell.
    void read(Statement& statement, Options& options) const;
    /// An undefined style changes nothing.
    void apply(const QString& style, Options& options) const;

private:
    std::map<QString, Statement> styles_;
};

/// The object that a word such as "picture" or "qr" stands for.
bool applyKind(const QString& word, ReportObject& object);
/// "30", "*" or "2*".
bool isWidth(const Token& token);

} // namespace zepir::report
