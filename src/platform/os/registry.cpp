#include "platform/os/registry.h"

#include <QSettings>
#include <QStandardPaths>

namespace zepir {
namespace {

class OpenKey : public QSettings {
public:
    explicit OpenKey(QString key)
        : QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zepir/registry.ini",
                    IniFormat)
    {
        beginGroup(key.replace('\\', '/'));
    }
};

} // namespace

QString registryValue(const QString& key, const QString& name)
{
    return OpenKey(key).value(name).toString();
}

Status setRegistryValue(const QString& key, const QString& name, const QString& value)
{
    OpenKey settings(key);
    if (settings.isWritable()) {
        settings.setValue(name, value);
        settings.sync();
        if (settings.status() == QSettings::NoError)
            return {};
    }
    return Error{0, "Nemohu zapsat soubor " + settings.fileName()};
}

bool registryKeyExists(const QString& key)
{
    return !OpenKey(key).allKeys().isEmpty();
}

QStringList registrySubkeys(const QString& key)
{
    return OpenKey(key).childGroups();
}

} // namespace zepir
