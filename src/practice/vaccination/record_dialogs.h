#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "framework/ui/grid/zibgrd3.h"

namespace zepir {

/// "Nové očkování": a registered or an unregistered vaccine.
class dlg_ockovani : public dlgwiz {
public:
    dlg_ockovani();

    int lnLtyp = 1;
};

/// "Příprava očkování": what the drug agency's store prepared of a vaccination, only shown.
class dlg_pripravcuzo : public dlgwiz {
public:
    dlg_pripravcuzo();

    QString lc_jmeno, lc_cisdokl, lc_rob, lc_kod, lc_sarze;
    QDate ld_datumaplikace;
    QString lc_ockovacischema, lc_poradidavky, lc_onemocneni;
    QDate ld_datumpristidavkyod, ld_datumpristidavkydo;
    QString lc_popis;
    QString lc_id_dokladu;
    QString lcTitulek = "Příprava očkování";
};

/// "Načíst výpis provedeného očkování": how the patient is identified and how the record is narrowed.
class dlg_nacistockzaz : public dlgwiz {
public:
    dlg_nacistockzaz();

    QString lcTitulek = "Načíst výpis provedeného očkování";
    int lnIdentif = 1;
    QString lcCisloDokladu;
    QDate ldFiltrOd;
    QDate ldFiltrDo;
    QString lcFiltrKod;

private:
    void aboutToShow() override;
    bool accept() override;

    int identification_ = 1;
    QString identityCard_;
    QString passport_;
};

/// "Výpis provedeného očkování pacienta": the vaccinating doctors and the vaccinations of the cursors `c_Ockujici`
/// and `c_Ockovani`, which the dialog closes when it is hidden.
class dlg_ockovacizaznam : public dlgwiz {
public:
    dlg_ockovacizaznam(Cursor& doctors, Cursor& vaccinations);

    QString lc_Pacient, lc_DatNar, lc_FiltrOdDo, lc_FiltrKod;

private:
    struct SortColumn {
        const char* heading;
        const char* field;
        const char* tag;
        const char* tip;
    };
    zibgrd3& addSortedGrid(Panel& page, Cursor& rows, const QString& name, std::initializer_list<SortColumn> columns);
    void sort(zibgrd3& grid, const SortColumn& column, bool descending);
    void aboutToShow() override;
    bool accept() override;

    Cursor& doctors_;
    Cursor& vaccinations_;
};

} // namespace zepir
