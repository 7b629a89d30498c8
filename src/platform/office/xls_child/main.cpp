// Reads the first sheet of one `.xls` file and writes its cells to the standard output, in the form that
// xls_protocol.h gives. The library may crash on a damaged file: that is why this runs as a process of its own.

#include "platform/office/xls_protocol.h"

#include <QDataStream>
#include <QFile>

#include <freexl.h>

namespace {

using namespace zepir::xls;

void write(QDataStream& out, const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        out << Cell::Integer << qint32(cell.value.int_value);
        return;
    case FREEXL_CELL_DOUBLE:
        out << Cell::Number << cell.value.double_value;
        return;
    case FREEXL_CELL_NULL:
        out << Cell::Empty;
        return;
    case FREEXL_CELL_DATE:
        out << Cell::Date;
        break;
    case FREEXL_CELL_DATETIME:
        out << Cell::DateTime;
        break;
    default:
        out << Cell::Text;
    }
    out << QByteArray(cell.value.text_value);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return Unreadable;
    const void* book = nullptr;
    unsigned int height = 0;
    unsigned short width = 0;
    if (freexl_open(argv[1], &book) != FREEXL_OK || freexl_select_active_worksheet(book, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(book, &height, &width) != FREEXL_OK)
        return Unreadable;
    if (qint64(height) * width > kMostCells)
        return TooLarge;

    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly))
        return Unreadable;
    QDataStream out(&output);
    out << quint32(height) << quint16(width);
    for (unsigned int row = 0; row < height; ++row) {
        for (unsigned short column = 0; column < width; ++column) {
            FreeXL_CellValue cell{};
            if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK)
                return Unreadable;
            write(out, cell);
        }
    }
    freexl_close(book);
    return output.flush() && out.status() == QDataStream::Ok ? Read : Unreadable;
}

// What the library loses over a damaged file is no finding of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfreexl.so\n";
}
