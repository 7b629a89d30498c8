#include "framework/ui/grid/grid_scroll_bar.h"

#include "framework/context/guard.h"
#include "framework/ui/grid/grid_model.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/table/cursor.h"

namespace zepir {
namespace {

constexpr int kLongList = 20'000;
constexpr int kPauseMs = 150;
constexpr int kGuessedRange = 100;

} // namespace

GridScrollBar::GridScrollBar(zibgrd& grid, GridModel& model, std::function<void()> scrolled)
    : QScrollBar(Qt::Vertical, &grid), grid_(grid), model_(model), scrolled_(std::move(scrolled))
{
    setRange(0, 0);
    setContextMenuPolicy(Qt::NoContextMenu);
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, guardedSlot([this] { measure(false); }));
    connect(this, &QScrollBar::actionTriggered, this, guardedSlot([this] { dragged(); }));
}

void GridScrollBar::follow(bool reread)
{
    const RowWindow& window = model_.window();
    if (reread)
        length_ = Length::Unknown;
    if (window.isAtStart() && window.isAtEnd())
        return showPosition(0, 0, 1);
    if (!reread && window.size() > 0 && window.at(0).recno() == topRow_)
        return;
    if (maximum() == 0)
        showPosition(0, kGuessedRange, kGuessedRange / 10);
    if (window.isAtStart() || window.isAtEnd())
        setValue(window.isAtStart() ? 0 : maximum());
    else if (value() == 0 || value() == maximum())
        setValue(length_ == Length::Known ? std::clamp(value(), 1, std::max(maximum() - 1, 1)) : maximum() / 2);
    topRow_ = 0;
    pause_.start();
}

void GridScrollBar::measure(bool whateverTheLength)
{
    const RowWindow& window = model_.window();
    if (!isVisible() || window.size() == 0 || topRow_ == window.at(0).recno())
        return;
    const Rows rows = grid_.cursor().rows();
    if (!whateverTheLength) {
        // Whether the table is long, not the list: a rare filter would have all of it read to tell.
        if (length_ == Length::Unknown && grid_.cursor().allRows().at(kLongList))
            length_ = Length::Long;
        if (length_ == Length::Long || (length_ == Length::Known && count_ > kLongList))
            return;
    }
    if (length_ != Length::Known)
        count_ = rows.count();
    length_ = Length::Known;
    topRow_ = window.at(0).recno();
    showPosition(int(rows.countBefore(window.at(0))), int(count_) - window.capacity(), window.capacity());
}

void GridScrollBar::showPosition(int position, int maximum, int page)
{
    setRange(0, std::max(maximum, 0));
    setEnabled(maximum > 0);
    setPageStep(page);
    setValue(position);
}

void GridScrollBar::dragged()
{
    const RowWindow& window = model_.window();
    const int distance = sliderPosition() - value();
    if (distance == 0 || window.size() == 0)
        return;
    if (std::abs(distance) <= 4 * window.capacity()) {
        model_.scroll(distance);
    } else if (const auto top =
                   sliderPosition() < maximum() ? grid_.cursor().rows().at(sliderPosition()) : std::nullopt) {
        model_.showAt(&*top, 0);
    } else {
        model_.showEnd();
    }
    topRow_ = window.size() > 0 ? window.at(0).recno() : 0;
    scrolled_();
}

void GridScrollBar::enterEvent(QEnterEvent* event)
{
    guarded([this] { measure(true); });
    QScrollBar::enterEvent(event);
}

void GridScrollBar::mousePressEvent(QMouseEvent* event)
{
    guarded([this] { measure(true); });
    QScrollBar::mousePressEvent(event);
}

} // namespace zepir
