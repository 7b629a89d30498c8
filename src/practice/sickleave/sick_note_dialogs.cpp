#include "practice/sickleave/sick_note_dialogs.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "platform/os/installation.h"
#include "platform/os/shell.h"
#include "practice/accounts/code_checks.h"
#include "practice/core/settings.h"
#include "practice/sickleave/rules.h"

#include <QAbstractButton>

namespace zepir {

namespace {

constexpr InstallationKey<QString> kCsszPortal{"portals/cssz"};
constexpr InstallationKey<QString> kDataBoxPortal{"portals/datoveSchranky"};

/// Refuses a number field on leaving with the dialog's own title.
std::function<Verdict()> numberCheck(const char* field, const QString& value)
{
    return [field, &value] {
        if (const auto refusal = numberFieldRefusal(field, value)) {
            msg::vystraha(*refusal, "HPN");
            return Verdict::stay();
        }
        return Verdict(true);
    };
}

} // namespace

dlg_hpn::dlg_hpn() : dlgwiz("dlg_hpn", "Rozhodnutí o dočasné pracovní neschopnosti")
{
    setHelpContextId(514000);
    Panel& form = body();
    form.radio("", kind_,
               {"\\<1 - nová elektronická neschopenka", "\\<2 - nová ruční neschopenka",
                "\\<3 - převzetí pacienta s elektronickou neschopenkou",
                "\\<4 - převzetí pacienta s ruční neschopenkou, dále elektronicky",
                "\\<5 - převzetí pacienta s ruční neschopenkou, dále ručně"})
        .named("opgTyp")
        .confirmsWith(cmdOk, 2);
    const auto uses = [this](std::initializer_list<int> kinds) {
        return [this, kinds = std::vector<int>(kinds)] { return std::ranges::count(kinds, kind_) > 0; };
    };
    form.field("IČZ", icz_)
        .named("txtICZ")
        .mask("99999999")
        .enabledIf(uses({3, 4, 5}))
        .aplValid(numberCheck("ICZ", icz_));
    form.field("ČPN **", cpn_)
        .named("txtCPN")
        .mask("!9999999")
        .enabledIf(uses({2, 4, 5}))
        .aplValid(numberCheck("CPN", cpn_));
    Panel& ecn = form.row("EČN *");
    ecn.field("", icpe_).named("txtICPE").mask("99999999").enabledIf(uses({3})).aplValid(numberCheck("ICPE", icpe_));
    ecn.text("-");
    ecn.field("", porcis_)
        .named("txtPorCis")
        .mask("9999999999")
        .enabledIf(uses({3}))
        .aplValid(numberCheck("PORCIS", porcis_));
    form.field("SSZ", ssz_).named("txtSSZ").mask("999").enabledIf(uses({3})).aplValid(numberCheck("SSZ", ssz_));
    form.combo("Správce pojištění", administrator_,
               {{"101", "101\tČeská správa sociálního zabezpečení"},
                {"102", "102\tBezpečnostní sbory ČR"},
                {"103", "103\tMinisterstvo obrany"},
                {"104", "104\tVězeňská služba ČR"},
                {"105", "105\tGenerální ředitelství cel"},
                {"199", "199\tZahraniční"}})
        .named("cmbSprPoj")
        .lzeprazdne();
    form.text("* EČN tvoří IČPE, den ve tvaru RRMMDD a pořadové číslo v rámci dne");
    form.text("** ČPN tvoří písmeno plus 6-7 číslic");
}

void dlg_hpn::aboutToShow()
{
    // The numbers are never taken from the caller.
    kind_ = lnTyp;
    administrator_ = lcSprPoj;
}

bool dlg_hpn::accept()
{
    const SickNoteNumbers numbers{.kind = kind_,
                                  .settingsIcz = uconfig.cZibIcz(),
                                  .settingsIcpe = uconfig.cZibIcpe(),
                                  .settingsSsz = uconfig.cZibSSZ(),
                                  .icz = icz_,
                                  .cpn = cpn_,
                                  .icpe = icpe_,
                                  .porcislo = porcis_,
                                  .ssz = ssz_,
                                  .administrator = administrator_};
    if (const auto refusal = sickNoteRefusal(numbers)) {
        msg::vystraha(*refusal, "RDPN");
        return false;
    }
    lnTyp = kind_;
    lcICZ = icz_;
    lcCPN = cpn_;
    lcICPE = icpe_;
    lcPorCis = porcis_;
    lcSSZ = ssz_;
    lcSprPoj = administrator_;
    return true;
}

dlg_hpnzam::dlg_hpnzam() : dlgwiz("dlg_hpnzam", "Vyberte zaměstnavatele")
{
    setHelpContextId(514000);
    options_ = &body()
                    .radio("", chosen_, {"1", "2", "3"})
                    .named("opgZam")
                    .confirmsWith(cmdOk, 2)
                    .optionEnabledIf(2, [this] { return !captionOf(2).isEmpty(); })
                    .optionEnabledIf(3, [this] { return !captionOf(3).isEmpty(); });
}

QString dlg_hpnzam::captionOf(int employment) const
{
    const QString* names[] = {&lcZam1Naz, &lcZam2Naz, &lcZam3Naz};
    const QString* kinds[] = {&lcZam1Druh, &lcZam2Druh, &lcZam3Druh};
    const QString* ids[] = {&lcZam1Id, &lcZam2Id, &lcZam3Id};
    const int at = employment - 1;
    if (employment > 1 && names[at]->trimmed().isEmpty())
        return {};
    return ' ' + names[at]->trimmed() + "\nDruh činnosti: " + kinds[at]->trimmed() +
           "\nID zaměstnání: " + ids[at]->trimmed();
}

void dlg_hpnzam::aboutToShow()
{
    // The employments that the patient has, each with its kind and id.
    for (int employment = 1; employment <= 3; ++employment)
        if (auto* option = options_->widget()->findChild<QAbstractButton*>(QString("Option%1").arg(employment))) {
            option->setText(captionOf(employment));
            option->setVisible(!captionOf(employment).isEmpty());
        }
    const QString names[] = {lcZam1Naz, lcZam2Naz, lcZam3Naz};
    const QString kinds[] = {lcZam1Druh, lcZam2Druh, lcZam3Druh};
    chosen_ = 1;
    for (int at = 0; at < 3; ++at)
        if ((at == 0 || !names[at].trimmed().isEmpty()) && kinds[at].toUpper().startsWith("PRVN")) {
            chosen_ = at + 1;
            break;
        }
    if (!lcZamPuv.trimmed().isEmpty())
        for (int at = 0; at < 3; ++at)
            if (!names[at].trimmed().isEmpty() && names[at].trimmed().toUpper() == lcZamPuv.trimmed().toUpper()) {
                chosen_ = at + 1;
                break;
            }
}

bool dlg_hpnzam::accept()
{
    lnTyp = chosen_ >= 1 && chosen_ <= 3 ? chosen_ : 1;
    return true;
}

dlg_zol::dlg_zol() : dlgwiz("dlg_zol", "Žádost ošetřujícího lékaře")
{
    setHelpContextId(514000);
    body().text("Vyberte typ žádosti:");
    body()
        .radio("", lnTypZol,
               {"ZOLUSU\nŽádost o udělení souhlasu ke zpětnému uznání pracovní neschopnosti.",
                "ZOLUSOU\nŽádost o udělení souhlasu k uznání DPN v období 7 dnů po ukončení předchozí DPN orgánem "
                "nemocenského pojištění.",
                "ZUSPVY\nŽádost o udělení souhlasu k povolení možnosti volit dobu vycházek podle aktuálního "
                "zdravotního stavu pojištěnce.",
                "ZPNPUS\nŽádost o udělení souhlasu ke změně pobytu v době dočasné pracovní neschopnosti z důvodu "
                "pobytu v cizině."})
        .named("opgTypZol")
        .confirmsWith(cmdOk);
}

dlg_hpntisk::dlg_hpntisk() : dlgwiz("dlg_hpntisk", "eNeschopenka")
{
    setHelpContextId(514000);
    Panel& parts = body().group("Vyberte díly k tisku:");
    const char* captions[] = {"II.díl - Část A - Průkaz práce neschopného pojištěnce",
                              "II.díl - Část B - Průkaz práce neschopného pojištěnce",
                              "III.díl - Hlášení zaměstnavateli o vzniku DPN", "IV.díl - Žádost o nemocenské",
                              "V.díl - Rozhodnutí o ukončneí DPN - hlášení zaměstnavateli"};
    const char* names[] = {"chkDil2a", "chkDil2b", "chkDil3", "chkDil4", "chkDil5"};
    for (int part = 0; part < 5; ++part)
        parts.check(captions[part], parts_[part]).named(names[part]);
}

void dlg_hpntisk::aboutToShow()
{
    const bool given[] = {llDil2a, llDil2b, llDil3, llDil4, llDil5};
    std::copy(std::begin(given), std::end(given), parts_);
}

bool dlg_hpntisk::accept()
{
    if (std::ranges::none_of(parts_, std::identity())) {
        msg::vystraha("Nevybrali jste nic k tisku!", "eNeschopenka");
        return false;
    }
    llDil2a = parts_[0];
    llDil2b = parts_[1];
    llDil3 = parts_[2];
    llDil4 = parts_[3];
    llDil5 = parts_[4];
    return true;
}

portal_cssz::portal_cssz() : dlgwiz("portal_cssz", "ePodání")
{
    setHelpContextId(514000);
    Panel& form = body();
    // Without a file the list of files would claim what was not done.
    const auto hasFiles = [this] { return !(lcXmlHpn1 + lcXmlHpn2 + lcXmlHol).trimmed().isEmpty(); };
    const auto noFiles = [hasFiles] { return !hasFiles(); };
    form.text("Byly vytvořeny soubory s elektronickou podobou hlášení:").visibleIf(hasFiles);
    form.display("H P N 1", lcXmlHpn1).named("txtXmlHpn1").wide().visibleIf(hasFiles);
    form.display("H P N 2", lcXmlHpn2).named("txtXmlHpn2").wide().visibleIf(hasFiles);
    form.display("H O L", lcXmlHol).named("txtXmlHol").wide().visibleIf(hasFiles);
    form.text("Tyto soubory můžete:").visibleIf(hasFiles);
    form.text("Soubory s elektronickou podobou hlášení nebyly vytvořeny. Tiskopisy můžete vyplnit přímo na portálu:")
        .named("lblBezSouboru")
        .visibleIf(noFiles);
    Panel& portal = form.row();
    portal.button("Portál ČSSZ", [this] { open(kCsszPortal, portalPath()); })
        .named("cmdPortal")
        .hint("Spustit načtení tiskopisu na portále ČSSZ.");
    portal.text("Načíst na portál ČSSZ, provést kontrolu a elektronicky odeslat na místně příslušnou OSSZ/PSSZ/MSSZ.");
    Panel& box = form.row();
    box.button("Datové schránky", [this] { open(kDataBoxPortal, {}); })
        .named("cmdSchranky")
        .hint("Spustit přihlášení do datové schránky.");
    box.text("Připojit jako přílohu standardně připravované zprávy a odeslat do datové schránky příjemce.");
    cmdOk.hide();
    cmdZrus.text("\\<Zavřít");
}

QString portal_cssz::portalPath() const
{
    const bool hol = !lcXmlHol.isEmpty();
    const bool hpnFiles = !lcXmlHpn1.isEmpty() || !lcXmlHpn2.isEmpty();
    return hol && !hpnFiles ? "/web/portal/tiskopisy-hol" : "/web/portal/tiskopisy-pro-lekare";
}

void portal_cssz::aboutToShow()
{
    setWindowTitle(lcTitulek);
}

void portal_cssz::open(InstallationKey<QString> portal, const QString& path)
{
    if (!uziconfig.lZibInternet())
        return;
    const Result<QString> address = installationUrl(portal, path);
    const Status opened = address ? openWebAddress(*address) : Status(address.error());
    if (!opened)
        warn(opened.error().text);
}

dlg_hpnruc::dlg_hpnruc(Database database) : dlgwiz("dlg_hpnruc", "Ruční neschopenka"), database_(std::move(database))
{
    setHelpContextId(514000);
    Panel& form = body();
    from_ = &form.date("Neschopen od", od_).named("txtNeschopenOd");
    diagnosis_ = &form.field("Diagnóza", diagnoza_).named("txtDiagnoza").mask("!9999");
    form.text("Opište je z papírové neschopenky.");
}

void dlg_hpnruc::aboutToShow()
{
    od_ = ldNeschopenOd;
    diagnoza_ = lcDiagnoza;
}

bool dlg_hpnruc::accept()
{
    if (od_.isNull())
        return refuse("Vyplňte, od kdy je pacient neschopen.", *from_);
    if (od_ > workingDate())
        return refuse(QString("Začátek neschopnosti nelze zadat dopředu. Pacient může být neschopen nejpozději od %1.")
                          .arg(dtoc(workingDate())),
                      *from_);
    if (const Status known = checkCode(database_, kDiagnosis, diagnoza_.trimmed()); !known)
        return refuse(known.error().text, *diagnosis_);
    if (const auto unborn = bornRefusal(od_, ldNarozen))
        return refuse(*unborn, *from_);
    if (const QString question = lAskBackdated ? backdatedQuestion(od_, workingDate()) : QString();
        !question.isEmpty() && !msg::lanone(question, false, windowTitle())) {
        from_->focus();
        return false;
    }
    ldNeschopenOd = od_;
    lcDiagnoza = diagnoza_.trimmed();
    return true;
}

dlg_neschop::dlg_neschop() : dlgwiz("dlg_neschop", "Neschopenka")
{
    setHelpContextId(514000);
    Panel& form = body();
    form.field("Jméno", fields_.both("lcJmeno", jmeno_)).named("txtJmeno").readOnly();
    form.field("Rodné číslo", fields_.both("lcRod_cis", rodCis_)).named("txtRod_cis").readOnly();
    form.field("Místo pobytu", fields_.both("lcBydliste", bydliste_)).named("txtBydliste").maxLength(40);
    form.field("Zaměstnavatel", fields_.both("lcZamestnavatel", zamestnavatel_)).named("txtZamestnavatel").readOnly();
    form.field("Zaměstnán jako", fields_.both("lcPovolani", povolani_)).named("txtPovolani").readOnly();
    form.date("Neschopen od", fields_.both("ldNeschopenOd", od_)).named("txtNeschopenOd");
    diagnosis_ = &form.field("Diagnóza", fields_.both("lcDiagnoza", diagnoza_)).named("txtDiagnoza").mask("!9999");
    // Into the pre-printed form the print moves by the corner of "Nastavení formulářů".
    form.check("Tisk do předtištěného formuláře", intoForm_)
        .named("chkTiskDoForm")
        .hint("Tisknout do předtištěného formuláře nebo na bílý papír?");
}

void dlg_neschop::aboutToShow()
{
    fields_.load();
    intoForm_ = !as<bool>(oApp.oPub.find("llTiskBlank").value_or(Value(true)));
}

bool dlg_neschop::accept()
{
    // The form goes to the employer and the case keeps what it prints: neither may go without a diagnosis.
    if (diagnoza_.trimmed().isEmpty())
        return refuse(kDiagnosis.missing, *diagnosis_);
    fields_.store();
    oApp.oPub.AddProperty("llTiskBlank", !intoForm_);
    return true;
}

namespace {
constexpr int kLnapDaysAhead = 3;
} // namespace

dlg_lnap::dlg_lnap() : dlgwiz("dlg_lnap", "Potvrzení o trvání DPN nebo karantény")
{
    setHelpContextId(514000);
    Panel& form = body();
    form.field("Jméno", fields_.both("lcJmeno", jmeno_)).named("txtJmeno").readOnly();
    form.field("Rodné číslo", fields_.both("lcRod_cis", rodCis_)).named("txtRod_cis").readOnly();
    form.radio("Formát:", fields_.written("lnTypForm", format_), {"Formát 2020", "Původní formát"})
        .named("opgFormat")
        .horizontal();
    form.radio("Pojištěnec:", fields_.both("lnPojEU", pojEu_), {"ČR", "EU"})
        .named("opgPojEU")
        .horizontal()
        .enabledIf([this] { return format_ == 1; });
    form.field("Č.neschopenky", fields_.both("lcCisNeschopenky", cislo_)).named("txtCisNeschopenky").maxLength(19);
    form.field("Místo pobytu", fields_.both("lcBydliste", bydliste_))
        .named("txtBydliste")
        .maxLength(40)
        .enabledIf([this] { return format_ == 2; });
    form.field("", fields_.both("lcDodatek", dodatek_)).named("txtDodatek").maxLength(40).enabledIf([this] {
        return format_ == 2;
    });
    confirmedDay_ = &form.date("DPN uznána ke dni *", fields_.both("ldDatOsetreni", osetreni_)).named("txtDatOsetreni");
    probableEnd_ = &form.date("Pravděp. doba trvání do", fields_.both("ldDatPravdep", pravdep_))
                        .named("txtDatPravdep")
                        .enabledIf([this] { return format_ == 1; });
    form.text("/* Trvání dočasné pracovní neschopnosti lze potvrdit ke dni vydání tohoto");
    form.text("potvrzení nebo nejvýše tři kalendářní dny dopředu");
    form.check("Tisk do předtištěného formuláře", intoForm_)
        .named("chkTiskDoForm")
        .hint("Tisknout do předtištěného formuláře nebo na bílý papír?");
}

void dlg_lnap::aboutToShow()
{
    fields_.load();
    format_ = 1;
    intoForm_ = fconfig.lZibFormLnap();
    // The case's first day, which nothing here can change.
    neschopenOd_ = as<QDate>(oApp.oPub.find("ldNeschopenOd").value_or(Value(QDate())));
    neschopenDo_ = as<QDate>(oApp.oPub.find("ldNeschopenDo").value_or(Value(QDate())));
}

bool dlg_lnap::accept()
{
    // The form's own note: the incapacity is confirmed as of the day of issue or at most three days ahead.
    if (osetreni_.isValid() && osetreni_ > workingDate().addDays(kLnapDaysAhead))
        return refuse("Trvání dočasné pracovní neschopnosti lze potvrdit ke dni vydání potvrzení nebo nejvýše tři "
                      "kalendářní dny dopředu.",
                      *confirmedDay_);
    if (osetreni_.isValid() && neschopenOd_.isValid() && osetreni_ < neschopenOd_)
        return refuse(QString("Trvání neschopnosti nelze potvrdit ke dni před jejím začátkem (neschopen od %1).")
                          .arg(dtoc(neschopenOd_)),
                      *confirmedDay_);
    // The paper tells an employer that the incapacity still lasts.
    if (osetreni_.isValid() && neschopenDo_.isValid() && osetreni_ > neschopenDo_)
        return refuse(QString("Trvání neschopnosti nelze potvrdit ke dni po jejím ukončení (neschopen do %1).")
                          .arg(dtoc(neschopenDo_)),
                      *confirmedDay_);
    if (format_ == 1 && pravdep_.isValid() && osetreni_.isValid() && pravdep_ < osetreni_)
        return refuse("Pravděpodobná doba trvání nemůže skončit dříve než den, ke kterému je neschopnost uznána.",
                      *probableEnd_);
    fields_.store();
    oApp.oPub.AddProperty("llTiskBlank", !intoForm_);
    rememberPrintChoice(fconfig.lZibFormLnap, intoForm_);
    return true;
}

dlg_neomez::dlg_neomez() : dlgwiz("dlg_neomez", "Žádost o neomezené vycházky")
{
    setHelpContextId(514000);
    Panel& form = body();
    form.field("Jméno", fields_.both("lcJmeno", jmeno_)).named("txtJmeno").readOnly();
    form.field("Rodné číslo", fields_.both("lcRod_cis", rodCis_)).named("txtRod_cis").readOnly();
    form.date("Datum narození", fields_.both("ldDat_nar", narozen_)).named("txtDat_nar").readOnly();
    form.field("Č.neschopenky", fields_.both("lcCisNeschopenky", cislo_)).named("txtCisNeschopenky").maxLength(19);
    form.date("Neschopen od", fields_.both("ldNeschOd", od_)).named("txtNeschOd");
    Panel& period = form.row("Žádost na období od *");
    period.date("", fields_.both("ldObdobiOd", obdobiOd_)).named("txtObdobiOd");
    period.date("do", fields_.both("ldObdobiDo", obdobiDo_)).named("txtObdobiDo");
    form.text("/* Vycházky v tomto režimu lze povolit nejvýše na dobu 3 měsíců");
    form.memo("Důvod žádosti:", fields_.both("lcDuvod", duvod_)).named("edtDuvod");
}

bool dlg_neomez::accept()
{
    fields_.store();
    return true;
}

} // namespace zepir
