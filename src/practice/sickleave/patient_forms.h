#pragma once

#include "framework/context/setting.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/sickleave/pub_fields.h"

namespace zepir {

/// A patient's printed form: insurer, name and birth number shown, the rest completed, all through the public values,
/// with the print-into-form switch and the publisher's layout where the form has them.
class PatientFormDialog : public dlgwiz {
protected:
    struct Labels {
        const char* insurer;
        const char* name;
        const char* number;
        const char* nameTip = "Příjmení a jméno.";
    };
    PatientFormDialog(const QString& name, const QString& title, const Labels& labels,
                      const Setting<bool>* intoForm = nullptr, const Setting<Decimal>* layout = nullptr,
                      std::initializer_list<const char*> layouts = {});

    void addPrintChoices();
    void aboutToShow() override;
    bool accept() override;

    PubFields fields_;
    zibtxt* firstFocus_ = nullptr;

private:
    const Setting<bool>* intoFormSetting_;
    const Setting<Decimal>* layoutSetting_;
    std::vector<Choice> layouts_;
    QString pojistovna_, jmeno_, rodCis_;
    bool intoForm_ = false;
    int layout_ = 1;
};

class dlg_lekzprav : public PatientFormDialog {
public:
    dlg_lekzprav();

private:
    QString pro_, protokol_, klinDg_, vysetreni_, text_;
};

class dlg_vymlist : public PatientFormDialog {
public:
    dlg_vymlist();

private:
    QString bydliste_, zamestnavatel_, text_;
};

class dlg_vypiszd : public PatientFormDialog {
public:
    dlg_vypiszd();

private:
    QString krev_, kriticka_, disp_, epikrisa_, souhrn_;
    QString medikace_[8];
    QDate tetanus_, prevence_;
};

class dlg_zadanka : public PatientFormDialog {
public:
    dlg_zadanka();

protected:
    void aboutToShow() override;

private:
    QString diagnoza_, datum_, cas_, vysetreni_;
    bool krev_ = false, nesrazliva_ = false;
};

/// How the text of a printed form is prepared.
class dlg_formtext : public dlgwiz {
public:
    dlg_formtext();

    QString lcTitulek = "Formuláře";
    QString lcText = "Připravit text:";
    int lnTypText = 1;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    int chosen_ = 1;
};

/// The print of the medical record, whole or by period, and of one daily record: header and line feed.
class dlg_chorob : public dlgwiz {
public:
    /// Without the range for one daily record.
    explicit dlg_chorob(bool wholeRecord = true);

    int lnRozsah = 2;
    QDate ldDatOd, ldDatDo;
    int lnHlava = 1;
    int lnOdrad = 0;
    int lnMemoRad = 0;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    void lineFeedChanged();

    bool wholeRecord_;
    int range_ = 2, header_ = 1;
    Decimal feed_;
    QDate od_, do_;
    QString centimetres_;
};

class dlg_dekurz : public dlg_chorob {
public:
    dlg_dekurz() : dlg_chorob(false) {}
};

} // namespace zepir
