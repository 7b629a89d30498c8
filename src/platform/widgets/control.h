#pragma once

#include "platform/widgets/binding.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QLabel;
class QWidget;

namespace zepir {

class Form;
class zibcmd;

using Action = std::function<void()>;
using Condition = std::function<bool()>;

/// The answer of a validation hook. True accepts; false keeps the focus and says "Chybné zadání...".
class Verdict {
public:
    Verdict(bool accepted) : accepted_(accepted) {}

    /// Keeps the focus without a word: the hook has spoken, or corrected the value, itself.
    static Verdict stay()
    {
        Verdict verdict(false);
        verdict.silent_ = true;
        return verdict;
    }

    bool isAccepted() const { return accepted_; }
    bool isSilent() const { return silent_; }

private:
    bool accepted_;
    bool silent_ = false;
};

/// A widget tied to a Binding. Controls are made by a Panel, belong to their window, and are described by the chained
/// calls of ControlOf.
///
/// What is typed reaches the binding when the user leaves the control, just before its checks run, so a check reads
/// the variable or field itself. After every change and every button the whole window is refreshed.
class Control : public QObject {
public:
    /// The control that this widget is, or is a part of; null when there is none.
    static Control* of(const QWidget* widget);

    QWidget* widget() const { return widget_; }
    Form& form() const { return form_; }
    const Binding& binding() const { return binding_; }
    QString caption() const;

    Value value() const { return binding_.get(); }
    /// Replaces the value, and whatever is being typed, without running any check.
    void setValue(const Value& value);
    /// Fills the value in for the user from elsewhere: the value before counts as the one he came in with, and what
    /// the control does when it is left runs, as it would after his own entry.
    void fillIn(const Value& value);
    /// Enters a value for the user: it is stored, and taken back when a check refuses it.
    void choose(const Value& value);
    /// The value at the moment when the user came into the control.
    const Value& puvvalue() const { return puvvalue_; }
    bool isChanged() const;
    bool isEditable() const;
    /// Whether a dialog that remembers its last values may remember this one.
    bool isRemembered() const { return saveval_ && binding_.isWritable(); }
    /// A background that the window chooses, shown while the user is not in the control; invalid for the usual one.
    void setBackColor(const QColor& colour);
    const QColor& backColor() const { return backColour_; }

    /// Turns to the control's page and gives it the focus.
    void focus();
    /// Takes the control and its caption out of the window for good.
    void hide();
    /// Reads the binding and the conditions again.
    void refresh();
    /// Shows the binding's value at once if it was put off while the control was out of sight, for whatever reads
    /// the widget of a page that no one has turned to.
    void bringUpToDate();

protected:
    Control(Form& form, QWidget* parent, QWidget* widget, Binding binding);

    virtual void display(const Value& /*value*/) {}
    virtual void setReadOnly(bool /*readOnly*/) {}
    /// Hands what is typed to the binding; false, after telling the user, when it is no value at all.
    virtual bool store() { return true; }
    virtual void discardTyping() {}
    /// Whether the value is typed, and so checked on leaving, rather than chosen and checked at once.
    virtual bool isTyped() const { return false; }
    /// Whether a value that was not chosen just now is checked when the user leaves the control.
    virtual bool checksOnLeaving() const { return false; }
    /// The user came into the control, or has been let out of it.
    virtual void setEditing(bool editing);
    /// True when the key is used up.
    virtual bool keyPressed(QKeyEvent& /*event*/) { return false; }
    virtual void focusEntered() {}
    virtual QString toolTip() const;
    virtual QWidget* focusTarget() const { return widget_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool isEditing() const { return editing_; }
    bool isExempt() const { return skipsValidation_; }
    void setName(const QString& name);
    void setWide(bool wide);
    void addPicker(Action pick, const QString& tip, const QString& name);
    void addUnit(const QString& text);
    void showFocusColour(bool focused);
    /// The colours that the control's widget has beyond its parents'; an invalid colour leaves its role to them.
    struct Shade {
        QColor base, text, button;
        bool operator==(const Shade&) const = default;
    };
    void setShade(const Shade& shade);
    /// Whether the style paints the widget's field in the band; false leaves it to the palette.
    void setBanded(bool banded);
    static bool isEnter(const QKeyEvent& event);
    /// Whether the binding, the control's rule or its panel keeps the value from being changed.
    bool isReadOnly() const;

    QString hint_;
    QString tip_;

private:
    friend class Form;
    friend class Panel;
    template <class Self>
    friend class ControlOf;

    void setCaption(const QString& caption, QLabel* label);
    void enter();
    bool validate();
    bool passesChecks();
    bool passesRequired();
    bool refuse(const QString& warning);
    void pick();
    void showBinding();

    Form& form_;
    QWidget* cell_;
    QWidget* widget_;
    QPointer<QWidget> label_;
    zibcmd* picker_ = nullptr;
    Binding binding_;
    Value puvvalue_;
    QString requiredWarning_;
    QString bubbleTip_;
    std::vector<std::function<Verdict()>> checks_;
    Condition enabledIf_;
    Condition visibleIf_;
    Condition readOnlyIf_;
    Action pick_;
    Action onChange_;
    Action onLeave_;
    Action onDoubleClick_;
    Action onRightClick_;
    bool editing_ = false;
    bool touched_ = false;
    bool pickOnly_ = false;
    bool saveval_ = true;
    QColor backColour_;
    /// What the widget was shaded with last, and the palette that it got then, which anyone else's change replaces.
    std::optional<std::pair<Shade, qint64>> shown_;
    bool banded_ = false;
    bool skipsValidation_ = false;
    /// The value and its read-only state wait for the widget to come into sight.
    bool stale_ = false;
};

/// The chained calls that all controls share.
template <class Self>
class ControlOf : public Control {
public:
    /// The object name; without it, the name of the bound field or setting, else one made of the caption.
    Self& named(const QString& name)
    {
        setName(name);
        return self();
    }
    /// The description, shown as the tool tip (on a button only while the user wants bubble help).
    Self& hint(const QString& text)
    {
        hint_ = text;
        return self();
    }
    /// A tool tip that is always shown.
    Self& tip(const QString& text)
    {
        tip_ = text;
        return self();
    }
    /// Help in a balloon titled "Nápověda", over the control and its label.
    Self& bubbleTip(const QString& text)
    {
        bubbleTip_ = text;
        return self();
    }

