#include "framework/sys/practice_picture.h"

#include "framework/context/aplikace.h"
#include "platform/os/paths.h"

namespace zepir {

QString practicePicture(const QString& setting)
{
    const QString name = setting.trimmed();
    return name.isEmpty() ? name : resolvePath(isAbsolutePath(name) ? name : joinPath(oApp.sys_datapath1, name));
}

} // namespace zepir
