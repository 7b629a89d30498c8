#pragma once

#include "framework/config/dialogs/dlgconf.h"

namespace zepir {

/// The settings that all practices of the data source share.
class dlgconfapl : public dlgconf {
public:
    explicit dlgconfapl(const QString& name = "dlgconfapl");

protected:
    bool validace() override;

    /// For a product's own switches.
    Panel* internetPage = nullptr;

private:
    void addLogin(Panel& page);
    void addBackups(Panel& page);
    void addSystem(Panel& page);
    void addInternet(Panel& page);
};

/// The user's own mail server.
class dlgconfsmtp : public dlgconf {
public:
    dlgconfsmtp();
};

} // namespace zepir
