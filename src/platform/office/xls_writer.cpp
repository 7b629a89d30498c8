// The binary Excel formats (BIFF2 and BIFF5): a run of records, each a type, a length and a body.

#include "platform/core/codepage.h"
#include "platform/office/cell_content.h"
#include "platform/office/compound_file.h"
#include "platform/office/little_endian.h"

#include <algorithm>
#include <bit>
#include <map>

namespace zepir::office {
namespace {

constexpr int kMostRows = 65535;
constexpr std::size_t kMostColumns = 256;
constexpr int kFontTwips = 200;

QByteArray record(int type, const QByteArray& body = {})
{
    return words(type, body.size()) + body;
}

QByteArray encoded(const QString& text)
{
    return encode(text).left(255);
}

QByteArray counted(const QString& text)
{
    const QByteArray bytes = encoded(text);
    return octets(bytes.size()) + bytes;
}

QByteArray real(double number)
{
    return littleEndian({std::bit_cast<quint64>(number)});
}

QByteArray codePage()
{
    return record(0x42, words(1250));
}

QByteArray endOfFile()
{
    return record(0x0a);
}

class XlsWriter : public SheetWriter {
public:
    explicit XlsWriter(std::vector<SheetColumn> columns) : columns_(std::move(columns)) {}

    void addRow(const SheetRow& row) final
    {
        width_ = std::max(width_, row.size());
        for (std::size_t column = 0; column < row.size() && rows_ < kMostRows; ++column) {
            if (const CellContent cell = contentOf(row[column]); cell.kind != CellContent::Kind::Empty)
                cells_ += cellRecord(words(rows_, column), cell);
        }
        ++rows_;
    }

    Result<QByteArray> finish() final
    {
        if (rows_ > kMostRows || width_ > kMostColumns)
            return tooLargeForFormat();
        QByteArray widths;
        for (std::size_t i = 0; i < std::min(columns_.size(), width_); ++i) {
            if (columns_[i].width > 0)
                widths += widthRecord(i, static_cast<int>(std::min(columns_[i].width + 1, 255.0) * 256));
        }
        return assemble(widths, words(0, rows_, 0, width_), cells_);
    }

private:
    virtual QByteArray cellRecord(const QByteArray& place, const CellContent& cell) const = 0;
    virtual QByteArray widthRecord(std::size_t column, int width) const = 0;
    virtual QByteArray assemble(const QByteArray& widths, const QByteArray& extent, const QByteArray& cells) const = 0;

    std::vector<SheetColumn> columns_;
    QByteArray cells_;
    int rows_ = 0;
    std::size_t width_ = 0;
};

class Excel2Writer final : public XlsWriter {
public:
    using XlsWriter::XlsWriter;

private:
    QByteArray cellRecord(const QByteArray& place, const CellContent& cell) const override
    {
        const QByteArray start = place + octets(cell.style(), cell.format | (cell.bold ? 0x40 : 0), 0);
        return cell.kind == CellContent::Kind::Text ? record(0x04, start + counted(cell.text))
                                                    : record(0x03, start + real(cell.number));
    }

    QByteArray widthRecord(std::size_t column, int width) const override
    {
        return record(0x24, octets(column, column) + words(width));
    }

    QByteArray assemble(const QByteArray& widths, const QByteArray& extent, const QByteArray& cells) const override
    {
        QByteArray file = record(0x09, words(2, 0x10)) + codePage();
        for (const int bold : {0, 1})
            file += record(0x31, words(kFontTwips, bold) + counted("Arial"));
        for (const QString& format : numberFormats())
            file += record(0x1e, counted(format));
        for (int style = 0; style < styleCount(); ++style)
            file += record(0x43, octets(style / numberFormats().size(), 0, style % numberFormats().size(), 0));
        return file + widths + record(0x00, extent) + cells + endOfFile();
    }
};

class Excel5Writer final : public XlsWriter {
public:
    Excel5Writer(QString name, std::vector<SheetColumn> columns) : XlsWriter(std::move(columns)), name_(std::move(name))
    {
    }

private:
    static constexpr int kFirstCellStyle = 15; // the ones before it are reserved for named styles

    static QByteArray begin(int kind) { return record(0x809, words(0x500, kind, 0x96c, 1993)); }

    static QByteArray font(bool bold)
    {
        constexpr int kCentralEuropean = 238;
        return record(0x31, words(kFontTwips, 0, 0x7fff, bold ? 700 : 400, 0) + octets(0, 0, kCentralEuropean, 0) +
                                counted("Arial"));
    }

    /// FreeXL mistakes this version's own number formats for dates, so only the built-in ones are used.
    static int builtInFormat(int format)
    {
        static const std::map<int, int> builtIn{
            {kDayFormat, 14}, {kMomentFormat, 22}, {kWholeFormat, 1}, {kWholeFormat + 2, 4}};
        return builtIn.contains(format) ? builtIn.at(format) : 0;
    }

    static QByteArray styles()
    {
        QByteArray records = font(false) + font(true) + font(false).repeated(2);
        const qsizetype formats = numberFormats().size();
        records += record(0xe0, words(0, 0, 0xfff5, 0x20, 0x20c0, 0, 0, 0)).repeated(kFirstCellStyle);
        for (int style = 0; style < styleCount(); ++style) {
            const int format = builtInFormat(static_cast<int>(style % formats));
            records += record(0xe0, words(style / formats, format, 1, 0x0c20, 0x20c0, 0, 0, 0));
        }
        return records + record(0x293, words(0x8000, 0xff00));
    }

    QByteArray cellRecord(const QByteArray& place, const CellContent& cell) const override
    {
        const QByteArray start = place + words(kFirstCellStyle + cell.style());
        if (cell.kind != CellContent::Kind::Text)
            return record(0x203, start + real(cell.number));
        const QByteArray text = encoded(cell.text);
        return record(0x204, start + words(text.size()) + text);
    }

    QByteArray widthRecord(std::size_t column, int width) const override
    {
        return record(0x7d, words(column, column, width, kFirstCellStyle, 0, 0));
    }

    QByteArray assemble(const QByteArray& widths, const QByteArray& extent, const QByteArray& cells) const override
    {
        const QByteArray window = record(0x3d, words(0, 0, 16000, 9000, 0x38, 0, 0, 1, 600));
        const QByteArray globals = begin(0x05) + codePage() + window + styles();
        const auto sheetAt = [&](qsizetype offset) {
            return record(0x85, longs(offset) + words(0) + counted(name_)) + endOfFile();
        };
        return compoundFile("Book", globals + sheetAt(globals.size() + sheetAt(0).size()) + begin(0x10) + widths +
                                        record(0x200, extent + words(0)) + cells +
                                        record(0x23e, words(0x6b6, 0, 0, 0, 0)) + endOfFile());
    }

    QString name_;
};

} // namespace

std::unique_ptr<SheetWriter> makeExcel5Writer(const QString& name, const std::vector<SheetColumn>& columns)
{
    return std::make_unique<Excel5Writer>(name, columns);
}

std::unique_ptr<SheetWriter> makeExcel2Writer(const std::vector<SheetColumn>& columns)
{
    return std::make_unique<Excel2Writer>(columns);
}

} // namespace zepir::office
