#include "practice/sickleave/hpn.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/sys/passwords.h"
#include "framework/sys/roles.h"
#include "framework/sys/web.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/net/http.h"
#include "platform/os/files.h"
#include "platform/os/installation.h"
#include "practice/core/settings.h"
#include "tables/c_nezprac.h"
#include "tables/c_notifikace.h"
#include "tables/c_podani.h"
#include "tables/c_pripady.h"
#include "tables/c_registry.h"
#include "tables/c_zadosti.h"

#include <QDir>

#include <nlohmann/json.hpp>

namespace zepir {

namespace {

using Json = nlohmann::ordered_json;

constexpr InstallationKey<QString> kIkrHost{"hosts/ikr"};
constexpr InstallationKey<QString> kIkrTestHost{"hosts/ikrTest"};
constexpr InstallationKey<bool> kKeepMessages{"ikr/keepMessages"};
constexpr InstallationKey<int> kPatience{"ikr/patience"};

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QString text(const Json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    return {};
}

const Json* member(const Json& object, const QString& name)
{
    if (!object.is_object())
        return nullptr;
    for (auto item = object.begin(); item != object.end(); ++item)
        if (QString::fromStdString(item.key()).compare(name, Qt::CaseInsensitive) == 0)
            return &item.value();
    return nullptr;
}

Value valueOf(const FieldDef& field, const Json& cell)
{
    const QString typed = text(cell);
    switch (field.type) {
    case FieldType::Logical:
        return cell.is_boolean() ? cell.get<bool>() : typed == "true" || typed == "1";
    case FieldType::Date:
        return QDate::fromString(typed.left(10), Qt::ISODate);
    case FieldType::DateTime:
        if (const QDateTime moment = QDateTime::fromString(typed, Qt::ISODate); moment.isValid())
            return DateTime(moment);
        return DateTime(QDate::fromString(typed.left(10), Qt::ISODate));
    case FieldType::Integer:
        return int(typed.toLongLong());
    default:
        return typed;
    }
}

struct ResultAlias {
    const char* cursor;
    QString hpn::*property;
};

const ResultAlias kAliases[] = {
    {"c_podani", &hpn::lc_resp_podani_alias},     {"c_nezprac", &hpn::lc_resp_nezprac_alias},
    {"c_zadosti", &hpn::lc_resp_zadosti_alias},   {"c_pripady", &hpn::lc_resp_pripady_alias},
    {"c_registry", &hpn::lc_resp_registry_alias}, {"c_notifikace", &hpn::lc_resp_notif_alias},
};

} // namespace

std::optional<Cursor> registerCursor(const QString& alias)
{
    const QString name = alias.toLower();
    std::optional<Cursor> cursor;
    if (name == "c_podani")
        cursor = Cursor::temporary(C_PODANI::definition());
    else if (name == "c_nezprac")
        cursor = Cursor::temporary(C_NEZPRAC::definition());
    else if (name == "c_zadosti")
        cursor = Cursor::temporary(C_ZADOSTI::definition());
    else if (name == "c_pripady")
        cursor = Cursor::temporary(C_PRIPADY::definition());
    else if (name == "c_registry")
        cursor = Cursor::temporary(C_REGISTRY::definition());
    else if (name == "c_notifikace")
        cursor = Cursor::temporary(C_NOTIFIKACE::definition());
    if (cursor)
        cursor->setAlias(name);
    return cursor;
}

hpn::hpn()
{
    connection = configuredConnection();
    if (const int seconds = installation(kPatience); seconds > 0)
        connection.patience = std::chrono::seconds(seconds);
}

hpn::~hpn() = default;

void hpn::setUpFromSettings(bool withWorkplace)
{
    lc_auth_ucet_lekare = uconfig.cZibLekarID().trimmed();
    lc_auth_heslo = sys_decrypt_string(uconfig.cZibLekarPass()).trimmed();
    lc_lekar_plne_jmeno = uconfig.cZibLekar().trimmed();
    ll_playground_server = sys_usestestservices();
    // The computer's day, whatever the working date.
    oDocument.dDatumVystaveni = Clock::now().date();
    if (withWorkplace)
        oDoctor.cKlientID = uconfig.cZibIcpe().trimmed();
    oDoctor.cJmenoUzivatele = uconfig.cZibLekar().trimmed();
    oDoctor.cOrganizaceNazev = fconfig.cZibFirma().trimmed();
    oDoctor.cOrganizaceICO = uconfig.cZibFakIco().trimmed();
    oDoctor.cPZS = uconfig.cZibKodPrac().trimmed();
}

QByteArray hpn::request(const QString& action) const
{
    Json body;
    body["akce"] = utf8(action);
    body["lekar"] = {{"ucet", utf8(lc_auth_ucet_lekare)}, {"jmeno", utf8(lc_lekar_plne_jmeno)}};
    body["doctor"] = {{"klientId", utf8(oDoctor.cKlientID)},
                      {"jmenoUzivatele", utf8(oDoctor.cJmenoUzivatele)},
                      {"organizaceNazev", utf8(oDoctor.cOrganizaceNazev)},
                      {"organizaceIco", utf8(oDoctor.cOrganizaceICO)},
                      {"pzs", utf8(oDoctor.cPZS)}};
    body["document"] = {{"datumVystaveni", utf8(oDocument.dDatumVystaveni.toString(Qt::ISODate))},
                        {"bezPodani", oDocument.lBezPodani},
                        {"bezPripadu", oDocument.lBezPripadu}};
    body["podani"] = {{"cisloRozhodnuti", utf8(oPodani.cCisloRozhodnuti)},
                      {"icpe", utf8(oPodani.cIcpe)},
                      {"idPodani", utf8(oPodani.cIdPodani)}};
    Json fields = Json::object();
    for (const auto& [name, value] : data)
        fields[utf8(name)] = utf8(value);
    body["data"] = fields;
    return QByteArray::fromStdString(body.dump(2));
}

bool hpn::Akce(const QString& action)
{
    error_.clear();
    cursors_.clear();
    for (const auto& alias : kAliases)
        (this->*alias.property).clear();
    const Result<QString> url = installationUrl(ll_playground_server ? kIkrTestHost : kIkrHost, "/ikr/" + action);
    if (!url) {
        error_ = url.error().text;
        notConfigured_ = true;
        return false;
    }
    notConfigured_ = false;
    const QByteArray sent = request(action);
    const QByteArray credentials = (lc_auth_ucet_lekare + ':' + lc_auth_heslo).toUtf8().toBase64();
    const auto reply =
        httpSend({.url = *url,
                  .method = "POST",
                  .headers = {"Content-Type: application/json; charset=utf-8", "Authorization: Basic " + credentials},
                  .body = sent,
                  .connection = connection,
                  .maxBytes = 64 << 20});
    if (!reply) {
        error_ = "Spojení s IKR ČSSZ se nezdařilo: " + reply.error().text;
        return false;
    }
    keep(action, sent, reply->body);
    if (!read(reply->body))
        return false;
    if (!reply->ok()) {
        error_ = QString("IKR ČSSZ odmítl požadavek (HTTP %1).").arg(reply->status);
        return false;
    }
    return true;
}

bool hpn::read(const QByteArray& body)
{
    Json answer = Json::parse(body.toStdString(), nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        error_ = "IKR ČSSZ vrátil odpověď, které nelze rozumět.";
        return false;
    }
    const Json* ok = member(answer, "ok");
    if (!ok || !ok->is_boolean() || !ok->get<bool>()) {
        const Json* why = member(answer, "chyba");
        error_ = why && !text(*why).isEmpty() ? "IKR ČSSZ: " + peerReason(text(*why)) : "IKR ČSSZ požadavek nepřijal.";
        return false;
    }
    std::map<QString, Cursor> filled;
    if (const Json* lists = member(answer, "kurzory"); lists && lists->is_object())
        for (auto list = lists->begin(); list != lists->end(); ++list) {
            std::optional<Cursor> cursor = registerCursor(QString::fromStdString(list.key()));
            if (!cursor || !list.value().is_array())
                continue;
            for (const Json& row : list.value()) {
                Record record = cursor->blank();
                for (const FieldDef& field : cursor->definition().fields)
                    if (const Json* cell = member(row, field.name); cell && !cell->is_null())
                        record.set(field.name, valueOf(field, *cell));
                cursor->append(record);
            }
            cursor->first();
            filled.emplace(cursor->alias(), std::move(*cursor));
        }
    for (const auto& alias : kAliases)
        if (filled.contains(alias.cursor))
            this->*alias.property = alias.cursor;
    cursors_ = std::move(filled);
    reply_ = std::make_unique<Json>(std::move(answer));
    return true;
}

void hpn::keep(const QString& action, const QByteArray& sent, const QByteArray& received) const
{
    if (!installation(kKeepMessages) || oApp.cfUsrAplDir.isEmpty())
        return;
    // The password went in the request's authentication only, so neither message holds it.
    const QString folder = QDir(oApp.cfUsrAplDir).filePath("IKR");
    QDir().mkpath(folder);
    // Another program of the user, or one started again within the second, numbers its messages from 1 too: the
    // request's file claims its number, and a number taken is passed over.
    const QString second = QDir(folder).filePath(ttos(Clock::now()));
    for (int serial = 1; serial <= 9999; ++serial) {
        const QString stamp = second + QString("_%1_").arg(serial, 4, 10, QChar(u'0')) + action;
        if (nameTaken(stamp + "_req.json") || nameTaken(stamp + "_resp.json"))
            continue;
        if (!writeNewFile(stamp + "_req.json", sent)) {
            if (nameTaken(stamp + "_req.json"))
                continue;
            return;
        }
        (void)writeNewFile(stamp + "_resp.json", received);
        return;
    }
}

void hpn::chyba() const
{
    // An installation without the register's address is told so, not alarmed.
    if (notConfigured_)
        msg::vystraha(error_, "IKR ČSSZ");
    else
        msg::chyba(error_.isEmpty() ? QString("Komunikace s IKR ČSSZ se nezdařila.") : error_, false, "IKR ČSSZ");
}

std::optional<Cursor> hpn::take(const QString& alias)
{
    const auto found = cursors_.find(alias.toLower());
    if (found == cursors_.end())
        return std::nullopt;
    Cursor cursor = std::move(found->second);
    cursors_.erase(found);
    cursor.first();
    return cursor;
}

QString hpn::replyValue(const char* name) const
{
    if (!reply_)
        return {};
    const Json* values = member(*reply_, "hodnoty");
    const Json* value = values ? member(*values, name) : nullptr;
    return value ? text(*value) : QString();
}

} // namespace zepir

namespace zepir {

std::map<QString, QString> hpn::replyValues() const
{
    std::map<QString, QString> values;
    const Json* all = reply_ ? member(*reply_, "hodnoty") : nullptr;
    if (all && all->is_object())
        for (auto item = all->begin(); item != all->end(); ++item)
            values[QString::fromStdString(item.key())] = text(item.value());
    return values;
}

} // namespace zepir
