#include "framework/ui/search/zibtxtincrsearch.h"

#include "platform/table/cursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace zepir {
namespace {

/// A key that types, or one of the two that erase.
bool changesText(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete)
        return true;
    const QString typed = event.text();
    return !typed.isEmpty() && typed.at(0).isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

QString textOf(const Value& value)
{
    return typeOf(value) == ValueType::Text ? as<QString>(value) : toDisplay(value);
}

} // namespace

zibtxtincrsearch::zibtxtincrsearch(Cursor& table, const QString& field, QWidget* parent)
    : QLineEdit(parent), calias(&table), cfield(field)
{
    setObjectName("txtIncrSearch");
    setAccessibleName("Hledání");
    // Its mouse events do nothing: not even the platform's menu of a right click.
    setContextMenuPolicy(Qt::NoContextMenu);
}

QString zibtxtincrsearch::valueText() const
{
    return calias->eof() ? QString() : textOf(calias->value(cfield));
}

void zibtxtincrsearch::selectAfter(int position)
{
    const int rest = int(text().size()) - position;
    if (rest > 0)
        setSelection(int(text().size()), -rest); // the cursor stays at `position`
    else
        setCursorPosition(position);
}

void zibtxtincrsearch::keyPressEvent(QKeyEvent* event)
{
    const bool search = changesText(*event);
    const bool backspace = event->key() == Qt::Key_Backspace;
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    if (search && (text() != before || backspace) && cursorPosition() > 0)
        handlekey(backspace);
    else if (search && cursorPosition() == 0 && backspace && text() != before)
        handlekey(false); // all of it erased; before the first letter Backspace erases nothing
}

// The box saves no exactness setting of the session (`cexact`) while it has the focus: no comparison here depends on
// one, as the search below is a test of the beginning by itself.
void zibtxtincrsearch::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After the platform has placed the cursor: all the text selected, the cursor at its start.
    QTimer::singleShot(0, this, [this] { setSelection(int(text().size()), -int(text().size())); });
}

void zibtxtincrsearch::handlekey(bool backspace)
{
    const int position = std::max(cursorPosition() - (backspace ? 1 : 0), 0);
    if (position == 0) {
        clear();
        if (calias->count() > 0)
            calias->goTo(0);
    } else {
        const QString sought = text().left(position).toUpper();
        setText(sought);
        // Record by record in the table's own order and filter, as the user sees it.
        bool found = false;
        const bool text = calias->definition().field(cfield).isText();
        for (const Record& row : calias->rows()) {
            const Value value = row.value(cfield);
            const QString compared = text ? as<QString>(value).trimmed().toUpper() : textOf(value);
            if (compared.startsWith(sought)) {
                calias->goTo(row.recno());
                // Leading blanks would put the typed letters out of their place under the cursor.
                setText(text ? as<QString>(value).trimmed() : textOf(value));
                found = true;
                break;
            }
        }
        if (!found)
            calias->goTo(0);
    }
    if (lrefreshparent)
        refreshparent();
    selectAfter(position);
    QApplication::processEvents();
}

void zibtxtincrsearch::refreshparent()
{
    if (refresher)
        refresher();
}

void zibtxtincrsearch::synchronize()
{
    if (lfirstrun && llemptyonstart) {
        clear();
    } else {
        const int position = cursorPosition();
        setText(valueText().trimmed());
        selectAfter(std::min(position, int(text().size())));
    }
    lfirstrun = false;
}

void zibtxtincrsearch::refresh()
{
    synchronize();
}

} // namespace zepir
