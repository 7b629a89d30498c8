#include "framework/app/about_dialogs.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/sys/files.h"
#include "framework/sys/text.h"
#include "platform/os/files.h"
#include "platform/os/installation.h"
#include "platform/os/workstation.h"
#include "platform/widgets/panel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStorageInfo>

namespace zepir {
namespace {

constexpr InstallationKey<QStringList> kMakersContact{"makers/contact"};

/// The logo, and the column beside it.
Panel& besideLogo(Panel& body)
{
    Panel& row = body.row();
    row.picture("", Binding::holding(sys_dej_img("logo.svg")), {72, 72}).named("imgLogo");
    return row.column();
}

QString inBytes(qint64 size)
{
    return Decimal(size).toGrouped() + " bytů";
}

} // namespace

dlgabout::dlgabout() : dlgwiz("dlgabout", "O aplikaci")
{
    const zib2000& product = *oApp.oMojeAplikace;
    Panel& card = besideLogo(body());
    card.text(product.cNazevProduktu).heading();
    card.text("Verze: " + product.cVerzeProduktu);
    card.text("© " + product.cNazevVyrobce);
    card.text("Všechna práva vyhrazena.");
    cmdZrus.hidden();
    // Both buttons stand in the middle of their strip, "OK" first.
    buttons().button("System Info", [] { dlgsysinfo().run(); }).named("cmdSysInfo");
    buttons().stretch();
    setMinimumSize(403, 333);
    setOpeningSize(403, 333);
}

dlgzib::dlgzib() : dlgwiz("dlgzib", "O firmě")
{
    Panel& card = besideLogo(body());
    card.text(oApp.oMojeAplikace->cNazevVyrobce).heading();
    for (const QString& line : installation(kMakersContact))
        card.text(line);
    const QString details = QString::fromUtf8(readFile(":/data/dokument/zib.txt").valueOr({}));
    body().memo("", Binding::holding(details)).named("details").lines(7).readOnly();
    cmdZrus.hidden();
    setOpeningSize(480, 300);
}

dlgsysinfo::dlgsysinfo() : dlgwiz("dlgsysinfo", "Informace o systému")
{
    const OsDetails os = osDetails();
    const QStorageInfo disk(oApp.sys_datapath1);
    const QSize screenSize = screen()->size();
    const auto show = [&form = body()](const QString& caption, const QString& value) -> zibtxt& {
        return form.display(caption, Binding::holding(value)).chars(44).tip(value);
    };
    show("Procesor:", os.architecture);
    show("Grafická karta:",
         QString("%1, %2 × %3").arg(QGuiApplication::platformName()).arg(screenSize.width()).arg(screenSize.height()));
    show("Umístění dat:", oApp.sys_datapath1);
    show("Operační systém:", os.name);
    show("Verze Qt:", qVersion());
    const QString settings = installationFile();
    show("Konfigurační soubor:", settings.startsWith(':') ? "výchozí, součást programu" : settings);
    show("Velikost disku:", inBytes(disk.bytesTotal()));
    show("Volné místo na disku:", inBytes(disk.bytesAvailable()));
    show("Volná základní paměť:", inBytes(os.freeMemoryKb * 1024));
    show("Systémové jméno uživatele:", oApp.sys_uziv_jmeno);
    body().field("Unikátní ID zpracovávaných dat:", firconfig.cZibGuid).chars(44).readOnly().named("txtGuid");
    show("Datový zdroj:", oApp.datovy_zdroj);
    // Our transfers stand on libraries of their own; the component library that this row names is never there.
    show("Verze knihovny Chilkat :", "není k dispozici");
    body().text("Vygenerovat UUID").named("lblUuid").link([] {
        if (firconfig.cZibGuid().isEmpty())
            firconfig.cZibGuid.save(sys_dej_guid()).orThrow();
    });
    cmdOk.hidden();
    cmdZrus.text("\\<Zpět");
}

} // namespace zepir
