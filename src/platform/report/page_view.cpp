#include "platform/report/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace zepir {
namespace {

constexpr int kGap = 12;
constexpr int kZoomStep = 25;
constexpr int kLargestZoom = 400;
constexpr QColor kDesk{0x8d, 0x97, 0xa3};

} // namespace

PageView::PageView(std::shared_ptr<const Document> document) : document_(std::move(document)), painter_(*document_)
{
    setFrameShape(QFrame::NoFrame);
    // A bar that came and went would change the width to which the page is fitted.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

double PageView::pixelsPerMillimetre() const
{
    const bool single = pagesInView_ == QSize(1, 1);
    if (single && zoom_ > 0)
        return logicalDpiX() / 25.4 * zoom_ / 100;
    const QSize room = viewport()->size() - QSize(kGap, kGap);
    const double byWidth = (room.width() / pagesInView_.width() - kGap) / document_->paper.width();
    const double byHeight = (room.height() / pagesInView_.height() - kGap) / document_->paper.height();
    return single && zoom_ == kFitWidth ? byWidth : std::min(byWidth, byHeight);
}

int PageView::rowPitch() const
{
    return sheet_.height() + kGap;
}

void PageView::arrange()
{
    const int page = currentPage_;
    const double rowsAbove = static_cast<double>(verticalScrollBar()->value()) / rowPitch();
    sheet_ = (document_->paper * pixelsPerMillimetre()).toSize().expandedTo({1, 1});
    const int rows = (pageCount() + pagesInView_.width() - 1) / pagesInView_.width();
    const QSize whole(pagesInView_.width() * (sheet_.width() + kGap) + kGap, rows * rowPitch() + kGap);
    const QSize hidden = (whole - viewport()->size()).expandedTo({0, 0});
    horizontalScrollBar()->setRange(0, hidden.width() > 2 ? hidden.width() : 0);
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, hidden.height());
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setValue(qRound(rowsAbove * rowPitch()));
    currentPage_ = page;
    viewport()->update();
    notify();
}

void PageView::notify() const
{
    if (changed)
        changed();
}

QRect PageView::sheetOf(int index) const
{
    const int across = pagesInView_.width();
    const int pitch = sheet_.width() + kGap;
    const int left = std::max((viewport()->width() - across * pitch + kGap) / 2, kGap) - horizontalScrollBar()->value();
    return {QPoint(left + index % across * pitch, kGap + index / across * rowPitch() - verticalScrollBar()->value()),
            sheet_};
}

void PageView::goToPage(int page)
{
    page = std::clamp(page, 1, std::max(pageCount(), 1));
    verticalScrollBar()->setValue((page - 1) / pagesInView_.width() * rowPitch());
    currentPage_ = page;
    notify();
}

void PageView::setZoom(int zoom)
{
    zoom_ = zoom;
    arrange();
}

void PageView::stepZoom(bool closer)
{
    const int percent = qRound(pixelsPerMillimetre() * 25.4 / logicalDpiX() * 100);
    const int steps = closer ? percent / kZoomStep + 1 : (percent - 1) / kZoomStep;
    zoom_ = std::clamp(steps * kZoomStep, kZoomStep, kLargestZoom);
    if (pagesInView_ == QSize(1, 1))
        arrange();
    else
        setPagesInView({1, 1});
}

void PageView::setPagesInView(QSize pages)
{
    pagesInView_ = pages.expandedTo({1, 1});
    arrange();
    goToPage(currentPage_);
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), kDesk);
    const int first = verticalScrollBar()->value() / rowPitch() * pagesInView_.width();
    for (int index = first; index < pageCount() && sheetOf(index).top() < viewport()->height(); ++index) {
        const QRect sheet = sheetOf(index);
        painter.fillRect(sheet.translated(2, 2), kDesk.darker(130));
        painter.fillRect(sheet, Qt::white);
        painter_.paint(painter, document_->pages[index], sheet);
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    arrange();
}

void PageView::scrollContentsBy(int, int)
{
    const int row = (verticalScrollBar()->value() + rowPitch() / 2) / rowPitch();
    const bool atEnd =
        verticalScrollBar()->value() > 0 && verticalScrollBar()->value() == verticalScrollBar()->maximum();
    currentPage_ = atEnd ? pageCount() : std::min(row * pagesInView_.width() + 1, pageCount());
    viewport()->update();
    notify();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    const int screenful = pagesInView_.width() * pagesInView_.height();
    switch (event->key()) {
    case Qt::Key_PageDown:
        return goToPage(currentPage_ + screenful);
    case Qt::Key_PageUp:
        return goToPage(currentPage_ - screenful);
    case Qt::Key_Home:
        return goToPage(1);
    case Qt::Key_End:
        return goToPage(pageCount());
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        return stepZoom(event->key() == Qt::Key_Plus);
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->angleDelta().y() != 0)
        stepZoom(event->angleDelta().y() > 0);
    else
        QAbstractScrollArea::wheelEvent(event);
}

} // namespace zepir
