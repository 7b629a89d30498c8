#include "practice/vaccination/registry_client.h"

#include "framework/context/msg.h"
#include "framework/context/rights.h"
#include "platform/net/json_text.h"
#include "platform/widgets/notice.h"
#include "practice/core/settings.h"
#include "practice/prescriptions/service_calls.h"
#include "tables/c_ockovani.h"
#include "tables/c_ockujici.h"
#include "tables/curuzis_davky.h"
#include "tables/curuzis_kontraindikace.h"
#include "tables/curuzis_kontraindikacedocasne.h"
#include "tables/curuzis_mojeockovani.h"
#include "tables/curuzis_nrzppracovnik.h"
#include "tables/curuzis_ockovaciseznam.h"
#include "tables/curuzis_ockovani.h"
#include "tables/curuzis_pacientockovanicovid19.h"
#include "tables/curuzis_seznam_ockovaciseznam.h"
#include "tables/curuzis_seznam_registrace.h"
#include "tables/curuzis_seznam_rezervace.h"
#include "tables/curuzis_vakcinace.h"

namespace zepir {
namespace {

using json = nlohmann::ordered_json;

const TableDef* definitionOf(const QString& name)
{
    static const std::map<QString, const TableDef*> kCursors = {
        {"curuzis_kontraindikace", &CURUZIS_KONTRAINDIKACE::definition()},
        {"curuzis_kontraindikacedocasne", &CURUZIS_KONTRAINDIKACEDOCASNE::definition()},
        {"curuzis_ockovaciseznam", &CURUZIS_OCKOVACISEZNAM::definition()},
        {"curuzis_nrzppracovnik", &CURUZIS_NRZPPRACOVNIK::definition()},
        {"curuzis_mojeockovani", &CURUZIS_MOJEOCKOVANI::definition()},
        {"curuzis_pacientockovanicovid19", &CURUZIS_PACIENTOCKOVANICOVID19::definition()},
        {"curuzis_seznam_registrace", &CURUZIS_SEZNAM_REGISTRACE::definition()},
        {"curuzis_seznam_rezervace", &CURUZIS_SEZNAM_REZERVACE::definition()},
        {"curuzis_seznam_ockovaciseznam", &CURUZIS_SEZNAM_OCKOVACISEZNAM::definition()},
        {"curuzis_vakcinace", &CURUZIS_VAKCINACE::definition()},
        {"curuzis_davky", &CURUZIS_DAVKY::definition()},
        {"curuzis_ockovani", &CURUZIS_OCKOVANI::definition()},
        {"c_ockujici", &C_OCKUJICI::definition()},
        {"c_ockovani", &C_OCKOVANI::definition()},
    };
    const auto found = kCursors.find(name.toLower());
    return found == kCursors.end() ? nullptr : found->second;
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

ApiUzis::ApiUzis() : AgencyClient("hosts/uzis", "hosts/uzisTest", "ÚZIS eReg") {}

bool ApiUzis::Api(const QString& action, const QStringList& arguments)
{
    arguments_ = arguments;
    ErrText.clear();
    cKontraindikace.clear();
    if (!Akce(action)) {
        ErrText = errorText();
        return false;
    }
    if (action != "OsobaNesplnujePodminkyTestovani")
        return true;
    // The registry answers this question with yes or no, and a no is no failure.
    const auto met = answer().find("splnuje");
    if (met == answer().end() || !met->is_boolean()) {
        ErrText = "Služba ÚZIS eReg neodpověděla, zda osoba podmínky testování splňuje.";
        return false;
    }
    return met->get<bool>();
}

json ApiUzis::request(const QString& action) const
{
    json body = json::object();
    json list = json::array();
    for (const QString& argument : arguments_)
        list.push_back(utf8(argument));
    body["argumenty"] = list;
    body["pracovnik"] = {{"nrzp", utf8(uconfig.cZibPracNrzp().trimmed())},
                         {"rc", utf8(uconfig.cZibPracRc().trimmed())},
                         {"pcz", utf8(uconfig.cZibUzisPcz().trimmed())},
                         {"icp", utf8(uconfig.cZibUzisIcp().trimmed())}};
    if (action == "VytvorKontraindikaci") {
        body["ockovaciLatkaKontraindikaceKod"] = utf8(cOckovaciLatkaKontraindikaceKod);
        body["cisloHlaseni"] = utf8(cCisloHlaseni);
        body["indikovaloIcp"] = utf8(cIndikovaloIcp);
    } else if (action == "VytvorKontraindikaciDocasnou") {
        body["kontraindikaceDocasnaKod"] = utf8(cKontraindikaceDocasnaKod);
        body["platnostDo"] = utf8(dKontraindikaceDocasnaPlatnostDo.toString(Qt::ISODate));
        body["duvod"] = utf8(cDuvod);
        body["indikovaloIcp"] = utf8(cIndikovaloIcp);
    }
    if (!oData.empty())
        body["data"] = oData;
    return body;
}

void ApiUzis::read(const QString& action, const json& answer)
{
    AgencyClient::read(action, answer);
    cKontraindikace = value("kontraindikace");
}

QString ApiUzis::value(const char* key) const
{
    return memberText(answer(), key);
}

Result<Cursor> ApiUzis::cursor(const QString& name) const
{
    const TableDef* definition = definitionOf(name);
    if (!definition)
        return Error{0, "Neznámý seznam " + name + "."};
    // The registry names its lists as the program does, in any case.
    for (const auto& [listed, rows] : answer().items()) {
        if (QString::fromStdString(listed).compare(name, Qt::CaseInsensitive) == 0)
            return rowsOf(answer(), listed.c_str(), *definition);
    }
    return Cursor::temporary(*definition);
}

void prepareRegistry(ApiUzis& client)
{
    prepareClient(client);
}

void showRegistryError(const QString& text)
{
    msg::vystraha(text.isEmpty() ? "Volání služby ÚZIS eReg se nezdařilo." : text, "Pozor, chyba!");
}

bool mayWriteVaccinations()
{
    return muzu_tam(uprava.iZibOrdin, Access::Add);
}

bool demandVaccinationRight()
{
    if (mayWriteVaccinations())
        return true;
    msg::varovani(kNoVaccinationRight, "Očkování");
    return false;
}

bool callRegistry(ApiUzis& client, const QString& action, const QStringList& arguments)
{
    // The registry's calls that only read begin so, and so does its question on testing; every other one writes.
    const bool reads = action.startsWith("Nacist") || action.startsWith("Nacti") || action.startsWith("Najdi") ||
                       action.startsWith("Vrat") || action == "OsobaNesplnujePodminkyTestovani";
    if (!reads && !demandVaccinationRight())
        return false;
    prepareRegistry(client);
    bool done = false;
    {
        const WaitWindow waiting(kRegistryNotice);
        done = client.Api(action, arguments);
    }
    if (!done && !client.ErrText.isEmpty())
        showRegistryError(client.ErrText);
    return done;
}

} // namespace zepir
