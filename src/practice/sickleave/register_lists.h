#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/table/cursor.h"

namespace zepir {

class zibgrd;

/// The filter of the case list of the register.
class dlg_pripady : public dlgwiz {
public:
    dlg_pripady();

    QString lcTitulek = "Seznam případů";
    int lnDleData = 1;
    QDate ldDatumOd, ldDatumDo;
    int lnStav = 1;
    bool llBezPodani = false;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    int range_ = 1, state_ = 1;
    QDate issuedFrom_, issuedTo_, endedFrom_, endedTo_;
    bool withoutFiling_ = false;
};

/// The filter of the filing lists; in care-need form it offers the care-need states and types.
class dlg_podani : public dlgwiz {
public:
    /// `llProNp`: the care-need form.
    explicit dlg_podani(bool careNeed = false);

    QString lcTitulek = "Seznam podání";
    int lnDleData = 1;
    QDate ldDatumOd, ldDatumDo;
    int lnStav = 1;
    int lnTyp = 1;
    bool llBezPripadu = false;
    const bool llProNp;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    int range_ = 1, state_ = 1, type_ = 1;
    QDate from_, to_;
    bool withoutCase_ = false;
};

/// The notifications of the register, each to be confirmed back to it.
class dlg_notifikace : public dlgwiz {
public:
    /// The cursor belongs to the caller; a confirmed row is marked and deleted in it.
    explicit dlg_notifikace(Cursor* notifications);

    QString lc_resp_notif_alias = "c_notifikace";

protected:
    void aboutToShow() override;

private:
    void confirm();
    void detail();

    Cursor* rows_;
    zibgrd* grid_ = nullptr;
    QString icpe_;
};

/// The detail of the current notification.
class dlg_notifikace2 : public dlgwiz {
public:
    explicit dlg_notifikace2(const Cursor* notifications);

    QString lc_CisRozhodnuti;

protected:
    void aboutToShow() override;

private:
    bool isCreation() const;
    bool isFilingChange() const;

    const Cursor* rows_;
    QString number_, id_, name_, birthNumber_, type_, time_, filingType_, filingId_, filingState_, detail_;
};

// The menu's lists of the register, and the fetch of its notifications.
void ikrregic();
void ikrpriic();
void ikrpodic();
void ikrnpic();
void ikrnotifikace();

/// The row condition of the case list's choices, over the cursor of the register's cases.
std::function<bool(const Record&)> caseFilter(int range, QDate from, QDate to, int state);
/// The same of the filing lists; `careNeed` reads the type choices of the care-need filings.
std::function<bool(const Record&)> filingFilter(int range, QDate from, QDate to, int state, int type, bool careNeed);

} // namespace zepir
