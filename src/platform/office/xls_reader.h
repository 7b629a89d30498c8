#pragma once

#include "platform/core/error.h"
#include "platform/core/value.h"

#include <vector>

namespace zepir {

/// The rows of the first sheet of a binary `.xls` file, all of one length. A number is a Decimal, a date a QDate or
/// a DateTime, anything else (an empty cell too) a text.
Result<std::vector<std::vector<Value>>> readXls(const QString& path);

/// What `readXls` makes of the answer of the program that reads the file for it, which a file that took that program
/// over may have written: the rows, or the error that names the file.
Result<std::vector<std::vector<Value>>> readXlsAnswer(const QByteArray& answer, const QString& path);

} // namespace zepir
