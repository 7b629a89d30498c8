#include "framework/context/aplikace.h"

#include "framework/context/config.h"
#include "framework/context/product.h"
#include "framework/context/uniq.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

namespace zepir {

aplikace oApp;

aplikace::aplikace()
    : oMojeAplikace(std::make_shared<zib2000>()), oUniq(liveUniq()), oAConfig(liveConfig(Level::Application)),
      oFConfig(liveConfig(Level::Firm)), oUConfig(liveConfig(Level::User)), oPConfig(liveConfig(Level::Personal)),
      oUPrava(liveConfig(Level::Rights))
{
}

QWidget* topWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return oApp.mainWindow && oApp.mainWindow->isVisible() ? oApp.mainWindow.data() : nullptr;
}

} // namespace zepir
