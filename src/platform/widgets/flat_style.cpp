#include "platform/widgets/flat_style.h"

#include "platform/widgets/form.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/look.h"
#include "platform/widgets/panel.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabWidget>
#include <QThread>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <optional>
#include <typeinfo>

namespace zepir {
namespace {

constexpr int kButtonWidth = 88;
constexpr char kBanded[] = "zepirBanded";
constexpr QColor kPane(255, 255, 255);

bool has(const QStyleOption& option, QStyle::StateFlag flag)
{
    return option.state.testFlag(flag);
}

bool isBanded(const QWidget* widget)
{
    return widget && widget->property(kBanded).toBool();
}

QBrush fieldOf(const QStyleOption& option, const QWidget* widget)
{
    return isBanded(widget) ? QBrush(look::kBand) : option.palette.base();
}

/// The widgets that this style draws over the whole of their rectangle but for a box's rounded corners, or an
/// icon on a toolbar.
bool canPaintBackdrop(const QWidget& widget)
{
    if (const auto* tool = qobject_cast<const QToolButton*>(&widget))
        return tool->autoRaise() && qobject_cast<const QToolBar*>(tool->parentWidget());
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->hasFrame();
    if (const auto* button = qobject_cast<const QPushButton*>(&widget))
        return !button->isFlat();
    return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget);
}

/// A widget that paints nothing of its own, so that what lies behind it shows through.
bool isClear(const QWidget& widget)
{
    if (widget.testAttribute(Qt::WA_StyledBackground) || widget.testAttribute(Qt::WA_OpaquePaintEvent))
        return false;
    // Forms and panels lay out controls and paint nothing themselves.
    if (typeid(widget) == typeid(QWidget) || dynamic_cast<const Form*>(&widget) || dynamic_cast<const Panel*>(&widget))
        return true;
    const auto* stack = qobject_cast<const QStackedWidget*>(&widget);
    return stack && typeid(widget) == typeid(QStackedWidget) && stack->frameShape() == QFrame::NoFrame;
}

/// Whether a sibling painted before the widget reaches under it.
bool hasUnderlay(const QWidget& widget)
{
    for (const QObject* child : widget.parentWidget()->children()) {
        if (child == &widget)
            return false;
        if (!child->isWidgetType())
            continue;
        const auto* sibling = static_cast<const QWidget*>(child);
        if (!sibling->isWindow() && !sibling->isHidden() && sibling->geometry().intersects(widget.geometry()))
            return true;
    }
    return false;
}

/// The plain colour that shows round a box's corners, where the widgets under it are known to paint only that.
std::optional<QColor> backdropOf(const QWidget& box)
{
    const QWidget* level = &box;
    for (const QWidget* parent = box.parentWidget(); parent && !level->isWindow();
         level = parent, parent = parent->parentWidget()) {
        if (hasUnderlay(*level))
            return std::nullopt;
        if (const auto* bar = qobject_cast<const QToolBar*>(parent)) {
            // Above the line along its bottom, which this style draws.
            const bool onBar = typeid(*bar) == typeid(QToolBar) && level->geometry().bottom() < bar->height() - 1 &&
                               dynamic_cast<const FlatStyle*>(bar->style());
            return onBar ? std::optional(look::kWindow) : std::nullopt;
        }
        if (const auto* tabs = qobject_cast<const QTabWidget*>(parent)) {
            // The pages lie on the pane, which this style fills.
            const bool onPane = qobject_cast<const QStackedWidget*>(level) && !tabs->documentMode() &&
                                dynamic_cast<const FlatStyle*>(tabs->style());
            return onPane ? std::optional(kPane) : std::nullopt;
        }
        if (!isClear(*parent))
            return std::nullopt;
        const bool fills = parent->isWindow() ? !parent->testAttribute(Qt::WA_NoSystemBackground) &&
                                                    !parent->testAttribute(Qt::WA_TranslucentBackground)
                                              : parent->autoFillBackground();
        if (fills) {
            const QBrush& brush = parent->palette().brush(parent->backgroundRole());
            return brush.style() == Qt::SolidPattern && brush.isOpaque() ? std::optional(brush.color()) : std::nullopt;
        }
    }
    return std::nullopt;
}

/// A box paints what its rounded corners show, where that is known, and is then opaque to the toolkit: a form that
/// turns from editing to browsing repaints each of its boxes, which would otherwise repaint their cells and pages.
void paintBackdrop(QPainter& painter, const QRect& rect, const QWidget* widget)
{
    if (!widget || !canPaintBackdrop(*widget) || rect != widget->rect())
        return;
    auto* box = const_cast<QWidget*>(widget);
    const std::optional<QColor> backdrop = backdropOf(*box);
    if (backdrop) {
        painter.fillRect(rect, *backdrop);
    } else if (box->testAttribute(Qt::WA_OpaquePaintEvent)) {
        // Moved to where something else lies under it, which was not painted this time.
        painter.fillRect(rect, look::kWindow);
        QMetaObject::invokeMethod(
            box, [box] { box->update(); }, Qt::QueuedConnection);
    }
    box->setAttribute(Qt::WA_OpaquePaintEvent, backdrop.has_value());
}

void drawBoxNow(QPainter& painter, const QRectF& rect, const QBrush& fill, const QColor& border, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

/// Whether a box of plain colours on whole pixels lands on whole pixels of the device, painted over what is there.
bool landsWhole(const QPainter& painter, const QRectF& rect, const QBrush& fill)
{
    const QTransform& shift = painter.transform();
    const auto whole = [](qreal value) { return value == std::round(value); };
    return (fill.style() == Qt::SolidPattern || fill.style() == Qt::NoBrush) &&
           shift.type() <= QTransform::TxTranslate && whole(shift.dx()) && whole(shift.dy()) &&
           painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           QRectF(rect.toRect()) == rect && !rect.isEmpty();
}

/// A square box of opaque colours is its border's four strips and its inside. Outlined and smoothed, a pane the size
/// of a page would be rasterised pixel by pixel at every repaint, for the same pixels but the bevel of each corner.
bool drawSquareBox(QPainter& painter, const QRectF& rect, const QBrush& fill, const QColor& border, qreal radius)
{
    const QRect box = rect.toRect();
    if (radius != 0 || !landsWhole(painter, rect, fill) || border.alpha() != 255 || box.width() < 2 ||
        box.height() < 2 || (fill.style() == Qt::SolidPattern && !fill.isOpaque()))
        return false;
    painter.fillRect(box.left(), box.top(), box.width(), 1, border);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, border);
    painter.fillRect(box.left(), box.top() + 1, 1, box.height() - 2, border);
    painter.fillRect(box.right(), box.top() + 1, 1, box.height() - 2, border);
    if (fill.style() == Qt::SolidPattern)
        painter.fillRect(box.adjusted(1, 1, -1, -1), fill.color());
    return true;
}

/// A box as a picture kept for its size and colours: a form repaints dozens of them alike at every change, and the
/// rounded outline costs far more to draw than to copy. What a copy could show otherwise is drawn as it comes.
bool drawKeptBox(QPainter& painter, const QRectF& rect, const QBrush& fill, const QColor& border, qreal radius)
{
    constexpr qreal kLargest = 400 * 60;
    const QRect box = rect.toRect();
    if (!landsWhole(painter, rect, fill) || !painter.device() ||
        QThread::currentThread() != QCoreApplication::instance()->thread() ||
        qreal(box.width()) * box.height() > kLargest)
        return false;
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The key holds the box's measures as they are, without formatting a number: a form asks for dozens at a time.
    struct Measures {
        char16_t tag[4] = {u'z', u'b', u'o', u'x'};
        qint32 width, height;
        quint64 fill, border;
        double radius, ratio;
    };
    // Without padding, so that equal measures give equal keys.
    static_assert(sizeof(Measures) == 48);
    const Measures measures = {{u'z', u'b', u'o', u'x'},
                               box.width(),
                               box.height(),
                               fill.style() == Qt::NoBrush ? quint64(0) : quint64(fill.color().rgba64()),
                               quint64(border.rgba64()),
                               radius,
                               ratio};
    const QString key(reinterpret_cast<const QChar*>(&measures), sizeof measures / sizeof(QChar));
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap((QSizeF(box.size()) * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        drawBoxNow(onPicture, QRectF(QPointF(), box.size()), fill, border, radius);
        onPicture.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(box.topLeft(), picture);
    return true;
}

void drawBox(QPainter& painter, const QRectF& rect, const QBrush& fill, const QColor& border, qreal radius = 3)
{
    if (!drawSquareBox(painter, rect, fill, border, radius) && !drawKeptBox(painter, rect, fill, border, radius))
        drawBoxNow(painter, rect, fill, border, radius);
}

void drawStroke(QPainter& painter, QPointF origin, const QPolygonF& points, const QColor& colour, qreal width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.translated(origin));
    painter.restore();
}

void drawChevron(QPainter& painter, const QStyleOption& option, const QRectF& rect, qreal forward,
                 Qt::Orientation orientation = Qt::Vertical)
{
    const QColor colour = has(option, QStyle::State_Enabled) ? look::kMutedText : look::kBorder;
    QPolygonF points{{-3.5, -1.75 * forward}, {0, 1.75 * forward}, {3.5, -1.75 * forward}};
    if (orientation == Qt::Horizontal) {
        for (QPointF& point : points)
            point = point.transposed();
    }
    drawStroke(painter, rect.center(), points, colour, 1.4);
}

QColor borderOf(const QStyleOption& option)
{
    if (!has(option, QStyle::State_Enabled) || has(option, QStyle::State_ReadOnly))
        return look::kLine;
    return has(option, QStyle::State_HasFocus) ? look::kAccent : look::kBorder;
}

bool isDefaultButton(const QStyleOption& option)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    return button && (button->features & QStyleOptionButton::DefaultButton) && has(option, QStyle::State_Enabled);
}

void drawButton(QPainter& painter, const QStyleOption& option)
{
    const bool accented = isDefaultButton(option);
    QColor fill = accented ? look::kAccent : has(option, QStyle::State_Enabled) ? QColor(Qt::white) : look::kWindow;
    if (has(option, QStyle::State_Sunken) || has(option, QStyle::State_On))
        fill = accented ? fill.darker(125) : look::kAccentLight.darker(106);
    else if (has(option, QStyle::State_MouseOver) && has(option, QStyle::State_Enabled))
        fill = accented ? fill.lighter(112) : look::kAccentLight;
    drawBox(painter, option.rect, fill, accented ? look::kAccent : borderOf(option));
    if (has(option, QStyle::State_HasFocus)) {
        const int inset = accented ? 2 : 1;
        drawBox(painter, option.rect.adjusted(inset, inset, -inset, -inset), Qt::NoBrush,
                accented ? QColor(Qt::white) : look::kAccent, 2);
    }
}

void drawIndicator(QPainter& painter, const QStyleOption& option, bool round)
{
    const QRectF rect = option.rect;
    const bool enabled = has(option, QStyle::State_Enabled);
    const bool on = has(option, QStyle::State_On);
    const QColor mark = enabled ? look::kAccent : look::kBorder;
    const QColor blank = enabled ? QColor(Qt::white) : look::kBand;
    drawBox(painter, rect, on ? mark : blank,
            on        ? mark
            : enabled ? look::kBorder.darker(115)
                      : look::kLine,
            round ? rect.width() / 2 : 2.5);
    if (on && round)
        drawBox(painter, rect.adjusted(4.5, 4.5, -4.5, -4.5), Qt::white, Qt::white, rect.width() / 2);
    else if (on)
        drawStroke(painter, rect.center(), {{-3.5, 0}, {-1, 2.8}, {3.8, -2.8}}, Qt::white, 1.8);
}

void drawTab(QPainter& painter, const QStyleOption& option)
{
    const QRect rect = option.rect;
    if (has(option, QStyle::State_Selected)) {
        painter.fillRect(rect, look::kLine);
        painter.fillRect(rect.adjusted(1, 0, -1, 0), Qt::white);
        painter.fillRect(QRect(rect.topLeft(), QSize(rect.width(), 3)), look::kAccent);
    } else {
        const bool hovered = has(option, QStyle::State_MouseOver) && has(option, QStyle::State_Enabled);
        painter.fillRect(rect.adjusted(1, 3, -1, -2), hovered ? look::kAccentLight : look::kBand);
    }
}

void drawHeader(QPainter& painter, const QStyleOption& option)
{
    painter.fillRect(option.rect, look::kLine);
    painter.fillRect(option.rect.adjusted(0, 0, -1, -1), look::kBand);
}

void drawProgress(QPainter& painter, const QStyleOptionProgressBar& bar)
{
    QRectF done = bar.rect;
    done.setWidth(done.width() * (bar.progress - bar.minimum) / (bar.maximum - bar.minimum));
    if (done.width() >= 2)
        drawBox(painter, done, look::kAccent, look::kAccent);
}

/// Fusion's white thumb in a grey groove is easily read the other way round.
void drawScrollBar(QPainter& painter, const QStyle& style, const QStyleOptionSlider& bar, const QWidget* widget)
{
    const auto rectOf = [&](QStyle::SubControl part) {
        return style.subControlRect(QStyle::CC_ScrollBar, &bar, part, widget);
    };
    painter.fillRect(bar.rect, look::kWindow);
    if (bar.minimum == bar.maximum)
        return;
    const bool hot = has(bar, QStyle::State_MouseOver) || has(bar, QStyle::State_Sunken);
    const QColor thumb = hot ? look::kBorder.darker(120) : look::kBorder;
    drawBox(painter, rectOf(QStyle::SC_ScrollBarSlider).adjusted(3, 3, -3, -3), thumb, thumb, 4);
    drawChevron(painter, bar, rectOf(QStyle::SC_ScrollBarSubLine), -1, bar.orientation);
    drawChevron(painter, bar, rectOf(QStyle::SC_ScrollBarAddLine), 1, bar.orientation);
}

} // namespace

