#pragma once

#include "platform/core/error.h"
#include "platform/core/value.h"

#include <QString>

#include <memory>
#include <vector>

namespace zepir {

enum class SheetFormat {
    Xlsx,
    Xml, ///< XML spreadsheet in Windows-1250
    Ods,
    Excel5, ///< binary `.xls` workbook: 65,535 rows, texts of up to 255 characters of Windows-1250
    Excel2, ///< binary `.xls` worksheet, with the same limits
};

struct SheetColumn {
    QString heading{};
    double width = 0; ///< in characters; 0 leaves it to the reader
};

/// Numbers and dates are stored as such, so that the reader can compute with them; a text is never a formula.
struct SheetCell {
    Value value;
    int decimals = -1; ///< places shown; negative for as many as the number has
    bool bold = false;
};

using SheetRow = std::vector<SheetCell>;

/// Writes a workbook of one sheet, row by row.
class SheetWriter {
public:
    /// The headings, when a column has one, make the first row.
    static std::unique_ptr<SheetWriter> create(SheetFormat format, const QString& name,
                                               const std::vector<SheetColumn>& columns);
    virtual ~SheetWriter() = default;

    /// A row that the format cannot hold makes save() fail.
    virtual void addRow(const SheetRow& row) = 0;

    /// Ends the sheet. The file is replaced whole or left as it was.
    Status save(const QString& path);

    /// Ends the sheet and gives the file's content.
    virtual Result<QByteArray> finish() = 0;
};

} // namespace zepir
