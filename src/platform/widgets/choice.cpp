#include "platform/widgets/choice.h"

#include "platform/core/text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/caption.h"
#include "platform/widgets/form.h"
#include "platform/widgets/look.h"
#include "platform/widgets/sized.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>

namespace zepir {

bool Choices::update()
{
    if (!list_)
        return false;
    std::vector<Choice> fresh = list_();
    asked_ = true;
    return std::exchange(items_, std::move(fresh)) != items_;
}

Value Choices::valueAt(int index, const Value& sample) const
{
    const Choice& item = items_.at(std::size_t(index));
    if (item.value)
        return converted(*item.value, typeOf(sample));
    if (isNumeric(typeOf(sample)))
        return converted(index + 1, typeOf(sample));
    return item.text.section(u'\t', 0, 0);
}

int Choices::indexOf(const Value& value) const
{
    for (int index = 0; index < int(items_.size()); ++index) {
        const Value item = valueAt(index, value);
        const auto* text = std::get_if<QString>(&item);
        if (text ? rtrim(*text) == rtrim(as<QString>(value)) : item == value)
            return index;
    }
    return -1;
}

zibchk::zibchk(Form& form, QWidget* parent, const QString& caption, Binding binding)
    : ControlOf(form, parent, new QCheckBox(accessCaption(caption.trimmed())), std::move(binding))
{
    connect(static_cast<QCheckBox*>(widget()), &QCheckBox::clicked, this, [this](bool checked) {
        const ValueType type = typeOf(value());
        choose(isNumeric(type) ? converted(int(checked), type) : Value(checked));
    });
}

zibchk& zibchk::displayOnly()
{
    widget()->setFocusPolicy(Qt::NoFocus);
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    return readOnly();
}

void zibchk::display(const Value& value)
{
    static_cast<QCheckBox*>(widget())->setChecked(!isEmpty(value));
}

bool zibchk::keyPressed(QKeyEvent& event)
{
    if (isEnter(event))
        form().moveFocus();
    return isEnter(event);
}

zibopg::zibopg(Form& form, QWidget* parent, Binding binding, Choices choices)
    : ControlOf(form, parent, new QWidget, std::move(binding)), choices_(std::move(choices)),
      group_(new QButtonGroup(this))
{
    auto* box = new QBoxLayout(QBoxLayout::TopToBottom, widget());
    box->setContentsMargins(0, 3, 0, 3);
    box->setSpacing(5);
    choices_.update();
    for (const Choice& choice : choices_.items()) {
        auto* option = new QRadioButton(accessCaption(choice.text.trimmed()), widget());
        option->setObjectName(QString("Option%1").arg(box->count() + 1));
        option->installEventFilter(this);
        group_->addButton(option, box->count());
        box->addWidget(option);
    }
    connect(group_, &QButtonGroup::idClicked, this, [this](int index) { choose(choices_.valueAt(index, value())); });
}

zibopg& zibopg::horizontal()
{
    auto* box = static_cast<QBoxLayout*>(widget()->layout());
    box->setDirection(QBoxLayout::LeftToRight);
    box->setSpacing(16);
    return *this;
}

zibopg& zibopg::besideFields()
{
    widget()->layout()->setContentsMargins({});
    widget()->layout()->setSpacing(look::kSpacing);
    for (QAbstractButton* option : group_->buttons())
        option->setMinimumHeight(option->fontMetrics().height() + look::kControlPadding);
    return *this;
}

zibopg& zibopg::confirmsWith(zibcmd& button, int options)
{
    confirming_ = options;
    // The first click of a double one has chosen the option.
    confirm_ = [this, &button] {
        if (choices_.indexOf(value()) < confirming_)
            button.click();
    };
    return onDoubleClick(confirm_);
}

zibopg& zibopg::optionEnabledIf(int position, Condition condition)
{
    QAbstractButton* option = group_->button(position - 1);
    form().onRefresh(option, [option, condition = std::move(condition)] { option->setEnabled(condition()); });
    return *this;
}

zibopg& zibopg::optionHint(int position, const QString& text)
{
    group_->button(position - 1)->setToolTip(text);
    return *this;
}

QWidget* zibopg::focusTarget() const
{
    return group_->checkedButton() ? group_->checkedButton() : group_->button(0);
}

void zibopg::display(const Value& value)
{
    const int chosen = choices_.indexOf(value);
    // An exclusive group cannot be emptied.
    group_->setExclusive(false);
    for (QAbstractButton* option : group_->buttons()) {
        option->setChecked(group_->id(option) == chosen);
        // Tab stops at one button only; the arrows reach the others.
        option->setFocusPolicy(group_->id(option) == std::max(chosen, 0) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    group_->setExclusive(true);
}

bool zibopg::keyPressed(QKeyEvent& event)
{
    if (auto* option = qobject_cast<QAbstractButton*>(widget()->focusWidget());
        option && confirm_ && isEnter(event) && group_->id(option) < confirming_) {
        option->click();
        confirm_();
        return true;
    }
    const bool skips = isEnter(event) && form().preferences().enterSkipsButtons;
    if (skips)
        form().moveFocus();
    return skips;
}

ziblst::ziblst(Form& form, QWidget* parent, Binding binding, Choices choices)
    : ControlOf(form, parent, new Sized<QListWidget>, std::move(binding)), choices_(std::move(choices))
{
    lines(8).wide();
    fill();
    listWidget()->viewport()->installEventFilter(this);
    connect(listWidget(), &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !displaying_)
            choose(choices_.valueAt(row, value()));
    });
}

QListWidget* ziblst::listWidget() const
{
    return static_cast<QListWidget*>(widget());
}

ziblst& ziblst::lines(int count)
{
    static_cast<Sized<QListWidget>*>(widget())->ask(30, count);
    return *this;
}

void ziblst::fill()
{
    listWidget()->clear();
    for (const Choice& choice : choices_.items())
        listWidget()->addItem(choice.text);
}

void ziblst::display(const Value& value)
{
    displaying_ = true;
    if (choices_.update())
        fill();
    listWidget()->setCurrentRow(choices_.indexOf(value));
    displaying_ = false;
}

bool ziblst::keyPressed(QKeyEvent& event)
{
    const bool movesOn = isEnter(event) && !form().hasDefaultButton();
    if (movesOn)
        form().moveFocus();
    return movesOn;
}

} // namespace zepir
