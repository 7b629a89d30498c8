#include "practice/accounts/account_dialogs.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/status.h"
#include "framework/ui/dialogs/frmteplo.h"
#include "practice/accounts/accounts.h"
#include "practice/accounts/code_checks.h"
#include "practice/accounts/health_insurers.h"
#include "practice/accounts/repricing.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"

namespace zepir {

namespace {

constexpr char kReversedPeriod[] = "Nesmyslně zadané období!";

} // namespace

dlg_otevri::dlg_otevri() : dlgwiz("dlg_otevri", "Hromadné otevření účtů")
{
    Panel& period = body().group("Zadejte období pro otevření účtů:").row();
    period.field("od", ldOd);
    period.field("do", ldDo);
    Panel& insurers = body().group("Účty otevřít pro:");
    insurers.radio("", lnTypPoj, {"\\<všechny pojišťovny", "vybranou \\<pojišťovnu"})
        .named("opgTypPoj")
        .confirmsWith(cmdOk);
    insurers.combo("", lcPojistov, healthInsurerChoices())
        .named("cmbPojistov")
        .hint("Zdravotní pojišťovna.")
        .required(kInsurer.missing)
        .enabledIf([this] { return lnTypPoj == 2; });
}

void dlg_otevri::warn(const QString& text)
{
    msg::varovani(text, "Otevření účtů");
}

bool dlg_otevri::accept()
{
    return ldOd <= ldDo || refuse(kReversedPeriod);
}

Precen::Precen() : dlgwiz("Precen", "Přecenění účtů a receptů")
{
    setHelpContextId(505600);
    choice_.from = firstOfMonth(workingDate());
    choice_.to = workingDate();
    // The period of a batch that was refused for its unpriced procedures.
    if (const QDate from = oApp.oPub.get(dPrecenOd); from.isValid()) {
        choice_.from = from;
        choice_.to = oApp.oPub.get(dPrecenDo);
        choice_.procedures = true;
        oApp.oPub.set(dPrecenOd, QDate());
    }

    Panel& areas = body().group("Přecenit podle aktuálních číselníků");
    areas.check("\\<Výkony na otevřených účtech", choice_.procedures);
    areas.check("\\<Léky na otevřených účtech", choice_.drugs);
    areas.check("\\<Recepty", choice_.prescriptions);
    areas.check("Výkaz \\<nepravidelné péče", choice_.irregularCare);
    if (LicZepir("D")) {
        areas.check("Výkony na otevřených laboratorních štítcích", choice_.labelProcedures);
        areas.check("Léky na otevřených laboratorních štítcích", choice_.labelProducts);
    }
    Panel& period = body().group("Období").row();
    period.field("od", choice_.from);
    period.field("do", choice_.to);
    body().group("Účty").radio("", whose_, {"všechny účty", "jen \\<moje účty"}).named("opgTypLek");
}

bool Precen::accept()
{
    if (!choice_.hasArea())
        return refuse("Nezadali jste ani jednu oblast k přecenění!");
    if (choice_.from > choice_.to)
        return refuse(kReversedPeriod);
    choice_.ownOnly = whose_ == 2;
    int kept = 0;
    if (!repriceAll(kept))
        return false;
    msg::info(kept == 0 ? QString("Přecenění bylo provedeno.")
                        : QString("Přecenění bylo provedeno.\nOdeslané eRecepty, které si ponechaly ceny, s nimiž byly "
                                  "vystaveny: %1.")
                              .arg(kept),
              "Přecenění");
    return true;
}

bool Precen::repriceAll(int& kept) const
{
    frmteplo window("Precen_1", "Přecenění účtů a receptů");
    return window.run([&] {
        window.zapisakci("Přecenění účtů a receptů");
        QStringList skipped;
        // What keeps its prices by right is counted apart from what could not be priced.
        const Status stored =
            reprice(practiceDatabase(), choice_,
                    {[&](qint64 done, qint64 total) { window.kresliteplo("Přeceňuji...", done, total); },
                     [&](const QString& line) { skipped << line; }, [&](const QString&) { ++kept; }});
        if (!stored) {
            window.giveUp();
            msg::varovani("Nepodařilo se uložit změny!\n" + stored.error().text, "Přecenění");
            return;
        }
        window.nPocChyb = int(skipped.size());
        if (!skipped.isEmpty())
            window.zapistextchyby(skipped.join(u'\n'));
        window.finish();
    });
}

VymazUct::VymazUct() : dlgwiz("VymazUct", "Vymazání předaných účtů")
{
    setHelpContextId(505300);
    body().text("Předané (uzavřené) účty budou nenávratně vymazány i se svými výkony a léky. Otevřené účty zůstanou.");
    body()
        .field("Vymazat účty s datem do", upTo_)
        .named("txtDatum")
        .unit("včetně")
        .required("Datum musí být vyplněno!");
}

bool VymazUct::accept()
{
    if (!msg::lanoneexcl(QString("Opravdu chcete vymazat všechny předané účty s datem do %1 včetně?").arg(dtoc(upTo_)),
                         false, windowTitle()))
        return false;
    const auto count = [this] {
        const WaitWindow wait("Mažu předané účty. Čekejte...");
        return Accounts(practiceDatabase()).removeSubmitted(upTo_);
    }();
    if (!count)
        return refuse("Nepodařilo se uložit změny!\n" + count.error().text);
    msg::info(QString("Počet vymazaných účtů: %1").arg(*count), windowTitle());
    return true;
}

void finishRemovalOfSubmitted()
{
    if (!fconfig.dZibVymazUctDo().isValid())
        return;
    const auto count = [] {
        const WaitWindow wait("Dokončuji mazání předaných účtů. Čekejte...");
        return Accounts(practiceDatabase()).finishRemoval();
    }();
    if (!count)
        msg::vystraha("Nepodařilo se dokončit mazání předaných účtů!\n" + count.error().text,
                      "Vymazání předaných účtů");
    else
        msg::info(QString("Mazání předaných účtů, které se minule nedokončilo, je dokončeno. Počet vymazaných účtů: %1")
                      .arg(*count),
                  "Vymazání předaných účtů");
}

OpenAccountsRun::OpenAccountsRun(const QString& name, const QString& title, const QString& what,
                                 const QString& question, const QString& counted, Run run)
    : dlgwiz(name, title), question_(question), counted_(counted), run_(run)
{
    body().text(what);
}

bool OpenAccountsRun::accept()
{
    if (!msg::lanoneexcl(question_, false, windowTitle()))
        return false;
    const auto count = [this] {
        const WaitWindow wait("Upravuji otevřené účty. Čekejte...");
        Accounts accounts(practiceDatabase());
        return (accounts.*run_)();
    }();
    if (!count && count.error().text.isEmpty())
        return false;
    if (!count)
        return refuse("Nepodařilo se uložit změny, žádný účet nebyl změněn.\n" + count.error().text);
    msg::info(QString("%1: %2").arg(counted_).arg(*count), windowTitle());
    return true;
}

Precis::Precis()
    : OpenAccountsRun("Precis", "Přečíslování otevřených účtů",
                      "Otevřené účty dostanou po řadě podle data další čísla z číselné řady účtů. "
                      "Výkony a léky účtů se přečíslují s nimi.",
                      "Opravdu chcete přečíslovat všechny otevřené účty?", "Počet přečíslovaných účtů",
                      &Accounts::renumberOpen)
{
    setHelpContextId(505150);
}

RozOdb::RozOdb()
    : OpenAccountsRun("RozOdb", "Rozdělení účtů podle odborností",
                      "Výkony jiné odbornosti, než je odbornost otevřeného účtu, se přesunou na nový účet "
                      "své odbornosti, jeden pro každou odbornost. Léky zůstanou na původním účtu.",
                      "Opravdu chcete rozdělit otevřené účty podle odborností výkonů?", "Počet nových účtů",
                      &Accounts::splitBySpecialty)
{
    setHelpContextId(505200);
}

dlg_prepisl::dlg_prepisl() : dlgwiz("dlg_prepisl", "Vyhotovení laboratorního štítku")
{
    body().text("Tato funkce provede následující operace:\n"
                "- doplní datum vyhotovení\n"
                "- zapíše léky a výkony na účet pacienta\n"
                "   (pokud není žádný otevřený, založí nový)\n"
                "- v případě doplatku provede zápis do evidence\n"
                "   placených ošetření a vystaví účtenku\n"
                "- označí štítek jako ukončený");
    body().text("P o k r a č o v a t ?").bold();
}

} // namespace zepir
