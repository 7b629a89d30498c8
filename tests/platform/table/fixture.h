#pragma once

#include "platform/expr/expr.h"
#include "platform/table/data_session.h"
#include "platform/table/errors.h"
#include "support/base/testing.h"
#include "tables/osoby.h"
#include "tables/radky.h"

namespace zepir {

inline RecordOf<OSOBY> person(int id, const QString& name, const QString& code = {})
{
    return RecordOf<OSOBY>().set(OSOBY::id, id).set(OSOBY::jmeno, name).set(OSOBY::kod, code);
}

inline RecordOf<RADKY> line(int header, const QString& text = {}, int points = 0)
{
    return RecordOf<RADKY>().set(RADKY::id_hlava, header).set(RADKY::text, text).set(RADKY::body, points);
}

inline QStringList namesOf(const Rows& rows)
{
    QStringList names;
    for (const Record& row : rows)
        names << row[OSOBY::jmeno];
    return names;
}

/// The number of the Failure that the work throws, or 0.
inline int failureOf(const std::function<void()>& work)
{
    const Status status = statusOf(work);
    return status ? 0 : status.error().number;
}

class TableTest : public testing::Test {
protected:
    Database create() { return Database::create(path, {OSOBY::definition(), RADKY::definition()}).orThrow(); }
    /// Another station.
    Database open(OpenMode mode = OpenMode::Shared) const { return Database::open(path, mode).orThrow(); }

    /// People with the ids 1, 2, ...
    Database createWith(const QStringList& names)
    {
        Database database = create();
        Transaction transaction(database);
        for (int i = 0; i < names.size(); ++i)
            database.append(person(i + 1, names[i]));
        transaction.commit().orThrow();
        return database;
    }

    TempFolder folder;
    QString path = folder / "test.dbc";
};

} // namespace zepir