FlatStyle::FlatStyle() : QProxyStyle("Fusion") {}

void FlatStyle::unpolish(QWidget* widget)
{
    // Another style would not paint the corners.
    if (canPaintBackdrop(*widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    QProxyStyle::unpolish(widget);
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    switch (element) {
    case PE_PanelButtonCommand:
        paintBackdrop(*painter, option->rect, widget);
        return drawButton(*painter, *option);
    case PE_PanelLineEdit:
        if (frame && frame->lineWidth > 0) {
            paintBackdrop(*painter, option->rect, widget);
            return drawBox(*painter, option->rect, fieldOf(*option, widget), borderOf(*option));
        }
        // The box inside a combo or a spin box.
        if (frame && isBanded(widget)) {
            QStyleOptionFrame banded = *frame;
            banded.palette.setBrush(QPalette::Base, look::kBand);
            return QProxyStyle::drawPrimitive(element, &banded, painter, widget);
        }
        break;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
        return drawIndicator(*painter, *option, element == PE_IndicatorRadioButton);
    case PE_FrameTabWidget:
        return drawBox(*painter, option->rect, kPane, look::kLine, 0);
    case PE_Frame:
        if (widget && widget->inherits("QAbstractScrollArea"))
            return drawBox(*painter, option->rect, Qt::NoBrush, borderOf(*option), 0);
        break;
    case PE_FrameFocusRect:
        // These show the focus by their border.
        if (widget && (widget->inherits("QPushButton") || widget->inherits("QTreeView")))
            return;
        if (has(*option, State_KeyboardFocusChange) || (widget && widget->inherits("QAbstractButton")))
            drawBox(*painter, option->rect, Qt::NoBrush, look::kAccent);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    switch (element) {
    case CE_PushButtonLabel:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton label = *button;
            if (isDefaultButton(label))
                label.palette.setColor(QPalette::ButtonText, Qt::white);
            if (!label.icon.isNull() && !label.text.isEmpty())
                label.text.prepend(u' ');
            return QProxyStyle::drawControl(element, &label, painter, widget);
        }
        break;
    case CE_ToolBar:
        painter->fillRect(option->rect, look::kLine);
        return painter->fillRect(option->rect.adjusted(0, 0, 0, -1), look::kWindow);
    case CE_TabBarTabShape:
        return drawTab(*painter, *option);
    case CE_HeaderSection:
    case CE_HeaderEmptyArea:
        return drawHeader(*painter, *option);
    case CE_ProgressBarGroove:
        return drawBox(*painter, option->rect, look::kLine, look::kLine);
    case CE_ProgressBarContents:
        if (bar && bar->maximum > bar->minimum)
            return drawProgress(*painter, *bar);
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        return drawScrollBar(*painter, *this, *bar, widget);
    if (control == CC_ToolButton)
        paintBackdrop(*painter, option->rect, widget);
    if (control != CC_ComboBox && control != CC_SpinBox)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);

    paintBackdrop(*painter, option->rect, widget);
    drawBox(*painter, option->rect, fieldOf(*option, widget), borderOf(*option));
    if (control == CC_ComboBox)
        return drawChevron(*painter, *option, subControlRect(control, option, SC_ComboBoxArrow, widget), 1);
    drawChevron(*painter, *option, subControlRect(control, option, SC_SpinBoxUp, widget), -1);
    drawChevron(*painter, *option, subControlRect(control, option, SC_SpinBoxDown, widget), 1);
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const int line = option ? option->fontMetrics.height() + look::kControlPadding : size.height();
    switch (type) {
    case CT_LineEdit:
    case CT_ComboBox:
    case CT_SpinBox:
        return {size.width(), line};
    case CT_PushButton: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button && (button->text.isEmpty() || button->text == "..."))
            return {std::max(line + 3, contents.width() + 8), std::max(line, contents.height() + 8)};
        return {std::max(kButtonWidth, contents.width() + 24), std::max(line + 2, contents.height() + 10)};
    }
    case CT_TabBarTab:
        return {size.width() + 10, line + 6};
    case CT_MenuItem: {
        // With a picture or without, the rows are equally high.
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        return item && item->menuItemType != QStyleOptionMenuItem::Separator ? QSize(size.width(), line + 2) : size;
    }
    case CT_ItemViewItem:
        return size + QSize(0, 4);
    default:
        return size;
    }
}

