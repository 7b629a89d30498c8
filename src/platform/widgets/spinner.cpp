#include "platform/widgets/entry_validator.h"
#include "platform/widgets/form.h"
#include "platform/widgets/sized.h"
#include "platform/widgets/text_box.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace zepir {
namespace {

/// The arrows only: the toolkit's own spinners count in binary fractions.
class SpinBox : public Sized<QAbstractSpinBox> {
public:
    using QAbstractSpinBox::lineEdit;

    void stepBy(int steps) override { stepped(steps); }

    std::function<void(int)> stepped;

protected:
    StepEnabled stepEnabled() const override { return isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled; }
};

SpinBox& spinBoxOf(const zibspn& control)
{
    return *static_cast<SpinBox*>(control.widget());
}

} // namespace

zibspn::zibspn(Form& form, QWidget* parent, Binding binding, Decimal low, Decimal high)
    : ControlOf(form, parent, new SpinBox, std::move(binding)), format_(typeOf(value())), low_(low), high_(high)
{
    lineEdit()->setValidator(new EntryValidator(format_, lineEdit()));
    spinBoxOf(*this).setAlignment(Qt::AlignRight);
    spinBoxOf(*this).stepped = [this](int steps) {
        discardTyping();
        choose(converted(std::clamp(typedNumber() + step_ * steps, low_, high_), typeOf(value())));
        lineEdit()->selectAll();
    };
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    mask(QString(std::max(low.toString(0).size(), high.toString(0).size()), u'9'));
}

QLineEdit* zibspn::lineEdit() const
{
    return spinBoxOf(*this).lineEdit();
}

zibspn& zibspn::step(Decimal increment)
{
    step_ = increment;
    return *this;
}

zibspn& zibspn::mask(const QString& pattern)
{
    constexpr int kArrowsWidth = 2;
    format_.mask = Mask(pattern);
    spinBoxOf(*this).ask(format_.width() + kArrowsWidth);
    return *this;
}

Decimal zibspn::typedNumber() const
{
    return as<Decimal>(format_.read(lineEdit()->text()).value_or(value()));
}

void zibspn::display(const Value& value)
{
    if (!typed_ && lineEdit()->text() != format_.edited(value))
        setVerbatim(*lineEdit(), format_.edited(value));
}

void zibspn::setReadOnly(bool readOnly)
{
    spinBoxOf(*this).setReadOnly(readOnly);
    // A box that only shows its value takes no colour of typing, as a text box does not.
    showFocusColour(isEditing() && !readOnly);
}

bool zibspn::store()
{
    if (std::exchange(typed_, false))
        binding().set(std::clamp(typedNumber(), low_, high_));
    return true;
}

void zibspn::discardTyping()
{
    typed_ = false;
}

void zibspn::setEditing(bool editing)
{
    Control::setEditing(editing);
    showFocusColour(editing && isEditable());
    if (editing)
        lineEdit()->selectAll();
}

bool zibspn::keyPressed(QKeyEvent& event)
{
    if (isEnter(event))
        form().moveFocus();
    return isEnter(event);
}

} // namespace zepir
