#include "practice/billing/windows/portals.h"

#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "platform/os/files.h"
#include "platform/os/installation.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/os/shell.h"

#include <QUrl>

#include <algorithm>

namespace zepir {
namespace {

constexpr InstallationKey<QString> kVzpHost{"portals/vzp"};
constexpr InstallationKey<QString> kZpHost{"portals/zp"};
constexpr InstallationKey<QString> kZpDemoHost{"portals/zpDemo"};
constexpr InstallationKey<QString> kZpmvHost{"portals/zpmv"};
constexpr InstallationKey<QString> kZpmvForm{"portals/zpmvCmp"};

const char* nameOf(Portal portal)
{
    return portal == Portal::Vzp ? "portal_vzp" : portal == Portal::Zp ? "portal_zp" : "portal_zpmv";
}

void startVzpKontrol()
{
    for (const QString programs : {"Program Files", "Program Files (x86)", "Progra~1"}) {
        const QString archive = resolvePath("C:/" + programs + "/PIKE ELECTRONIC/VZPKontrol/sgkontrol-gui.jar");
        if (!fileExists(archive))
            continue;
        if (!startProgram("java", {"-Xmx192m", "-jar", fileNameOf(archive)}, folderOf(archive)))
            msg::info("Program se nepodařilo spustit.", "VZP kontrol");
        return;
    }
    msg::info("Program VZP KONTROL nebyl v žádném z předpokládaných adresářů nalezen. Jste-li si jisti, že jej na "
              "počítači máte, spusťte jej z plochy nebo přes volbu Start/Programy.",
              "Spuštění programu");
}

} // namespace

PortalLauncher::PortalLauncher(Portal portal, const Consignment& consignment)
    : zibdlg(nameOf(portal)), consignment_(consignment),
      ofRegistrations_(consignment.kind == Consignment::Kind::Registrations)
{
    cmdOk.hidden();
    cmdZrus.text("\\<Zavřít");
    if (portal == Portal::Vzp)
        describeVzp();
    else if (portal == Portal::Zp)
        describeZp();
    else
        describeZpmv();
}

void PortalLauncher::describeVzp()
{
    setWindowTitle(ofRegistrations_ ? "Odeslání dávky registračních lístků na portál VZP"
                                    : "Odeslání souboru dávek a faktur na portál VZP");
    addStep("0", "Postup po spuštění portálu VZP:");
    addStep("1", "1. Přihlaste se pomocí svého certifikátu na portál VZP.");
    addStep("2", "2. V menu vyberte volbu Soubory.");
    addStep("3", ofRegistrations_ ? "3. Vyhledejte adresář, v němž je umístěna dávka registračních lístků:"
                                  : "3. Vyhledejte adresář, v němž jsou umístěny soubory faktur a dávek:");
    addPaths();
    addStep("4", "4. Vyberte příslušný soubor a spusťte jeho odeslání (kontrolu).");
    addStep("5", "5. Zavřete okno prohlížeče.");
    addPortalButton("Vstoupit na portál VZP", "Vstoupit na portál VZP.",
                    installationUrl(kVzpHost, "/e-komunikace/portal-vzp"));
    addButton(" Spustit program  VZP KONTROL", startVzpKontrol)
        .named("cmdDemo")
        .hint("Spustit program VZP KONTROL (musí být nainstalovaný na Vašem počítači).");
}

void PortalLauncher::describeZp()
{
    setWindowTitle(ofRegistrations_ ? "Odeslání dávky registračních lístků na portál ZP"
                                    : "Odeslání souboru dávek a faktur na portál ZP");
    addStep("0", "Postup po spuštění portálu ZP:");
    addStep("1", "1. Vyberte pojišťovnu, typ ZZ a proveďte přihlášení.");
    addStep("2", ofRegistrations_ ? "2. Ve volbě Služby pro zdravotnická zařízení zvolte Odeslání"
                                  : "2. Ve volbě Služby pro zdravotnická zařízení zvolte Vyúčtování");
    addStep("2b", ofRegistrations_ ? "    registračních lístků." : "    zdravotní péče (zpracování faktur).");
    addStep("3", ofRegistrations_ ? "3. Připojte dávku registračních lístků:"
                                  : "3. Připojte soubory s fakturami a dávkami:");
    addPaths();
    addStep("4", "4. Stiskněte tlačítko \"Podepsat a Odeslat\"");
    addStep("5", ofRegistrations_ ? "5. Zkontrolujte protokol, případně si vytiskněte opis."
                                  : "5. Zkontrolujte přehled faktur a dávek a stiskněte \"Zapsat\".");
    addStep("6", "6. Proveďte odhlášení a přes křížek zavřete okno prohlížeče.");
    addPortalButton("Spustit portál ZP", "Spustit ostrou verzi portálu ZP.", installationUrl(kZpHost));
    addButton("Soustit demo portálu ZP", [this] { openPortal(installationUrl(kZpDemoHost, "/clogc00prv.phtml")); })
        .named("cmdDemo")
        .icon(kConnectionIcon)
        .hint("Spustit demonstrační verzi portálu ZP.");
}

void PortalLauncher::describeZpmv()
{
    setWindowTitle(ofRegistrations_ ? "Odeslání registračních lístků na portál ZP MV ČR"
                                    : "Odeslání dávek a faktur na portál ZP MV ČR");
    addStep("0", "Postup po spuštění portálu ZP Ministerstva vnitra ČR:");
    addStep("1", "1. Zadejte PIN a heslo, stiskněte tlačítko \"Přihlásit\".");
    if (ofRegistrations_) {
        // The batch file's box stands under step 3, as no invoice goes with it.
        addStep("2", "2. Ve volbě Formuláře zvolte Předání registrací.");
        addStep("3", "3. Připojte dávku registračních lístků:");
        addPath("txtKdavka", consignment_.kdavka);
        addStep("4", "4. Stiskněte \"Připojit\" a \"Odeslat\".");
        addStep("5", "5. Proveďte dokončení. Na uvedený e-mail obdržíte zprávu o přijetí.");
        addStep("6", "6. Přes křížek zavřete okno prohlížeče.");
    } else {
        addStep("2", consignment_.kind == Consignment::Kind::CareOfEu
                         ? "2. Ve volbě Formuláře zvolte Předání dokladů - cizina."
                         : "2. Ve volbě Formuláře zvolte Předání vyúčtování.");
        addStep("3", "3. Vyberte způsob vyplnění faktury a připojte soubor FDAVKA:");
        addPath("txtFdavka", consignment_.fdavka);
        addStep("2b", "4. Připojte soubor KDAVKA:");
        addPath("txtKdavka", consignment_.kdavka);
        addStep("4", "5. Stiskněte \"Připojit\" a \"Odeslat\".");
        addStep("5", "6. Proveďte dokončení. Na uvedený e-mail obdržíte zprávu o přijetí.");
        addStep("6", "7. Přes křížek zavřete okno prohlížeče.");
    }
    addPortalButton(
        "Spustit portál ZPMVČR", "Spustit ostrou verzi portálu ZP Ministerstva vnitra ČR.",
        installationUrl(kZpmvHost, "/eforms/ekomunikace?cmp=" + QUrl::toPercentEncoding(installation(kZpmvForm))));
}

void PortalLauncher::addStep(const QString& number, const QString& text)
{
    ziblbl& label = body().text(text).named("lblPostup" + number);
    if (number == "0")
        label.heading();
}

void PortalLauncher::addPaths()
{
    if (!ofRegistrations_)
        addPath("txtFdavka", consignment_.fdavka);
    addPath("txtKdavka", consignment_.kdavka);
}

void PortalLauncher::addPath(const QString& name, const QString& path)
{
    body()
        .field("", [path] { return path; })
        .named(name)
        .chars(std::clamp(int(path.size()), 60, 110))
        .wide()
        .readOnly();
}

void PortalLauncher::addPortalButton(const QString& caption, const QString& hint, const Result<QString>& address)
{
    addButton(caption, [this, address] { llPredana |= openPortal(address); })
        .named("cmdOstra")
        .icon(kConnectionIcon)
        .hint(hint);
}

bool PortalLauncher::openPortal(const Result<QString>& address)
{
    if (!uziconfig.lZibInternet())
        return false;
    const Status opened = address ? openWebAddress(*address) : address.error();
    return opened || refuse(opened.error().text);
}

} // namespace zepir
