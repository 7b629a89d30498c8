#include "platform/widgets/caption.h"

#include <QRegularExpression>

namespace zepir {

QString accessCaption(const QString& caption)
{
    return QString(caption).replace("&", "&&").replace("\\<", "&");
}

QString plainCaption(const QString& caption)
{
    static const QRegularExpression accessKey("&(\\S)");
    QString plain = QString(caption).remove("\\<").replace(accessKey, "\\1").trimmed();
    if (plain.endsWith(u':'))
        plain.chop(1);
    return plain.trimmed();
}

} // namespace zepir
