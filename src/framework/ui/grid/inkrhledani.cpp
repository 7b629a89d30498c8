#include "framework/ui/grid/inkrhledani.h"

#include "framework/context/status.h"
#include "framework/ui/grid/tbincr.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/clock.h"
#include "platform/table/cursor.h"

#include <QApplication>
#include <QKeyEvent>

namespace zepir {
namespace {

using namespace std::chrono_literals;

bool isSearchable(const QString& text)
{
    return text.size() == 1 && (text == " " || (text[0] >= '(' && text[0] <= 'z') || text[0].isLetter());
}

void refuse(const QString& reason)
{
    QApplication::beep();
    notice(reason, 500ms);
}

} // namespace

bool inkrhledani::keyPressed(const QKeyEvent& event)
{
    const auto now = Clock::ticks();
    if (now - std::exchange(inkrposl, now) > pause_)
        inkrhledat.clear();

    if (const QString typed = typedText(event); isSearchable(typed)) {
        inkrhledat += typed.toUpper();
        search();
    } else if (event.key() == Qt::Key_Backspace && inkrhledat.isEmpty()) {
        QApplication::beep();
    } else if (event.key() == Qt::Key_Backspace) {
        inkrhledat.chop(1);
        search();
    } else {
        return event.key() == Qt::Key_Delete;
    }
    return true;
}

void inkrhledani::search()
{
    Cursor probe = grid_.cursor().clone();
    if (!probe.order())
        return refuse("Není nastaveno žádné třídění.");
    const ValueType type = typeOf(probe.keyValue());
    if (!probe.definition().hasField(probe.order()->name) || (type != ValueType::Text && !isNumeric(type)))
        return refuse("Podle této položky nelze vyhledávat.");

    const auto number = Decimal::parse(inkrhledat);
    if (type == ValueType::Text ? probe.seekPrefix(inkrhledat) : number && probe.seek(*number))
        grid_.moveTo(probe.recno());
}

} // namespace zepir
