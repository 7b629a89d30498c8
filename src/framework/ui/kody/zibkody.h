#pragma once

#include <QStringList>

#include <utility>
#include <vector>

namespace zepir {

/// Base of the product's code object `oApp.oAppKody`: what the framework tells it while a practice starts and stops.
/// The utility operations themselves are the free functions of this library.
class zibkody {
public:
    enum class Event { JEDNOU_DENNE, POKAZDE_PO_STARTU_FIRMY };

    virtual ~zibkody() = default;

    virtual void po_prihlaseni() {}
    /// Both events come at every start of a practice; `runOnceADay` keeps a task to one run a day.
    virtual void dbc_udalost(Event) {}
    virtual void po_odhlaseni() {}
    /// What the practice adds to the facts that the usage telemetry sends of it: named lists of texts.
    virtual std::vector<std::pair<QString, QStringList>> dej_moje_firinfo() const { return {}; }
};

} // namespace zepir
