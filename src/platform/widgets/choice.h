#pragma once

#include "platform/widgets/control.h"
#include "platform/widgets/entry_format.h"

#include <QStringList>

#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QListWidget;

namespace zepir {

/// One line of a list or one button of an option group: `"text"`, or `{value, "text"}`.
///
/// Without a value of its own it stands for its position from 1 when the binding holds a number, else for its text.
/// In a drop-down list a tab in the text starts the next column.
struct Choice {
    Choice(const char* label) : text(label) {}
    Choice(QString label) : text(std::move(label)) {}
    Choice(Value bound, QString label) : text(std::move(label)), value(std::move(bound)) {}
    Choice(const char* bound, QString label) : Choice(QString(bound), std::move(label)) {}
    /// Without it a 0 would be taken for a null text.
    Choice(std::same_as<int> auto bound, QString label) : Choice(Value(bound), std::move(label)) {}

    bool operator==(const Choice&) const = default;

    QString text;
    std::optional<Value> value;
};

/// What a control offers: a fixed list, or a function that is asked again at every refresh.
class Choices {
public:
    Choices(std::initializer_list<Choice> fixed) : Choices(std::vector<Choice>(fixed)) {}
    Choices(std::vector<Choice> fixed) : items_(std::move(fixed)) {}
    Choices(const QStringList& fixed) : items_(fixed.begin(), fixed.end()) {}
    template <std::invocable Function>
    Choices(Function list) : list_([list] { return Choices(list()).items_; })
    {
    }

    /// Asks the function again; true when the list has changed.
    bool update();
    /// False for a list of a function that has not been asked yet.
    bool wasAsked() const { return !list_ || asked_; }
    const std::vector<Choice>& items() const { return items_; }
    /// The value of an item, in the type of `sample`.
    Value valueAt(int index, const Value& sample) const;
    /// -1 when no item has the value.
    int indexOf(const Value& value) const;

private:
    std::vector<Choice> items_;
    std::function<std::vector<Choice>()> list_;
    bool asked_ = false;
};

/// A check box over a logical value, or over a number (0 and 1). Enter moves on and never toggles it.
class zibchk : public ControlOf<zibchk> {
public:
    zibchk(Form& form, QWidget* parent, const QString& caption, Binding binding);

    /// Shows the value only: the keyboard passes the box by, and a click goes to its parent.
    zibchk& displayOnly();

protected:
    void display(const Value& value) override;
    bool keyPressed(QKeyEvent& event) override;
};

/// An option group.
class zibopg : public ControlOf<zibopg> {
public:
    zibopg(Form& form, QWidget* parent, Binding binding, Choices choices);

    /// Sets the buttons side by side.
    zibopg& horizontal();
    /// Spaces the buttons like one-line fields, so that each can have its own in the column beside them.
    zibopg& besideFields();
    /// Enter or a double click on an option chooses it and presses this button; with `options`, only on so many of
    /// the first options.
    zibopg& confirmsWith(zibcmd& button, int options = std::numeric_limits<int>::max());
    /// Conditions and descriptions of single buttons, counted from 1.
    zibopg& optionEnabledIf(int position, Condition condition);
    zibopg& optionHint(int position, const QString& text);

protected:
    void display(const Value& value) override;
    bool keyPressed(QKeyEvent& event) override;
    QWidget* focusTarget() const override;

private:
    Choices choices_;
    QButtonGroup* group_;
    Action confirm_;
    int confirming_ = 0;
};

/// A drop-down list. Enter or Space on an empty one opens it; Backspace empties it.
class zibcmb : public ControlOf<zibcmb> {
public:
    zibcmb(Form& form, QWidget* parent, Binding binding, Choices choices);

    /// An empty value is allowed, so Enter on it moves on.
    zibcmb& lzeprazdne();
    /// Any text may be typed; the list only suggests.
    zibcmb& editable();
    /// An editable list that hands each text it does not hold yet to `add`.
    zibcmb& learning(std::function<void(const QString&)> add);
    /// The width in characters, where the longest line would give a poor one.
    zibcmb& chars(int characters);
    /// The list opens by itself when the focus comes to it empty.
    zibcmb& opensWhenEmpty();

    QComboBox* comboBox() const;

protected:
    void display(const Value& value) override;
    void setReadOnly(bool readOnly) override;
    bool store() override;
    void discardTyping() override;
    bool isTyped() const override;
    bool checksOnLeaving() const override { return true; }
    void setEditing(bool editing) override;
    bool keyPressed(QKeyEvent& event) override;
    void focusEntered() override;

private:
    void fill();
    bool isBlankNow() const;

    Choices choices_;
    std::function<void(const QString&)> learn_;
    EntryFormat format_{ValueType::Text};
    int chars_ = 0;
    bool lzeprazdne_ = false;
    bool opensWhenEmpty_ = false;
    bool typed_ = false;
};

/// A list box whose selected line is the value. It takes the height that the window has to spare.
class ziblst : public ControlOf<ziblst> {
public:
    ziblst(Form& form, QWidget* parent, Binding binding, Choices choices);

    /// The height in lines that the list asks for.
    ziblst& lines(int count);

    QListWidget* listWidget() const;

protected:
    void display(const Value& value) override;
    bool keyPressed(QKeyEvent& event) override;

private:
    void fill();

    Choices choices_;
    bool displaying_ = false;
};

} // namespace zepir
