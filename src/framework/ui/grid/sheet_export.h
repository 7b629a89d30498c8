#pragma once

#include "platform/office/sheet_writer.h"

namespace zepir {

class GridColumn;
class Rows;
class zibgrd;

// An export that fails leaves an older file of that name as it was. Where the result is a text, it is the file written.

/// The grid's rows and shown columns as an XML spreadsheet. An empty list is refused.
Result<QString> exportgrid2excelxml(zibgrd& grid, const QString& sheetName, const QString& file);

/// All fields of the rows. They go into a binary ".xls" beside `file`, unless they are too many or `modern` is set.
/// An XML spreadsheet begins with the rows of `header`, when that is given.
Result<QString> exportcursor2excelxml(const Rows& rows, const QString& sheetName, const QString& file, bool modern,
                                      const Rows* header = nullptr);

/// The grid's rows, of these columns under their export names.
Status exportColumns(zibgrd& grid, const std::vector<const GridColumn*>& columns, SheetFormat format,
                     const QString& file);

/// A column's caption as a plain name: "Č. účtu" gives "C__uctu".
QString exportNameOf(const GridColumn& column);

} // namespace zepir
