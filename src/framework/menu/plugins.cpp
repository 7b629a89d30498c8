#include "framework/menu/plugins.h"

#include "framework/context/aplikace.h"
#include "framework/context/zurnal.h"
#include "framework/sys/versions.h"
#include "platform/core/no_case.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QLibrary>
#include <QPluginLoader>
#include <QWidget>

namespace zepir {

plugins::plugins()
{
    // Without a program folder the path would be relative, and so anyone's.
    if (!oApp.sys_projpath.isEmpty()) {
        for (const QFileInfo& file :
             QDir(resolvePath(joinPath(oApp.sys_projpath, "plugins"))).entryInfoList(QDir::Files, QDir::Name)) {
            if (QLibrary::isLibrary(file.fileName()))
                load(file.absoluteFilePath());
        }
    }
    agendaServices().load_plugins = [this](QWidget& form) { return load_plugins(form); };
}

plugins::~plugins()
{
    agendaServices().load_plugins = {};
}

void plugins::load(const QString& file)
{
    const QString name = QFileInfo(file).baseName();
    try {
        auto* factory = qobject_cast<PluginFactory*>(QPluginLoader(file).instance());
        const std::unique_ptr<cplugin> plugin = factory ? factory->create(name) : nullptr;
        if (!plugin || !sys_plutest(plugin->caplname, plugin->cAplVerze))
            return zurnal::logger(QString("Plug-in %1 nepatří k této verzi programu.").arg(name));
        for (const PluginRegistration& item : plugin->oRegMet) {
            if (equalsNoCase(item.typ, "EVENT"))
                oMethods.push_back({factory, name, item});
        }
    } catch (const std::exception& failure) {
        zurnal::logger(QString("Plug-in %1 nelze zavést: %2").arg(name, failure.what()));
    }
}

PluginEvents plugins::load_plugins(QWidget& form) const
{
    NoCaseMap<std::shared_ptr<cplugin>> attached;
    NoCaseMap<std::function<bool()>> handlers;
    for (const Method& method : oMethods) {
        if (!equalsNoCase(method.registration.form, form.objectName()))
            continue;
        std::shared_ptr<cplugin>& plugin = attached[method.plugin];
        if (!plugin)
            plugin = method.factory->create(method.plugin);
        if (plugin)
            handlers.emplace(method.registration.event, [plugin, metoda = method.registration.metoda, &form] {
                return plugin->run(metoda, form);
            });
    }
    return [handlers](const QString& event) { return !handlers.contains(event) || handlers.at(event)(); };
}

} // namespace zepir
