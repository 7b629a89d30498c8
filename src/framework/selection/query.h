#pragma once

#include "platform/core/error.h"
#include "platform/expr/expr.h"
#include "platform/table/cursor.h"

#include <functional>
#include <vector>

namespace zepir {

class DataSession;

/// A column of a selection's result; without a table it is the mark, true in every row.
struct QueryColumn {
    QString table;
    QString field;
    QString name; ///< unique within the result
    bool operator==(const QueryColumn&) const = default;
};

/// A query over an agenda's tables: its main table, perhaps joined with its rows, the columns of the result and the
/// condition, whose values stay values. It prints as text, and reads back only what it prints.
struct SelectionQuery {
    QString from;
    QString join; ///< the rows table, or empty
    QString key;  ///< of the main table, which the rows' `link` holds
    QString link;
    std::vector<QueryColumn> columns;
    Expr where;

    QString text() const;
    bool operator==(const SelectionQuery&) const;
};

/// The expression with each field node replaced.
Expr renamedFields(const Expr& expression, const std::function<Expr(const Expr&)>& rename);
/// Names the fields that name no table after `alias`.
Expr qualifiedBy(const Expr& expression, const QString& alias);

/// The rows of the cursor that meet the condition, its buffered changes included, in stored order. A text test of a
/// field of its own is sifted by SQLite, so whole rows are read only where it may pass. Given `fields`, the rows need
/// hold only those.
std::vector<Record> rowsMeeting(const Cursor& table, const Expr& condition, const QList<AnyField>& fields = {});

/// Why a text on the SQL page is not run.
inline const QString kOnlyOneSelect = "Tento text nelze provést: povolen je jediný SELECT do kurzoru vysledek.";

/// Reads the text of one query as `text()` writes it; any other text is refused with `kOnlyOneSelect`.
Result<SelectionQuery> parseQuery(const QString& text);

/// The result's name of the mark column.
inline const QString kMarkColumn = "_SEL";

/// What a query found: a temporary cursor whose first field is the mark and the others the columns in their order.
/// Field names that a table cannot hold are kept in `names`.
struct QueryResult {
    Cursor rows;
    QStringList names; ///< by field position, as the query names the columns
};

/// Runs the query over the cursors that `agenda` has open under the tables' names, buffered rows included and deleted
/// ones left out. Only the `offered` tables may be read, and none of the `withheld` fields ("TABLE.FIELD").
Result<QueryResult> runQuery(const SelectionQuery& query, const DataSession& agenda, const QStringList& offered,
                             const QStringList& withheld = {});

} // namespace zepir
