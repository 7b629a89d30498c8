#include "practice/prescriptions/agency_client.h"

#include "framework/context/msg.h"
#include "platform/core/text.h"
#include "platform/net/http.h"
#include "platform/net/json_text.h"
#include "platform/os/files.h"
#include "platform/os/installation.h"
#include "platform/os/temp.h"
#include "platform/table/definition.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace zepir {
namespace {

using json = nlohmann::ordered_json;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

std::string isoDate(QDate date)
{
    return date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string();
}

Value valueOf(const json& item, const FieldDef& field)
{
    const QString raw = item.is_string() ? QString::fromStdString(item.get<std::string>())
                        : item.is_null() ? QString()
                                         : QString::fromStdString(item.dump());
    switch (field.type) {
    case FieldType::Numeric:
        return Decimal::parse(raw.trimmed()).value_or(Decimal());
    case FieldType::Integer:
        return raw.trimmed().toInt();
    case FieldType::Logical:
        return item.is_boolean() ? item.get<bool>() : raw == "true";
    case FieldType::Date:
        return QDate::fromString(raw.left(10), Qt::ISODate);
    case FieldType::DateTime: {
        const QDateTime moment = QDateTime::fromString(raw.left(19), Qt::ISODate);
        return moment.isValid() ? DateTime(moment) : DateTime();
    }
    default:
        return raw;
    }
}

/// The column that an answer's key names in a list of its own: only what can name a column becomes one, and a key
/// that leaves nothing is skipped.
QString columnOf(const std::string& key)
{
    static const QRegularExpression other("[^a-z0-9_]");
    QString name = QString::fromStdString(key).toLower().left(30).replace(other, "_");
    while (name.startsWith('_'))
        name.remove(0, 1);
    return name;
}

} // namespace

AgencyClient::AgencyClient(const char* service, const char* testService, QString caption)
    : service_(service), testService_(testService), caption_(std::move(caption))
{
}

bool AgencyClient::Akce(const QString& action)
{
    error_.clear();
    answer_ = json::object();
    const Result<QString> address =
        installationUrl(InstallationKey<QString>{ll_playground_server ? testService_ : service_}, "/" + action);
    if (!address) {
        error_ = address.error().text;
        return false;
    }
    // An attachment that cannot be read is not sent as an empty one.
    Result<json> request = attempt([&]() -> Result<json> { return this->request(action); });
    if (!request) {
        error_ = request.error().text;
        return false;
    }
    json body = std::move(*request);
    body["lekar"] = utf8(lc_lekar_plne_jmeno);
    if (!lc_ID_Dokladu.isEmpty())
        body["id_dokladu"] = utf8(lc_ID_Dokladu);
    if (!lc_AutorizacniID.isEmpty())
        body["autorizacni_id"] = utf8(lc_AutorizacniID);
    const QByteArray sent = QByteArray::fromStdString(body.dump());
    const QByteArray credentials = (lc_auth_ucet_lekare + ':' + lc_auth_heslo).toUtf8().toBase64();
    const Result<HttpResponse> response =
        httpSend({.url = *address,
                  .method = "POST",
                  .headers = {"Content-Type: application/json", "Authorization: Basic " + credentials},
                  .body = sent,
                  .maxBytes = 32 << 20});
    if (!response) {
        error_ = "Spojení se službou " + caption_ + " se nezdařilo: " + response.error().text;
        return false;
    }
    if (llDebugXml)
        keep(action, sent, response->body);
    return take(action, *response);
}

bool AgencyClient::take(const QString& action, const HttpResponse& response)
{
    error_.clear();
    answer_ = json::object();
    json answer = json::parse(response.body.toStdString(), nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        error_ = QString("Služba %1 odpověděla nesrozumitelně (stav %2).").arg(caption_).arg(response.status);
        return false;
    }
    if (!response.ok() || answer.contains("chyba")) {
        const QString reason = peerReason(memberText(answer, "chyba"));
        error_ = reason.isEmpty() ? QString("Služba %1 odmítla požadavek (stav %2).").arg(caption_).arg(response.status)
                                  : reason;
        return false;
    }
    answer_ = std::move(answer);
    read(action, answer_);
    return true;
}

