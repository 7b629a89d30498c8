#include "framework/config/dialogs/dlgconfapl.h"

#include "framework/context/settings.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/widgets/notice.h"

namespace zepir {
namespace {

/// The application and the user each have the same six settings.
template <class Keys>
void addSmtpServer(dlgconf& dialog, Panel& page, const Keys& keys)
{
    const auto takeUsualPort = [&dialog, &keys] {
        constexpr int kPorts[] = {25, 587, 465};
        if (const int security = dialog.get(keys.iZibSmtpConn); security > 0)
            dialog.set(keys.iZibSmtpPort, kPorts[security - 1]);
    };
    page.field("Adresa poštovního serveru :", dialog.setting(keys.cZibSmtpServer))
        .maxLength(50)
        .hint("Adresa poštovního serveru");
    page.combo("Nastavení zabezpečení :", dialog.setting(keys.iZibSmtpConn), {"žádné", "STARTTLS", "SSL/TLS"})
        .chars(14)
        .hint("Zabezpečení přenosu dat k serveru")
        .onChange(takeUsualPort);
    page.combo("Způsob autentizace :", dialog.setting(keys.iZibSmtpAuth),
               {"žádná", "login", "plain", "CRAM-MD5", "NTLM"})
        .chars(14)
        .hint("Způsob autentizace ");
    page.field("Port serveru:", dialog.setting(keys.iZibSmtpPort)).mask("99999").hint("Port SMTP serveru");
    page.field("Uživatelské jméno :", dialog.setting(keys.cZibSmtpUser))
        .maxLength(40)
        .hint("Účet pro přihlášení k SMTP serveru (max. 40 znaků)");
    page.field("Heslo :", dialog.secret(keys.cZibSmtpPwd))
        .maxLength(24)
        .password()
        .hint("Heslo pro přihlášení k SMTP serveru  (max. 24 znaků)");
}

} // namespace

dlgconfapl::dlgconfapl(const QString& name) : dlgconf(name, "Nastavení aplikace")
{
    zibpgf& pages = body().pages();
    addLogin(pages.page("\\<Přihlašování"));
    addBackups(pages.page("\\<Zálohování"));
    addSystem(pages.page("Systém").group("Systémová nastavení :"));
    addInternet(pages.page("Internet"));
    addSmtpServer(*this, pages.page("Email"), aplconfig);
    pages.page("Přizpůsobení")
        .radio("Styl dialogu před tiskem :", setting(aplconfig.iZibPrnDlgStyle), {"tlačítka vpravo", "tlačítka vlevo"});
}

void dlgconfapl::addLogin(Panel& page)
{
    page.check("Postačuje přihlášení do systému", setting(aplconfig.lZibWinSecurity))
        .hint("Nebude vyžadovat heslo pro stejné uživatelské jméno");
    page.check("Přihlašovat se bez hesla jako Správce", setting(aplconfig.lZibSuperIn))
        .hint("Provede automatické přihlášení");
    page.check("Hesla jsou citlivá na malá a velká písmena", setting(aplconfig.lZibPwdHilo))
        .hint("Nastavuje citlivost na malá a velká písmena");
    page.spin("Minimální délka hesla", setting(aplconfig.iZibPwdDelka), 1, 32)
        .unit("znaků")
        .hint("Určuje minimální vyžadovanou délku hesel");
    page.check("Nabízet posledního přihlášeného uživatele", setting(aplconfig.lZibPwdNabi))
        .hint("Předvyplní posledního uživatele přihlášeného na tomto PC");
    page.check("Průběžně nabízet uživatelská jména", setting(aplconfig.lZibPwdIncr))
        .hint("Automaticky doplňuje jméno uživatele podle úvodních písmen");

    Panel& rules = page.group("Pravidla pro tvorbu přihlašovacích hesel");
    rules.check("Heslo musí obsahovat znaky malé i velké abecedy", setting(aplconfig.lZibPwdHiloCnt))
        .hint("Vynutí heslo obsahující malá aivelká písmena");
    rules.check("Heslo musí obsahovat alespoň jednu číslici", setting(aplconfig.lZibPwdNumCnt));
    rules.check("Heslo musí obsahovat alespoň jeden speciální znak", setting(aplconfig.lZibPwdSpecCnt))
        .hint("Heslo bude muset obsahovat alespoň jeden speciální znak");
}

void dlgconfapl::addBackups(Panel& page)
{
    page.check("Automaticky provádět denní zálohování", setting(aplconfig.lZibBK))
        .hint("Aktivuje provádění denních záložních kopií");
    page.spin("Kolik dní staré zálohy uchovávat", setting(aplconfig.iZibBKPocet), 1, 365)
        .hint("Počet kopií uchovávaných pozpátku")
        .enabledIf(isOn(aplconfig.lZibBK));
    page.check("Automaticky provádět denní kontrolu validity databáze", setting(aplconfig.lZibValid))
        .hint("Aktivuje provádění denní kontroly na validitu databáze");
    page.check("Provádět vstupní kontrolu validity databáze", setting(aplconfig.lZibFastValid))
        .hint("Aktivuje provádění vstupní (zrychlené) kontroly validity databáze");
    page.check("Provádět vstupní kontrolu indexů", setting(aplconfig.lZibIndValid))
        .hint("Aktivuje provádění vstupní kontroly indexů databáze");
    page.check("Automaticky provádět denní údržbu databáze", setting(aplconfig.lZibIndRepair))
        .hint("Aktivuje provádění denní údržbu databáze");
    page.check("Provádět denní údržbu žurnálu provedených operací", setting(aplconfig.lZibPackTepl))
        .hint("Zapíná automatické provádění denní údržby žurnálu provedených operací");
    Panel& folder = page.group("Adresář pro ukládání záložních kopií společných složek").row();
    // The old box took 50 typed characters; a chosen folder is often longer, and is kept whole.
    btnvyberdir(folder.field("", setting(aplconfig.cZibBKAdr)));
}

void dlgconfapl::addSystem(Panel& page)
{
    page.check("Vyprázdnit WINDOWS buffery na disk po uložení formuláře", setting(aplconfig.lZibFFFlush))
        .hint("Aktivuje vyprazdňování WINDOWS bufferů na disk (důležité pro síťový provoz)");
    page.check("Využívat při zakládání firmy uvolněné složky DATAx", setting(aplconfig.lZibFreeAdr))
        .hint("Využívá při zakládání firmy volné složky DATAx");
    page.check("Ptát se uživatelů, zda si přejí obnovit poslední sezení", setting(aplconfig.lZibSessRestDelay))
        .hint("Po přihlášení se zeptá uživatelů, zda si přejí obnovit své poslední sezení");
    page.check("Ukládat historii stavů pořizovaných dokladů", setting(aplconfig.lZibDokladLogging))
        .hint("Ukládá historii stavů pořizovaných dokladů ");
}

void dlgconfapl::addInternet(Panel& page)
{
    internetPage = &page;
    Panel& connection = page.group("Nastavení připojení k Internetu :");
    Panel& proxy = connection.column().readOnlyIf(isOn(aplconfig.lZibMsieProxy));
    proxy.field("Adresa proxy serveru", setting(aplconfig.cZibProxy))
        .maxLength(50)
        .hint("Adresa proxy serveru pro internetové připojení");
    proxy.field("Port proxy serveru", setting(aplconfig.nZibProxyPort))
        .mask("99999")
        .hint("Port proxy serveru pro internetové připojení");
    proxy.field("Uživatelské jméno", setting(aplconfig.cZibProxyUser))
        .maxLength(50)
        .hint("Přihlašovací jméno k proxy serveru pro internetové připojení (nepovinné)");
    proxy.field("Heslo", secret(aplconfig.cZibProxyPwd))
        .password()
        .hint("Heslo k proxy serveru pro internetové připojení (nepovinné)");
    connection.check("Použít nastavení proxy z MS Internet Exploreru", setting(aplconfig.lZibMsieProxy))
        .hint("Pro připojení k Internetu použije nastavení proxy z MS Internet Exploreru");
    page.group("Kontrolovat nové verze programu na Internetu :")
        .radio("", setting(aplconfig.nZibZjistovatVerzi), {"1x týdně", "1x měsíčně", "nikdy"})
        .horizontal();
}

bool dlgconfapl::validace()
{
    if (!aplconfig.lZibGdprStrong())
        return true;
    const std::pair<bool, const char*> checks[] = {
        {get(aplconfig.iZibPwdDelka) >= 8, "Nastavená délka hesla neodpovídá GDPR volbě pro silná hesla!"},
        {get(aplconfig.lZibPwdHiloCnt),
         R"(Při aktivní GDPR volbě "silná hesla" musejí hesla obsahovat malá i velká písmena!)"},
        {get(aplconfig.lZibPwdNumCnt),
         R"(Při aktivní GDPR volbě "silná hesla" musejí hesla obsahovat alespoň jednu číslici!)"},
        {get(aplconfig.lZibPwdSpecCnt),
         R"(Při aktivní GDPR volbě "silná hesla" musejí hesla obsahovat alespoň jeden speciální znak!)"},
        {!get(aplconfig.lZibWinSecurity),
         R"(Při aktivní GDPR volbě "silná hesla")"
         R"( není z bezpečnostních důvodů dovoleno zapnout volbu "Postačuje přihlášení do systému"!)"},
        {!get(aplconfig.lZibSuperIn),
         R"(Při aktivní GDPR volbě "silná hesla")"
         R"( není z bezpečnostních důvodů dovoleno zapnout volbu "Přihlašovat se bez hesla jako Správce"!)"},
        {get(aplconfig.lZibPwdHilo),
         R"(Při aktivní GDPR volbě "silná hesla")"
         R"( není z bezpečnostních důvodů dovoleno vypnout volbu "Hesla jsou citlivá na malá a velká písmena"!)"},
    };
    for (const auto& [holds, text] : checks) {
        if (!holds) {
            notice(text);
            return false;
        }
    }
    return true;
}

dlgconfsmtp::dlgconfsmtp() : dlgconf("dlgconfsmtp", "Nastavení poštovního serveru")
{
    setHelpContextId(409500);
    addSmtpServer(*this, body(), uziconfig);
}

} // namespace zepir
