#include "framework/ui/kody/outside.h"

#include "framework/context/settings.h"
#include "framework/sys/programs.h"
#include "platform/os/shell.h"

#include <QApplication>

namespace zepir {

void spustexcel(const QString& file)
{
    (void)openDocument(file);
}

bool spustxmlman(const QString& type, const QString& file)
{
    if (aplconfig.cZibXMLManExe().trimmed().isEmpty())
        return false;
    QStringList arguments = type.isEmpty() ? QStringList() : QStringList{type, file};
    arguments.removeAll(QString());
    return sys_runexe(aplconfig.cZibXMLManExe(), arguments);
}

void hlaseni(const QString& soundFile)
{
    if (!playSound(soundFile))
        QApplication::beep();
}

} // namespace zepir
