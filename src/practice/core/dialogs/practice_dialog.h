#pragma once

#include "framework/config/dialogs/dlgconf.h"

namespace zepir {

/// Whether an eight-digit company number (IČO) ends in the check digit of the other seven.
bool icoCheckDigitHolds(const QString& ico);

/// What the practice's settings dialogs share: the warning about other stations and their recurring fields.
class PracticeDialog : public dlgconf {
protected:
    PracticeDialog(const QString& name, const QString& title, int helpTopic, const QString& warningTitle = {});

    void warn(const QString& text) override;

    /// Gives a field the button that picks from the code list `list`, whose table has the same name. Leaving a code
    /// that the list does not hold opens it too; so does leaving the field empty unless `mayBeEmpty`.
    zibtxt& pickFrom(zibtxt& field, const QString& list, const QString& tip, bool mayBeEmpty = true);
    /// A number of exactly so many digits, or nothing.
    zibtxt& digits(zibtxt& field, int count, const QString& warning);
    /// The company number and, beside it, the number of its branch; returns the first.
    zibtxt& addIco(Panel& row, const QString& caption, const Setting<QString>& ico, const Setting<QString>& branch);
    /// A bank account, which loses its leading blanks.
    zibtxt& addAccount(Panel& panel, const QString& caption, const Setting<QString>& key);
    void addIbanAndBic(Panel& panel, const Setting<QString>& iban, const Setting<QString>& bic);

private:
    QString warningTitle_;
};

/// A bitmap of the practice's folder: its name with the button that takes another, and its preview underneath.
void addBitmap(dlgconf& dialog, Panel& panel, const QString& caption, const Setting<QString>& key, const QString& hint,
               const QString& pickerTip, const QString& previewHint);

} // namespace zepir
