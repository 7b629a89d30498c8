#include "practice/register/patient_dialogs.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/msg.h"
#include "framework/context/pub.h"
#include "framework/ui/agenda/frmapp.h"
#include "platform/core/text.h"
#include "platform/widgets/notice.h"
#include "practice/core/birth_number.h"
#include "practice/core/filed_cases.h"
#include "practice/core/practice_type.h"
#include "practice/core/text_formats.h"
#include "practice/register/patient_maintenance.h"
#include "tables/karta.h"

namespace zepir {

namespace {

constexpr char kNumberMask[] = "99-99-99/999!";
constexpr int kShortLength = 12;
constexpr char kRemovalTitle[] = "Vyřazení z kartotéky";
constexpr char kChangeTitle[] = "Změna rodného čísla";

bool warnedOf(const QString& text, const QString& title)
{
    msg::varovani(text, title);
    return false;
}

QString addressOf(const Patient& card)
{
    // With the house number, as the card and every form write the street.
    return card[KARTA::adr2].trimmed() + ", " +
           streetLine(card[KARTA::adr1], card[KARTA::cis_pop], card[KARTA::cis_ori]).trimmed();
}

bool isShortNumber(const QString& number)
{
    return rtrim(number).size() < kShortLength;
}

/// The birth number of the patient that the window in front stands on, if it is the card file.
QString selectedPatient()
{
    const auto* form = dynamic_cast<frmapp*>(activeForm());
    if (!form || form->mainTable().definition().name.compare("KARTA", Qt::CaseInsensitive) != 0 ||
        form->mainTable().eof())
        return {};
    return form->mainTable()[KARTA::rod_cis];
}

} // namespace

void ShownCard::declare(Panel& form)
{
    form.display("Jméno", name).named("txtJmeno").chars(40);
    form.display("Narozen", born).named("txtNarozen");
    form.display("Bydliště", address).named("txtBydliste").chars(40);
}

PatientSummary ShownCard::lookUp(const QString& number, const QString& title)
{
    if (isBlankNumber(number)) {
        msg::varovani("Rodné číslo nemůže být prázdné!", title);
        return {};
    }
    PatientSummary summary = summarize(practiceDatabase(), number);
    if (!summary.card)
        msg::varovani("Pacient nebyl nalezen v kartotéce!", title);
    name = summary.card ? (*summary.card)[KARTA::jmeno] : QString();
    born = summary.card ? (*summary.card)[KARTA::dat_nar] : QDate();
    address = summary.card ? addressOf(*summary.card) : QString();
    return summary;
}

frmVymazPac::frmVymazPac() : dlgwiz("vymazpac", "Vyřazení pacienta z kartotéky")
{
    setHelpContextId(505800);
    Panel& form = body();
    form.text("Zadejte rodné číslo:");
    form.field("Rodné číslo", number_).named("txtPuvRod").mask(kNumberMask).aplLostFocus([this] { lookUp(); });
    card_.declare(form);
    form.display("Poslední denní záznam", lastEntry_).named("txtZaznam");
    form.display("Poslední účet založen", lastAccount_).named("txtUcet");
    form.display("Počet otevřených účtů", openAccounts_).named("txtOtevrene");
    if (number_ = selectedPatient(); !number_.isEmpty())
        lookUp();
}

void frmVymazPac::lookUp()
{
    const bool blank = isBlankNumber(number_);
    const PatientSummary summary = card_.lookUp(number_, kRemovalTitle);
    if (blank)
        return;
    lastEntry_ = summary.lastEntry;
    lastAccount_ = summary.lastAccount;
    openAccounts_ = summary.openAccounts;
}

bool frmVymazPac::accept()
{
    if (isBlankNumber(number_))
        return warnedOf("Rodné číslo nemůže být prázdné!", kRemovalTitle);
    const PatientSummary summary = summarize(practiceDatabase(), number_);
    if (!summary.card)
        return warnedOf("Pacient nebyl nalezen v kartotéce!", kRemovalTitle);
    if (summary.openAccounts > 0)
        return warnedOf("Pacienta nelze vyřadit z kartotéky, protože má dosud otevřené účty.", kRemovalTitle);
    if (const auto open = openFiledCaseRefusal(practiceDatabase(), (*summary.card)[KARTA::rod_cis]))
        return warnedOf(*open, kRemovalTitle);
    card_.name = (*summary.card)[KARTA::jmeno];
    finish(true);
    remove();
    return true;
}

void frmVymazPac::cancelled()
{
    oApp.oPub.set(publics::lRetVal, false);
}

void frmVymazPac::remove()
{
    const bool dental = LicZepir("D");
    const bool general = !dental || LicZepir("P");
    const QString records = dental && general ? "kříž chrupu, parodontologická karta, očkování a stálé léčiva."
                            : dental          ? "kříž chrupu a parodontologická karta."
                                              : "očkování a stálé léčiva.";
    msg::varovani("Po vyřazení karty pacienta budou zrušeny rovněž záznamy, které jsou v ní vloženy: chorobopis, "
                  "výsledky vyšetření, " +
                      records,
                  kRemovalTitle);
    // A birth number alone is easily mistyped: the name says whose card goes.
    const QString name = card_.name.trimmed();
    if (!msg::lanone("Opravdu si přejete vyřadit z kartotéky pacienta " + number_.trimmed() +
                         (name.isEmpty() ? QString() : " (" + name + ")") + " ?",
                     false, kRemovalTitle)) {
        msg::info("Operace byla přerušena. Karta pacienta bude ponechána.", kRemovalTitle);
        return;
    }
    const Status removed = [this] {
        const WaitWindow wait("Probíhá výmaz pacienta. Čekejte...");
        return removePatient(practiceDatabase(), number_);
    }();
    if (!removed)
        msg::varovani(removed.error().text, kRemovalTitle);
    else
        msg::info("Karta pacienta byla vyřazena z kartotéky včetně navazujících záznamů. Doporučujeme provést "
                  "setřepání a indexaci souborů.",
                  kRemovalTitle);
}

frmZmenRC::frmZmenRC() : dlgwiz("zmenrc", "Změna rodného čísla")
{
    setHelpContextId(505700);
    Panel& form = body();
    form.text("Rodné číslo");
    form.field("Zadejte původní rodné číslo:", old_).named("txtPuvRod").mask(kNumberMask).aplLostFocus([this] {
        lookUp();
    });
    form.field("Zadejte nové rodné číslo:", new_).named("txtNovRod").mask(kNumberMask).aplLostFocus([this] {
        checkNew();
    });
    card_.declare(form);
    if (old_ = selectedPatient(); !old_.isEmpty())
        lookUp();
}

void frmZmenRC::lookUp()
{
    card_.lookUp(old_, kChangeTitle);
}

void frmZmenRC::checkNew()
{
    if (isBlankNumber(new_))
        msg::info("Prázdné rodné číslo.", kChangeTitle);
    else if (isShortNumber(new_))
        msg::info("Krátké rodné číslo.", kChangeTitle);
    else if (!lrod(new_))
        msg::info("Formálně špatné rodné číslo.", kChangeTitle);
}

bool frmZmenRC::accept()
{
    if (isBlankNumber(old_))
        return warnedOf("Rodné číslo nemůže být prázdné!", kChangeTitle);
    if (!summarize(practiceDatabase(), old_).card)
        return warnedOf("Pacient nebyl nalezen v kartotéce!", kChangeTitle);
    if (isBlankNumber(new_))
        return warnedOf("Rodné číslo nemůže být prázdné!", kChangeTitle);
    if (isShortNumber(new_))
        return warnedOf("Rodné číslo je krátké!", kChangeTitle);
    if (summarize(practiceDatabase(), new_).card)
        return warnedOf("Pacient s novým rodným číslem je již zapsán v kartotéce!", kChangeTitle);
    finish(true);
    change();
    return true;
}

void frmZmenRC::cancelled()
{
    oApp.oPub.set(publics::lRetVal, false);
}

void frmZmenRC::change()
{
    const bool dental = LicZepir("D");
    const bool general = !dental || LicZepir("P");
    QString records;
    if (dental)
        records += "kříž chrupu, laboratorní štítky, parodontologická karta";
    if (dental && general)
        records += ",";
    if (general)
        records += " očkování, stálé léčiva";
    msg::varovani("Rodné číslo bude změněno nejen na kartě pacienta, ale také v navazujících záznamech, mezi něž "
                  "patří chorobopis, hlavičky účtů, platby," +
                      records + ", neschopenky, výsledky a nadstandardy.",
                  kChangeTitle);
    if (!msg::lanone("Opravdu si přejete změnit rodné číslo " + old_.trimmed() + " na " + new_.trimmed() + " ?", false,
                     kChangeTitle)) {
        msg::info("Operace byla přerušena. Rodné číslo nebude změněno.", kChangeTitle);
        return;
    }
    QDate birthDate = birthDateOf(new_);
    if (const auto card = summarize(practiceDatabase(), old_).card; card && (*card)[KARTA::dat_nar] == birthDate)
        birthDate = {};
    if (birthDate.isValid() &&
        !msg::lanone("Přejete si změnit na kartě pacienta datum narození na " + dtoc(birthDate) + " ?", false,
                     kChangeTitle))
        birthDate = {};
    const Status changed = [&] {
        const WaitWindow wait("Probíhá změna rodného čísla. Čekejte...");
        return changeBirthNumber(practiceDatabase(), old_, new_, birthDate);
    }();
    if (!changed)
        msg::varovani(changed.error().text, kChangeTitle);
    else
        msg::info("Rodné číslo bylo změněno v kartotéce pacientů a všech navazujících záznamech.", kChangeTitle);
}

} // namespace zepir
