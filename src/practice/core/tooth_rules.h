#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zepir {

class Database;

/// What a code list demands of a tooth localisation. Any other letter, or none, demands nothing.
struct ToothRules {
    QString pvk;      ///< the quadrant digit: "A" required, "N" optional, "Z" forbidden
    QString pvz;      ///< the tooth digit, likewise
    QString lok = {}; ///< both together: "Z" a tooth, "K" a quadrant, "Č" a jaw or the whole dentition
};

/// Whether a localisation, the quadrant digit followed by the tooth digit, meets the rules.
bool llokal(const QString& lokalita, const ToothRules& rules);
/// What `llokal` finds wrong, each fault in its own words for the code `kod`; empty when the localisation fits.
QStringList localisationFaults(const QString& kod, const QString& lokalita, const ToothRules& rules);

/// The rules of a procedure in STOMAGVY; nothing for one that is not tested.
std::optional<ToothRules> procedureToothRules(const Database& database, const QString& kod);
/// The rules of a product, from the first row of its code in STOMAGDO.
std::optional<ToothRules> productToothRules(const Database& database, const QString& kod);

} // namespace zepir
