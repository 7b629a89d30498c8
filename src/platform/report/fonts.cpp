#include "platform/report/fonts.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>

namespace zepir {
namespace {

/// Where the base line lies in a line's height.
constexpr double kBaseLine = 0.79;

QFont fontOf(const Typeface& typeface)
{
    QFont font(typeface.family);
    font.setPixelSize(std::max(qRound(typeface.size * 10), 1));
    font.setBold(typeface.bold);
    font.setItalic(typeface.italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

ReportFont::ReportFont(const Typeface& typeface)
    : typeface_(typeface), font_(fontOf(typeface)), raw_(QRawFont::fromFont(font_))
{
}

const ReportFont::Glyph& ReportFont::glyphOf(QChar letter)
{
    if (letter.unicode() >= glyphs_.size())
        glyphs_.resize(letter.unicode() + 1U);
    Glyph& glyph = glyphs_[letter.unicode()];
    if (glyph.advance < 0) {
        glyph.index = raw_.glyphIndexesForString(letter).value(0);
        glyph.advance = glyph.index ? raw_.advancesForGlyphIndexes({glyph.index}, QRawFont::UseDesignMetrics)[0].x()
                                    : QFontMetricsF(font_).horizontalAdvance(letter);
    }
    return glyph;
}

double ReportFont::widthOf(QStringView text)
{
    double width = 0;
    for (const QChar letter : text)
        width += glyphOf(letter).advance;
    return width / kUnitsPerMillimetre;
}

qsizetype ReportFont::lineEnd(QStringView text, double width)
{
    double room = width * kUnitsPerMillimetre;
    qsizetype lastBlank = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == ' ')
            lastBlank = i;
        room -= glyphOf(text[i]).advance;
        if (room < 0)
            return lastBlank > 0 ? lastBlank : std::max<qsizetype>(i, 1);
    }
    return text.size();
}

QStringList ReportFont::wrapped(const QString& text, double width)
{
    QStringList lines;
    for (QStringView rest : QStringView(text).split('\n')) {
        do {
            const qsizetype end = lineEnd(rest, width);
            lines << rest.first(end).toString();
            rest = rest.sliced(end).trimmed();
        } while (!rest.isEmpty());
    }
    return lines;
}

void ReportFont::draw(QPainter& painter, QPointF corner, const QString& line)
{
    const QPointF start = QPointF(corner.x(), corner.y() + kBaseLine * typeface_.lineHeight()) * kUnitsPerMillimetre;
    QList<quint32> indexes;
    QList<QPointF> places;
    indexes.reserve(line.size());
    places.reserve(line.size());
    double x = 0;
    for (const QChar letter : line) {
        const Glyph& glyph = glyphOf(letter);
        indexes << glyph.index;
        places << QPointF(x, 0);
        x += glyph.advance;
    }
    if (indexes.contains(0U)) {
        // Qt's own way borrows the missing letter from another font.
        painter.setFont(font_);
        painter.drawText(start, line);
    } else {
        QGlyphRun run;
        run.setRawFont(raw_);
        run.setGlyphIndexes(indexes);
        run.setPositions(places);
        painter.drawGlyphRun(start, run);
    }
    if (typeface_.underline) {
        const double size = font_.pixelSize();
        painter.fillRect(QRectF(start.x(), start.y() + size / 9, x, size / 18), painter.pen().color());
    }
}

ReportFont& ReportFonts::of(const Typeface& typeface)
{
    const auto found = std::ranges::find(fonts_, typeface, &ReportFont::typeface);
    return found != fonts_.end() ? *found : fonts_.emplace_back(typeface);
}

} // namespace zepir
