#pragma once

#include "platform/widgets/control.h"
#include "platform/widgets/entry_format.h"

#include <QColor>
#include <QDate>

#include <optional>
#include <utility>

class QLineEdit;
class QPlainTextEdit;

namespace zepir {

/// A one-line box for a text, a number, a date or a date-time, whichever its binding holds.
class zibtxt : public ControlOf<zibtxt> {
public:
    zibtxt(Form& form, QWidget* parent, Binding binding);

    zibtxt& mask(const QString& pattern);
    zibtxt& maxLength(int characters);
    /// Takes typing beyond the field's width, and refuses to store it with a message that stays, so that a value which
    /// must be whole is never kept cut short after a notice the user may not see.
    zibtxt& refusesWhatDoesNotFit();
    /// The width in characters, where the mask or the length would give a poor one.
    zibtxt& chars(int characters);
    zibtxt& upperCase();
    zibtxt& password();
    /// A password that shows in clear while the pointer is over it.
    zibtxt& revealOnHover();
    /// The dates that the box accepts, both ends included.
    zibtxt& range(QDate datelow, QDate datehigh);
    /// Whether a box with a range accepts an empty date; it does unless told otherwise.
    zibtxt& emptyok(bool accepted);
    /// A VAT rate kept as text: " 5.0", "21.0", " 0".
    zibtxt& vatRate();
    /// Orange while the condition holds: the mark of a criterion that is searched as a substring.
    zibtxt& markedIf(Condition condition);
    /// False leaves the text unselected on entry, and Enter to the window's default button. A password is selected
    /// all the same: its text is hidden, so it can only be typed again whole.
    zibtxt& selectOnEntry(bool select);
    /// Runs at every change of the typed text, which has not reached the binding yet.
    zibtxt& onTyping(std::function<void(const QString&)> action);
    /// Shows the value only: the keyboard passes the box by, and a click goes to its parent.
    zibtxt& displayOnly();

    /// Whether the user could type this text into the box, and it would be stored as it stands.
    bool holds(const QString& text) const { return format_.typed(text) && format_.excessFault(text).isEmpty(); }
    QLineEdit* lineEdit() const;

protected:
    void display(const Value& value) override;
    void setReadOnly(bool readOnly) override;
    bool store() override;
    void discardTyping() override;
    bool isTyped() const override { return true; }
    void setEditing(bool editing) override;
    bool keyPressed(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool dateok(const Value& value) const;
    void fitWidth();
    void paintBackground();
    bool selectsOnEntry() const;
    bool selectsWholeOnEntry() const { return selectsOnEntry() || hidden_; }

    EntryFormat format_;
    Condition markedIf_;
    QDate datelow_;
    QDate datehigh_;
    int chars_ = 0;
    bool lselonent_ = true;
    bool lprvniclick_ = true;
    bool emptyok_ = true;
    bool typed_ = false;
    bool revealOnHover_ = false;
    bool hidden_ = false;
    bool refusesWhatDoesNotFit_ = false;
};

/// A box for several lines of text; Enter breaks the line. It takes the height that the window has to spare.
class zibedt : public ControlOf<zibedt> {
public:
    zibedt(Form& form, QWidget* parent, Binding binding);

    /// The height in lines that the box asks for.
    zibedt& lines(int count);
    zibedt& maxLength(int characters);
    zibedt& selectOnEntry(bool select);

    QPlainTextEdit* textEdit() const;

protected:
    void display(const Value& value) override;
    void setReadOnly(bool readOnly) override;
    bool store() override;
    void discardTyping() override;
    bool isTyped() const override { return true; }
    void setEditing(bool editing) override;
    bool keyPressed(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool selectsOnEntry() const;

    bool lselonent_ = true;
    bool lprvniclick_ = true;
};

/// A number between two bounds, typed or stepped with the arrows. What is typed beyond a bound is held to it.
class zibspn : public ControlOf<zibspn> {
public:
    zibspn(Form& form, QWidget* parent, Binding binding, Decimal low, Decimal high);

    zibspn& step(Decimal increment);
    zibspn& mask(const QString& pattern);

protected:
    void display(const Value& value) override;
    void setReadOnly(bool readOnly) override;
    bool store() override;
    void discardTyping() override;
    bool isTyped() const override { return true; }
    void setEditing(bool editing) override;
    bool keyPressed(QKeyEvent& event) override;

private:
    QLineEdit* lineEdit() const;
    Decimal typedNumber() const;

    EntryFormat format_;
    Decimal low_;
    Decimal high_;
    Decimal step_ = 1;
    bool typed_ = false;
};

} // namespace zepir
