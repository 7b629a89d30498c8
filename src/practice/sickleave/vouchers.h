#pragma once

#include "framework/context/setting.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/sickleave/pub_fields.h"

namespace zepir {

class Control;

/// Which rows of the voucher header a printed form shows.
struct VoucherHeader {
    bool workplace = true;     ///< "IČP" and "Odbornost"
    int otherDiagnoses = 4;    ///< 0, 2 or 4
    bool compensations = true; ///< the two compensation codes
    int sentTo = 30;           ///< the length of "Odeslán ad:", 0 without it
    QString diagnosisLabel = "Základní dg.";
};

/// A printed form whose values come from and go back to the public values, with the print-into-form switch that a
/// practice setting remembers per form. A setting is saved only when OK changes it.
class PrintedFormDialog : public dlgwiz {
protected:
    PrintedFormDialog(const QString& name, const QString& title, const Setting<bool>* intoForm);

    /// The patient's and the practice's rows.
    void addHeader(Panel& panel, const VoucherHeader& header);
    void addIntoFormSwitch(Panel& panel);
    /// The control that has the focus when the form opens.
    void focusOnShow(Control& control) { firstFocus_ = &control; }

    void aboutToShow() override;
    bool accept() override;

    PubFields fields_;

private:
    const Setting<bool>* intoFormSetting_;
    bool intoForm_ = false;
    Control* firstFocus_ = nullptr;
    QString pojistovna_, jmeno_, rodCis_, icz_, odbornost_, diagnoza_;
    QString ostDiag_[4];
    QString nahrady_[2];
    QString odeslanAd_;
};

class dlg_poukaz : public PrintedFormDialog {
public:
    dlg_poukaz();

private:
    QString text_;
};

class dlg_poukazk : public PrintedFormDialog {
public:
    dlg_poukazk();

private:
    bool pozaduj_[3] = {};
    bool doporuc_[2] = {};
    QString pozadujText_[2], doporucText_[2], text_;
};

class dlg_poukazz : public PrintedFormDialog {
public:
    dlg_poukazz();

private:
    bool pozaduj_[6] = {};
    QString pozaduj6_, jednozn_, special_, klinDg_, text_, poslKdy_, poslKde_, poslVyk_, nechodi_;
    int vyska_ = 0, vaha_ = 0;
};

class dlg_poukazft : public PrintedFormDialog {
public:
    dlg_poukazft();

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    QString stav_, cil_, rizika_;
    QString kod_[3], text1_[3], text2_[3];
    QDate kontrola_;
    bool domaci_ = false;
};

/// The transport order. OK takes it as it stands, as a doctor may print it blank and complete it by hand.
class dlg_prikazt : public PrintedFormDialog {
public:
    dlg_prikazt();

private:
    struct Place {
        QString adr1, adr2, psc;
        bool paid = false;
    };
    /// Returns the block's first line.
    Control& addPlace(Panel& panel, const QString& caption, const QString& code, Place& place, bool patientButton);
    void fillFromPatient(Place& place);
    void fillFromPractice(Place& place);

    QDate naDen_;
    QString naHod_, duvod_, doprovod_;
    Place odkud_, nejbl_, kam_;
    int posadka_ = 1;
};

/// The spa-care proposal, and its doctor's report. Like the transport order it is taken as it stands.
class dlg_navrhlp : public PrintedFormDialog {
public:
    dlg_navrhlp();

private:
    QString indikace_, misto1_, misto2_;
    int delka_ = 0, druh_ = 1, nalehavost_ = 1, pruvodce_ = 1;
};

class dlg_navrhlp2 : public PrintedFormDialog {
public:
    dlg_navrhlp2();

private:
    QString text_, icp_, odb_;
};

/// The glasses voucher, which adds its refraction values to the public values itself.
class dlg_poukbr : public PrintedFormDialog {
public:
    dlg_poukbr();

    /// The names of the twenty refraction values, in the order in which OK adds them.
    static QStringList refractionNames();

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    QString familie_;
    QString cells_[20];
    QString pomucka_;
};

} // namespace zepir
