#pragma once

#include "framework/config/dialogs/dlgconf.h"

namespace zepir {

/// The expert switches that only the maker's trained representatives may change. OK asks for the service code,
/// except in a development run.
class dlgconfdealer : public dlgconf {
public:
    dlgconfdealer();

    /// Presses on the locked switch; from the eighth on, each asks.
    int lnReply = 0;

protected:
    bool validace() override;

private:
    void pressLocked();
};

/// The day until which telemetry is held back when the switch is ticked on `today`.
QDate telemetrySuspendedUntil(QDate today);
/// Whether the switch shows ticked on `today`.
bool isTelemetrySuspended(QDate until, QDate today);

} // namespace zepir
