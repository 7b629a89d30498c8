#include "platform/widgets/text_box.h"

#include "platform/core/text.h"
#include "platform/widgets/entry_validator.h"
#include "platform/widgets/form.h"
#include "platform/widgets/look.h"
#include "platform/widgets/notice.h"
#include "platform/widgets/sized.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zepir {
namespace {

/// A text that may be longer than this gets all the width there is.
constexpr int kShortText = 20;
constexpr int kWideBox = 30;
constexpr QColor kMarkedFocused(255, 120, 0);
constexpr QColor kMarked(255, 154, 64);

} // namespace

zibtxt::zibtxt(Form& form, QWidget* parent, Binding binding)
    : ControlOf(form, parent, new Sized<QLineEdit>, std::move(binding)), format_(typeOf(value()))
{
    format_.mask = Mask(this->binding().description().mask);
    format_.maxLength = this->binding().description().maxLength;
    // A figure is stored as the user gave it or not at all: what does not fit is refused when the box is left.
    format_.keepsWhole = format_.isNumber();
    lineEdit()->setValidator(new EntryValidator(format_, lineEdit()));
    if (format_.isNumber())
        lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    fitWidth();
}

QLineEdit* zibtxt::lineEdit() const
{
    return static_cast<QLineEdit*>(widget());
}

void zibtxt::fitWidth()
{
    const int width = chars_ > 0 ? chars_ : format_.width();
    const bool wide = chars_ == 0 && format_.isText() && (width == 0 || width > kShortText);
    static_cast<Sized<QLineEdit>*>(widget())->ask(wide ? std::min(width > 0 ? width : kWideBox, kWideBox) : width);
    setWide(wide);
}

zibtxt& zibtxt::mask(const QString& pattern)
{
    format_.mask = Mask(pattern);
    fitWidth();
    return *this;
}

zibtxt& zibtxt::maxLength(int characters)
{
    format_.maxLength = characters;
    fitWidth();
    return *this;
}

zibtxt& zibtxt::refusesWhatDoesNotFit()
{
    refusesWhatDoesNotFit_ = true;
    format_.maxLength = 0;
    fitWidth();
    return *this;
}

zibtxt& zibtxt::chars(int characters)
{
    chars_ = characters;
    fitWidth();
    return *this;
}

zibtxt& zibtxt::upperCase()
{
    format_.upperCase = true;
    return *this;
}

zibtxt& zibtxt::password()
{
    lineEdit()->setEchoMode(QLineEdit::Password);
    hidden_ = true;
    return saveval(false);
}

zibtxt& zibtxt::revealOnHover()
{
    revealOnHover_ = true;
    return password();
}

zibtxt& zibtxt::range(QDate datelow, QDate datehigh)
{
    datelow_ = datelow;
    datehigh_ = datehigh;
    return *this;
}

zibtxt& zibtxt::emptyok(bool accepted)
{
    emptyok_ = accepted;
    return *this;
}

zibtxt& zibtxt::vatRate()
{
    format_.vatRate = true;
    return chars(4);
}

zibtxt& zibtxt::markedIf(Condition condition)
{
    markedIf_ = std::move(condition);
    return *this;
}

zibtxt& zibtxt::selectOnEntry(bool select)
{
    lselonent_ = select;
    return *this;
}

zibtxt& zibtxt::onTyping(std::function<void(const QString&)> action)
{
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this, action = std::move(action)](const QString& text) { form().runAction([&] { action(text); }); });
    return *this;
}

zibtxt& zibtxt::displayOnly()
{
    widget()->setFocusPolicy(Qt::NoFocus);
    return readOnly();
}

bool zibtxt::selectsOnEntry() const
{
    return lselonent_ && form().preferences().selectOnEntry;
}

