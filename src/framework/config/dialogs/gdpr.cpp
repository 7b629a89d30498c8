#include "framework/config/dialogs/gdpr.h"

#include "framework/config/dialogs/archive_passwords.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/rights.h"
#include "framework/context/settings.h"
#include "framework/sys/web.h"
#include "platform/os/installation.h"

namespace zepir {
namespace {

constexpr int kHelpTopic = 920500;
constexpr int kStrongLength = 8;
constexpr int kMostMinutes = 240;
constexpr char kDescription[] = "Nastavení napomáhající zabezpečení dat dle nařízení EU";
constexpr InstallationKey<QString> kPrivacySite{"hosts/privacy"};
constexpr InstallationKey<QString> kRegulationSite{"hosts/regulation"};

bool isAdministrator()
{
    return isSpravce(oApp.cUzivatel);
}

/// Overrides the login settings, keeping what they were; switching off brings that back.
void setStrongPasswords(config& settings, bool strong)
{
    const struct {
        const SettingKey& key;
        const SettingKey& kept;
        Value underStrong;
    } rules[] = {
        {aplconfig.lZibWinSecurity, aplconfig.lZibPuvWinSec, false},
        {aplconfig.lZibSuperIn, aplconfig.lZibPuvSuperIn, false},
        {aplconfig.lZibPwdHilo, aplconfig.lZibPuvHilo, true},
        {aplconfig.iZibPwdDelka, aplconfig.iZibPuvDelka, std::max(kStrongLength, settings.get(aplconfig.iZibPwdDelka))},
        {aplconfig.lZibPwdHiloCnt, aplconfig.lZibPuvHiloCnt, true},
        {aplconfig.lZibPwdNumCnt, aplconfig.lZibPuvNumCnt, true},
        {aplconfig.lZibPwdSpecCnt, aplconfig.lZibPuvSpecCnt, true},
    };
    const bool wasStrong = settings.get(aplconfig.lZibGdprStrong);
    for (const auto& rule : rules) {
        if (strong && !wasStrong)
            settings.setValue(rule.kept, settings.value(rule.key));
        if (strong || wasStrong)
            settings.setValue(rule.key, strong ? rule.underStrong : settings.value(rule.kept));
    }
    settings.set(aplconfig.lZibGdprStrong, strong);
}

Status storeAsLive(config settings)
{
    ZEPIR_TRY(settings.ulozkonfig());
    oApp.oAConfig = std::move(settings);
    return {};
}

zibchk& ask(Panel& page, const QString& question, const QString& answer, bool& value)
{
    page.text(question).bold();
    return page.check(answer, value).enabledIf(isAdministrator);
}

void addBullets(Panel& page, std::initializer_list<const char*> lines)
{
    for (const char* line : lines) {
        Panel& row = page.row();
        row.text("·").top();
        row.text(line);
    }
}

void addFootnote(Panel& page, const QString& text = "(Tato volba je společná pro všechny zpracovávané firmy)")
{
    page.stretch();
    page.text(text).note();
}

} // namespace

cfg_gdpr::cfg_gdpr()
    : zibtdlg("cfg_gdpr", "Nastavení pro GDPR", kDescription, "lock"), protect_(aplconfig.lZibGdpr()),
      strong_(aplconfig.lZibGdprStrong()), lock_(aplconfig.lZibGdprAutolck()), monitor_(aplconfig.lZibGdprMoniUsr()),
      minutes_(std::clamp(aplconfig.iZibGdprAutoLck() / 60, 1, kMostMinutes))
{
    setHelpContextId(kHelpTopic);
    zibpgf& pages = body().pages();
    addBasics(pages.page("Základní"));
    addLogin(pages.page("Přihlašování"));
    addLocking(pages.page("Zamykání"));
    addMonitoring(pages.page("Sledování"));
    cmdOk.text("O K");
}

void cfg_gdpr::addBasics(Panel& page)
{
    ask(page, "Přejete si chránit data z pohledu GDPR?", "Ano, chránit", protect_).unit("*");
    addBullets(page,
               {"tato funkce vyžaduje v některých agendách zvýšená uživatelská práva.",
                "tato funkce zavádí šifrovací hesla, která budou chránit bezpečnostní kopie a uživatelské archívy "
                "ve formátu .ZIP."});
    // Set with the protection off too: the backups and archives hold the patients' data either way.
    Panel& passwords = page.column();
    Panel& backups = passwords.row("Heslo pro bezpečnostní kopie");
    cntgdpractions(
        backups, ArchiveGroup::BAK, [] { return uziprava.lZibDenObno() || isAdministrator(); }, isAdministrator);
    backups.text("*");
    cntgdpractions(
        passwords.row("Heslo pro uživatelské zálohy"), ArchiveGroup::USR,
        [] { return uziprava.lZibArchivace() || uziprava.lZibDearchivace(); }, [] { return uziprava.lZibArchivace(); });
    passwords.text("Toto heslo chrání zálohy vytvořené uživatelem  '" + oApp.cUzivatel.trimmed() + "'").note();
    addFootnote(page, "(*) Tato volba je společná pro všechny zpracovávané firmy");
}

void cfg_gdpr::addLogin(Panel& page)
{
    ask(page, "Přejete si zvýšit bezpečnost uživatelských účtů?", "Ano, zvýšit", strong_);
    page.text("Zvýšená bezpečnost uživatelských účtů obsahuje:");
    addBullets(page, {"zvýšení nároků na komplexnost přihlašovacích hesel", "délka hesla min. 8 znaků",
                      "nutnost použít znaky malé i velké abecedy", "nutnost použít alespoň jeden numerický znak",
                      "nutnost použít alespoň jeden speciální znak",
                      "nemožnost přihlašovat se do spravovaných firem bez hesla"});
    addFootnote(page);
}

void cfg_gdpr::addLocking(Panel& page)
{
    ask(page, "Přejete si uzamykat aplikaci po určité době nečinnosti?", "Ano, uzamykat aplikaci", lock_);
    page.spin("uzamykat po", minutes_, 1, kMostMinutes).unit("min.").enabledIf(isAdministrator).readOnlyIf([this] {
        return !lock_;
    });
    addBullets(page, {"tato funkce po zvolené době nečinnosti uzamyká tuto aplikaci a k jejímu odemknutí je nutné "
                      "vložit uživatelské heslo"});
    addFootnote(page);
}

void cfg_gdpr::addMonitoring(Panel& page)
{
    ask(page, "Přejete si sledovat aktivity uživatele u operací citlivých z pohledu GDPR?", "Ano, sledovat uživatele",
        monitor_);
    addBullets(page,
               {"tato funkce monitoruje a eviduje uživatelské aktivity v místech programu, která zacházejí s daty "
                "citlivými z pohledu GDPR"});
    addFootnote(page);
}

bool cfg_gdpr::accept()
{
    if (!isAdministrator())
        return true;
    config settings = oApp.oAConfig;
    settings.set(aplconfig.lZibGdpr, protect_);
    setStrongPasswords(settings, strong_);
    settings.set(aplconfig.lZibGdprAutolck, lock_);
    settings.set(aplconfig.iZibGdprAutoLck, minutes_ * 60);
    settings.set(aplconfig.lZibGdprMoniUsr, monitor_);
    const Status stored = storeAsLive(std::move(settings));
    return stored || refuse("Nastavení se nepodařilo uložit.\n" + stored.error().text);
}

frmgdpr::frmgdpr() : zibtdlg("frmgdpr", "Připraveno na GDPR", {}, "eu_icon")
{
    setHelpContextId(800000);
    addBanner();
    Panel& form = body();
    form.text("Cílem GDPR je chránit práva občanů EU.").bold();
    form.text("Systém NEXO Vám pomůže splnit nové přísnější požadavky na ochranu osobních údajů, které vyplývají z "
              "obecného nařízení EU pod názvem GDPR (General Data Protection Regulation).");
    form.text("Nová pravidla platí jednotně ve všech státech EU od 25. května 2018.");
    form.text("Týkají se všech firem, institucí i ostatních subjektů, které pracují s osobními údaji zaměstnanců, "
              "zákazníků, klientů či dodavatelů apod.");
    form.text(("Dozvědět se více na webu " + installation(kPrivacySite)).trimmed()).named("lblWeb").link([] {
        // Said to a practice's staff, who cannot set it.
        if (installation(kPrivacySite).isEmpty())
            msg::info("Adresa stránek o ochraně osobních údajů není v této instalaci nastavena.", "GDPR");
        else
            sys_goweb("ZIBGDPR");
    });
    enoughBox_ = sideButtons()
                     .check("příště již tuto zprávu nezobrazovat", enough_)
                     .onChange([this] {
                         if (enough_)
                             firconfig.lZibGdprWelcome.save(false).orThrow();
                     })
                     .widget();
    cmdOk.text("Zavřít").focus();
    cmdZrus.hide();
}

void frmgdpr::aboutToShow()
{
    // Enter on the box goes on to the closing button; the link is opened only where it stands.
    QWidget::setTabOrder(enoughBox_, cmdOk.widget());
}

dlg_gdpr_an::dlg_gdpr_an() : zibtdlg("dlg_gdpr_an", "Zapnutí GDPR", kDescription, "eu_icon")
{
    setHelpContextId(kHelpTopic);
    Panel& form = body();
    form.text("Přejete si zapnout nové funkce respektující nařízení evropské směrnice o ochraně osobních údajů (GDPR)?")
        .bold();
    if (const Result<QString> site = installationUrl(kRegulationSite)) {
        Panel& more = form.row();
        more.text("Chci se o GDPR dozvědět více na");
        more.text(*site).link([address = *site] { sys_goweb(address); });
    }
    form.text("(Tuto funkci je možné zapnout později)").note();
    cmdOk.text("Ano").onClick([this] { answer(true); }).focus();
    cmdZrus.text("Ne").onClick([this] { answer(false); });
}

void dlg_gdpr_an::answer(bool protect)
{
    config settings = oApp.oAConfig;
    settings.set(aplconfig.lZibGdpr_qry, true);
    settings.set(aplconfig.lZibGdpr, protect);
    storeAsLive(std::move(settings)).orThrow();
    finish(protect);
}

bool dlg_gdpr_an::escape()
{
    finish(false);
    return true;
}

} // namespace zepir