void AgencyClient::read(const QString&, const json& answer)
{
    lc_resp_id_podani = memberText(answer, "id_podani");
    lc_resp_id_zpravy = memberText(answer, "id_zpravy");
    lc_resp_id_dokladu = memberText(answer, "id_dokladu");
    lc_resp_upo_popis = memberText(answer, "upo_popis");
    lc_resp_upo_dopor = memberText(answer, "upo_dopor");
}

void AgencyClient::chyba() const
{
    msg::vystraha(error_.isEmpty() ? "Volání služby " + caption_ + " se nezdařilo." : error_, caption_);
}

void AgencyClient::keep(const QString& action, const QByteArray& sent, const QByteArray& received)
{
    // The account travels only in the request's header, so neither part holds it.
    const QString folder = QDir(privateTempFolder()).filePath("sukl");
    if (!QDir().mkpath(folder))
        return;
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd_HHmmsszzz");
    const QString path = QDir(folder).filePath(action + "_" + stamp + ".json");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("{\"pozadavek\":" + sent + ",\"odpoved\":" + (received.isEmpty() ? "null" : received) + "}");
    keptIn_ = path;
}

Result<Cursor> rowsOf(const json& answer, const char* name, const TableDef& definition)
{
    Cursor rows = Cursor::temporary(definition);
    const auto found = answer.find(name);
    if (found == answer.end())
        return rows;
    if (!found->is_array())
        return Error{0, QString("Odpověď služby nemá seznam %1 v očekávaném tvaru.").arg(name)};
    for (const json& item : *found) {
        if (!item.is_object())
            continue;
        std::map<QString, const json*> byName;
        for (const auto& [key, value] : item.items())
            byName[QString::fromStdString(key).toLower()] = &value;
        Record row = rows.blank();
        for (const FieldDef& field : definition.fields) {
            if (const auto value = byName.find(field.name.toLower()); value != byName.end())
                row.set(field.name, valueOf(*value->second, field));
        }
        rows.append(row);
    }
    rows.first();
    return rows;
}

Cursor textRowsOf(const json& answer, const char* name)
{
    TableDef definition{QString(name).toLower(), {}};
    const auto found = answer.find(name);
    const bool isList = found != answer.end() && found->is_array();
    if (isList) {
        for (const json& item : *found) {
            if (!item.is_object())
                continue;
            for (const auto& [key, value] : item.items()) {
                const QString field = columnOf(key);
                if (!field.isEmpty() && definition.indexOf(field) < 0)
                    definition.fields.push_back({field, FieldType::Character, 254, 0, QString::fromStdString(key)});
            }
        }
    }
    if (definition.fields.empty())
        definition.fields.push_back({"polozka", FieldType::Character, 254, 0, "Položka"});
    Cursor rows = Cursor::temporary(definition);
    if (isList) {
        for (const json& item : *found) {
            if (!item.is_object())
                continue;
            Record row = rows.blank();
            for (const auto& [key, value] : item.items()) {
                const QString field = columnOf(key);
                if (field.isEmpty())
                    continue;
                row.set(field, value.is_string() ? QString::fromStdString(value.get<std::string>())
                                                 : QString::fromStdString(value.dump()));
            }
            rows.append(row);
        }
    }
    rows.first();
    return rows;
}

VoucherState voucherStateOf(const json& answer)
{
    static const std::pair<const char*, const char*> kPages[] = {{"doklad", "Doklad"},
                                                                 {"pacient", "Pacient"},
                                                                 {"predepisujici", "Předepisující"},
                                                                 {"lecebna", "Léčebná"},
                                                                 {"foniatricka", "Foniatrická"},
                                                                 {"opticka", "Optická"},
                                                                 {"revize", "Revize"},
                                                                 {"vydeje", "Výdeje"}};
    VoucherState state;
    state.attachments = memberText(answer, "pocet_priloh");
    for (const auto& [key, caption] : kPages) {
        VoucherState::Page page{caption, {}};
        const auto addLines = [&page](const json& object) {
            for (const auto& item : object.items())
                page.lines.emplace_back(QString::fromStdString(item.key()), memberText(object, item.key().c_str()));
        };
        if (const auto found = answer.find(key); found != answer.end()) {
            if (found->is_object()) {
                addLines(*found);
            } else if (found->is_array()) {
                for (const json& entry : *found) {
                    if (!entry.is_object())
                        continue;
                    if (!page.lines.empty())
                        page.lines.emplace_back(QString(), QString());
                    addLines(entry);
                }
            }
        }
        state.pages.push_back(std::move(page));
    }
    return state;
}

