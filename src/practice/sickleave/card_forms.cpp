#include "practice/sickleave/card_forms.h"

#include "framework/context/aplikace.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/postcode.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/core/text_formats.h"
#include "practice/patients/card_extensions.h"
#include "practice/patients/insured_number.h"
#include "practice/patients/karta.h"
#include "practice/sickleave/patient_forms.h"
#include "practice/sickleave/rules.h"
#include "practice/sickleave/vouchers.h"
#include "tables/chorob.h"
#include "tables/ucty.h"
#include "tables/uctyvyk.h"

#include <QMenu>
#include <QPushButton>

namespace zepir {

namespace {

struct CardForm {
    const char* name;
    const char* caption;
    const char* report;
    bool preparesText;
};

const CardForm kForms[] = {
    {"poukaz", "Poukaz na vyšetření/ošetření", "poukaz", true},
    {"poukazk", "Poukaz na vyšetření/ošetření K", "poukazk", true},
    {"poukazz", "Poukaz na vyšetření/ošetření Z", "poukazz", true},
    {"poukazft", "Poukaz na vyšetření/ošetření FT", "poukazft", false},
    {"prikazt", "Příkaz k transportu", "prikazt", false},
    {"navrhlp", "Návrh na lázeňskou péči", "navrhlp", true},
    {"poukbr", "Poukaz na brýle a optické pomůcky", "poukbr", false},
    {"lekzprav", "Lékařská zpráva - nález", "lekzprav", true},
    {"vymlist", "Výměnný list", "vymlist", true},
    {"vypiszd", "Výpis ze zdravotní dokumentace", "vypiszd", false},
    {"zadanka", "Žádanka o laboratorní vyšetření", "zadanka", false},
};

void set(const char* name, Value value)
{
    oApp.oPub.AddProperty(name, std::move(value));
}

/// The patient's open account that was written last.
std::optional<Record> openAccount(const frmKarta& card)
{
    std::optional<Record> latest;
    for (const auto& account :
         card.patients().database().rows<UCTY>().matching(UCTY::id_hlava, card.patients()[KARTA::id]))
        if (account[UCTY::hukl] != "X" && (!latest || latest->get<QDate>("hdat") <= account[UCTY::hdat]))
            latest = Record(account);
    return latest;
}

/// The patient's newest account: the open one written last, else the last one closed.
std::optional<Record> latestAccount(const frmKarta& card)
{
    if (auto open = openAccount(card))
        return open;
    std::optional<Record> latest;
    for (const auto& account :
         card.patients().database().rows<UCTY>().matching(UCTY::id_hlava, card.patients()[KARTA::id]))
        if (!latest || latest->get<QDate>("hdat") <= account[UCTY::hdat])
            latest = Record(account);
    return latest;
}

/// The diagnosis that the forms propose: the account's own, unless it is only the practice's default one while a
/// procedure of the patient names a diagnosis of its own; the newest such procedure's then, of whichever of the
/// patient's accounts, since the newest visit often carries none.
QString proposedDiagnosis(const frmKarta& card, const std::optional<Record>& account)
{
    if (!account)
        return {};
    const QString main = account->get<QString>("hpridg").trimmed();
    const QString fallback = fconfig.cZibKonfDg().trimmed();
    if (!main.isEmpty() && main.compare(fallback, Qt::CaseInsensitive) != 0)
        return main;
    const Database& database = card.patients().database();
    std::optional<RecordOf<UCTYVYK>> newest;
    for (const auto& owned : database.rows<UCTY>().matching(UCTY::id_hlava, card.patients()[KARTA::id]))
        for (const auto& line : database.rows<UCTYVYK>().matching(UCTYVYK::hciv, owned[UCTY::hciv])) {
            const QString diagnosis = line[UCTYVYK::vdia].trimmed();
            if (!diagnosis.isEmpty() && diagnosis.compare(fallback, Qt::CaseInsensitive) != 0 &&
                (!newest || (*newest)[UCTYVYK::vdat] <= line[UCTYVYK::vdat]))
                newest = line;
        }
    return newest ? (*newest)[UCTYVYK::vdia].trimmed() : main;
}

/// The text that `dlg_formtext` chose to start the form with.
QString preparedText(const frmKarta& card, int kind)
{
    QString today;
    for (const auto& entry :
         card.patients().database().rows<CHOROB>().matching(CHOROB::id_hlava, card.patients()[KARTA::id]))
        if (entry[CHOROB::datum].date() == workingDate())
            today += entry[CHOROB::text].trimmed() + '\n';
    const QString history = card.patients()[KARTA::pozn].trimmed();
    switch (kind) {
    case 2:
        return today.trimmed();
    case 3:
        return history;
    case 4:
        return QString(history + '\n' + today).trimmed();
    default:
        return {};
    }
}

int linesOf(const QString& text)
{
    return int(text.count(u'\n')) + 1;
}

} // namespace

void fillPatientValues(const frmKarta& card)
{
    const CursorOf<KARTA>& patient = card.patients();
    set("lcPojistovna", patient[KARTA::hpoj]);
    set("lcJmeno", patient[KARTA::jmeno]);
    set("lcRod_cis", patient[KARTA::rod_cis]);
    set("lcCisPoj", insuredNumber(patient[KARTA::pojistka], patient[KARTA::rod_cis]));
    set("ldDat_nar", patient[KARTA::dat_nar]);
    // The street line keeps its house number, as every form prints it.
    const QString street = streetLine(patient[KARTA::adr1], patient[KARTA::cis_pop], patient[KARTA::cis_ori]);
    set("lcAdr1", street);
    set("lcAdr2", patient[KARTA::adr2]);
    const QString postcode = postcodeWritten(patient[KARTA::psc], patient[KARTA::kod2]);
    set("lcPsc", postcode);
    set("lcBydliste", QString(street + ", " + postcode + ' ' + patient[KARTA::adr2]));
    set("lcZamestnavatel", patient[KARTA::zamest]);
    set("lcKrev_skup", patient[KARTA::krevskup]);
    set("lcICZ", uconfig.cZibIcp());
    // The practice as the paper forms identify it: its name and address.
    QStringList practice = {
        fconfig.cZibFirma().trimmed(),
        practiceStreetLine(fconfig.cZibUlice(), fconfig.cZibPopCis(), fconfig.cZibOriCis()).trimmed(),
        QString(fconfig.cZibPsc().trimmed() + ' ' + fconfig.cZibMesto().trimmed()).trimmed()};
    practice.removeAll(QString());
    set("lcZarizeni", practice.join(", "));
    set("lcOdbornost", uconfig.cZibOdb());
    const std::optional<Record> account = latestAccount(card);
    const auto fromAccount = [&](const char* field) { return account ? account->get<QString>(field) : QString(); };
    set("lcDiagnoza", proposedDiagnosis(card, account));
    for (int at = 1; at <= 4; ++at)
        set(qPrintable(QString("lcOstDiag%1").arg(at)), fromAccount(qPrintable(QString("gcis%1").arg(at))));
    set("lcNahrady1", fromAccount("ntyp1"));
    set("lcNahrady2", fromAccount("ntyp2"));
    for (const char* text :
         {"lcOdeslanAd", "lcText",     "lcKlinDg",       "lcNechodi",     "lcFamilie",     "lcNaHod",
          "lcDuvod",     "lcDoprovod", "lcIndikace",     "lcDoporMisto1", "lcDoporMisto2", "lcIcpDopor",
          "lcOdbDopor",  "lcPro",      "lcCisProtokolu", "lcVysetreni",   "lcKriticka",    "lcDisp_pece",
          "lcEpikrisa",  "lcSouhrn",   "lcCasOdberu",    "ldDatOdberu"})
        set(text, QString());
    for (const QString& place : {"Odkud", "Nejbl", "Kam"}) {
        for (const char* part : {"Adr1", "Adr2", "Psc"})
            set(qPrintable("lc" + place + part), QString());
        set(qPrintable("ll" + place + "ZP"), false);
    }
    set("lcOdkudAdr1", street);
    set("lcOdkudAdr2", patient[KARTA::adr2]);
    set("lcOdkudPsc", QString(patient[KARTA::psc]).remove(u' '));
    for (int at = 1; at <= 8; ++at)
        set(qPrintable(QString("lcMedikace%1").arg(at)), QString());
    set("lnVyska", 0);
    set("lnVaha", 0);
    set("lnDelka", 21);
    set("lnDruhPece", 1);
    set("lnNalehavost", 1);
    set("lnPruvodce", 3);
    set("lnPosadka", 1);
    set("ldNaDen", workingDate());
    set("ldPosl_tetan", QDate());
    set("ldPosl_prev", QDate());
    set("lnTiskSevt", 1);
    set("llTiskBlank", true);
    set("dDnes", workingDate());
}

bool printCardForm(const frmKarta& card, const QString& form)
{
    const auto found = std::ranges::find(kForms, form, [](const CardForm& each) { return QString(each.name); });
    if (found == std::end(kForms) || card.patients().eof() || !mayPrint(PrintArea::Ordin))
        return false;
    fillPatientValues(card);
    if (found->preparesText) {
        dlg_formtext text;
        text.lcTitulek = found->caption;
        if (!text.run())
            return false;
        set("lcText", preparedText(card, text.lnTypText));
    }
    bool confirmed = false;
    const QString name = found->name;
    if (name == "poukaz")
        confirmed = dlg_poukaz().run();
    else if (name == "poukazk")
        confirmed = dlg_poukazk().run();
    else if (name == "poukazz")
        confirmed = dlg_poukazz().run();
    else if (name == "poukazft")
        confirmed = dlg_poukazft().run();
    else if (name == "prikazt")
        confirmed = dlg_prikazt().run();
    else if (name == "navrhlp")
        // The second part is asked only after the first; Storno in either prints nothing.
        confirmed = dlg_navrhlp().run() && dlg_navrhlp2().run();
    else if (name == "poukbr")
        confirmed = dlg_poukbr().run();
    else if (name == "lekzprav")
        confirmed = dlg_lekzprav().run();
    else if (name == "vymlist")
        confirmed = dlg_vymlist().run();
    else if (name == "vypiszd")
        confirmed = dlg_vypiszd().run();
    else if (name == "zadanka")
        confirmed = dlg_zadanka().run();
    if (confirmed)
        printReport({.report = found->report, .title = found->caption});
    return confirmed;
}

void printMedicalRecord(const frmKarta& card, bool wholeRecord)
{
    if (card.patients().eof() || !mayPrint(PrintArea::Ordin))
        return;
    const Database database = card.patients().database();
    auto entries = CursorOf<CHOROB>::temporary();
    const int patient = card.patients()[KARTA::id];
    dlg_chorob options(wholeRecord);
    if (wholeRecord) {
        for (const auto& entry : database.rows<CHOROB>().matching(CHOROB::id_hlava, patient))
            options.lnMemoRad += linesOf(entry[CHOROB::text]) + 1;
    } else if (const auto* records = card.findChild<zibgrd*>("grdChorob"); records && !records->cursor().eof()) {
        options.lnMemoRad = linesOf(records->cursor().get<QString>(CHOROB::text)) + 1;
    }
    if (!options.run())
        return;
    for (const auto& entry : database.rows<CHOROB>().matching(CHOROB::id_hlava, patient)) {
        const QDate day = entry[CHOROB::datum].date();
        const bool inRange =
            !wholeRecord ? false : options.lnRozsah == 1 || (day >= options.ldDatOd && day <= options.ldDatDo);
        if (inRange)
            entries.append(entry);
    }
    if (!wholeRecord)
        if (const auto* records = card.findChild<zibgrd*>("grdChorob"); records && !records->cursor().eof())
            entries.append(records->cursor().record());
    entries.setOrder(CHOROB::datum);
    entries.first();
    set("llHlava", options.lnHlava == 1);
    set("lnOdrad", options.lnOdrad);
    set("ldDatOd", options.ldDatOd);
    set("ldDatDo", options.ldDatDo);
    fillPatientValues(card);
    printReport({.report = "Chorob",
                 .title = wholeRecord ? "Tisk chorobopisu" : "Tisk denního záznamu pacienta",
                 .cursor = &entries});
}

void registerCardForms()
{
    RecordButton forms{"Formuláře", {}, "Tisk formulářů pacienta", {}};
    for (const CardForm& form : kForms) {
        forms.menu.emplace_back(form.caption, [name = QString(form.name)](frmKarta& card) {
            card.runAction([&card, name] { printCardForm(card, name); });
        });
    }
    auto& buttons = cardExtensions().recordButtons;
    buttons["cmdFormulare"] = std::move(forms);
    buttons["cmdTiskChorob"] = {"Tisk chorobopisu", "print", "Tisk chorobopisu pacienta",
                                [](frmKarta& card) { card.runAction([&card] { printMedicalRecord(card, true); }); }};
    buttons["cmdTiskDekurz"] = {"Tisk záznamu", "print", "Tisk denního záznamu",
                                [](frmKarta& card) { card.runAction([&card] { printMedicalRecord(card, false); }); }};
}

} // namespace zepir
