#pragma once

#include "platform/core/codepage.h"
#include "platform/table/record.h"

#include <QStringList>

#include <functional>

namespace zepir {

/// How a file of delimited text is written. Values may stand in double quotes; numbers take a point or a comma.
/// A quote inside a quoted value counts as text unless a separator or the line's end follows.
struct DelimitedFormat {
    QChar separator = u',';
    CodePage codePage = CodePage::Ibm852;
    /// Tells the lines to pass over, such as headings, by their values as they stand.
    std::function<bool(const QStringList&)> skip = {};
    /// The names of the file's values, where they are not just the layout's fields. Those that it lacks are dropped.
    QStringList columns = {};
    /// The first line that is not blank names the columns, in place of `columns`.
    bool columnsInFirstLine = false;
    /// Rewrites the values of a line before they are read.
    std::function<void(QStringList&)> amend = {};
};

/// Hands each line that is not blank to `take` as a row of `layout`, whose fields stand in the file's order. Texts are
/// cut to their width, missing values stay empty and surplus ones are ignored. A value that is no number or date where
/// one belongs, or a number too wide, stops the reading with an error that names its line. A file that is not text, or
/// that ends inside a quoted value, is refused.
Status readDelimited(QByteArrayView bytes, const TableDef& layout, const DelimitedFormat& format,
                     const std::function<void(const Record&)>& take);

} // namespace zepir
