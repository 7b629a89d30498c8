#pragma once

#include "platform/core/decimal.h"
#include "platform/core/value.h"

#include <QDate>
#include <QString>

#include <vector>

namespace zepir::sibling {

/// An internal document of series FV as the older posting path takes it.
struct OlderPathDocument {
    QDate day;
    QString doklad, variabil, obdobi;
    Decimal kcs, dan5, dan22;
    bool added = true;
};

/// The document's 21 values in the older path's order.
inline std::vector<Value> olderPathValues(const OlderPathDocument& document)
{
    return {QString("UCT5"),
            document.day,
            QString("FV"),
            document.doklad,
            document.variabil,
            QString(),
            QString("Interní doklady"),
            QString(),
            QString("Firma"),
            document.obdobi,
            document.day,
            QString("S0"),
            QString(),
            document.kcs,
            document.dan5,
            document.dan22,
            Decimal(),
            document.added,
            Decimal(),
            Decimal(),
            true};
}

} // namespace zepir::sibling
