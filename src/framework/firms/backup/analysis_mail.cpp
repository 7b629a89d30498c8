#include "framework/firms/backup/analysis_mail.h"

#include "framework/config/dialogs/archive_passwords.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/db/dbcontrol.h"
#include "framework/firms/backup/archive_checks.h"
#include "framework/firms/backup/dlgbackup.h"
#include "framework/print/mail/channels.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/os/installation.h"
#include "platform/os/temp.h"

namespace zepir {
namespace {

constexpr InstallationKey<QString> kAnalysisMailbox{"makers/analysisMailbox"};
constexpr InstallationKey<QString> kNoReplyAddress{"makers/noReplyAddress"};

constexpr char kPackingCaption[] = "Probíhá tvorba ZIP archívu...";
constexpr char kDataSubject[] = "Data zaslana k analyze";

bool failed(const QString& text)
{
    msg::chyba(text);
    return false;
}

bool hasMailbox()
{
    return !installation(kAnalysisMailbox).isEmpty() ||
           failed("V této instalaci není nastavena adresa, na kterou se data k analýze odesílají.");
}

/// The archive, which lies in `work`; empty when there is none. It holds patients' data, so it always has a password.
QString packPractice(const QString& folder, const WorkFolder& work)
{
    const auto password =
        dlgpwdonce("Zadejte jednorázové heslo", "Toto heslo sdělte příjemci dat jinou cestou než emailem");
    if (!password)
        return {};
    const DateTime now = Clock::now();
    const QString archive = work.path() + dtos(now.date()) + now.time().toString("-HHmmss") + ".ZIP";
    if (dlgbackup(kPackingCaption).zip(folder, archive, *password))
        return archive;
    failed("Nepodařilo se vytvořit ZIP archív s daty firmy!");
    return {};
}

bool send(const QString& archive, const QString& subject, const QString& text, const QString& contact = {})
{
    const zib2000& product = *oApp.oMojeAplikace;
    Mail mail{.sender = installation(kNoReplyAddress),
              .to = installation(kAnalysisMailbox),
              .subject = subject,
              .confidential = true};
    mail.body = text + "\n--\nTento email byl odeslán programem " + product.cNazevProduktu + " verze " +
                product.cVerzeProduktu + ".\n" + (isBlank(contact) ? QString() : "--\n" + contact);
    mail.attachments << archive;
    if (!sys_sendmail_smtp(mail))
        return false;
    msg::info("Email úspěšně odešel!", "Zpráva", 3000);
    return true;
}

} // namespace

bool maySendPractice()
{
    return uziprava.lZibArchivace() || failed("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
}

Sending sys_send_firm_by_mail(const QString& contact)
{
    if (!maySendPractice())
        return Sending::NotSent;
    if (oApp.oSession->dej_pocforms() > 0) {
        failed("Musíte nejdříve zavřít všechny otevřené formuláře!");
        return Sending::FormsOpen;
    }
    if (!hasMailbox())
        return Sending::NotSent;
    const WorkFolder work;
    if (!excl_open())
        return excl_close() ? Sending::DataInUse : Sending::DatabaseLost;
    const QString archive = packPractice(oApp.sys_datapath1, work);
    // The other stations need not wait for the mail.
    const bool isOpenAgain = excl_close();
    const bool sent =
        !archive.isEmpty() &&
        send(archive, kDataSubject, "Zasilam Vam data k analyze ve forme ZIP archivu pripojeneho k emailu.", contact);
    return !isOpenAgain ? Sending::DatabaseLost : sent ? Sending::Sent : Sending::NotSent;
}

void sendFirmFromManager(const QString& folder)
{
    if (!hasMailbox() || !msg::lokcanc("Tato operace předpokládá na tomto počítači přímý přístup \r"
                                       "na Internet, konkrétně na SMTP server firmy ORMELA.\r"
                                       "Pokud si tímto nejste jisti, kontaktujte svého správce sítě.",
                                       true, "Pozor, čtěte!"))
        return;
    const WorkFolder work;
    const QString archive = packPractice(folder, work);
    const QString question = "Přejete si odeslat email se ZIP archívem \robsahujícím data Vaší firmy na email <" +
                             installation(kAnalysisMailbox) + ">?";
    if (!archive.isEmpty() && msg::anonecanc(question, Answer::Yes, "Prosím, odpovězte!") == Answer::Yes)
        send(archive, kDataSubject, "K emailu je připojen ZIP archiv s daty Vasi firmy.");
}

void sys_send_diag_email(const QString& folder)
{
    if (isBlank(aplconfig.cZibSmtpServer())) {
        failed("Operaci není možné dokončit.\rNemáte v aplikační konfiguraci nakonfigurovaný Váš nejbližší poštovní "
               "uzel (SMTP server).\rPokud si nastavením nejste jisti, kontaktujte svého správce sítě.");
        return;
    }
    if (!hasMailbox())
        return;
    const WorkFolder work;
    const QString archive = work.path() + "NEXO_DIAG" + uniqueName() + ".ZIP";
    if (!dlgbackup(kPackingCaption).zip(folder, archive))
        failed("Nepodařilo se vytvořit ZIP archív s diagnostickými informacemi!");
    else if (!send(archive, "Diagnosticke informace k analyze",
                   "K emailu je připojen ZIP archiv s diagnostickými informacemi."))
        failed("Nepodařilo se úspěšně odeslat email s diagnostickými informacemi!");
}

dlg_send_data::dlg_send_data() : zibpdlg("dlg_send_data", "Odeslání dat k analýze")
{
    setOpeningSize(560, 0);
    Panel& form = body();
    form.text("Úspěšné dokončení této operace předpokládá přímý přístup na Internet. Data jsou odesílána formou emailu "
              "s přílohou,  takže případný firewall musí umožnit přístup na SMTP server firmy ORMELA. Pokud si tímto "
              "nejste jisti, kontaktujte svého administrátora anebo správce sítě.");
    form.separator();
    form.field("Vaše kontaktní informace (jméno, telefon) :", Zibtxtcontact).named("Zibtxtcontact").wide();
}

bool dlg_send_data::accept()
{
    canGoOn = sys_send_firm_by_mail(Zibtxtcontact) != Sending::DatabaseLost;
    return true;
}

} // namespace zepir
