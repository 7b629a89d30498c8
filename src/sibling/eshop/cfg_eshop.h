#pragma once

#include "framework/config/dialogs/dlgconf.h"

namespace zepir::sibling {

/// The firm's connection to its e-shop, which is told the stock levels that documents change.
class cfg_eshop : public dlgconf {
public:
    cfg_eshop();

protected:
    /// Refuses a port without TLS: the account would cross the network readable.
    bool validace() override;
};

/// "cfg_eshop" in the menu actions.
void registerEshop();

} // namespace zepir::sibling
