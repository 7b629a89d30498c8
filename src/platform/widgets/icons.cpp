#include "platform/widgets/icons.h"

#include "platform/widgets/look.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace zepir {
namespace {

QHash<QString, QString> readIconTable()
{
    QHash<QString, QString> table;
    QFile file(":/data/icons.txt");
    if (!file.open(QIODevice::ReadOnly))
        return table;
    while (!file.atEnd()) {
        const QStringList words = QString::fromUtf8(file.readLine()).section(u'#', 0, 0).simplified().split(u' ');
        for (const QString& code : words.mid(1))
            table.insert(code, words.first());
    }
    return table;
}

} // namespace

QIcon icon(const QString& code)
{
    static const QHash<QString, QString> table = readIconTable();
    applyLook();
    const QString key = QFileInfo(code.toLower()).baseName();
    // The theme has no picture without a name, and would search all its folders to say so.
    if (key.isEmpty())
        return {};
    const QString name = table.value(key, key);
    if (const QString own = ":/data/icons/" + name + ".svg"; QFile::exists(own))
        return QIcon(own);
    return QIcon::fromTheme(name);
}

} // namespace zepir
