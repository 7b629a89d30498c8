#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

#include <array>

namespace zepir {

/// A row that a picker offers: the value first, then three columns that the caller chooses.
using PickerRow = std::array<QString, 4>;

/// Picks one row of what the caller offers; Enter, a double click or OK without a choice warn and stay.
class CasePicker : public dlgwiz {
public:
    QString lcRod_cis;
    QString lcJmeno;
    std::vector<PickerRow> rows;
    /// The chosen row, counted from 1; 0 for none.
    int lnIndex = 0;

protected:
    struct Texts {
        const char* birthNumber;
        const char* name;
        const char* nothingChosen;
        const char* warningTitle;
        bool columnLines;
        std::array<int, 4> columnWidths; ///< in pixels
        const char* heading = nullptr;   ///< over the patient's boxes, when the picker has one
    };
    CasePicker(const QString& name, const QString& title, const Texts& texts);

    /// Selects the row whose value is `preselected`, and hands back the chosen value.
    void preselect(const QString& preselected);
    QString chosenValue() const;
    bool accept() override;

    QString above_;

private:
    QStringList lines() const;

    Texts texts_;
    int chosen_ = 0;
};

/// The patient's registered cases that are not ended, to take one over; `careNeed` for decisions on the need of care.
class dlg_vyberprip : public CasePicker {
public:
    explicit dlg_vyberprip(bool careNeed = false);
    QString lcPripad;

protected:
    void aboutToShow() override { preselect(lcPripad); }
    bool accept() override;
};

/// The patient's open sick notes.
class dlg_vyberhpn : public CasePicker {
public:
    dlg_vyberhpn();
    QString lcText = "Vyberte některou z otevřených neschopenek:";
    QString lcUcet;

protected:
    void aboutToShow() override;
    bool accept() override;
};

/// The unfinished care-need decisions.
class dlg_vyberpripnp : public dlg_vyberprip {
public:
    dlg_vyberpripnp() : dlg_vyberprip(true) {}
};

/// Shows the case that was found and asks whether to take it over; the values come from the public values.
class dlg_infoprip : public dlgwiz {
public:
    /// `careNeed` for a decision on the need of care.
    explicit dlg_infoprip(bool careNeed = false);
    QString lcTitulek;

protected:
    void aboutToShow() override;

private:
    bool careNeed_;
    QString number_, pzs_, doctor_, icpe_, birthNumber_, name_, issued_, confirmed_, ended_, state_;
};

class dlg_infopripnp : public dlg_infoprip {
public:
    dlg_infopripnp() : dlg_infoprip(true) {}
};

/// How a case or a care-need decision is taken over: from the list, or by its typed number.
class dlg_prevzit : public dlgwiz {
public:
    explicit dlg_prevzit(bool careNeed = false);
    int lnPrevzit = 1;
    QString lcCisRozhodnuti;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    bool careNeed_;
    int way_ = 1;
    QString number_;
};

class dlg_prevzitnp : public dlg_prevzit {
public:
    dlg_prevzitnp() : dlg_prevzit(true) {}
};

/// The type of a care-need decision.
class dlg_pop : public dlgwiz {
public:
    dlg_pop();
    int lnTypPop = 1;

protected:
    void aboutToShow() override { chosen_ = lnTypPop; }
    bool accept() override;

private:
    int chosen_ = 1;
};

/// Which filing of a care-need decision to show; only the filings that were made can be chosen.
class dlg_popstav : public dlgwiz {
public:
    dlg_popstav();
    int lnTypPop = 1;
    QString lcId_rpop1, lcId_ptnp, lcId_rpop2;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    int chosen_ = 1;
};

/// The kind of a report of the attending doctor.
class dlg_hol : public dlgwiz {
public:
    dlg_hol();
    int lnTypHol = 1;

protected:
    void aboutToShow() override { chosen_ = lnTypHol; }
    bool accept() override;

private:
    int chosen_ = 1;
};

} // namespace zepir
