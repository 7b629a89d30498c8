#include "framework/ui/kody/file_names.h"

#include "platform/core/clock.h"
#include "platform/os/temp.h"

#include <QRegularExpression>

namespace zepir {

QString dejpom(const QString& extension)
{
    const QString dotted = extension.isEmpty() || extension.startsWith('.') ? extension : '.' + extension;
    return privateTempFolder() + '_' + uniqueName().right(7) + dotted.left(4);
}

QString dejtemp(const QString& extension)
{
    return dejpom(extension.isEmpty() ? ".TMP" : extension);
}

QString dej_correct_filename(const QString& path)
{
    static const QRegularExpression forbidden(R"([<>:/|?*"])");
    const qsizetype nameStart = path.lastIndexOf('\\') + 1;
    return path.left(nameStart) + path.mid(nameStart).replace(forbidden, "-");
}

QString expand_file_name(const QString& pattern, const QString& agenda, const QString& id)
{
    const DateTime now = Clock::now();
    return QString(pattern)
        .replace("%A", agenda)
        .replace("%I", id)
        .replace("%D", dtos(now.date()))
        .replace("%T", now.time().toString("hhmmss"));
}

} // namespace zepir
