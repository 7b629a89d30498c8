#pragma once

#include "framework/menu/cplugin.h"
#include "framework/ui/agenda/toolbar_client.h"

namespace zepir {

/// The plug-in service `oApp.oPlugins`. While it lives, agendas get the plug-ins that are registered for them.
class plugins {
public:
    /// Loads the libraries in the program's folder "plugins". One that cannot be loaded, or is made for another product
    /// or version, is passed over.
    plugins();
    ~plugins();
    Q_DISABLE_COPY_MOVE(plugins)

    /// Makes the form its own object of each of its plug-ins. Of several registrations for one event the first counts.
    PluginEvents load_plugins(QWidget& form) const;

private:
    struct Method {
        PluginFactory* factory;
        QString plugin;
        PluginRegistration registration;
    };

    void load(const QString& file);

    std::vector<Method> oMethods;
};

} // namespace zepir