QRect FlatStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    const auto* box = qobject_cast<const QLineEdit*>(widget);
    return element == SE_LineEditContents && box && box->hasFrame() ? rect.adjusted(2, 0, -2, 0) : rect;
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 15;
    case PM_TabBarTabShiftVertical:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* result) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    // OK before Storno on every desktop.
    case SH_DialogButtonLayout:
        return 0;
    case SH_LineEdit_PasswordCharacter:
        return u'*';
    default:
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QPixmap FlatStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const
{
    QPixmap generated = QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    if (mode == QIcon::Disabled && generated.hasAlphaChannel()) {
        // Grey alone would not show on the theme's black outlines.
        QPainter painter(&generated);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(generated.rect(), QColor(0, 0, 0, 110));
    }
    return generated;
}

QIcon FlatStyle::standardIcon(StandardPixmap standard, const QStyleOption* option, const QWidget* widget) const
{
    switch (standard) {
    case SP_MessageBoxInformation:
        return icon("122");
    case SP_MessageBoxQuestion:
        return icon("124");
    case SP_MessageBoxWarning:
        return icon("301");
    case SP_MessageBoxCritical:
        return icon("601");
    default:
        return QProxyStyle::standardIcon(standard, option, widget);
    }
}

bool canShowBanded(const QWidget& box)
{
    return box.inherits("QLineEdit") || box.inherits("QComboBox") || box.inherits("QAbstractSpinBox");
}

void showBanded(QWidget& box, bool banded)
{
    box.setProperty(kBanded, banded);
    box.update();
    if (box.inherits("QLineEdit"))
        return;
    if (auto* inside = box.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        showBanded(*inside, banded);
}

} // namespace zepir
