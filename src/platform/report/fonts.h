#pragma once

#include "platform/report/look.h"

#include <QFont>
#include <QRawFont>
#include <QStringList>

#include <deque>
#include <vector>

class QPainter;

namespace zepir {

/// Measures and draws one typeface by its design metrics, so that a line is equally long on every device.
/// Glyphs are looked up once and not shaped: that is all Czech needs, and it is what makes long lists fast.
class ReportFont {
public:
    explicit ReportFont(const Typeface& typeface);

    const Typeface& typeface() const { return typeface_; }
    double widthOf(QStringView text);

    /// Breaks at line feeds, then at blanks, and inside a word only when that alone is too long.
    QStringList wrapped(const QString& text, double width);

    /// Draws one line whose top left corner is `corner`. The painter counts in kUnitsPerMillimetre.
    void draw(QPainter& painter, QPointF corner, const QString& line);

    /// Tenths of a point, because a font's size has to be a whole number.
    static constexpr double kUnitsPerMillimetre = 10 / kMillimetresPerPoint;

private:
    struct Glyph {
        quint32 index = 0;
        double advance = -1;
    };

    const Glyph& glyphOf(QChar letter);
    qsizetype lineEnd(QStringView text, double width);

    Typeface typeface_;
    QFont font_;
    QRawFont raw_;
    std::vector<Glyph> glyphs_;
};

/// The fonts of one layout or one painting.
class ReportFonts {
public:
    ReportFont& of(const Typeface& typeface);

private:
    std::deque<ReportFont> fonts_;
};

} // namespace zepir
