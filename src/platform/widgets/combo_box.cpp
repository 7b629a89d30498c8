#include "platform/core/text.h"
#include "platform/widgets/choice.h"
#include "platform/widgets/entry_validator.h"
#include "platform/widgets/form.h"
#include "platform/widgets/sized.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace zepir {
namespace {

constexpr int kWidestBox = 45;
/// The room of the arrow, in characters.
constexpr int kArrow = 2;

class ComboBox : public Sized<QComboBox> {
public:
    bool readOnly = false;

    void showPopup() override
    {
        if (readOnly)
            return;
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
        // The focus colour belongs to the box, not to its whole list.
        QPalette colours = view()->palette();
        colours.setColor(QPalette::Base, Qt::white);
        view()->setPalette(colours);
        QComboBox::showPopup();
    }

protected:
    /// Scrolling a window must not change the values that pass under the pointer.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

ComboBox& boxOf(const zibcmb& control)
{
    return *static_cast<ComboBox*>(control.widget());
}

} // namespace

zibcmb::zibcmb(Form& form, QWidget* parent, Binding binding, Choices choices)
    : ControlOf(form, parent, new ComboBox, std::move(binding)), choices_(std::move(choices))
{
    comboBox()->setMaxVisibleItems(16);
    comboBox()->setFocusPolicy(Qt::StrongFocus);
    fill();
    connect(comboBox(), &QComboBox::activated, this, [this](int index) {
        typed_ = false;
        choose(choices_.valueAt(index, value()));
    });
}

QComboBox* zibcmb::comboBox() const
{
    return &boxOf(*this);
}

zibcmb& zibcmb::lzeprazdne()
{
    lzeprazdne_ = true;
    return *this;
}

zibcmb& zibcmb::editable()
{
    format_.maxLength = binding().description().maxLength;
    comboBox()->setEditable(true);
    comboBox()->setInsertPolicy(QComboBox::NoInsert);
    comboBox()->setCompleter(nullptr);
    comboBox()->setValidator(new EntryValidator(format_, comboBox()->lineEdit()));
    connect(comboBox()->lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    return wide();
}

zibcmb& zibcmb::learning(std::function<void(const QString&)> add)
{
    learn_ = std::move(add);
    return editable();
}

zibcmb& zibcmb::opensWhenEmpty()
{
    opensWhenEmpty_ = true;
    return *this;
}

zibcmb& zibcmb::chars(int characters)
{
    chars_ = characters;
    boxOf(*this).ask(characters + kArrow);
    return *this;
}

void zibcmb::fill()
{
    comboBox()->clear();
    int widest = 0;
    for (const Choice& choice : choices_.items()) {
        const QString text = QString(choice.text).replace(u'\t', "   ");
        // "\-" is a line between items, as in a menu.
        if (text == "\\-") {
            comboBox()->insertSeparator(comboBox()->count());
            continue;
        }
        comboBox()->addItem(text);
        widest = std::max(widest, comboBox()->fontMetrics().horizontalAdvance(text));
    }
    const int characters = widest > 0 ? widest / comboBox()->fontMetrics().horizontalAdvance(u'0') + 1 : 15;
    boxOf(*this).ask((chars_ > 0 ? chars_ : std::min(characters, kWidestBox)) + kArrow);
}

void zibcmb::display(const Value& value)
{
    if (typed_)
        return;
    // A box that cannot be opened only names its value: its list, often a query, is asked again when it can be,
    // or when the value is missing from it.
    const bool missing = !isEmpty(value) && choices_.indexOf(value) < 0;
    if ((isEditable() || missing || !choices_.wasAsked()) && choices_.update())
        fill();
    const int index = choices_.indexOf(value);
    if (index != comboBox()->currentIndex())
        comboBox()->setCurrentIndex(index);
    if (isTyped() && comboBox()->currentText() != format_.edited(value))
        setVerbatim(*comboBox()->lineEdit(), format_.edited(value));
    // A stored value that the list no longer offers must not look empty.
    comboBox()->setPlaceholderText(index < 0 && !isEmpty(value) ? toDisplay(value) : QString());
}

void zibcmb::setReadOnly(bool readOnly)
{
    boxOf(*this).readOnly = readOnly;
    showFocusColour(isEditing() && !readOnly);
    if (isTyped())
        comboBox()->lineEdit()->setReadOnly(readOnly);
}

bool zibcmb::isTyped() const
{
    return comboBox()->isEditable();
}

bool zibcmb::store()
{
    if (!std::exchange(typed_, false))
        return true;
    const QString text = rtrim(comboBox()->currentText());
    if (learn_ && !text.isEmpty() && choices_.indexOf(text) < 0)
        learn_(text);
    binding().set(text);
    return true;
}

void zibcmb::discardTyping()
{
    typed_ = false;
}

void zibcmb::setEditing(bool editing)
{
    Control::setEditing(editing);
    showFocusColour(editing && isEditable());
    if (editing && isTyped())
        comboBox()->lineEdit()->selectAll();
}

bool zibcmb::isBlankNow() const
{
    return isTyped() ? isBlank(comboBox()->currentText()) : comboBox()->currentIndex() < 0;
}

void zibcmb::focusEntered()
{
    if (!opensWhenEmpty_ || !isBlankNow() || !isEditable() || comboBox()->count() == 0)
        return;
    // After the focus has settled, so that the list does not take it back from a window still being shown.
    QTimer::singleShot(0, comboBox(), [box = comboBox()] {
        const bool empty = box->isEditable() ? box->currentText().trimmed().isEmpty() : box->currentIndex() < 0;
        if (box->hasFocus() && empty)
            box->showPopup();
    });
}

bool zibcmb::keyPressed(QKeyEvent& event)
{
    const bool empty = isBlankNow();
    const bool opens = isEnter(event) ? !lzeprazdne_ : event.key() == Qt::Key_Space;
    if (empty && opens && isEditable() && comboBox()->count() > 0)
        comboBox()->showPopup();
    else if (isEnter(event))
        form().moveFocus();
    else if (event.key() == Qt::Key_Backspace && !isTyped())
        choose(emptyValue(typeOf(value())));
    else
        return false;
    return true;
}

} // namespace zepir
