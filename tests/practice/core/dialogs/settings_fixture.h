#pragma once

#include "framework/config/dialogs/module.h"
#include "framework/config/settings_store.h"
#include "framework/context/registry.h"
#include "practice/core/dialogs/module.h"
#include "support/driver/driver.h"
#include "support/print/report_text.h"
#include "support/station/station.h"

namespace zepir {

class SettingsFixture : public testing::Test {
protected:
    explicit SettingsFixture(const QString& type = "P") : station(type)
    {
        registerConfigDialogs();
        registerPracticeSettings();
    }

    void open(const QString& form, const std::any& parameter = {})
    {
        ui.start([=] { oApp.oSession->spustform(form, parameter); });
    }
    void run(const QString& action)
    {
        ui.start([=] { menuActions().run(action); });
    }

    /// Presses a button and returns the text of the report that it asks for.
    QString printedBy(const QString& button)
    {
        return printedAfter([&] { ui.press(button); });
    }
    QString printedAfter(const std::function<void()>& action)
    {
        QString text;
        forms().add("dlgtisk", [&text](const std::any& request) -> std::unique_ptr<QWidget> {
            text = reportText(std::any_cast<PrintRequest>(request));
            return nullptr;
        });
        action();
        return text;
    }

    /// What the program would find after a restart.
    template <class T>
    T stored(const Setting<T>& key, const QString& login = oApp.cUzivatel) const
    {
        const bool shared = key.level() == Level::Application || key.level() == Level::Personal;
        return loadConfig(key.level(), shared ? oApp.oAZumpa : oApp.oZumpa, login)->get(key);
    }

    FakeClock clock;
    Station station;
    Driver ui;
};

} // namespace zepir
