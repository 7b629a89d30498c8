#pragma once

#include "platform/report/syntax/options.h"

namespace zepir::report {

/// A width in millimetres, or a share of what the other cells leave.
struct CellWidth {
    double fixed = 0;
    double share = 1;
};

/// A `column` line: one cell of a list's heading, of its rows and of its totals.
struct Column {
    CellWidth width;
    TextPattern heading;
    TextPattern content;
    Statement options;
};

/// Turns the lines that draw something into rows of positioned objects.
class RowBuilder {
public:
    RowBuilder(const Styles& styles, const ReportTemplate& report);

    /// `row options cell | cell ...`
    ReportRow row(Statement& statement) const;
    /// `space 5` or `space {formula}`
    ReportRow space(Statement& statement) const;
    /// `text 10,20 60x5 "..." options` and the other kinds.
    std::vector<ReportObject> placed(const QString& kind, Statement& statement) const;
    /// A row of one text in a style.
    ReportRow caption(const QString& style, TextPattern text) const;

    Column column(Statement& statement) const;
    bool isSummed(const Column& column) const;
    ReportRow headingRow(const std::vector<Column>& columns) const;
    ReportRow recordRow(const std::vector<Column>& columns) const;
    /// `sumOf` names the sum that a summed column shows.
    ReportRow totalRow(const std::vector<Column>& columns, const QString& style, const TextPattern& label,
                       const std::function<QString(const Column&)>& sumOf) const;

private:
    struct Cell {
        CellWidth width;
        Options options;
    };

    Options rowOptions(const QString& style) const;
    Cell readCell(Statement& statement, const Options& inherited) const;
    Cell columnCell(const Column& column, const Options& inherited) const;
    ReportRow assemble(const Options& options, std::vector<Cell> cells) const;
    void addObject(std::vector<ReportObject>& objects, Options options) const;

    const Styles& styles_;
    const ReportTemplate& report_;
};

} // namespace zepir::report
