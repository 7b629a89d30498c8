#include "practice/prescriptions/service_calls.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/sys/passwords.h"
#include "framework/sys/roles.h"
#include "platform/net/json_text.h"
#include "platform/widgets/notice.h"
#include "practice/core/settings.h"

namespace zepir {

bool isTestInstallation()
{
    return sys_usestestservices();
}

void prepareClient(AgencyClient& client)
{
    // The kept messages hold patients' data and the doctor's login, so only an installation under test keeps them.
    client.llDebugXml = isTestInstallation();
    client.lc_auth_ucet_lekare = uconfig.cZibLekarID().trimmed();
    client.lc_auth_heslo = sys_decrypt_string(uconfig.cZibLekarPass().trimmed());
    client.lc_lekar_plne_jmeno = uconfig.cZibLekar().trimmed();
    client.ll_playground_server = isTestInstallation();
}

void prepareDoctor(sukl& client)
{
    prepareClient(client);
    client.oDoctor.cLekarID = client.lc_auth_ucet_lekare;
    client.oDoctor.cPZS = uconfig.cZibKodPrac();
}

void prepareDoctor(pzp& client)
{
    prepareClient(client);
    client.oDoctor.cLekarID = client.lc_auth_ucet_lekare;
    client.oDoctor.cPZS = uconfig.cZibKodPrac();
    client.oDoctor.cKodPracoviste = uconfig.cZibKodPrac();
}

bool callAgency(AgencyClient& client, const QString& action, const QString& notice)
{
    bool done = false;
    {
        const WaitWindow waiting(serviceNotice(notice, client.ll_playground_server));
        done = client.Akce(action);
    }
    if (!done)
        client.chyba();
    return done;
}

QString confirmationOf(const AgencyClient& client)
{
    return "Podání " + client.lc_resp_id_podani + " potvrzeno zprávou " + client.lc_resp_id_zpravy + ".";
}

void showAgencyWarning(const AgencyClient& client)
{
    if (!client.lc_resp_upo_popis.isEmpty())
        msg::vystraha(client.lc_resp_upo_popis + "\n\n" + client.lc_resp_upo_dopor, "Upozornění!");
}

/// The lines of "Stav receptu", without those whose value is empty.
QString prescriptionStateText(const sukl& client)
{
    const auto& answer = client.answer();
    QStringList lines;
    const auto line = [&](const char* label, const QString& value) {
        if (!value.trimmed().isEmpty())
            lines << QString(label).leftJustified(10) + value;
    };
    line("Stav:", memberText(answer, "stav"));
    line("Datum:", memberText(answer, "datum_vydeje"));
    line("PZS:", memberText(answer, "vydal_pzs"));
    line("Jmeno:", memberText(answer, "vydal_jmeno"));
    if (const auto items = answer.find("polozky"); items != answer.end() && items->is_array()) {
        for (const auto& item : *items) {
            lines << "";
            line("Kód:", memberText(item, "kod"));
            line("Nazev:", memberText(item, "nazev"));
            line("Množství:", memberText(item, "mnozstvi"));
        }
    }
    return lines.join('\n');
}

} // namespace zepir
