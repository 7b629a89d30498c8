#include "framework/app/program.h"

#include "framework/app/command_line.h"
#include "framework/app/dlgerror_ng.h"
#include "framework/app/firm_selection.h"
#include "framework/app/leaving.h"
#include "framework/app/main_window.h"
#include "framework/app/module.h"
#include "framework/app/open_firm.h"
#include "framework/config/dialogs/login.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/title.h"
#include "framework/firms/datzdroj.h"
#include "framework/menu/plugins.h"
#include "framework/sys/roles.h"
#include "platform/os/file_modes.h"
#include "platform/os/folders.h"
#include "platform/os/fonts.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/os/workstation.h"
#include "platform/table/database.h"
#include "platform/widgets/look.h"

#include <QApplication>
#include <QScopeGuard>

namespace zepir {
namespace {

void describeStation()
{
    const auto orMadeUp = [](const QString& name) { return name.isEmpty() ? uniqueName() : name; };
    oApp.sys_hostname = orMadeUp(computerName());
    oApp.sys_uziv_jmeno = orMadeUp(osUserName());
    oApp.sys_projpath = withoutSlash(programFolder());
    oApp.sys_pltf_developer = sys_isdeveloper();
    oApp.sys_pltf_betauser = sys_isbetauser();
    oApp.sys_pltf_dealer = sys_isdealer();
}

void sys_dej_folders()
{
    const zib2000& product = *oApp.oMojeAplikace;
    oApp.lcTempDir = privateTempFolder();
    // A run that was killed left its folder, which may hold patients' data.
    sweepStaleTempFolders();
    oApp.cfUsrAplDir = withSlash(joinPath(homeFolder(), product.cDistDir + '/' + product.cDistAdr));
    makeFolder(oApp.cfUsrAplDir).orThrow();
}

[[noreturn]] void KillProcess()
{
    std::ignore = removeFolder(oApp.lcTempDir);
    std::_Exit(EXIT_FAILURE);
}

/// Fills the members of `oApp` that live as long as the program.
void createApplication(const Product& product, const CommandLine& commandLine)
{
    oApp.nFirma = 1;
    oApp.llParLoader = commandLine.llParLoader;
    oApp.oMojeAplikace = product.object;
    describeStation();
    sys_dej_folders();
    oApp.oDatovyZdroj = std::make_shared<datzdroj>();
    registerFramework();
    product.registerModules();
    oApp.oPlugins = std::make_shared<plugins>();
}

void firmLoop(const Product& product, const CommandLine& commandLine, MainWindow& window)
{
    FirmSelection selection(commandLine, window, product.makeCodeObject);
    while (oApp.nFirma > 0) {
        bool chosen = false;
        guarded([&] { chosen = selection.vyberfirmu(); });
        // Nothing to tidy when no practice was chosen (the old `konec_programu`): the main window goes with the
        // program, its version line and the clicks of its status bar with it.
        if (!chosen)
            break;
        guarded([&] {
            // Ends after the practice has stopped, which still works as its user.
            const UserStay stay;
            if (login() != LoginResult::LoggedIn)
                return;
            OpenFirm firm(product, window);
            if (firm.zalozobjekty())
                workInPractice();
        });
        oApp.cFirma.clear();
        settitulek();
    }
}

} // namespace

int start(const Product& product, const QStringList& parameters)
{
    restrictNewFiles();
    applyLook();
    startLoadingFont(QApplication::font());
    // Also on the ways out before the first window: the application object outlives this.
    const auto fontsLoaded = qScopeGuard(waitForFonts);
    QApplication::setQuitOnLastWindowClosed(false);
    const CommandLine commandLine = analcmdline(parameters);
    try {
        createApplication(product, commandLine);
    } catch (const Failure& failure) {
        msg::fatalchyba(failure.error().text + "\n\nNepodařilo se inicializovat aplikaci (chyba č. -9141). \n"
                                               "Zkuste problém vyřešit např. restartem OS, přeinstalací programu, \n"
                                               "anebo si zavolejte na technickou podporu.",
                        "Fatální chyba!");
        return EXIT_FAILURE;
    }

    waitForFonts();
    MainWindow window(commandLine);
    window.setVisible(!commandLine.llParLoader);
    errorHooks() = {[](const ErrorReport& error) { return dlgerror_ng(error).ask(); }, KillProcess};
    setRetryHandler(retryAfterConflict);

    firmLoop(product, commandLine, window);

    errorHooks() = {};
    oApp.oPlugins.reset();
    return EXIT_SUCCESS;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // An event is never delivered twice, so "try again" is left to the user.
        handleCurrentException();
        return true;
    }
}

} // namespace zepir
