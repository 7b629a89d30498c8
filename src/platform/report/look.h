#pragma once

#include <QColor>
#include <QString>

namespace zepir {

/// Reports measure in millimetres, and only type in points.
inline constexpr double kMillimetresPerPoint = 25.4 / 72;

struct Typeface {
    QString family = "Arial";
    double size = 10; ///< points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    double lineHeight() const { return size * 1.2 * kMillimetresPerPoint; }
    bool operator==(const Typeface&) const = default;
};

enum class TextAlign { Left, Center, Right };

/// How a text is drawn.
struct TextLook {
    Typeface typeface;
    QColor colour = Qt::black;
    TextAlign align = TextAlign::Left;

    bool operator==(const TextLook&) const = default;
};

/// How a line or a rectangle is drawn.
struct ShapeLook {
    QColor pen = Qt::black;
    double penWidth = 0; ///< 0 for no outline
    QColor fill{};       ///< invalid for none
    bool dotted = false;
};

} // namespace zepir
