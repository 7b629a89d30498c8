#include "framework/ui/grid/tbincr.h"

#include "framework/ui/grid/zibgrd.h"
#include "platform/core/text.h"
#include "platform/table/cursor.h"
#include "platform/widgets/look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace zepir {
namespace {

constexpr int kLeastWidth = 220;
constexpr int kInset = 10;

} // namespace

QString typedText(const QKeyEvent& event)
{
    // AltGr arrives as Ctrl with Alt, and types.
    const bool isCommand =
        event.modifiers().testFlag(Qt::ControlModifier) != event.modifiers().testFlag(Qt::AltModifier);
    return !isCommand && !event.text().isEmpty() && event.text().front().isPrint() ? event.text() : QString();
}

tbincr::tbincr(zibgrd& grid) : QFrame(&grid), grid_(grid), zibTxtIncr(new QLineEdit(this))
{
    setObjectName("tbincr");
    setWindowTitle("Inkrementální vyhledávání");
    setAutoFillBackground(true);
    setBackground(this, look::kNotice);
    auto* title = new QLabel(windowTitle(), this);
    setTextColour(title, Qt::white);
    // The read-only line of the hint (`zibtxtincr`): a plain read-only box, as it never takes the focus from the grid
    // that the framework's text box would colour and hook.
    zibTxtIncr->setObjectName("zibTxtIncr");
    zibTxtIncr->setAccessibleName(windowTitle());
    zibTxtIncr->setReadOnly(true);
    zibTxtIncr->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kInset, look::kSpacing, kInset, kInset);
    layout->addWidget(title);
    layout->addWidget(zibTxtIncr);
    hide();
}

bool tbincr::isNumeric() const
{
    return zepir::isNumeric(typeOf(grid_.cursor().keyValue()));
}

bool tbincr::set_values(const QKeyEvent& firstKey)
{
    const Cursor& cursor = grid_.cursor();
    if (typedText(firstKey).isEmpty() || !grid_.sortedColumn())
        return false;
    if (!isNumeric() && typeOf(cursor.keyValue()) != ValueType::Text)
        return false;
    lnorigrecno = cursor.recno();
    set_hint({}, true);
    type(typedText(firstKey));
    return true;
}

void tbincr::release()
{
    hide();
    cKey.clear();
    lnnearrecno = 0;
    llautocompletech = false;
}

void tbincr::keyPressed(const QKeyEvent& event)
{
    switch (event.modifiers() & ~Qt::KeypadModifier ? 0 : event.key()) {
    case Qt::Key_Escape:
        release();
        if (lnorigrecno != 0)
            grid_.moveTo(lnorigrecno);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return accept(0);
    case Qt::Key_Up:
        return accept(-1);
    case Qt::Key_Down:
        return accept(1);
    case Qt::Key_Delete:
        if (cKey.isEmpty())
            return accept(0);
        release();
        return set_hint({}, true);
    case Qt::Key_Backspace: {
        // The H that the search added goes with its C; alone, it would only be added again.
        const QString shorter = cKey.left(std::max<qsizetype>(cKey.size() - (llautocompletech ? 2 : 1), 0));
        return shorter.isEmpty() ? release() : search(shorter);
    }
    default:
        type(typedText(event));
    }
}

void tbincr::accept(int step)
{
    const RecNo nearest = lnnearrecno;
    release();
    if (nearest != 0)
        grid_.moveTo(nearest);
    else if (step != 0)
        grid_.moveBy(step);
}

void tbincr::type(const QString& character)
{
    if (character.isEmpty())
        return;
    if (!isNumeric())
        search(llautocompletech && character.toUpper() == "H" ? cKey : cKey + character);
    else if (isDigits(character))
        search(cKey + character);
    else if ((character == "." || character == ",") && !cKey.contains(','))
        search(cKey + ',');
}

void tbincr::search(const QString& key)
{
    cKey = key;
    lnnearrecno = 0;
    llautocompletech = false;
    if (isNumeric())
        searchNumber();
    else
        searchText();
}

// Both search on a clone, so that a miss never moves the list.
void tbincr::searchText()
{
    Cursor probe = grid_.cursor().clone();
    bool found = probe.seekPrefix(cKey);
    // CH is a letter of its own, after H, so a C alone does not reach it.
    if (!found && cKey.endsWith('C', Qt::CaseInsensitive) && probe.seekPrefix(cKey + 'H')) {
        cKey += 'H';
        found = llautocompletech = true;
    }
    if (found) {
        grid_.moveTo(probe.recno());
        return set_hint(rtrim(as<QString>(probe.keyValue())).leftJustified(cKey.size()), true);
    }
    probe.seekNearest(cKey);
    lnnearrecno = probe.recno();
    set_hint(cKey, false);
}

void tbincr::searchNumber()
{
    const Decimal number = Decimal::parse(('0' + cKey + (cKey.endsWith(',') ? "0" : ""))).value_or(0);
    Cursor probe = grid_.cursor().clone();
    const bool reached =
        attempt([&]() -> Result<bool> { return probe.seekNearest(number) || !probe.eof(); }).valueOr(false);
    if (reached)
        grid_.moveTo(probe.recno());
    set_hint(cKey, reached && as<Decimal>(probe.keyValue()) == number);
}

void tbincr::set_hint(const QString& hint, bool found)
{
    QPalette colours = zibTxtIncr->palette();
    colours.setColor(QPalette::Base, found ? QColor(255, 255, 0) : QColor(128, 128, 128));
    colours.setColor(QPalette::Text, found ? QColor(0, 0, 255) : QColor(0, 0, 0));
    zibTxtIncr->setPalette(colours);
    zibTxtIncr->setText(hint);
    const int typed = int(cKey.size()) - int(llautocompletech);
    zibTxtIncr->setSelection(int(hint.size()), typed - int(hint.size()));

    const QFontMetrics metrics = zibTxtIncr->fontMetrics();
    const int width =
        std::max(kLeastWidth, metrics.horizontalAdvance(hint) + 4 * metrics.averageCharWidth()) + 2 * kInset;
    const QRect rows(grid_.view().viewport()->mapTo(&grid_, QPoint()), grid_.view().viewport()->size());
    resize(std::min(width, rows.width() - 2 * kInset), sizeHint().height());
    // In the corner away from the row found.
    const bool isRowLow =
        grid_.view().visualRect(grid_.view().currentIndex()).bottom() > rows.height() - height() - kInset;
    move(rows.right() - this->width() - kInset, isRowLow ? rows.top() + kInset : rows.bottom() - height() - kInset);
    show();
    raise();
}

} // namespace zepir
