#include "platform/os/keyboard.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace zepir {
namespace {

bool isLit(const QString& key)
{
    const QDir lights("/sys/class/leds", "*::" + key);
    return std::ranges::any_of(lights.entryList(), [&](const QString& light) {
        QFile brightness(lights.filePath(light + "/brightness"));
        return brightness.open(QIODevice::ReadOnly) && brightness.readAll().trimmed().toInt() > 0;
    });
}

} // namespace

LockKeys lockKeys()
{
    return {isLit("capslock"), isLit("numlock"), isLit("scrolllock")};
}

} // namespace zepir
