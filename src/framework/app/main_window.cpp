#include "framework/app/main_window.h"

#include "framework/app/backgrounds.h"
#include "framework/app/desktop.h"
#include "framework/app/leaving.h"
#include "framework/app/status_bar.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/guard.h"
#include "framework/context/title.h"
#include "framework/sys/files.h"

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace zepir {

MainWindow::MainWindow(const CommandLine& commandLine)
    : desktop_(new Desktop), statusBar_(std::make_shared<MainStatusBar>(*statusBar(), commandLine))
{
    setObjectName("mainWindow");
    setMinimumSize(320, 240);
    resize(screen()->availableSize());
    setWindowState(Qt::WindowMaximized);
    QApplication::setWindowIcon(QIcon(sys_dej_img("logo.svg")));
    desktop_->setObjectName("desktop");
    desktop_->setAccessibleName("Pracovní plocha");
    // Each form keeps its own size: a code list opens over a maximised card.
    desktop_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A form that closes gives the desk back to the one that was in front before it, not to the oldest.
    desktop_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(desktop_);

    oApp.mainWindow = this;
    oApp.mdiArea = desktop_;
    oApp.oStatusBar = statusBar_;
    setPlainTitle(oApp.oMojeAplikace->cTitulek);
}

MainWindow::~MainWindow()
{
    oApp.oStatusBar.reset();
}

void MainWindow::vypis_verze()
{
    zib2000& product = *oApp.oMojeAplikace;
    product.zmena_nazvu();
    const QString version =
        std::exchange(isVersionWritten_, true) ? '(' + product.cVerzeProduktu + ')' : product.cVerzeProduktu;
    desktop_->showVersionLine("Program " + product.cTitulek + " verze " + version + ' ' +
                              (oApp.sys_pltf_developer ? "DEVELOPER " : "") +
                              (oApp.sys_pltf_betauser ? "BETAUSER " : "") + (oApp.sys_pltf_dealer ? "DEALER " : ""));
}

void MainWindow::removeVersionLine()
{
    isVersionWritten_ = false;
    desktop_->showVersionLine({});
}

void MainWindow::change_bg()
{
    desktop_->showPicture(oApp.oUConfig.isOpen() ? chosenBackground() : QString());
}

void MainWindow::showUser(const QString& user)
{
    statusBar_->showUser(user.trimmed());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    guarded(ukonciapp);
}

} // namespace zepir