sukl::sukl() : AgencyClient("hosts/sukl", "hosts/suklTest", "CÚ SUKL") {}

json sukl::request(const QString&) const
{
    json body = json::object();
    body["lekar_id"] = utf8(oDoctor.cLekarID);
    body["pzs"] = utf8(oDoctor.cPZS);
    body["kod_pracoviste"] = utf8(oDoctor.cKodPracoviste);
    for (const auto& [key, value] : {std::pair{"icz", oDoctor.cIcz},
                                     {"telefon", oDoctor.cTelefon},
                                     {"icp", oDoctor.cIcp},
                                     {"odbornost", oDoctor.cOdb},
                                     {"email", oDoctor.cEmail},
                                     {"oddeleni", oDoctor.cOddeleni},
                                     {"kod_sukl", lc_kod_sukl},
                                     {"psc", lc_psc}}) {
        if (!value.isEmpty())
            body[key] = utf8(value);
    }
    if (oDocument.dDatumVystaveni.isValid())
        body["datum_vystaveni"] = isoDate(oDocument.dDatumVystaveni);
    if (oDocument.dPlatnostDo.isValid())
        body["platnost_do"] = isoDate(oDocument.dPlatnostDo);
    if (!oDocument.oObsah.empty())
        body["doklad"] = oDocument.oObsah;
    return body;
}

pzp::pzp() : AgencyClient("hosts/pzp", "hosts/pzpTest", "CÚeP SUKL") {}

json pzp::request(const QString& action) const
{
    json body = json::object();
    body["lekar_id"] = utf8(oDoctor.cLekarID);
    body["pzs"] = utf8(oDoctor.cPZS);
    body["kod_pracoviste"] = utf8(oDoctor.cKodPracoviste);
    body["id_dokladu"] = utf8(oDoklad.cID_Dokladu);
    if (action == "NacistPrilohu")
        body["id_prilohy"] = utf8(oDoklad.cID_Prilohy);
    if (action == "PripojitPrilohu") {
        const QByteArray content = readFile(oPriloha.cSoubor).orThrow();
        body["priloha"] = {{"typ", utf8(oPriloha.cTypPrilohy)},
                           {"nazev", utf8(oPriloha.cNazev)},
                           {"popis", utf8(oPriloha.cPopis)},
                           {"zp", utf8(oPriloha.cZP)},
                           {"obsah", content.toBase64().toStdString()}};
    }
    return body;
}

void pzp::read(const QString& action, const json& answer)
{
    AgencyClient::read(action, answer);
    lc_resp_id_prilohy = memberText(answer, "id_prilohy");
    if (const auto list = answer.find("prilohy"); list != answer.end() && list->is_array()) {
        for (const json& item : *list) {
            if (item.is_object())
                oPrilohy.push_back({memberText(item, "id_prilohy"), memberText(item, "zalozeni"),
                                    memberText(item, "typ"), memberText(item, "nazev"), memberText(item, "popis"),
                                    memberText(item, "jmeno_uzivatele"), memberText(item, "role_uzivatele")});
        }
    }
    if (const auto file = answer.find("priloha"); file != answer.end() && file->is_object()) {
        // The store names the file: keep only its last part, and only letters, digits and a few signs of it.
        QString name = QFileInfo(memberText(*file, "nazev")).fileName();
        name.replace(QRegularExpression(R"([^\w.\- ]+)"), "_");
        if (name.isEmpty() || name.startsWith('.'))
            name = "priloha" + name;
        const QString folder = QDir(privateTempFolder()).filePath("prilohy");
        QDir().mkpath(folder);
        QFile saved(QDir(folder).filePath(name));
        if (saved.open(QIODevice::WriteOnly) &&
            saved.write(QByteArray::fromBase64(memberText(*file, "obsah").toLatin1())) >= 0)
            lo_resp_priloha.cSoubor = saved.fileName();
    }
}

} // namespace zepir
