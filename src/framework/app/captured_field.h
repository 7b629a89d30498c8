#pragma once

#include "framework/ui/kody/phrases.h"
#include "platform/core/clock.h"
#include "platform/core/date.h"
#include "platform/widgets/control.h"
#include "platform/widgets/form.h"
#include "platform/widgets/notice.h"
#include "platform/widgets/text_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace zepir {

/// The box that had the focus when a key was pressed, and the place in it. What is put into it counts as typed, so it
/// is checked when the user leaves the box.
class CapturedField {
public:
    static CapturedField actobject() { return of(Control::of(QApplication::focusWidget())); }

    /// A box that a window names as the target of its tools, wherever the focus is.
    static CapturedField of(Control* control)
    {
        CapturedField field;
        if (!control || !control->isEditable())
            return field;
        QWidget* box = control->widget();
        if (!qobject_cast<QLineEdit*>(box) && !qobject_cast<QPlainTextEdit*>(box))
            box = box->findChild<QLineEdit*>();
        if (box) {
            field.control_ = control;
            field.box_ = box;
            field.place_ = phraseTargetOf(*box);
        }
        return field;
    }

    /// False when the field takes no date.
    bool putDate(QDate date) const
    {
        if (!control_)
            return false;
        switch (typeOf(control_->value())) {
        case ValueType::Text:
            insert(dtoc(date));
            return true;
        case ValueType::Date:
            replace(dtoc(date));
            return true;
        case ValueType::DateTime:
            replace(ttoc(DateTime(date, Clock::now().time())));
            return true;
        default:
            return false;
        }
    }

    /// A number box takes it rounded to its own places, and checks it at once. A box of lines gets it after its text
    /// and a blank, a line box at the caret.
    void putNumber(Decimal number) const
    {
        control_->widget()->activateWindow();
        if (const ValueType type = typeOf(control_->value()); type == ValueType::Text && isMemo())
            append(number.toCzech());
        else if (type == ValueType::Text)
            insert(number.toCzech());
        else if (isNumeric(type) && typeIn(number)) {
            // A box named as the target while another is being edited: that one is let go first, so that the number
            // is then checked in its own box.
            if (control_->form().activeControl() != control_)
                std::ignore = control_->form().commit();
            std::ignore = control_->form().commit();
        } else if (isNumeric(type))
            notice("Číslo se do tohoto pole nevejde!");
    }

    /// A date with a time stays as it is.
    void clear() const
    {
        if (control_ && typeOf(control_->value()) != ValueType::DateTime)
            replace({});
    }

    explicit operator bool() const { return !control_.isNull(); }
    /// The control, while it exists.
    Control* control() const { return control_; }
    /// Whether the box takes lines of text.
    bool isMemo() const { return qobject_cast<QPlainTextEdit*>(box_) != nullptr; }

    /// Puts a phrase in as the user chose: 1 over the text, 2 after it, 3 at the caret. The first two refuse a field of
    /// another type than text.
    void putPhrase(int mode, const QString& phrase) const
    {
        if (mode != 3 && typeOf(control_->value()) != ValueType::Text) {
            restoreSelection();
            notice("Frázi nelze použít v tomto poli!", std::chrono::seconds(2));
            return;
        }
        if (mode == 3) {
            insert(phrase);
            return;
        }
        const QString before = box_->property("plainText").isValid() ? box_->property("plainText").toString()
                                                                     : box_->property("text").toString();
        replace(mode == 1 || before.trimmed().isEmpty() ? phrase : before.trimmed() + ' ' + phrase);
        vloz_slofra_text(*box_, place_, {});
    }

    /// After the box's text, trimmed, and a blank when there was any.
    void append(const QString& text) const
    {
        const QString before = box_->property("plainText").toString().trimmed();
        replace(before.isEmpty() ? text : before + ' ' + text);
    }

    /// Puts the caret and the selection back where they were.
    void restoreSelection() const
    {
        if (!control_)
            return;
        control_->focus();
        vloz_slofra_text(*box_, place_, {});
    }

private:
    void replace(const QString& text) const
    {
        control_->focus();
        if (auto* line = qobject_cast<QLineEdit*>(box_)) {
            line->selectAll();
            line->insert(text);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(box_)) {
            memo->selectAll();
            memo->insertPlainText(text);
        }
    }

    void insert(const QString& text) const
    {
        control_->focus();
        vloz_slofra_text(*box_, place_, text);
    }

    bool typeIn(Decimal number) const
    {
        // A text box takes a figure of more places than it holds, to refuse it whole; a result is rounded to them.
        const auto* box = dynamic_cast<const zibtxt*>(control_.data());
        for (int places = Decimal::kPlaces; places >= 0; --places) {
            const Decimal rounded = number.rounded(places);
            if (box && !box->holds(rounded.toCzech()))
                continue;
            replace(rounded.toCzech());
            if (Decimal::parse(box_->property("text").toString()) == rounded)
                return true;
        }
        return false;
    }

    QPointer<Control> control_;
    QWidget* box_ = nullptr;
    PhraseTarget place_;
};

} // namespace zepir
