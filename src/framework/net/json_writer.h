#pragma once

#include "platform/core/value.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zepir {

/// A JSON object that keeps its members in the order they were added, as the telemetry service reads them. A number
/// with a fractional part carries four decimals, whatever the user's separator; dates are ISO 8601, empty ones null.
class OrderedJson {
public:
    /// Nothing is null.
    OrderedJson& add(const QString& name, const std::optional<Value>& value);
    OrderedJson& add(const QString& name, const OrderedJson& object);
    /// An array of texts.
    OrderedJson& add(const QString& name, const QStringList& texts);

    bool isEmpty() const { return members_.empty(); }
    /// Indented by four blanks a level.
    QByteArray toJson() const;

    /// One value as JSON text.
    static QByteArray valueText(const std::optional<Value>& value);

private:
    QByteArray write(int level) const;

    std::vector<std::pair<QString, QByteArray>> members_; ///< names and values written out; objects are indented later
    std::vector<std::optional<OrderedJson>> objects_;
};

} // namespace zepir
