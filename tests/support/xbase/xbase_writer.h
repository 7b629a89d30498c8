#pragma once

#include "platform/core/codepage.h"
#include "platform/table/record.h"

#include <QList>

namespace zepir {

/// Writes small tables in the layout of the older xBase programs, for the tests of what reads them.
class XBaseWriter {
public:
    struct Column {
        QString name;
        char type = 'C';
        int width = 10;
        int decimals = 0;
    };

    /// `mark` is the header's code-page mark; 0x64 is IBM852, 0 none.
    explicit XBaseWriter(QList<Column> columns, CodePage page = CodePage::Ibm852, uchar mark = 0x64);

    /// Values in the order of the columns; a missing one is left blank.
    XBaseWriter& row(const QList<AnyValue>& values, bool deleted = false);

    /// Writes the table, and a `.DBT` memo file beside it when a column is a memo. Throws Failure when it cannot.
    void write(const QString& path) const;
    QByteArray bytes() const;

private:
    std::pair<QByteArray, QByteArray> build() const;
    QByteArray cell(const Column& column, const Value& value, QByteArray& memo) const;

    QList<Column> columns_;
    CodePage page_;
    uchar mark_;
    QList<std::pair<QList<Value>, bool>> rows_;
};

} // namespace zepir
