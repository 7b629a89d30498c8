#pragma once

#include "framework/net/json_writer.h"
#include "platform/core/error.h"
#include "platform/os/installation.h"

#include <functional>
#include <memory>

namespace zepir {

class zibkody;

inline constexpr InstallationKey<QString> kTelemetryHost{"hosts/telemetry"};
inline constexpr InstallationKey<QString> kTelemetrySecret{"telemetry/secret"};

/// Whether the user's suspension of the telemetry lasts today, as its switch in the product's customisation shows it.
bool telemetrySuspended();
/// The switch: on suspends the telemetry for 90 days from today, off ends the suspension; from the next start.
Status suspendTelemetry(bool suspended);

/// The rows of an event: member names and values, nothing being null.
using TelemetryRows = std::vector<std::pair<QString, std::optional<Value>>>;

/// Reports events of the installation's use to the makers' telemetry service. It never shows anything: every failure
/// is a false result, which no caller acts on.
class hermes {
public:
    using CodeObjectMaker = std::function<std::shared_ptr<zibkody>()>;

    /// Inactive while the user has suspended telemetry; `makeCodeObject` serves the practice facts while no practice is
    /// open.
    explicit hermes(CodeObjectMaker makeCodeObject = {});

    /// True when the event was delivered or the client is inactive.
    bool post(const QString& type, const TelemetryRows& rows);
    /// The day's token into `ctoken`, or empty.
    void dej_token();
    /// Whether the host's name resolves and its port takes a connection within 333 ms.
    bool ping() const;
    static QString dej_ip_adresu(const QString& host);
    /// 1 when the member was added, 0 when it has no name.
    static int insertfield(OrderedJson& json, const QString& name, const std::optional<Value>& value);
    void add_appinfo_to_json(OrderedJson& json) const;
    void add_firinfo_to_json(OrderedJson& json) const;

    /// SHA-256 of the secret, ":" and the seconds from 1970 to the day's midnight, in capital hexadecimal digits.
    static QString authHash(const QString& secret, QDate today);

    QString chostname;
    QString cprotocol = "https://";
    QString csecret;
    QString cappuid;
    QString ctoken;
    bool lzakaz = false;

private:
    CodeObjectMaker makeCodeObject_;
};

} // namespace zepir
