#include "practice/sickleave/patient_forms.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "practice/core/settings.h"
#include "practice/sickleave/rules.h"

namespace zepir {

PatientFormDialog::PatientFormDialog(const QString& name, const QString& title, const Labels& labels,
                                     const Setting<bool>* intoForm, const Setting<Decimal>* layout,
                                     std::initializer_list<const char*> layouts)
    : dlgwiz(name, title), intoFormSetting_(intoForm), layoutSetting_(layout)
{
    setHelpContextId(514000);
    for (const char* option : layouts)
        layouts_.emplace_back(option);
    body()
        .field(labels.insurer, fields_.both("lcPojistovna", pojistovna_))
        .named("txtPojistovna")
        .mask("999")
        .hint("Kód pojišťovny.")
        .readOnly();
    body()
        .field(labels.name, fields_.both("lcJmeno", jmeno_))
        .named("txtJmeno")
        .maxLength(35)
        .hint(labels.nameTip)
        .readOnly();
    body()
        .field(labels.number, fields_.both("lcRod_cis", rodCis_))
        .named("txtRod_cis")
        .maxLength(40)
        .hint("Rodné číslo (číslo pojištěnce).")
        .readOnly();
}

namespace {

QString layoutHint(const QString& layout)
{
    static const std::pair<const char*, const char*> hints[] = {
        {"SEVT", "Formát formuláře - SEVT."},
        {"DITIS", "Formát formuláře - DITIS."},
        {"ASKER", "Formát formuláře - ASKER."},
    };
    for (const auto& [name, hint] : hints)
        if (layout == name)
            return hint;
    return {};
}

} // namespace

void PatientFormDialog::addPrintChoices()
{
    if (layoutSetting_) {
        zibopg& layouts = body().radio("Formát formuláře:", layout_, layouts_).named("opgSevt").horizontal();
        for (int at = 0; at < int(layouts_.size()); ++at)
            layouts.optionHint(at + 1, layoutHint(layouts_[std::size_t(at)].text));
    }
    if (intoFormSetting_)
        body()
            .check("Tisk do předtištěného formuláře", intoForm_)
            .named("chkTiskDoForm")
            .hint("Tisknout do předtištěného formuláře nebo na bílý papír?");
}

void PatientFormDialog::aboutToShow()
{
    fields_.load();
    if (layoutSetting_)
        layout_ = (*layoutSetting_)().toInt();
    if (intoFormSetting_)
        intoForm_ = (*intoFormSetting_)();
    if (firstFocus_)
        firstFocus_->focus();
}

bool PatientFormDialog::accept()
{
    fields_.store();
    if (layoutSetting_)
        oApp.oPub.AddProperty("lnTiskSevt", layout_);
    if (intoFormSetting_)
        oApp.oPub.AddProperty("llTiskBlank", !intoForm_);
    if (layoutSetting_)
        rememberPrintChoice(*layoutSetting_, Decimal(layout_));
    if (intoFormSetting_)
        rememberPrintChoice(*intoFormSetting_, intoForm_);
    return true;
}

dlg_lekzprav::dlg_lekzprav()
    : PatientFormDialog("dlg_lekzprav", "Lékařská zpráva - nález.", {"Poj.", "Pacient", "Rodné číslo"},
                        &fconfig.lZibFormLekZpr, &fconfig.nZibFormLekZpr, {"SEVT", "DITIS"})
{
    body()
        .field("Pro:", fields_.both("lcPro", pro_))
        .named("txtPro")
        .maxLength(30)
        .hint("Lékařská zpráva - nález pro.");
    body()
        .field("Č.protokolu", fields_.both("lcCisProtokolu", protokol_))
        .named("txtCisProtokolu")
        .maxLength(10)
        .hint("Číslo protokolu.");
    body()
        .field("Klin.diagnóza", fields_.both("lcKlinDg", klinDg_))
        .named("txtKlinDg")
        .maxLength(20)
        .hint("Klinická diagnóza.");
    body()
        .field("Prov.vyšetření", fields_.both("lcVysetreni", vysetreni_))
        .named("txtVysetreni")
        .maxLength(12)
        .hint("Provedené vyšetření.");
    body().memo("Text:", fields_.both("lcText", text_)).named("edtText").hint("Popis vyšetření/ošetření.").lines(8);
    addPrintChoices();
}

dlg_vymlist::dlg_vymlist()
    : PatientFormDialog("dlg_vymlist", "Výměnný list", {"Poj.", "Jméno", "Rodné číslo"}, &fconfig.lZibFormVymList,
                        &fconfig.nZibFormVymList, {"SEVT", "DITIS", "ASKER"})
{
    body()
        .field("Bydliště", fields_.both("lcBydliste", bydliste_))
        .named("txtBydliste")
        .maxLength(35)
        .hint("Bydliště (adresa).")
        .readOnly();
    body()
        .field("Zaměstnavatel", fields_.both("lcZamestnavatel", zamestnavatel_))
        .named("txtZamestnavatel")
        .maxLength(30)
        .hint("Zaměstnavatel.")
        .readOnly();
    body().memo("Text:", fields_.both("lcText", text_)).named("edtText").hint("Popis vyšetření/ošetření.").lines(8);
    addPrintChoices();
}

dlg_vypiszd::dlg_vypiszd()
    : PatientFormDialog("dlg_vypiszd", "Výpis ze zdravotní dokumentace", {"Pojišťovna", "Pacient", "Č.pojištěnce"},
                        &fconfig.lZibFormVypiszd)
{
    firstFocus_ = &body()
                       .field("Krev.skupina", fields_.both("lcKrev_skup", krev_))
                       .named("txtKrev_skup")
                       .maxLength(40)
                       .hint("Krevní skupina - Rh.");
    Panel& dates = body().row("Očkov.tetanu");
    dates.date("", fields_.both("ldPosl_tetan", tetanus_)).named("txtPosl_tetan").hint("Očkování proti tetanu.");
    dates.date("Posl.prev.prohlídka", fields_.both("ldPosl_prev", prevence_))
        .named("txtPosl_prev")
        .hint("Poslední preventivní prohlídka.");
    body()
        .memo("Kritická data.:", fields_.both("lcKriticka", kriticka_))
        .named("edtKriticka")
        .hint("Kritická data.")
        .lines(2);
    body()
        .memo("Dispenzarizován pro:", fields_.both("lcDisp_pece", disp_))
        .named("edtDisp_pece")
        .hint("Dispenzarizován pro.")
        .lines(2);
    body()
        .memo("Epikrisa závažných chorobných stavů:", fields_.both("lcEpikrisa", epikrisa_))
        .named("edtEpikrisa")
        .hint("Epikrisa závažných chorobných stavů.")
        .lines(2);
    body()
        .memo("Diagnostický souhrn:", fields_.both("lcSouhrn", souhrn_))
        .named("edtSouhrn")
        .hint("Diagnostický souhrn.")
        .lines(2);
    Panel& medication = body().group("Poslední medikace:");
    for (int at = 0; at < 8; ++at)
        medication.field("", fields_.both(QString("lcMedikace%1").arg(at + 1), medikace_[at]))
            .named(QString("txtMedikace%1").arg(at + 1))
            .maxLength(70)
            .hint("Poslední medikace.");
    addPrintChoices();
}

dlg_zadanka::dlg_zadanka()
    : PatientFormDialog("dlg_zadanka", "Žádanka o laboratorní vyšetření",
                        {"Pojišťovna", "Jméno", "Rodné číslo", "Poíjmení a jméno."})
{
    body()
        .field("Diagnóza", fields_.both("lcDiagnoza", diagnoza_))
        .named("txtDiagnoza")
        .mask("!9999")
        .hint("Diagnóza.");
    body()
        .field("Datum odběru", fields_.written("ldDatOdberu", datum_))
        .named("txtDatOdberu")
        .maxLength(30)
        .hint("Datum odběru.");
    body()
        .field("Čas odběru", fields_.written("lcCasOdberu", cas_))
        .named("txtCasOdberu")
        .maxLength(20)
        .hint("Čas odběru.");
    Panel& material = body().group("Odebraný materiál:");
    material.check("krev", fields_.written("llOdebr1", krev_)).named("chkOdebr1").hint("Odebraný materiál - krev.");
    material.check("nesrážlivá krev", fields_.written("llOdebr2", nesrazliva_))
        .named("chkOdebr2")
        .hint("Odebraný materiál - nesrážlivá krev.");
    // A request that names no examination asks the laboratory for nothing.
    body()
        .memo("Požadovaná vyšetření:", fields_.written("lcText", vysetreni_))
        .named("edtVysetreni")
        .hint("Požadovaná laboratorní vyšetření.")
        .lines(4);
}

void dlg_zadanka::aboutToShow()
{
    datum_.clear();
    cas_.clear();
    vysetreni_.clear();
    krev_ = nesrazliva_ = false;
    PatientFormDialog::aboutToShow();
}

dlg_formtext::dlg_formtext() : dlgwiz("dlg_formtext", "Formuláře")
{
    setHelpContextId(514000);
    body().textOf(lcText);
    body()
        .radio("", chosen_,
               {" text \\<nenaplňovat, zapíšu sám", " naplnit z \\<denního záznamu v chorobopisu",
                " naplnit z \\<anamnézy", " naplnit z anamnézy a \\<chorobopisu"})
        .named("opgTypText")
        .confirmsWith(cmdOk, 2);
}

void dlg_formtext::aboutToShow()
{
    setWindowTitle(lcTitulek);
    chosen_ = lnTypText;
}

bool dlg_formtext::accept()
{
    lnTypText = chosen_;
    return true;
}

dlg_chorob::dlg_chorob(bool wholeRecord)
    : dlgwiz(wholeRecord ? "dlg_chorob" : "dlg_dekurz",
             wholeRecord ? "Tisk chorobopisu" : "Tisk denního záznamu pacienta"),
      ldDatOd(workingDate()), ldDatDo(workingDate()), wholeRecord_(wholeRecord)
{
    setHelpContextId(514000);
    if (wholeRecord) {
        body()
            .radio("Rozsah tisku:", range_, {"vytisknout \\<celý chorobopis", "tisknout \\<denní záznamy"})
            .named("opgRozsah")
            .confirmsWith(cmdOk);
        Panel& period = body().row(" ");
        const auto byPeriod = [this] { return range_ == 2; };
        period.date("od", od_).named("txtDatOd").enabledIf(byPeriod);
        period.date("do", do_).named("txtDatDo").enabledIf(byPeriod);
    }
    body()
        .radio("Hlavička:", header_, {"tisknout \\<s hlavičkou", "tisknout \\<bez hlavičky"})
        .named("opgHlava")
        .confirmsWith(cmdOk);
    Panel& place = body().group("Umístění na stránce:");
    Panel& feed = place.row("Před tiskem odřádkovat");
    feed.spin("", feed_, 0, 70)
        .named("spnOdrad")
        .mask("99")
        .hint("Před tiskem odřádkovat.")
        .enabledIf([this] { return header_ == 2; })
        .onChange([this] { lineFeedChanged(); });
    feed.text("řádků");
    feed.textOf(centimetres_).named("lblCm");
}

void dlg_chorob::aboutToShow()
{
    range_ = lnRozsah;
    od_ = ldDatOd;
    do_ = ldDatDo;
    header_ = lnHlava;
    feed_ = lnOdrad;
    centimetres_.clear();
}

void dlg_chorob::lineFeedChanged()
{
    const int lines = feed_.toInt();
    centimetres_ = lineFeedLength(lines);
    if (lineFeedOverflows(lines, lnMemoRad))
        msg::info("Při tomto odřádkování se text pravděpodobně nevleze na stránku. Doporučujeme otočit papír nebo "
                  "vložit do tiskárny nový list a odřádkování nastavit na 0.",
                  "Tisk dekurzu");
}

bool dlg_chorob::accept()
{
    if (wholeRecord_ && range_ == 2 && od_ > do_) {
        msg::vystraha("Nesmyslně zadané období!", "Tisk chorobopisu");
        return false;
    }
    if (wholeRecord_) {
        lnRozsah = range_;
        ldDatOd = od_;
        ldDatDo = do_;
    }
    lnHlava = header_;
    lnOdrad = feed_.toInt();
    return true;
}

} // namespace zepir
