#include "framework/firms/dlgfirma.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/firms/zibfirma.h"
#include "framework/sys/web.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"

namespace zepir {
namespace {

// By name, because each product keeps only some of these settings.
QString setting(const QString& name)
{
    return toDisplay(oApp.oFConfig.find(name).value_or(QString())).trimmed();
}

QString period()
{
    const QString from = setting("dZibHospRokOd");
    const QString to = setting("dZibHospRokDo");
    const QString year = setting("cZibRok");
    return "Zpracovávané období: " + (!from.isEmpty() && !to.isEmpty() ? from + " - " + to
                                      : year.isEmpty()                 ? "????"
                                                                       : year);
}

QString logo()
{
    const QString file = setting("cZibLogo");
    if (isAbsolutePath(file))
        return resolvePath(file);
    return joinPath(oApp.sys_datapath1, file.contains("BITMAPY", Qt::CaseInsensitive) ? file : "bitmapy/" + file);
}

void writeMail()
{
    if (setting("cZibEmail").isEmpty())
        return msg::info("Není určena e-mail adresa!", "Pozor!");
    if (!uziconfig.lZibInternet())
        return;
    if (const Status started = composeMail(setting("cZibEmail")); !started)
        msg::vystraha(started.error().text);
}

void openWebPage()
{
    const QString address = setting("cZibInternet");
    if (address.isEmpty())
        msg::info("Nezadali jste žádnou webovou adresu!", "Pozor!");
    else
        sys_goweb(address.contains("://") ? address : "https://" + address);
}

} // namespace

dlgfirma::dlgfirma() : zibdlg("dlgfirma", "Zpracovávaná firma")
{
    cmdZrus.hidden();
    setCancelButton(cmdOk);
    Panel& form = body();
    setOpeningSize(520, 0);
    form.text(oApp.cFirma).named("txtFirma").heading();
    Panel& columns = form.row();
    addAddress(columns.column());
    columns.stretch();
    columns.picture({}, Binding::holding(logo()), {180, 120}).named("imgLogo").tip(oApp.sys_datapath1);
    form.separator();
    addContacts(form);
    form.separator();
    if (!setting("cZibObdobi").isEmpty() || !setting("cZibRok").isEmpty())
        form.text(period()).named("lblObdobi");
    const Decimal branch = firconfig.nZibPobocka();
    form.text(branch.isZero() ? "Centrála" : "Pobočka " + branch.toString()).named("lblPobocka");
}

void dlgfirma::addAddress(Panel& panel)
{
    panel.text(setting("cZibFirma")).named("lblFirma").bold();
    panel.text(setting("cZibFirma2")).named("lblFirma2");
    panel.text(setting("cZibAdresa")).named("lblAdresa");
    panel.text(setting("cZibPsc") + "  " + setting("cZibMisto")).named("lblMisto");
    if (!setting("cZibIco").isEmpty() || !setting("cZibDic").isEmpty()) {
        panel.text("IČO: " + setting("cZibIco")).named("lblIco");
        panel.text("DIČ: " + setting("cZibDic")).named("lblDic");
    }
}

void dlgfirma::addContacts(Panel& panel)
{
    const bool online = uziconfig.lZibInternet();
    panel.text("Telefon: " + setting("cZibTelefon")).named("lblTelefon");
    panel.text("Fax: " + setting("cZibTelefax")).named("lblTelefax");

    const auto addLine = [&](const QString& caption, const QString& name, const QString& picture, const QString& tip,
                             Action open) -> ziblbl& {
        Panel& line = panel.row(caption);
        ziblbl& label = line.text(setting("cZib" + name)).named("lbl" + name);
        line.stretch();
        zibcmd& button = line.button({}, std::move(open)).named("cmd" + name).icon(picture).tip(tip).lciselnik();
        button.enabledIf([online] { return online; }).widget()->setAccessibleName(tip);
        return label;
    };
    ziblbl& mail = addLine("E-mail:", "Email", "503", "Zapsání zprávy a odeslání E-mailu.", writeMail);
    ziblbl& web = addLine("Internet:", "Internet", "521", "Otevření zadané stránky na Internetu.", openWebPage);
    if (online) {
        mail.link(writeMail).tip("Zapsání a odeslání e-mailu.");
        web.link(openWebPage).tip("Otevření zadané stránky na Internetu.");
    } else {
        mail.onDoubleClick(writeMail);
    }
}

} // namespace zepir
