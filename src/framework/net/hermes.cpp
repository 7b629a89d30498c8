#include "framework/net/hermes.h"

#include "framework/config/dialogs/dlgconfdealer.h"
#include "framework/config/settings_store.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/sys/web.h"
#include "framework/ui/kody/zibkody.h"
#include "platform/core/clock.h"
#include "platform/net/http.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace zepir {
namespace {

using namespace std::chrono_literals;

constexpr int kTokenPart = 80;

const Setting<QString>* const kTokenParts[] = {&aplconfig.cZib_TokenHerm1, &aplconfig.cZib_TokenHerm2,
                                               &aplconfig.cZib_TokenHerm3};

/// Reads what another station may have stored since.
template <class T>
T stored(const Setting<T>& key)
{
    if (const std::optional<Value> value = oApp.oAConfig.dejhodnotu(key)) {
        oApp.oAConfig.setStored(key, *value);
        return as<T>(*value);
    }
    return key();
}

std::optional<QByteArray> postJson(const QString& url, const QByteArray& body, const QByteArrayList& headers = {})
{
    const Result<HttpResponse> reply = httpSend({.url = url,
                                                 .method = "POST",
                                                 .headers = QByteArrayList{"Content-Type: application/json"} + headers,
                                                 .body = body,
                                                 .connection = configuredConnection()});
    if (!reply)
        return {};
    return reply->body;
}

} // namespace

bool telemetrySuspended()
{
    return isTelemetrySuspended(aplconfig.dZibSuspTelemetry(), Clock::today());
}

Status suspendTelemetry(bool suspended)
{
    return aplconfig.dZibSuspTelemetry.save(suspended ? telemetrySuspendedUntil(Clock::today()) : QDate());
}

hermes::hermes(CodeObjectMaker makeCodeObject) : makeCodeObject_(std::move(makeCodeObject))
{
    if (lzakaz || telemetrySuspended()) {
        lzakaz = true;
        return;
    }
    chostname = installation(kTelemetryHost);
    csecret = installation(kTelemetrySecret);
    cappuid = aplconfig.cZibAppUID();
}

QString hermes::authHash(const QString& secret, QDate today)
{
    const qint64 seconds = QDate(1970, 1, 1).daysTo(today) * 86400;
    return QString::fromLatin1(
        QCryptographicHash::hash((secret + ':' + QString::number(seconds)).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .toUpper());
}

void hermes::dej_token()
{
    ctoken.clear();
    if (lzakaz)
        return;
    const QDate today = Clock::today();
    const bool otherDay = today != oApp.oMojeAplikace->dDatum();
    const QDate issued = otherDay ? stored(aplconfig.dZib_TokenHermDat) : aplconfig.dZib_TokenHermDat();
    if (today == issued) {
        for (const Setting<QString>* part : kTokenParts)
            ctoken += (otherDay ? stored(*part) : (*part)()).trimmed();
        return;
    }
    const QByteArray request = OrderedJson().add("auth", authHash(csecret, today)).add("appuuid", cappuid).toJson();
    if (const auto reply = postJson(cprotocol + chostname + "/api/getBearerToken", request)) {
        const QJsonValue token = QJsonDocument::fromJson(*reply).object().value("token");
        if (token.isString())
            ctoken = token.toString();
    }
    if (ctoken.isEmpty())
        return;
    std::ignore = aplconfig.dZib_TokenHermDat.save(today);
    for (int i = 0; i < 3; ++i)
        std::ignore = kTokenParts[i]->save(i < 2 ? ctoken.mid(i * kTokenPart, kTokenPart) : ctoken.mid(i * kTokenPart));
}

QString hermes::dej_ip_adresu(const QString& host)
{
    // A start must not wait long for a name that the network cannot tell.
    return firstIpv4Address(host, 2s);
}

bool hermes::ping() const
{
    // An echo is often barred to programs and by firewalls, so the service's own port answers instead.
    const QString name = chostname.section(':', 0, 0);
    const int port = chostname.contains(':') ? chostname.section(':', 1).toInt() : 443;
    const QString address = dej_ip_adresu(name);
    return !address.isEmpty() && tcpConnects(address, port, 333ms);
}

int hermes::insertfield(OrderedJson& json, const QString& name, const std::optional<Value>& value)
{
    if (name.isEmpty())
        return 0;
    json.add(name, value);
    return 1;
}

void hermes::add_appinfo_to_json(OrderedJson& json) const
{
    const zib2000& product = *oApp.oMojeAplikace;
    OrderedJson info;
    if (!product.cVerzeProduktu.isEmpty())
        info.add("version", product.cVerzeProduktu.trimmed());
    if (!product.cNazevProduktu.isEmpty())
        info.add("product", product.cNazevProduktu);
    // Only the products with an e-shop define the interface's version; looked up by name, as the framework has no key.
    if (oApp.oFConfig.isOpen()) {
        const std::optional<Value> protocol = oApp.oFConfig.find("cZib_Esh_API_Verz");
        if (protocol && typeOf(*protocol) == ValueType::Text)
            info.add("protocol", std::get<QString>(*protocol).trimmed());
    }
    info.add("developer", oApp.sys_pltf_developer);
    info.add("betauser", oApp.sys_pltf_betauser);
    info.add("dealer", oApp.sys_pltf_dealer);
    json.add("appinfo", info);
}

void hermes::add_firinfo_to_json(OrderedJson& json) const
{
    OrderedJson info;
    info.add("firuuid", oApp.oFConfig.isOpen() ? firconfig.cZibGuid().trimmed() : QString());
    std::shared_ptr<zibkody> code = oApp.oAppKody;
    if (!code && makeCodeObject_)
        code = makeCodeObject_();
    if (code) {
        for (const auto& [name, texts] : code->dej_moje_firinfo())
            info.add(name, texts);
    }
    json.add("firinfo", info);
}

bool hermes::post(const QString& type, const TelemetryRows& rows)
{
    if (lzakaz)
        return true;
    // Without a host the call is dropped, as every automatic one is.
    if (chostname.isEmpty() || !ping())
        return false;
    cappuid = dejappuid();
    dej_token();
    if (ctoken.isEmpty())
        return false;
    OrderedJson event;
    event.add("type", type).add("appuuid", cappuid);
    add_appinfo_to_json(event);
    add_firinfo_to_json(event);
    OrderedJson data;
    for (const auto& [name, value] : rows)
        insertfield(data, name, value);
    event.add("data", data);
    return postJson(cprotocol + chostname + "/api/collect", event.toJson(),
                    {"Authorization: Bearer " + ctoken.toUtf8()})
        .has_value();
}

} // namespace zepir
