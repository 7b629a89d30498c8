#pragma once

#include "platform/table/record.h"

#include <functional>
#include <optional>

namespace zepir {

class Cursor;

/// What a function that a template calls may read of the report that is being laid out: its tables, at the row that
/// each shows now or at a row by its number, without moving them. The layout is single-threaded and runs one report
/// at a time on its thread; a function called outside a run finds none.
class ReportContext {
public:
    /// The run now laying a report out, or null.
    static const ReportContext* current();

    /// The alias of the table that gives the records; empty for a report without records.
    virtual QString mainAlias() const = 0;
    /// The report's own copy of a table that it reads, by alias or table name; null for one that it does not read.
    virtual const Cursor* cursor(const QString& alias) const = 0;
    /// The row that the table shows now; nothing for a table that the report does not read.
    virtual std::optional<Record> shownRow(const QString& alias) const = 0;
    /// Shows from now on only the table's rows that pass `test`, or with none all of them again, and shows the first
    /// of them as its row in hand; what a template's function may change of a table. False for a table that the report
    /// does not read.
    virtual bool narrow(const QString& alias, std::function<bool(const Record&)> test) const
    {
        static_cast<void>(alias);
        static_cast<void>(test);
        return false;
    }
    /// A number that no other run of this process has, for what a function keeps from one row to the next.
    quint64 serial() const { return serial_; }

protected:
    ReportContext();
    ~ReportContext() = default;

    /// Makes this the current run until the returned value goes.
    class Current {
    public:
        explicit Current(const ReportContext* run);
        ~Current();
        Current(const Current&) = delete;

    private:
        const ReportContext* outer_;
    };

private:
    quint64 serial_;
};

} // namespace zepir
