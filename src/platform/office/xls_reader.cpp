#include "platform/office/xls_reader.h"

#include "platform/os/paths.h"

#include <QDateTime>
#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

namespace zepir {
namespace {

// A file of a few bytes can claim a sheet that would fill the memory.
constexpr qint64 kMostCells = 2'000'000;

Value numberOf(double number)
{
    if (const auto exact = Decimal::fromDouble(number))
        return *exact;
    return QString::number(number, 'g', 15);
}

Value valueOf(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return Decimal(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return numberOf(cell.value.double_value);
    case FREEXL_CELL_DATE:
        return QDate::fromString(cell.value.text_value, Qt::ISODate);
    case FREEXL_CELL_DATETIME:
        return DateTime(QDateTime::fromString(cell.value.text_value, Qt::ISODate));
    case FREEXL_CELL_NULL:
        return QString();
    default:
        return QString::fromUtf8(cell.value.text_value);
    }
}

} // namespace

Result<std::vector<std::vector<Value>>> readXls(const QString& path)
{
    const Error unreadable{0, QString("Soubor %1 nelze přečíst jako sešit XLS.").arg(path)};
    const void* book = nullptr;
    const auto closing = qScopeGuard([&] { freexl_close(book); });
    unsigned int height = 0;
    unsigned short width = 0;
    if (freexl_open(QFile::encodeName(resolvePath(path)).constData(), &book) != FREEXL_OK ||
        freexl_select_active_worksheet(book, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(book, &height, &width) != FREEXL_OK)
        return unreadable;
    if (qint64(height) * width > kMostCells)
        return Error{0, QString("Sešit %1 je příliš velký.").arg(path)};

    std::vector<std::vector<Value>> rows(height);
    for (unsigned int row = 0; row < height; ++row) {
        for (unsigned short column = 0; column < width; ++column) {
            FreeXL_CellValue cell{};
            if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK)
                return unreadable;
            rows[row].push_back(valueOf(cell));
        }
    }
    return rows;
}

} // namespace zepir
