#include "framework/ui/base/zibtxtsearch.h"

#include "framework/context/guard.h"
#include "platform/core/clock.h"
#include "platform/expr/expr.h"
#include "platform/table/cursor.h"

#include <QKeyEvent>
#include <QWidget>

namespace zepir {
namespace {

/// After this long without a key the text starts anew.
constexpr std::chrono::seconds kTimeout(5);

} // namespace

zibtxtsearch::zibtxtsearch(QWidget& box, Cursor& cursor, const QString& field, std::function<void()> moved)
    : QObject(&box), cursor_(cursor), field_(field), moved_(std::move(moved))
{
    box.installEventFilter(this);
}

bool zibtxtsearch::eventFilter(QObject* /*watched*/, QEvent* event)
{
    return event->type() == QEvent::KeyPress && handlekey(static_cast<QKeyEvent&>(*event));
}

bool zibtxtsearch::handlekey(const QKeyEvent& key)
{
    const bool erases = key.key() == Qt::Key_Backspace;
    const bool character = !key.text().isEmpty() && key.text().front().isPrint() && key.text() != " ";
    if (key.key() == Qt::Key_Shift)
        return false;
    const std::chrono::milliseconds now = Clock::ticks();
    if ((!erases && !character) || now - std::exchange(tlastpress_, now) > kTimeout)
        csearchstring_.clear();
    if (!erases && !character)
        return false;

    if (erases)
        csearchstring_.chop(1);
    else
        csearchstring_ += key.text().toUpper();
    if (!csearchstring_.isEmpty())
        guarded([this] { search(); });
    return true;
}

void zibtxtsearch::search()
{
    Cursor seeker = cursor_.clone();
    if (seeker.definition().hasTag(field_)) {
        seeker.setOrder(field_);
        seeker.seekPrefix(csearchstring_);
    } else {
        seeker.locate(seeker.rows().where(startsWith(Expr::field(field_), csearchstring_)));
    }
    if (!seeker.eof() && cursor_.goTo(seeker.recno()))
        moved_();
}

} // namespace zepir
