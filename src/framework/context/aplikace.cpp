#include "framework/context/aplikace.h"

#include "framework/context/product.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

namespace zepir {

aplikace oApp;

aplikace::aplikace() : oMojeAplikace(std::make_shared<zib2000>()) {}

QWidget* topWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return oApp.mainWindow && oApp.mainWindow->isVisible() ? oApp.mainWindow.data() : nullptr;
}

} // namespace zepir
