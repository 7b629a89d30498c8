#pragma once

#include "practice/accounts/field_checks.h"
#include "practice/patients/karta.h"
#include "practice/patients/patient_accounts.h"

namespace zepir {

/// The lines of one kind on the current account, under the row of boxes in which a line is entered or corrected.
/// Enter leads from the code to the amount, and from there on stores the line at once.
class LinePane {
public:
    virtual ~LinePane() = default;

    /// Empties the boxes for a new line; `day` dates it, else the date stays.
    void startNew(QDate day = {});
    void focusEntry();
    void reloadLines() { grid_->reload(); }
    bool keyPressed(QKeyCombination key);

protected:
    LinePane(frmKarta& card, Panel& page, PatientAccounts& accounts, Cursor& lines);

    /// Ends the constructor: adds the button, the name of what is being entered, and the list.
    zibgrd& finishLayout(const QString& gridName);
    void nextRow() { row_ = &boxes_.row(); }
    zibtxt& addDiagnosis(QString& code);
    void addLocation(QString& location, const QString& name);
    QString insurer() const { return accounts_.list()[UCTY::hpoj]; }

    /// Empties the entry but for its date.
    virtual void clearEntry(QDate day) = 0;
    virtual void takeLine(const Record& line) = 0;
    virtual QString entryName() const = 0;
    virtual Result<Account> write(const Account& account) = 0;
    virtual Status remove(const Record& line) = 0;

    PatientAccounts& accounts_;
    Panel* row_ = nullptr; ///< where the next box goes
    FieldChecks checks_;
    zibtxt* date_ = nullptr;
    zibtxt* code_ = nullptr;
    zibtxt* amount_ = nullptr;

private:
    bool takesLines() const;
    bool enterPressed();
    /// Whether Enter on `from` moves to another box of the entry rather than writing the line.
    bool hasFieldAfter(const Control& from) const;
    void storeEntry();
    void correctLine();
    void removeLine();
    /// Quietly: whether the buttons of the line may be offered.
    bool mayChangeLine(Access level) const;
    bool mayTouchLine(Access level);
    /// A change of the working date reaches an entry that still holds the working date it was given.
    void followWorkingDate();

    frmKarta& card_;
    QDate proposed_; ///< the working date that the entry's date was last given
    Panel& page_;
    Panel& boxes_;
    Cursor& lines_;
    zibgrd* grid_ = nullptr;
    bool correcting_ = false;
};

} // namespace zepir
