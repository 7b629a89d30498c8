#pragma once

#include "platform/core/codepage.h"
#include "platform/table/record.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <span>

class QIODevice;

namespace zepir {

/// The values of one line as they stand in it, without their quotes.
using DelimitedValues = std::span<const QStringView>;

/// How a file of delimited text is written. Values may stand in double quotes; numbers take a point or a comma.
/// A quote inside a quoted value counts as text unless a separator or the line's end follows.
struct DelimitedFormat {
    QChar separator = u',';
    CodePage codePage = CodePage::Ibm852;
    /// Tells the lines to pass over, such as headings, by their values as they stand.
    std::function<bool(DelimitedValues)> skip = {};
    /// The names of the file's values, where they are not just the layout's fields. Those that it lacks are dropped.
    QStringList columns = {};
    /// The first line that is not blank names the columns, in place of `columns`. It must name a field of the layout.
    bool columnsInFirstLine = false;
    /// The fields that say which row a line is, such as the code of a list: the line of the columns must name them,
    /// and a line that leaves them all empty is refused, as a file of another list would give rows of nothing.
    QStringList keyColumns = {};
    /// How the text of the named column becomes its value, where the field's type does not say; nullopt is a bad value.
    QHash<QString, std::function<std::optional<Value>(QStringView)>> readers = {};
    /// A line with fewer values is refused, as is a last line that may have been cut: one without its line end that
    /// does not close with a quote or lacks any of the columns. 0 takes lines of any length, however the file ends.
    qsizetype leastValues = 0;
    /// Sets `leastValues` to the number of columns, those that the first line names among them.
    bool allColumns = false;
};

/// Hands each line that is not blank to `take` as a row of `layout`, whose fields stand in the file's order. Texts are
/// cut to their width, missing values stay empty and surplus ones are ignored. A value that is no number or date where
/// one belongs, or a number too wide, stops the reading with an error that names its line. A file that is not text,
/// that ends inside a quoted value, or that has a line too long for any list, is refused; so is one cut short, by
/// `leastValues`. A file that begins with the byte-order mark of UTF-8, as spreadsheets save it, is read as UTF-8, as
/// is one without the mark whose first lines beyond ASCII are UTF-8; any other by the format's code page. A line
/// misread (bytes that are no UTF-8, or a character of the code page that would be stored as "?") stops the reading
/// with an error that names its line.
Status readDelimited(QIODevice& file, const TableDef& layout, const DelimitedFormat& format,
                     const std::function<void(Record)>& take);
Status readDelimited(QByteArrayView bytes, const TableDef& layout, const DelimitedFormat& format,
                     const std::function<void(Record)>& take);

} // namespace zepir
