#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/register/patient_maintenance.h"

// The card file's maintenance: removing a patient and changing a birth number.

namespace zepir {

/// What both dialogs show of the card of the number entered.
struct ShownCard {
    void declare(Panel& form);
    /// As the number's box is left: warns of an empty or unknown number, and shows the card found.
    PatientSummary lookUp(const QString& number, const QString& title);

    QString name;
    QDate born;
    QString address;
};

/// Removes a patient without open accounts, with the medical records.
class frmVymazPac : public dlgwiz {
public:
    frmVymazPac();

protected:
    bool accept() override;
    void cancelled() override;

private:
    void lookUp();
    void remove();

    QString number_;
    ShownCard card_;
    QDate lastEntry_;
    QDate lastAccount_;
    int openAccounts_ = 0;
};

/// Replaces a birth number on the card and in the records that carry it.
class frmZmenRC : public dlgwiz {
public:
    frmZmenRC();

protected:
    bool accept() override;
    void cancelled() override;

private:
    void lookUp();
    void checkNew();
    void change();

    QString old_;
    QString new_;
    ShownCard card_;
};

} // namespace zepir
