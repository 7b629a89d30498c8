#pragma once

#include "platform/core/no_case.h"
#include "platform/expr/expr.h"
#include "platform/report/codes.h"
#include "platform/report/look.h"

#include <QMarginsF>
#include <QRectF>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace zepir {

/// A stretch of a text: fixed words, or a field.
struct TextPiece {
    QString words;
    std::optional<Expr> field;
    int decimals = -1;
    /// Above `decimals`, the places that a number shows when it needs them ("|2-4"), so that a price kept to four
    /// places prints whole and a round one still prints with two.
    int maxDecimals = -1;
};

using TextPattern = std::vector<TextPiece>;

enum class ContentAnchor { Top, Middle, Bottom };

/// One thing that a template draws. A text whose pattern holds a field is what a designer calls a field.
struct ReportObject {
    enum class Kind { Text, Line, Rectangle, Picture, Code };

    Kind kind = Kind::Text;
    QRectF box;          ///< from the top left corner of its row
    TextPattern content; ///< the text, the picture's file, or what the code says
    Expr condition;
    TextLook text;
    ShapeLook shape; ///< also a text's border and background
    QMarginsF padding;
    ContentAnchor anchor =
        ContentAnchor::Top; ///< of the content in the box; a line anchored at the bottom ends its row
    Symbology symbology = Symbology::Qr;
    bool stretches = false; ///< a long text makes the row higher; otherwise its type gets smaller
    bool fillsRow = false;  ///< as high as the row turns out
    bool dropsEmptyLines = false;
    bool hidesZero = false;
    QString comment;
};

/// A strip across the page, as high as its objects need. Rows follow one another, so they never overlap.
struct ReportRow {
    std::vector<ReportObject> objects;
    double height = 0;               ///< at least
    std::optional<Expr> extraHeight; ///< millimetres known only when the report runs
    Expr condition;
    bool needsValue = false; ///< left out when all its fields are empty
    bool keepsWithNext = false;
};

/// The rows of a further table inside a band, such as the lines of an invoice. Without rows it prints nothing.
struct ReportList {
    QString table;
    std::vector<ReportRow> heading;
    std::vector<ReportRow> each;
    std::vector<ReportRow> total;
};

struct ReportBand {
    std::vector<std::variant<ReportRow, ReportList>> parts;
    bool startsPage = false;
    bool restartsNumbers = false; ///< its page is page 1 of a new count
};

/// Records that follow one another with the same key.
struct ReportGroup {
    QString name;
    Expr key;
    ReportBand header;
    ReportBand footer;
};

/// A table that the report reads. The first is the main one.
struct TableUse {
    struct Match {
        QString field;
        Expr value;
    };

    QString name;
    QString order;              ///< the tag, when the report has to open the table itself
    std::vector<Match> matches; ///< tie it to the record being printed
    Expr filter;
};

struct NamedFormula {
    QString name;
    Expr formula;
    bool isFallback = false; ///< used only when neither the tables nor the caller know the name
};

struct ReportSum {
    QString name;
    Expr term;
    QString list; ///< the table of the list whose rows it adds up; empty for the records
    /// The group that starts it anew, empty for the whole report; none for each run of its list.
    std::optional<QString> per;
};

/// A sheet of labels, filled across and then down, one label for each record.
struct LabelSheet {
    int columns = 1;
    int rows = 1;
    QSizeF size;
    QMarginsF padding;
};

struct ReportTemplate {
    NoCaseMap<QString> properties; ///< for the catalogue; the layout reads none

    QSizeF paper{210, 297};
    QMarginsF margins{15, 12, 15, 12};
    std::optional<LabelSheet> labels;
    std::optional<std::pair<Expr, Expr>> shift; ///< right and down, to meet a pre-printed form

    std::vector<TableUse> tables;
    /// The tables that the report owns, when the template is a variant that someone else wrote: one that it declares
    /// beyond these is refused rather than opened. Unset, the template's own declarations are the report's.
    std::optional<QStringList> ownTables;
    std::vector<NamedFormula> formulas;
    std::vector<ReportSum> sums;

    ReportBand pageHeader;
    ReportBand title;
    ReportBand heading; ///< the column headings, above the first record of every page
    std::deque<ReportGroup> groups;
    ReportBand detail;
    ReportBand summary;
    ReportBand pageFooter;

    /// The width that a row has.
    double rowWidth() const;

    /// Visits every row, with the table of the list that it stands in.
    void forEachRow(const std::function<void(const ReportRow&, const QString& list)>& visit) const;
    void forEachObject(const std::function<void(ReportObject&)>& visit);
};

/// A field whose value a report puts on paper: in a text, a formula, a sum or a group's key.
struct ShownField {
    QString alias; ///< as the template names it; empty for the row in hand
    QString name;
    /// The table read first for a bare name: that of the list whose rows it stands in, or of the filter; empty for
    /// the records. Where that table lacks the field, the main one is read.
    QString list;
    bool isOrder = false; ///< `name` is the tag that orders the table `alias`, whose key's fields it shows
};

/// Every field that the report reads, in no particular order: a condition, a height or a filter shows what it tests.
/// A formula's fields count in each list that reads it, sums and formulas are not fields, and the fields that tie a
/// table to the record only find its rows.
std::vector<ShownField> shownFields(const ReportTemplate& report);

} // namespace zepir
