#pragma once

#include <QProxyStyle>

namespace zepir {

/// Fusion without its gradients and with roomier controls. It is a style rather than a style sheet because a style
/// sheet would override the palette colours by which controls show the focus.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle();

    using QProxyStyle::unpolish;
    void unpolish(QWidget* widget) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
    QIcon standardIcon(StandardPixmap standard, const QStyleOption* option, const QWidget* widget) const override;
};

/// Whether the style paints the field of such a box, a line edit, a combo or a spin box, in the band when asked.
bool canShowBanded(const QWidget& box);
/// Gives the box's field the band's colour, which the style paints: a palette of the box's own would cost each change
/// between browsing and editing a resolution against its parents', for a form's every box at once.
void showBanded(QWidget& box, bool banded);

} // namespace zepir