    Self& enabledIf(Condition condition)
    {
        enabledIf_ = std::move(condition);
        return self();
    }
    Self& visibleIf(Condition condition)
    {
        visibleIf_ = std::move(condition);
        return self();
    }
    Self& hidden()
    {
        hide();
        return self();
    }
    Self& readOnlyIf(Condition condition)
    {
        readOnlyIf_ = std::move(condition);
        return self();
    }
    Self& readOnly()
    {
        return readOnlyIf([] { return true; });
    }

    /// Refuses an empty value with this warning: on leaving the control, and again at a dialog's OK.
    Self& required(const QString& warning)
    {
        requiredWarning_ = warning;
        return self();
    }
    /// Refuses the value with this warning unless the condition holds. Checks run in the order they are declared.
    Self& rule(Condition holds, const QString& warning)
    {
        return aplValid([this, holds = std::move(holds), warning] { return holds() || refuse(warning); });
    }
    /// A check of any shape; it may ask, correct the value or fill other fields.
    Self& aplValid(std::function<Verdict()> check)
    {
        checks_.push_back(std::move(check));
        return self();
    }
    /// Runs after a changed value has been accepted.
    Self& onChange(Action action)
    {
        onChange_ = std::move(action);
        return self();
    }
    /// Runs whenever the user has been let out of the editable control.
    Self& aplLostFocus(Action action)
    {
        onLeave_ = std::move(action);
        return self();
    }
    Self& onDoubleClick(Action action)
    {
        onDoubleClick_ = std::move(action);
        return self();
    }
    Self& onRightClick(Action action)
    {
        onRightClick_ = std::move(action);
        return self();
    }

    /// Adds the "..." button, named like the control with "_pick" appended unless it is given a name. The action writes
    /// the variable or field.
    Self& picker(Action pick, const QString& tip = {}, const QString& name = {})
    {
        addPicker(std::move(pick), tip, name);
        return self();
    }
    /// The value cannot be typed, only picked.
    Self& pickOnly()
    {
        pickOnly_ = true;
        return self();
    }
    /// Opens the picker when the user leaves a value that is not `known`, and then lets him go on. A field that only
    /// had the focus because it is first on its page, and was never touched, opens nothing.
    Self& pickUnless(Condition known)
    {
        return aplValid([this, known = std::move(known)] {
            if ((touched_ || isChanged()) && !known())
                pick_();
            return true;
        });
    }

    /// A text behind the control ("Kč").
    Self& unit(const QString& text)
    {
        addUnit(text);
        return self();
    }
    /// Takes all the width that there is.
    Self& wide()
    {
        setWide(true);
        return self();
    }
    /// Keeps the control out of a dialog's remembered values.
    Self& saveval(bool remembered)
    {
        saveval_ = remembered;
        return self();
    }
    /// The user can reach this control even from a field with a bad value, as he can Storno.
    Self& skipsValidation()
    {
        skipsValidation_ = true;
        return self();
    }

protected:
    using Control::Control;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace zepir
