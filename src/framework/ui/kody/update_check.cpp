#include "framework/ui/kody/update_check.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "platform/core/clock.h"
#include "platform/os/shell.h"

namespace zepir {
namespace {

using namespace std::chrono_literals;

void reportFailure(const Error& error)
{
    if (error.number == kListNotReadable)
        msg::varovani(error.text +
                          "\nNastal problém s třídou MSXML, a tak nelze zpracovat odpověď poskytnutou serverem.",
                      "Chyba při zpracování");
    else if (error.number == kListNotDownloaded)
        msg::varovani(error.text + "\nPřekontrolujte nastavení připojení k síti a Internetu.",
                      "Chyba připojení na Internet");
    else
        msg::info(error.text);
}

void offer(const std::vector<Release>& newer)
{
    const zib2000& product = *oApp.oMojeAplikace;
    const QString name = product.cExtNazevProduktu.trimmed();
    if (newer.empty())
        return msg::info("Používáte nejnovější verzi programu " + name + ". (" + product.cVerzeProduktu + ")");
    const QString question = newer.size() == 1 ? "Na Webové stránce výrobce je k dispozici novější verze programu " +
                                                     name + " (" + newer[0].verze + ").\rZobrazit detail nové verze?"
                                               : "Na Webové stránce výrobce jsou k dispozici novější verze programu " +
                                                     name + ".\rZobrazit detaily nových verzí?";
    if (msg::lanone(question, true, "Prosím, odpovězte !"))
        dlginfonews(newer).run();
}

void checkReleases()
{
    const zib2000& product = *oApp.oMojeAplikace;
    const auto start = Clock::ticks();
    auto releases = sys_dej_zibprodukty();
    if (!releases)
        return reportFailure(releases.error());
    if (releases->empty())
        return msg::varovani("Server neposkytl žádnou informaci použitelnou pro správné dokončení této operace!",
                             "Bohužel!");
    std::erase_if(*releases,
                  [&](const Release& release) { return release.produkt != product.cExtNazevProduktu.trimmed(); });
    if (releases->empty())
        return msg::varovani("Server neposkytl dostatečné informace nutné pro správné dokončení této operace!",
                             "Bohužel!");
    std::erase_if(*releases, [&](const Release& release) {
        return sys_vertest(product.cVerzeProduktu, release.verze) == Novelty::None;
    });
    Clock::pause(std::max(0ms, 1s - (Clock::ticks() - start)));
    offer(*releases);
}

} // namespace

dlgdejnews::dlgdejnews() : zibpdlg("dlgdejnews", "Zjistit aktualizace na Internetu")
{
    Panel& form = body();
    form.text("Tato akce zjistí, zda je na Internetu k dispozici\nnovější verze aplikace.");
    form.text("Pro úspěšné provedení této operace je potřebný\npřímý přístup na Internet v průběhu akce.");
    form.text("Právě užívaná verze této aplikace je " + oApp.oMojeAplikace->cVerzeProduktu + ".");
    form.text("Vyhledat novou verzi na Internetu?").bold();
}

bool dlgdejnews::accept()
{
    hide();
    checkReleases();
    return true;
}

dlginfonews::dlginfonews(std::vector<Release> releases)
    : zibdlg("dlginfonews", "Výsledek hledání aktualizací na Internetu"), releases_(std::move(releases))
{
    cmdOk.text(cmdkonec);
    cmdZrus.hidden();
    setOpeningSize(560, 0);
    QStringList annotations;
    for (const Release& release : releases_)
        annotations << release.anotace;
    body().combo("Vyberte si verzi produktu :", position_, annotations).named("anotace").wide();

    zibpgf& pages = body().pages();
    Panel& detail = pages.page("Detail");
    detail.display("Název produktu", [this] { return shown().produkt; }).wide();
    detail.display("Datum uvolnění verze", [this] { return shown().datum; });
    detail.display("Verze produktu", [this] { return shown().verze; }).chars(16);
    const auto addLink = [&](const QString& caption, const char* name, QString Release::*field,
                             Status (*open)(const QString&)) {
        detail.row(caption).textOf([this, field] { return shown().*field; }).named(name).link([this, field, open] {
            if (const Status opened = open(shown().*field); !opened)
                warn(opened.error().text);
        });
    };
    addLink("Webová stránka produktu", "url_prod", &Release::url_prod, openWebAddress);
    addLink("Webový odkaz ke stažení", "url_down", &Release::url_down, openWebAddress);
    addLink("Kontaktní email", "email", &Release::email, [](const QString& address) { return composeMail(address); });
    pages.page("Popis").memo({}, [this] { return shown().popis; }).named("popis");
}

} // namespace zepir
