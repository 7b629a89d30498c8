#pragma once

#include <QScrollArea>

namespace zepir {

/// A scrolled area whose bars move in steps of their own, and whose wheel scrolls sideways when there is nothing to
/// scroll up and down. The content is `ClientArea()`; callers fill it and lay it out.
class _scrollcontainer : public QScrollArea {
public:
    explicit _scrollcontainer(QWidget* parent = nullptr);

    QWidget& ClientArea() const { return *widget(); }

    /// Pixels of one arrow click or one wheel line; a negative value counts as 0.
    void setSmallChange(int horizontal, int vertical);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    double pending_ = 0;
};

} // namespace zepir
