#include "framework/ui/grid/grid_view.h"

#include "framework/context/guard.h"
#include "framework/context/settings.h"
#include "framework/ui/grid/column_layouts.h"
#include "framework/ui/grid/grid_model.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/widgets/look.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace zepir {
namespace {

constexpr int kPadding = 6;
constexpr int kArrowRoom = 14;
constexpr QColor kStripe{0xf7, 0xf9, 0xfb};
constexpr QColor kIdleHighlight{0xc9, 0xdf, 0xf4};

void drawElided(QPainter& painter, const QRect& rect, int alignment, const QString& text)
{
    const bool isNumber = (alignment & Qt::AlignRight) && !text.isEmpty() && !text.front().isLetter();
    painter.drawText(rect, alignment | Qt::TextSingleLine,
                     isNumber ? shownNumber(painter.fontMetrics(), text, rect.width())
                              : painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
}

void drawTick(QPainter& painter, const QRect& cell, bool ticked, bool boxed)
{
    const qreal side = painter.fontMetrics().height() * 0.8;
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(cell).center());
    painter.setRenderHint(QPainter::Antialiasing);
    if (boxed)
        painter.drawRoundedRect(box, 2, 2);
    if (!ticked)
        return;
    painter.setPen(QPen(painter.pen().color(), side / 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const auto at = [&](qreal x, qreal y) { return box.topLeft() + QPointF(x, y) * side; };
    painter.drawPolyline(QPolygonF({at(0.22, 0.52), at(0.42, 0.74), at(0.8, 0.28)}));
}

/// Paints a cell itself: the style's way is several times slower, and a keystroke repaints every cell.
class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(zibgrd& grid, GridModel& model) : QStyledItemDelegate(&grid), grid_(grid), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool current = option.state & QStyle::State_Selected;
        const bool focused = current && zibgrd::of(QApplication::focusWidget()) == &grid_;
        const QVariant background = index.data(Qt::BackgroundRole);
        const QVariant foreground = index.data(Qt::ForegroundRole);

        painter->save();
        if (current)
            painter->fillRect(option.rect, focused ? look::kAccent : kIdleHighlight);
        else if (background.isValid())
            painter->fillRect(option.rect, background.value<QBrush>());
        else if (index.row() % 2)
            painter->fillRect(option.rect, kStripe);
        painter->setPen(focused ? Qt::white : foreground.isValid() ? foreground.value<QBrush>().color() : look::kText);
        painter->setFont(option.font);
        paintContent(*painter, option.rect.adjusted(kPadding, 0, -kPadding, 0), index, focused);
        painter->restore();
    }

private:
    void paintContent(QPainter& painter, QRect rect, const QModelIndex& index, bool focused) const
    {
        if (const QVariant tick = index.data(Qt::CheckStateRole); tick.isValid())
            return drawTick(painter, rect, tick == Qt::Checked, model_.columnAt(index.column()).isEditable());
        if (const QVariant picture = index.data(Qt::DecorationRole); picture.isValid()) {
            const int side = painter.fontMetrics().height();
            picture.value<QIcon>().paint(&painter, rect.x(), rect.center().y() - side / 2, side, side, Qt::AlignCenter,
                                         focused ? QIcon::Selected : QIcon::Normal);
            rect.setLeft(rect.left() + side + kPadding);
        }
        drawElided(painter, rect, index.data(Qt::TextAlignmentRole).toInt(), index.data().toString());
    }

    zibgrd& grid_;
    GridModel& model_;
};

} // namespace

QString shownNumber(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QString shorter = text;
    if (shorter.contains(u',')) {
        while (shorter.endsWith(u'0'))
            shorter.chop(1);
        if (shorter.endsWith(u','))
            shorter.chop(1);
    }
    return metrics.horizontalAdvance(shorter) <= width ? shorter : QString("###");
}

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setMinimumSectionSize(2 * kPadding + kArrowRoom);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAutoFillBackground(true);
    setBackground(viewport(), look::kBand);
}

void GridHeader::setSorted(int section, bool descending)
{
    sorted_ = section;
    descending_ = descending;
    viewport()->update();
}

void GridHeader::setFill(const QColor& colour)
{
    plainFill_ = colour;
    viewport()->update();
}

void GridHeader::setFills(QColor plain, std::function<QColor(bool)> sorted)
{
    plainFill_ = plain;
    sortedFill_ = std::move(sorted);
    viewport()->update();
}

void GridHeader::setLettered(bool lettered)
{
    lettered_ = lettered;
    viewport()->update();
}

