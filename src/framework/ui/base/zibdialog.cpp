#include "framework/ui/base/zibdialog.h"

#include "framework/config/windconfig.h"
#include "framework/context/aplikace.h"

#include <QShowEvent>

namespace zepir {

zibdialog::zibdialog(const QString& name, const QString& title) : zibform(name, title)
{
    makeModal(true);
}

void zibdialog::showEvent(QShowEvent* event)
{
    if (oApp.oWConfig && !event->spontaneous())
        oApp.oWConfig->nastav_form(*this);
}

void zibdialog::hidden()
{
    if (oApp.oWConfig)
        oApp.oWConfig->uloz_form(*this);
}

} // namespace zepir
