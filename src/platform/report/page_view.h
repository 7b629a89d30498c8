#pragma once

#include "platform/report/page_painter.h"

#include <QAbstractScrollArea>

#include <functional>
#include <memory>

namespace zepir {

/// Shows the pages of a document one under another, or several across. Only the pages in sight are drawn.
class PageView : public QAbstractScrollArea {
public:
    /// Any other zoom is a percentage.
    static constexpr int kFitWidth = -1;
    static constexpr int kWholePage = -2;

    explicit PageView(std::shared_ptr<const Document> document);

    int pageCount() const { return static_cast<int>(document_->pages.size()); }
    /// Counted from 1.
    int currentPage() const { return currentPage_; }
    void goToPage(int page);

    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    /// To the next round percentage; that shows single pages again.
    void stepZoom(bool closer);

    /// More than one page across or down fits them all to the window, whatever the zoom.
    QSize pagesInView() const { return pagesInView_; }
    void setPagesInView(QSize pages);

    /// Runs after the page, the zoom or the number of pages in view has changed.
    std::function<void()> changed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pixelsPerMillimetre() const;
    void arrange();
    void notify() const;
    int rowPitch() const;
    QRect sheetOf(int index) const;

    std::shared_ptr<const Document> document_;
    PagePainter painter_;
    int zoom_ = kFitWidth;
    QSize pagesInView_{1, 1};
    QSize sheet_{1, 1};
    int currentPage_ = 1;
};

} // namespace zepir
