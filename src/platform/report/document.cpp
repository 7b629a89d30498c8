#include "platform/report/document.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <QDataStream>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace zepir {
namespace {

const QByteArray kSignature = "ZEPIR XFF 1\n";
/// Of any length in a file, so that none overflows on its way to pixels.
constexpr double kLongest = 10'000;

// One list of members serves both directions. A file is for showing and printing, so the hints for exports stay out.
template <class T, class Wanted>
concept Either = std::same_as<std::remove_const_t<T>, Wanted>;

void members(Either<TextLook> auto& look, auto& io)
{
    auto& face = look.typeface;
    io(face.family, face.size, face.bold, face.italic, face.underline, look.colour, look.align);
}

void members(Either<PageText> auto& text, auto& io)
{
    io(text.box, text.text, text.lines, text.look);
}

void members(Either<PageShape> auto& shape, auto& io)
{
    io(shape.box, shape.line, shape.look.pen, shape.look.penWidth, shape.look.fill, shape.look.dotted);
}

void members(Either<PagePicture> auto& picture, auto& io)
{
    io(picture.box, picture.image);
}

void members(Either<PrintedPage> auto& page, auto& io)
{
    io(page.shapes, page.pictures, page.texts);
}

void members(Either<Document> auto& document, auto& io)
{
    io(document.title, document.paper, document.looks, document.pages);
}

struct Writer {
    QDataStream stream;

    void operator()(const auto&... values) { (put(values), ...); }
    void put(const auto& value) { stream << value; }

    template <class T>
    void put(const std::vector<T>& items)
    {
        stream << static_cast<quint32>(items.size());
        for (const T& item : items)
            members(item, *this);
    }
};

struct Reader {
    QDataStream stream;

    void operator()(auto&... values) { (get(values), ...); }
    void get(auto& value) { stream >> value; }

    void get(double& length)
    {
        stream >> length;
        if (!(std::abs(length) <= kLongest))
            stream.setStatus(QDataStream::ReadCorruptData);
    }

    void get(QSizeF& size) { (*this)(size.rwidth(), size.rheight()); }

    void get(QRectF& box)
    {
        QPointF corner;
        QSizeF size;
        (*this)(corner.rx(), corner.ry(), size);
        box = {corner, size};
    }

    /// Qt's own reader would take any first byte for a colour model.
    void get(QColor& colour)
    {
        if (quint8(stream.device()->peek(1).append('\0').front()) > QColor::ExtendedRgb)
            return stream.setStatus(QDataStream::ReadCorruptData);
        stream >> colour;
    }

    /// Qt's own reader would reserve room for whatever count the file claims.
    void get(QStringList& lines)
    {
        quint32 count = 0;
        stream >> count;
        while (lines.size() < count && stream.status() == QDataStream::Ok)
            stream >> lines.emplace_back();
    }

    template <class T>
    void get(std::vector<T>& items)
    {
        quint32 count = 0;
        stream >> count;
        while (items.size() < count && stream.status() == QDataStream::Ok)
            members(items.emplace_back(), *this);
    }
};

bool isWhole(const Document& document)
{
    const auto hasLook = [&](const PageText& text) { return text.look >= 0 && text.look < std::ssize(document.looks); };
    // A sheet of paper narrower than this would be drawn at a scale at which the text's glyphs overflow the toolkit.
    constexpr double kNarrowestPaper = 10;
    return document.paper.width() >= kNarrowestPaper && document.paper.height() >= kNarrowestPaper &&
           std::ranges::all_of(document.pages,
                               [&](const PrintedPage& page) { return std::ranges::all_of(page.texts, hasLook); });
}

} // namespace

void Document::keepPages(int first, int last)
{
    pages.resize(std::clamp<std::ptrdiff_t>(last, 0, std::ssize(pages)));
    pages.erase(pages.begin(), pages.begin() + std::clamp<std::ptrdiff_t>(first - 1, 0, std::ssize(pages)));
}

Status saveDocument(const Document& document, const QString& path)
{
    QByteArray bytes = kSignature;
    Writer writer{QDataStream(&bytes, QIODevice::Append)};
    writer.stream.setVersion(QDataStream::Qt_6_0);
    members(document, writer);
    return writeFile(path, bytes);
}

Result<Document> loadDocument(const QString& path)
{
    QFile file;
    if (openToRead(file, path) && file.read(kSignature.size()) == kSignature) {
        Document document;
        Reader reader{QDataStream(&file)};
        reader.stream.setVersion(QDataStream::Qt_6_0);
        members(document, reader);
        if (reader.stream.status() == QDataStream::Ok && isWhole(document))
            return document;
    }
    return Error{0, "Dokument je buď porušen nebo v nepodporovaném formátu."};
}

} // namespace zepir
