#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/os/installation.h"
#include "platform/table/database.h"
#include "practice/sickleave/pub_fields.h"

namespace zepir {

class Control;

/// The kind of a sick note and, for one taken over or on paper, its numbers. The caller takes the values of the kind.
class dlg_hpn : public dlgwiz {
public:
    dlg_hpn();

    int lnTyp = 1;
    QString lcSprPoj = "101";
    QString lcICZ;
    QString lcCPN;
    QString lcICPE;
    QString lcPorCis;
    QString lcSSZ;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    int kind_ = 1;
    QString administrator_;
    QString icz_, cpn_, icpe_, porcis_, ssz_;
};

/// What a new paper sick note needs before it is stored: its first day and its diagnosis.
class dlg_hpnruc : public dlgwiz {
public:
    explicit dlg_hpnruc(Database database);

    QDate ldNeschopenOd;
    QDate ldNarozen; ///< of the patient, before which no case begins
    /// Whether a start far back is asked for: a note taken over began where another doctor issued it.
    bool lAskBackdated = true;
    QString lcDiagnoza;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    Database database_;
    QDate od_;
    QString diagnoza_;
    Control* from_ = nullptr;
    Control* diagnosis_ = nullptr;
};

/// Which of the patient's employments the sick note concerns.
class dlg_hpnzam : public dlgwiz {
public:
    dlg_hpnzam();

    QString lcZam1Naz, lcZam2Naz, lcZam3Naz;
    QString lcZam1Druh, lcZam2Druh, lcZam3Druh;
    QString lcZam1Id, lcZam2Id, lcZam3Id;
    QString lcZamPuv;
    int lnTyp = 1;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    QString captionOf(int employment) const;

    int chosen_ = 1;
    zibopg* options_ = nullptr;
};

/// The kind of a request of the attending doctor.
class dlg_zol : public dlgwiz {
public:
    dlg_zol();

    int lnTypZol = 1;
};

/// The parts of the electronic sick note to print.
class dlg_hpntisk : public dlgwiz {
public:
    dlg_hpntisk();

    bool llDil2a = false, llDil2b = false, llDil3 = false, llDil4 = false, llDil5 = false;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    bool parts_[5] = {};
};

/// Where the report files lie, and the portals that take them.
class portal_cssz : public dlgwiz {
public:
    portal_cssz();

    QString lcTitulek = "ePodání";
    QString lcXmlHpn1, lcXmlHpn2, lcXmlHol;
    int lnPocHpn1 = 0, lnPocHpn2 = 0, lnPocHol = 0;

    /// The page of the e-portal that the files call for.
    QString portalPath() const;

protected:
    void aboutToShow() override;

private:
    void open(InstallationKey<QString> portal, const QString& path);
};

/// The printed sick note; its values come from and go back to the public values.
class dlg_neschop : public dlgwiz {
public:
    dlg_neschop();

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    PubFields fields_;
    QString jmeno_, rodCis_, bydliste_, zamestnavatel_, povolani_, diagnoza_;
    QDate od_;
    bool intoForm_ = false;
    zibtxt* diagnosis_ = nullptr;
};

/// The confirmation that the incapacity or the quarantine lasts.
class dlg_lnap : public dlgwiz {
public:
    dlg_lnap();

    bool lTiskNeschop = true;
    bool lTiskLnap = true;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    PubFields fields_;
    QString jmeno_, rodCis_, cislo_, bydliste_, dodatek_;
    int pojEu_ = 1;
    int format_ = 1;
    QDate osetreni_, pravdep_;
    bool intoForm_ = false;
    QDate neschopenOd_;
    QDate neschopenDo_;
    Control* confirmedDay_ = nullptr;
    Control* probableEnd_ = nullptr;
};

/// The request for unlimited outings.
class dlg_neomez : public dlgwiz {
public:
    dlg_neomez();

protected:
    void aboutToShow() override { fields_.load(); }
    bool accept() override;

private:
    PubFields fields_;
    QString jmeno_, rodCis_, cislo_, duvod_;
    QDate narozen_, od_, obdobiOd_, obdobiDo_;
};

} // namespace zepir
