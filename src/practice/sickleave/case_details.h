#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/table/cursor.h"

#include <map>

namespace zepir {

/// One of the register's lists about a case, shown under its decision number. Without a cursor only the number shows.
class CaseList : public dlgwiz {
public:
    enum class Kind { Filings, Unprocessed, Requests };
    /// The cursor belongs to the caller and must outlive the dialog.
    CaseList(Kind kind, const QString& decision, Cursor* rows);

    QString lc_CisloRozhodnuti;
    /// The alias of the cursor shown, or empty.
    QString alias() const { return rows_ ? rows_->alias() : QString(); }

protected:
    void aboutToShow() override;

private:
    Cursor* rows_;
};

class dlg_podanipripadu : public CaseList {
public:
    dlg_podanipripadu(const QString& decision, Cursor* filings) : CaseList(Kind::Filings, decision, filings) {}
};
class dlg_nezpracpodani : public CaseList {
public:
    dlg_nezpracpodani(const QString& decision, Cursor* filings) : CaseList(Kind::Unprocessed, decision, filings) {}
};
class dlg_zadostipripadu : public CaseList {
public:
    dlg_zadostipripadu(const QString& decision, Cursor* requests) : CaseList(Kind::Requests, decision, requests) {}
};

/// The detail of a case as the register keeps it; the values are texts that the caller fetched. The filings of the
/// case are fetched again at each press of " PODÁNÍ PŘÍPADU"; the two other lists show the caller's cursors.
class dlg_detailpripadu : public dlgwiz {
public:
    /// `careNeed` for a decision on the need of care.
    explicit dlg_detailpripadu(bool careNeed = false);

    /// By the names of the properties: "lc_CisloRozhodnuti", "lc_SszKod", ...
    std::map<QString, QString> values;
    Cursor* c_nezprac = nullptr;
    Cursor* c_zadosti = nullptr;

    /// The tooltip of the case state.
    static QString stateCodes();

private:
    QString& value(const QString& name) { return values[name]; }
    void showFilings();

    bool careNeed_;
};

class dlg_detailpripadunp : public dlg_detailpripadu {
public:
    dlg_detailpripadunp() : dlg_detailpripadu(true) {}
};

/// The processing state of one filed request.
class dlg_stavzol : public dlgwiz {
public:
    dlg_stavzol();

    QString lc_StavPodani, lc_DatumPrijeti, lc_AktivniIcpe, lc_CasZmeny, lc_Poznamka;

protected:
    void aboutToShow() override;

private:
    QString word_, changed_;
};

} // namespace zepir
