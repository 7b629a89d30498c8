#include "framework/print/dlgrepout.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/print/mail/channels.h"
#include "framework/print/mail/mail_dialogs.h"
#include "framework/print/mail/mail_texts.h"
#include "framework/sys/files.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/os/shell.h"

namespace zepir {

dlgrepout::dlgrepout(ExportedReport report)
    : zibdlg("dlgrepout", "Další akce s uloženou sestavou"), report_(std::move(report))
{
    setHelpContextId(570000);
    body().text("Sestava byla exportována do souboru :");
    body().display({}, report_.lcnazevsouboru).named("Zibtxtsoubor").chars(55);
    addButton("Uložit ...", [this] { save(); })
        .named("Zibcmdsave")
        .llacceptenter()
        .tip("Uloží soubor pod jiným jménem");
    addButton("Odeslat ...", [this] { send(); })
        .named("Zibcmdsend")
        .llacceptenter()
        .tip("Odešle soubor jako připojený k emailu");
    addButton("Otevřít ...", [this] { open(); })
        .named("Zibcmdopen")
        .llacceptenter()
        .tip("Otevře soubor přiřazenou aplikací");
    cmdOk.hidden();
    cmdZrus.text(cmdkonec).named("Zibcmdstorno").tip("Konec doplňkových akcí");
}

void dlgrepout::save()
{
    const QString filter = QString("%1 (*.%1 *.%2)").arg(report_.lctyp.toUpper(), report_.lctyp.toLower());
    const std::optional<QString> target = chooseFileToSave("Uložit sestavu jako :", {}, filter);
    if (target && sys_copyfile(report_.lcnazevsouboru, *target))
        msg::info("Sestava uložena pod jménem " + *target);
}

void dlgrepout::send()
{
    if (!mayUseInternet())
        return;
    Mail mail{.to = oApp.oPub.get(publics::cExportEmailAddress).trimmed(),
              .subject = report_.lcNazevSestavy,
              .body = dej_text_email_body({}),
              .attachments = {report_.lcnazevsouboru}};
    if (mail.to.isEmpty() && !dlgemail(&mail.to).run())
        return;
    const QString subject = "Email s přílohou '" + mail.subject;
    if (const Status drafted = sys_sendmail_mapi(mail))
        msg::info(subject + "' odeslán úspěšně.", "Odeslání emailu");
    else
        msg::chyba(subject + "' neodeslán.  \r\rDůvod:\r" + drafted.error().text, true, "Chyba při odeslání emailu");
}

void dlgrepout::open()
{
    if (!openDocument(report_.lcnazevsouboru))
        msg::chybacislo("Nepodařilo se spustit asociovanou aplikaci!");
}

} // namespace zepir
