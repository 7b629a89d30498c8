#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/prescriptions/agency_client.h"

#include <array>

namespace zepir {

/// "Nový poukaz": which device list, which kind of voucher, which group and, for incontinence, which degree.
class dlg_poukazy : public dlgwiz {
public:
    dlg_poukazy();

    int lnTyp = 1;        ///< 1 the insurer's device list, 2 the drug agency's
    int lnTypPoukazu = 1; ///< 1 LEC, 2 FON, 3 OPT
    QString lcSkupina;
    /// Out only: " " for none, "1" to "3", or empty when none was chosen, whether or not the degree applies.
    QString lcInkont;

    static QString kindCode(int kind);
    /// Whether the kind and the group take a degree of incontinence.
    bool degreeApplies() const { return lnTypPoukazu == 1 && lcSkupina == "02"; }
    /// The group that the kind of the voucher takes.
    void proposeGroup();

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    QString degree_;
};

/// What the voucher dialog shows and takes: the voucher as the card prepared it, and what the doctor adds.
struct VoucherEntry {
    QString lcPojistovna, lcRod_cis, lcJmeno, lcKod, lcNazev;
    Decimal lnMnoz;
    QString lcPozn, lcPozn_zp;
    QString lcDia; ///< the diagnosis that the device is prescribed for
    bool llEpoukaz = false;
    QString lcEmail, lcTelefon; ///< the patient's; only whether they are empty counts
    QString lcNotif;            ///< out: empty, "EMAIL" or "SMS"
    QString lcStavSchv, lcRev_spec, lcRev_zduv, lcRev_czad;
    QDate ldRev_datp, ldRev_sign;
    QString lcRev_anat, lcRev_rana;
    Decimal lnRev_del, lnRev_sir, lnRev_hlo;
};

/// "Předpis poukazu na zdravotnické prostředky": completes a voucher before it is written. Storno leaves the entry as
/// the opener gave it.
class dlg_poutisk : public dlgwiz {
public:
    explicit dlg_poutisk(VoucherEntry& entry);

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    VoucherEntry& entry_;
    int notification_ = 1;
    Control* diagnosis_ = nullptr;
};

/// "Stav poukazu na CÚeP SUKL": what the store of electronic vouchers holds of one voucher, page by page.
class dlg_nactipoukaz : public dlgwiz {
public:
    dlg_nactipoukaz(QString documentId, QString messageId, VoucherState state);

    QString lc_id_dokladu;
    QString lc_id_zpravy;

private:
    VoucherState state_;
    std::array<int, 8> chosen_{};
};

} // namespace zepir
