// Reads the first sheet of one `.xls` file and writes its cells to the standard output, in the form that
// xls_protocol.h gives. The library may crash on a damaged file: that is why this runs as a process of its own.

#include "platform/office/xls_protocol.h"

#include <freexl.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

using namespace zepir::xls;

/// The standard output, written as QDataStream writes: big-endian.
class Output {
public:
    template <class Number>
    void put(Number number)
    {
        unsigned char bytes[sizeof number];
        std::memcpy(bytes, &number, sizeof number);
        if constexpr (std::endian::native == std::endian::little)
            std::reverse(std::begin(bytes), std::end(bytes));
        isWhole_ = isWhole_ && std::fwrite(bytes, 1, sizeof number, stdout) == sizeof number;
    }

    void put(Cell kind) { put(static_cast<std::uint8_t>(kind)); }

    /// As a QByteArray: its length and its bytes, or no length at all for none.
    void put(const char* text)
    {
        if (!text)
            return put(std::uint32_t(0xFFFFFFFF));
        const std::size_t length = std::strlen(text);
        put(std::uint32_t(length));
        isWhole_ = isWhole_ && std::fwrite(text, 1, length, stdout) == length;
    }

    bool isWhole() { return isWhole_ && std::fflush(stdout) == 0; }

private:
    bool isWhole_ = true;
};

void write(Output& out, const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        out.put(Cell::Integer);
        out.put(std::int32_t(cell.value.int_value));
        return;
    case FREEXL_CELL_DOUBLE:
        out.put(Cell::Number);
        out.put(cell.value.double_value);
        return;
    case FREEXL_CELL_NULL:
        out.put(Cell::Empty);
        return;
    case FREEXL_CELL_DATE:
        out.put(Cell::Date);
        break;
    case FREEXL_CELL_DATETIME:
        out.put(Cell::DateTime);
        break;
    default:
        out.put(Cell::Text);
    }
    out.put(cell.value.text_value);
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
    if (std::int64_t(height) * width > kMostCells)
        return TooLarge;

    Output out;
    out.put(std::uint32_t(height));
    out.put(std::uint16_t(width));
    for (unsigned int row = 0; row < height; ++row) {
        for (unsigned short column = 0; column < width; ++column) {
            FreeXL_CellValue cell{};
            if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK)
                return Unreadable;
            write(out, cell);
        }
    }
    freexl_close(book);
    return out.isWhole() ? Read : Unreadable;
}

// What the library loses over a damaged file is no finding of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfreexl.so\n";
}
