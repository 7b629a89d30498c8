#pragma once

#include <QScrollBar>
#include <QTimer>

#include <functional>

namespace zepir {

class GridModel;
class zibgrd;

/// The scroll bar of a list whose length is not known. A short list is measured when the user pauses. A long one is
/// counted only once the mouse comes to the bar; until then the thumb stands at the top, in the middle or at the
/// bottom.
class GridScrollBar : public QScrollBar {
public:
    /// `scrolled` runs after the bar has moved the model's rows.
    GridScrollBar(zibgrd& grid, GridModel& model, std::function<void()> scrolled);

    /// Follows the rows in sight; `reread` when the list's length may have changed.
    void follow(bool reread);

protected:
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void measure(bool whateverTheLength);
    void showPosition(int position, int maximum, int page);
    void dragged();

    zibgrd& grid_;
    GridModel& model_;
    std::function<void()> scrolled_;
    QTimer pause_;
    enum class Length { Unknown, Long, Known } length_ = Length::Unknown;
    qint64 count_ = 0;
    qint64 topRow_ = 0; // the row that the thumb stands for, by its number
};

} // namespace zepir
