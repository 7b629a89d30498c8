#include "framework/app/dlgerror_ng.h"

#include "framework/context/aplikace.h"
#include "framework/context/dlgcommnews.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/status.h"
#include "platform/os/files.h"
#include "platform/widgets/panel.h"

#include <QStackedWidget>

namespace zepir {
namespace {

constexpr int kMostSkips = 3;

/// The advice of the table of known exceptions; empty for an error that is not in it.
QString get_solution(int number)
{
    const QString table = QString::fromUtf8(readFile(":/data/vyjimky.txt").valueOr({}));
    for (const QString& entry : table.split("\n\n")) {
        const QStringList lines = entry.trimmed().split(u'\n');
        if (lines.size() == 4 && lines[0] == QString::number(number))
            return "Důvod výjimky:\n" + lines[1] + "\n\nDoporučený postup:\n" + lines[2] + '\n' + lines[3] + '\n';
    }
    return {};
}

} // namespace

QString errorDetail(const ErrorReport& error)
{
    const zib2000& product = *oApp.oMojeAplikace;
    return QString("Popis : \"%1\" (%2)\r\nMísto : \"%3\"\r\nŘádek : \"%4\" (%5)\r\n-- \r\nProdukt  : %6 (%7)\r\n"
                   "Uživatel : %8 na %9")
        .arg(error.message, QString::number(error.number), error.procedure, error.sourceLine,
             QString::number(error.lineNumber), product.cTitulek, product.cVerzeProduktu, oApp.sys_uziv_jmeno.toUpper(),
             oApp.sys_hostname);
}

dlgerror_ng::dlgerror_ng(const ErrorReport& error)
    : zibdlg("dlgerror_ng", "Nastala neošetřená výjimka v programu"), error_(error), advice_(get_solution(error.number))
{
    addPages(body().fill(new QStackedWidget));

    Panel& choices = sideButtons();
    choices.check("Neodesílat", dontSend_).onChange([this] { nameActionButton(); }).visibleIf([this] {
        return lnfaze == Phase::Detail;
    });
    choices.check("Nezkoušet", dontRetry_).onChange([this] { nameActionButton(); }).visibleIf([this] {
        return lnfaze == Phase::Retry;
    });
    cmdOk.named("ZIBCMDAkce").llacceptenter().visibleIf([this] { return lnfaze != Phase::Final; });
    cmdZrus.named("ZIBCMDkonec").text("Konec");
    setOpeningSize(600, 300);

    const bool retried = std::exchange(oApp.lnLastOnErrorAction, 0) == int(ErrorAnswer::Retry);
    enter(retried ? Phase::Retry : Phase::Apology);
}

ErrorAnswer dlgerror_ng::ask()
{
    run();
    return iRetVal;
}

void dlgerror_ng::addPages(QStackedWidget& pages)
{
    const auto page = [&](const char* name, Condition shown, const QString& heading, const QStringList& texts,
                          const QString& listing = {}) {
        Panel& panel = (new Panel(*this, &pages))->named(name);
        pages.addWidget(&panel);
        onRefresh(&panel, [&pages, &panel, shown] {
            if (shown())
                pages.setCurrentWidget(&panel);
        });
        Panel& top = panel.row();
        top.icon("stop_2");
        top.text(heading).heading();
        if (!listing.isEmpty())
            panel.memo("", Binding::holding(listing)).named(QString(name) + "_text").lines(7).readOnly();
        for (const QString& text : texts)
            panel.text(text);
    };
    const auto in = [this](Phase phase) { return [this, phase] { return lnfaze == phase; }; };
    const bool known = !advice_.isEmpty();

    if (known) {
        page("cntvyjimka", in(Phase::Apology), "Bohužel!",
             {"V programu nastala neobvyklá situace, kterou můžete vyřešit sami, pokud se budete držet našich rad.",
              "Stiskněte tlačítko [Poradit...] a přečtěte si naše doporučení pro řešení této situace na následující "
              "stránce."});
        page("cntrada", in(Phase::Detail), "Doporučený postup :",
             {"K vyřešení nastalé neočekávané výjimky dodržte doporučený postup. Pokud se ale tato výjimka stále "
              "opakuje, kontaktujte obchodního zástupce výrobce našeho programu."},
             advice_);
    } else {
        page("cntomluva", in(Phase::Apology), "Omlouváme se!",
             {"Nejde pokračovat, protože nastala neočekávaná situace v programu, anebo v právě zpracovávaných datech.",
              "Pokračovat dále v práci by totiž mohlo vést k chybným výsledkům, poškození dat a k nelogickému chování "
              "programu."});
    }
    QStringList detail{"Pro zlepšení kvality programu nám prosím odešlete výše zobrazené informace. Pokud jste právě "
                       "připojeni k Internetu, postačuje provést akci Odeslat detail k analýze výrobci programu."};
    if (const QString picture = evidence_.pictureNote(); !picture.isEmpty())
        detail << picture;
    page("cntdetail", in(known ? Phase::DetailAfterAdvice : Phase::Detail), "Detail výjimky :", detail,
         errorDetail(error_));
    page("cntretry", in(Phase::Retry), "Zkusit znovu :",
         {"Problém může být v některých situacích úspěšně vyřešen tím, že se o stejnou akci pokusíte o něco později "
          "znovu.",
          "Často totiž jde pouze o problém síťového souběhu při přístupu k databázi při určitých akcích."});
    page("cntignore", in(Phase::Skip), "Přeskočit problém :",
         {"Jako poslední pomoc je možné problém přeskočit a zkusit, jak bude dál program pokračovat.",
          "Není to ale výrobcem programu v žádném případě doporučovaný postup pro překonávání technických problémů "
          "programu a je k dispozici pouze z diagnostických důvodů."});
    page("cntfinale", in(Phase::Final), "Promiňte, ...",
         {"... ale nemá smysl stále jen přeskakovat neošetřené výjimky v programu, protože podle našich zkušeností je "
          "hlavní problém v místě první výjimky. Přeskakováním problémů se nedá dostat ke správným výsledkům a může "
          "dojít i k narušení integrity dat.",
          "Program nyní ukončete, zkuste stejnou operaci, jestli nastane opět stejná výjimka, odešlete ji k analýze "
          "výrobci a zkontaktujte technickou podporu."});
}

bool dlgerror_ng::accept()
{
    switch (lnfaze) {
    case Phase::Apology:
        enter(Phase::Detail);
        break;
    case Phase::Detail:
        if (!dontSend_)
            sendReport();
        enter(advice_.isEmpty() ? Phase::Retry : Phase::DetailAfterAdvice);
        break;
    case Phase::DetailAfterAdvice:
        enter(Phase::Retry);
        break;
    case Phase::Retry:
        if (dontRetry_) {
            enter(oApp.lnIgnoreCounter < kMostSkips ? Phase::Skip : Phase::Final);
            break;
        }
        iRetVal = ErrorAnswer::Retry;
        oApp.lnLastOnErrorAction = int(iRetVal);
        return true;
    case Phase::Skip:
        ++oApp.lnIgnoreCounter;
        iRetVal = ErrorAnswer::Ignore;
        return true;
    case Phase::Final:
        break;
    }
    return false;
}

void dlgerror_ng::enter(Phase phase)
{
    lnfaze = phase;
    nameActionButton();
}

void dlgerror_ng::nameActionButton()
{
    switch (lnfaze) {
    case Phase::Apology:
        cmdOk.text(advice_.isEmpty() ? "Podrobněji ..." : "Poradit...");
        break;
    case Phase::Detail:
        cmdOk.text(dontSend_ ? "Neodesílat ..." : "Odeslat ...");
        break;
    case Phase::DetailAfterAdvice:
        cmdOk.text("Dále ...");
        break;
    case Phase::Retry:
        cmdOk.text(dontRetry_ ? "Nezkoušet ..." : "Zkusit znovu");
        break;
    case Phase::Skip:
    case Phase::Final:
        cmdOk.text("Přeskočit");
        break;
    }
}

void dlgerror_ng::sendReport()
{
    const auto url = errorLoggerUrl();
    if (!url)
        return msg::info(url.error().text);
    const Status sent = [&] {
        const dlgcommnews waiting;
        return send_details(*url, error_, evidence_);
    }();
    if (!sent && (oApp.sys_pltf_betauser || oApp.sys_pltf_developer))
        msg::info(sent.error().text, "Chyba!");
}

} // namespace zepir
