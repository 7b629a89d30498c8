#pragma once

#include "framework/context/cushandler.h"
#include "framework/context/pub.h"

#include <QPointer>
#include <QString>

#include <memory>

class QMainWindow;
class QMdiArea;
class QWidget;

namespace zepir {

class Database;
class StatusBar;
class ZibToolbars;
class config;
class datzdroj;
class hermes;
class menugen;
class plugins;
class sezeni;
class tmrscheduler;
class uniq;
class users;
class windconfig;
class zib2000;
class zibkody;
class zumpa;
class zurnal;

/// The state of the running program. It is declared here, at the bottom, and filled from the top by `framework/app`;
/// its members are only forward-declared, so a module includes the header of the one that it uses.
struct aplikace {
    aplikace();

    // The open practice.
    int nFirma = 1;    ///< its order number in the register
    int iID = 0;       ///< its record id in the register
    int izpracrok = 0; ///< its processing year in the register
    QString cFirma;
    QString cAplikace;
    QString cverzedat;
    QString cZepirType;
    QString sys_datapath1; ///< its folder, ending with a separator
    QString sys_zib_user;  ///< path of its settings table
    QString sys_zib_appl;  ///< path of the application's settings table

    // The user; a system user's login name begins with a blank.
    QString cUzivatel;
    QString cUzivatelJm;
    QString cUzivatelPrijm;
    QString cUzivatelIni;
    QString cUzivatelNaz;

    // The program and the computer.
    QString sys_projpath; ///< the program folder
    QString sys_hostname;
    QString sys_uziv_jmeno;
    bool sys_pltf_runtime = true; ///< an installed product, not a development run
    bool sys_pltf_developer = false;
    bool sys_pltf_betauser = false;
    bool sys_pltf_dealer = false;

    // Folders.
    QString datovy_zdroj;     ///< the data source, ending with a separator; empty until it is found
    QString vedlejsi_sablony; ///< this version's side templates in it
    QString cfUsrAplDir;      ///< the per-user work folder, ending with a separator
    QString lcTempDir;        ///< the private temporary folder of this run

    // What the error dialog remembers.
    int lnLastOnErrorAction = 0;
    int lnIgnoreCounter = 0;

    bool lvToolbar = false;   ///< the active form works with the agenda toolbar
    bool llLocked = false;    ///< the idle lock holds the program
    bool llParLoader = false; ///< starter mode: the chooser only starts the programs of the practices
    bool lDZCreated = false;  ///< this start created or connected the data source; the firm choice reports it

    // The main window. Without one (in tests) forms open as windows of their own.
    QPointer<QMainWindow> mainWindow;
    QPointer<QMdiArea> mdiArea;
    std::shared_ptr<StatusBar> oStatusBar;

    // Members that live as long as the program.
    std::shared_ptr<zib2000> oMojeAplikace; ///< never null
    std::shared_ptr<plugins> oPlugins;
    std::shared_ptr<datzdroj> oDatovyZdroj;
    cushandler oHandlers; ///< what the items of shortcut menus call

    // Members that live while a practice is open.
    std::shared_ptr<Database> database;
    std::shared_ptr<zurnal> oZurnal;
    std::shared_ptr<sezeni> oSession;
    std::shared_ptr<menugen> oMenugen;
    std::shared_ptr<ZibToolbars> oToolbars;
    std::shared_ptr<zumpa> oZumpa; ///< the practice's configuration table
    std::shared_ptr<uniq>& oUniq;
    std::shared_ptr<zibkody> oAppKody;
    std::shared_ptr<tmrscheduler> oScheduler;
    pub oPub;

    // Members that live while a data source is open.
    std::shared_ptr<zumpa> oAZumpa; ///< the application's configuration table
    QString lcenckey;               ///< its key for stored passwords
    std::shared_ptr<windconfig> oWConfig;
    std::shared_ptr<users> oUsers;
    std::shared_ptr<hermes> oHermes; ///< the usage telemetry, made by the firm choice

    // Settings and rights. They are always there, and hold the defaults while their store is closed.
    config& oAConfig;
    config& oFConfig;
    config& oUConfig;
    config& oPConfig;
    config& oUPrava;
};

extern aplikace oApp;

/// The window that a message or a dialog belongs over; null when nothing is shown yet.
QWidget* topWindow();

} // namespace zepir
