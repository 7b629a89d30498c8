#pragma once

#include <QFontMetrics>
#include <QSize>

namespace zepir {

/// A widget that asks for its size in characters and lines, and so follows its font.
template <class Widget>
class Sized : public Widget {
public:
    /// 0 leaves that side to the widget itself.
    void ask(int characters, int lines = 0)
    {
        characters_ = characters;
        lines_ = lines;
        this->updateGeometry();
    }

    QSize sizeHint() const override { return measured(Widget::sizeHint(), characters_, lines_); }
    QSize minimumSizeHint() const override
    {
        return measured(Widget::minimumSizeHint(), std::min(characters_, 12), std::min(lines_, 2));
    }

private:
    QSize measured(QSize size, int characters, int lines) const
    {
        const QFontMetrics metrics = this->fontMetrics();
        // Short codes are capitals, which are wider than digits.
        if (characters > 0)
            size.setWidth(metrics.horizontalAdvance(u'0') * (characters + 1) + metrics.horizontalAdvance(u'W') + 4);
        if (lines > 0)
            size.setHeight(metrics.lineSpacing() * lines + 12);
        return size;
    }

    int characters_ = 0;
    int lines_ = 0;
};

} // namespace zepir