QSize GridHeader::sizeHint() const
{
    return {0, fontMetrics().height() + 2 * kPadding};
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    const bool sorted = section == sorted_;
    if (sortedFill_)
        return paintFilled(*painter, rect, section, sorted);
    const bool arrow = sorted && aplconfig.lZibIncrSrchNG();
    painter->fillRect(rect, sorted ? look::kAccentLight : plainFill_.isValid() ? plainFill_ : look::kBand);
    painter->setPen(look::kLine);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    QFont caption = font();
    caption.setBold(true);
    caption.setUnderline(sorted && !arrow);
    caption.setItalic(sorted && !arrow && descending_);
    painter->setFont(caption);
    painter->setPen(sorted ? look::kAccent : look::kText);
    const QRect room = rect.adjusted(kPadding, 0, -kPadding - (arrow ? kArrowRoom : 0), 0);
    const QString text = model()->headerData(section, Qt::Horizontal).toString();
    painter->drawText(room, model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
    if (!arrow)
        return;
    const QPointF centre(rect.right() - kPadding - 4, QRectF(rect).center().y());
    const qreal tip = descending_ ? 3 : -3;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(look::kAccent);
    painter->drawPolygon(
        QPolygonF({centre + QPointF(-4.5, -tip), centre + QPointF(4.5, -tip), centre + QPointF(0, tip)}));
}

void GridHeader::paintFilled(QPainter& painter, const QRect& rect, int section, bool sorted) const
{
    painter.fillRect(rect, sorted ? sortedFill_(descending_) : plainFill_);
    painter.setPen(look::kLine);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    QFont caption = font();
    caption.setBold(true);
    caption.setUnderline(sorted && lettered_);
    caption.setItalic(sorted && lettered_ && descending_);
    painter.setFont(caption);
    painter.setPen(look::kText);
    const QRect room = rect.adjusted(kPadding, 0, -kPadding, 0);
    const QString text = model()->headerData(section, Qt::Horizontal).toString();
    painter.drawText(room, model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
}

GridView::GridView(zibgrd& grid, GridModel& model) : QTableView(&grid), grid_(grid), header_(new GridHeader(this))
{
    setHorizontalHeader(header_);
    setModel(&model);
    setItemDelegate(new CellPainter(grid, model));
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    setFrameShape(NoFrame);
    setShowGrid(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerPixel);
    // The toolkit would select the column.
    disconnect(header_, SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(header_, SIGNAL(sectionEntered(int)), this, nullptr);
}

int GridView::rowHeight() const
{
    if (rowHeight_)
        return *rowHeight_;
    return fontMetrics().height() + kPadding + 1;
}

int GridView::capacity() const
{
    return std::max(viewport()->height() / rowHeight(), 1);
}

void GridView::showCurrent(int line, int column)
{
    verticalHeader()->setDefaultSectionSize(rowHeight());
    selectionModel()->setCurrentIndex(model()->index(line, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void GridView::scrollToColumn(int column)
{
    const int left = header_->sectionPosition(column);
    const int right = left + header_->sectionSize(column) - viewport()->width();
    horizontalScrollBar()->setValue(std::min(left, std::max(right, horizontalScrollBar()->value())));
}

bool GridView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && grid_.isSearching()) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

bool GridView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex cell = indexAt(help->pos());
    const QString text = cell.data().toString();
    const bool isCut =
        cell.isValid() && fontMetrics().horizontalAdvance(text) > columnWidth(cell.column()) - 2 * kPadding;
    QToolTip::showText(help->globalPos(), isCut ? "<qt>" + text.toHtmlEscaped() : QString(), viewport(),
                       visualRect(cell));
    return true;
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    bool used = true;
    guarded([&] { used = grid_.keyPressed(*event); });
    event->setAccepted(used);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    if (const QModelIndex cell = indexAt(event->pos()); cell.isValid() && event->button() == Qt::LeftButton)
        guarded([&] { grid_.cellClicked(cell.row(), cell.column()); });
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->pos());
    if (cell.isValid() && event->button() == Qt::LeftButton)
        guarded([&] { grid_.cellDoubleClicked(cell.row(), cell.column()); });
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        grid_.pointerOver(indexAt(event->pos()).column());
}

void GridView::contextMenuEvent(QContextMenuEvent* event)
{
    if (const QModelIndex cell = indexAt(event->pos()); cell.isValid())
        guarded([&] { grid_.cellRightClicked(cell.row(), cell.column()); });
}

void GridView::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() == 0)
        return QTableView::wheelEvent(event);
    // A touch pad sends fractions of a step.
    wheelRest_ -= event->angleDelta().y() * QApplication::wheelScrollLines();
    const int rows = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRest_ %= QWheelEvent::DefaultDeltasPerStep;
    guarded([&] { grid_.scrollBy(rows); });
}

void GridView::focusInEvent(QFocusEvent* event)
{
    viewport()->update();
    guarded([&] { grid_.focusGained(event->reason()); });
}

void GridView::focusOutEvent(QFocusEvent*)
{
    viewport()->update();
    grid_.endSearch();
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (!grid_.prepared_)
        return;
    grid_.layouts_->apply();
    if (isVisible())
        guarded([this] { grid_.showRows(false); });
}

void GridView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (model()->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(look::kMutedText);
    painter.drawText(viewport()->rect(), Qt::AlignCenter, "Seznam je prázdný.");
}

} // namespace zepir