void zibtxt::paintBackground()
{
    Shade shade;
    if (markedIf_ && markedIf_())
        shade.base = isEditing() ? kMarkedFocused : kMarked;
    else if (isEditing() && !isReadOnly() && !lineEdit()->isReadOnly())
        // A box that takes no typing, a picker's only too, shows no colour of typing, whatever has the focus.
        shade = {form().preferences().focusColour, textColourOn(form().preferences().focusColour)};
    else if (backColor().isValid())
        shade.base = backColor();
    setShade(shade);
    setBanded(!shade.base.isValid() && lineEdit()->isReadOnly());
}

void zibtxt::display(const Value& value)
{
    const QString text =
        isEditing() && isEditable() ? format_.edited(value) : format_.shown(value, form().preferences().groupThousands);
    if (!typed_ && text != lineEdit()->text()) {
        setVerbatim(*lineEdit(), text);
        if (isEditing() && selectsWholeOnEntry())
            lineEdit()->selectAll();
        else
            lineEdit()->setCursorPosition(0);
    }
    paintBackground();
}

void zibtxt::setReadOnly(bool readOnly)
{
    lineEdit()->setReadOnly(readOnly);
}

bool zibtxt::dateok(const Value& value) const
{
    const QDate* date = std::get_if<QDate>(&value);
    return !date || datehigh_.isNull() || (date->isNull() ? emptyok_ : *date >= datelow_ && *date <= datehigh_);
}

bool zibtxt::store()
{
    if (const QString excess =
            typed_ && format_.isNumber() ? format_.excessFault(lineEdit()->text(), as<Decimal>(value())) : QString();
        !excess.isEmpty()) {
        form().warn(excess);
        return false;
    }
    const std::optional<Value> read = typed_ ? format_.read(lineEdit()->text()) : value();
    if (!read) {
        const QString fault = format_.isNumber() ? QString() : dateFault(lineEdit()->text());
        noticeAt(widget(), format_.isNumber() ? "Neplatné číslo." : fault.isEmpty() ? "Neplatné datum." : fault);
        return false;
    }
    if (!dateok(*read)) {
        noticeAt(widget(), "Zadané datum je neplatné, povolené rozmezí je " + dtoc(datelow_) + " - " + dtoc(datehigh_));
        return false;
    }
    if (const int room = binding().description().maxLength; refusesWhatDoesNotFit_ && typed_ && room > 0) {
        if (const auto* text = std::get_if<QString>(&*read); text && text->trimmed().size() > room) {
            form().warn(QString("Zapsaný text má %1. %2 Takový text nelze uložit, opravte jej.")
                            .arg(czechCount(int(text->trimmed().size()), "znak", "znaky", "znaků"),
                                 overflowNotice(room, false)));
            return false;
        }
    }
    // Should the source refuse the value, the box falls back to what it holds.
    if (std::exchange(typed_, false) && *read != value())
        binding().set(*read);
    return true;
}

void zibtxt::discardTyping()
{
    typed_ = false;
}

void zibtxt::setEditing(bool editing)
{
    Control::setEditing(editing);
    lprvniclick_ = true;
    display(value());
    if (editing && selectsWholeOnEntry())
        lineEdit()->selectAll();
    else if (editing)
        lineEdit()->deselect();
    else
        lineEdit()->setCursorPosition(0);
}

bool zibtxt::keyPressed(QKeyEvent& event)
{
    lprvniclick_ = false;
    form().lbylenter = isEnter(event) && selectsOnEntry();
    if (!isEnter(event) || (!selectsOnEntry() && form().hasDefaultButton()))
        return false;
    form().moveFocus();
    return true;
}

bool zibtxt::eventFilter(QObject* watched, QEvent* event)
{
    if (revealOnHover_ && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        lineEdit()->setEchoMode(event->type() == QEvent::Enter ? QLineEdit::Normal : QLineEdit::Password);
    if (event->type() == QEvent::MouseButtonPress && widget()->focusPolicy() == Qt::NoFocus) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && std::exchange(lprvniclick_, false) && selectsOnEntry() &&
        !lineEdit()->hasSelectedText())
        lineEdit()->selectAll();
    return Control::eventFilter(watched, event);
}

} // namespace zepir
