#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "practice/accounts/field_checks.h"
#include "tables/doleva.h"
#include "tables/vykaza.h"

namespace zepir {

/// A report of care given outside the accounts. Only the doctor who entered a row may change it.
class CareReport : public frmhlav {
public:
    bool zmena() override { return isOwnRow() && mayCorrect() && frmhlav::zmena(); }
    bool vymazh(bool llDefault = false) override { return isOwnRow() && frmhlav::vymazh(llDefault); }

protected:
    CareReport(const QString& name, const QString& caption, bool trips);

    void pridef() override;
    bool validace() override { return checks_.passAll(); }

    zibtxt& addDate(Panel& panel);
    /// A code with its name behind it.
    zibtxt& addCode(Panel& panel, AnyField field, const CodeKind& kind, bool required = true);

    FieldChecks checks_;

private:
    bool isOwnRow();
    /// Asked when an original batch bills the row already.
    bool mayCorrect();

    bool trips_;
};

/// Procedures for patients who are not registered here.
class frmVykaz : public CareReport {
public:
    frmVykaz();

private:
    void pridef() override;
    bool validace() override;
    void faze5_end() override;
    Status price();

    CursorOf<VYKAZA>& rows_ = open<VYKAZA>();
    std::optional<RecordOf<VYKAZA>> lastAdded_;
};

/// The doctor's trips to home visits.
class frmDoleva : public CareReport {
public:
    frmDoleva();

private:
    Status checkWhoIsBilled() const;

    CursorOf<DOLEVA>& rows_ = open<DOLEVA>();
};

} // namespace zepir
