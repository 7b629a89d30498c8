#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

// The card file's maintenance: removing a patient and changing a birth number.

namespace zepir {

/// Removes a patient without open accounts, with the medical records.
class frmVymazPac : public dlgwiz {
public:
    frmVymazPac();

protected:
    bool accept() override;

private:
    void lookUp();
    void remove();

    QString number_;
    QString name_;
    QDate born_;
    QString address_;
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

private:
    void lookUp();
    void checkNew();
    void change();

    QString old_;
    QString new_;
    QString name_;
    QDate born_;
    QString address_;
};

} // namespace zepir
