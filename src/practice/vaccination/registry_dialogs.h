#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "framework/ui/grid/zibgrd3.h"
#include "platform/core/date.h"

namespace zepir {

/// A patient's contraindications in the vaccination registry: the permanent ones (`dlg_kontraindikace`) or the
/// temporary ones (`dlg_kontradocasna`). Every change goes to the registry, and the list is loaded again after it.
class dlg_kontraindikace : public dlgwiz {
public:
    enum class Kind { Permanent, Temporary };
    explicit dlg_kontraindikace(Kind kind = Kind::Permanent);

    QString lc_isinid;
    QString lc_rod_cis, lc_jmeno, lcTitulek = "Kontraindikace";

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    bool temporary() const { return kind_ == Kind::Temporary; }
    QString title() const { return temporary() ? "Kontraindikace dočasná" : "Kontraindikace"; }
    void load();
    void create();
    void remove();
    void askTesting(const QString& kind);
    void showRow();

    Kind kind_;
    Cursor kontra_;
    QString summary_;
    QString newCode_, newReport_, newReason_;
    QDate newValidity_;
    QString detailVaccine_, detailCode_, detailReport_, detailPlace_, detailIcp_, detailDoctor_, detailDate_,
        detailValidity_, detailReason_;
    QString deleteKey_;
    zibgrd3* grid_ = nullptr;
    bool shown_ = false;
};

/// "ISIN Vakcinace pacienta": the patient's registrations, reservations and vaccination lists.
class dlg_vakcreg : public dlgwiz {
public:
    dlg_vakcreg(Cursor& registrations, Cursor& reservations, Cursor& lists);

    QString lcTitulek = "ISIN Vakcinace pacienta";
    QString lc_id, lc_jmeno;

private:
    void aboutToShow() override;
    Cursor& registrations_;
    Cursor& reservations_;
    Cursor& lists_;
};

/// The patient's vaccinations and doses in the registry, and whether to copy the COVID-19 ones.
class dlg_vakcpac : public dlgwiz {
public:
    dlg_vakcpac(Cursor& vaccinations, Cursor& doses);

    QString lcTitulek = "ISIN Vakcinace pacienta";
    QString lc_Id, lc_Jmeno;
    bool llPrepsatVakc = false;

private:
    void aboutToShow() override;
    bool accept() override;

    Cursor& vaccinations_;
    Cursor& doses_;
    bool copy_ = false;
};

/// "Vakcinační dávky pacienta dle ÚZIS", with the detail of a dose.
class dlg_nacistdavky : public dlgwiz {
public:
    /// `doses` is the cursor `curUZIS_Ockovani`, or none.
    explicit dlg_nacistdavky(Cursor* doses);

    QString lcTitulek = "Vakcinační dávky pacienta dle ÚZIS";
    QString lc_CisloPacienta;
    QString lc_resp_davky_alias;

private:
    void aboutToShow() override;
    bool accept() override;
    void showDetail();

    Cursor* doses_;
    zibgrd3* grid_ = nullptr;
};

/// "Detail dávky".
class dlg_detaildavky : public dlgwiz {
public:
    dlg_detaildavky();

    QString lc_CisloDavky, lc_CisloPacienta, lc_OckovaciLatkaSUKLKod, lc_OckovaciLatkaKod, lc_OckovaciLatkaNazev,
        lc_TypVakcinace, lc_DatumVakcinace, lc_Expirace, lc_Sarze, lc_PoradiDavky, lc_AplikacniCesta, lc_MistoAplikace,
        lc_Poznamka, lc_Email, lc_Telefon;

    /// Fills the properties from a row of `curUZIS_Ockovani`.
    void takeDose(const Record& dose);
};

} // namespace zepir
