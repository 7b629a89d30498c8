#pragma once

#include "platform/table/database.h"

#include <QStringList>

namespace zepir {

/// The neighbourhood of one row of a table in the order of a key, fetched into a result table of its own and numbered
/// in key order: up to `lirecordscnt` rows with the row's key on each side of it, completed on each side by rows of
/// the neighbouring keys while those of its own key do not reach that many. It reads about four windows of the
/// source, however large the table.
class recordset {
public:
    /// The result's numbering; the engine keeps names with a leading underscore for itself.
    static constexpr char kOrderField[] = "ORDER_";

    /// Reads from `source`, which must hold the table named `lcaliasname`.
    explicit recordset(Database source);

    QString lcaliasname;
    /// Must hold `id` and the key field. The result's columns are the source's declarations of these.
    QStringList lcfieldlist;
    /// The name of the result table; a unique one when it is left empty.
    QString lccursorname;
    int lirecordscnt = 50;
    int limin = 0;
    int limax = 0;

    /// Fills the result with the window around the row whose key is `start` (a text or a number) and whose id is
    /// `startId`. `indexName` names the result's key tag and the source's tag that orders the fetches, which the
    /// tables name after their key field. The result is then positioned on the start row, or has no current row when
    /// the window does not hold it.
    void get_recordset(const QString& keyField, const Value& start, int startId, const QString& indexName);

    /// One fetch: up to `count` rows of `query` in its order. Every fetch of a window goes through it.
    std::vector<Record> get_sql_result(const Rows& query, int count) const;

    /// Valid after the first fetch.
    Cursor& result();

private:
    void prepareResult(const QString& keyField, const QString& indexName);

    Database source_;
    std::optional<Cursor> result_;
    QString resultKey_;
};

} // namespace zepir
