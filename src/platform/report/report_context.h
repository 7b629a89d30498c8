#pragma once

#include "platform/table/record.h"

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
