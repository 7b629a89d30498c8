#pragma once

#include <QDate>
#include <QString>

#include <memory>

namespace zepir {

class ProductSchema;
class config;

/// The panels of the status bar that react to a click.
enum class StatusPanel { User = 4, WorkingDate = 5, Sales = 10, Support = 11 };

/// Base of the product object `oApp.oMojeAplikace`: all that differs between the products on this framework.
class zib2000 {
public:
    enum class Phase { Load, Unload };

    virtual ~zib2000() = default;

    /// The date with which all work is dated; today until it is set.
    QDate dDatum() const;
    void setDatum(QDate date);

    // Hooks, in the order of a run. False ends the program, or refuses the practice (`pre_test_firm`).
    virtual bool start_apl_vyjadreni_souhlasu();
    virtual bool pred_vyberem_firem() { return true; }
    virtual bool pre_test_firm() { return true; }
    virtual void zmena_nazvu(bool /*lZibDanEvid*/ = false) {}
    virtual void statusbar_customize(Phase) {}
    virtual void po_startu_firmy() {}
    virtual void pred_odhlasenim_z_firmy() {}

    virtual void StatusBarClick(StatusPanel panel);
    virtual void StatusBarRightClick(StatusPanel /*panel*/) {}

    /// Gives the settings of a new practice, or of one being reset, their first values. The caller saves them.
    virtual void initkonfig(config& /*settings*/, const QString& /*type*/, const QString& /*year*/) const {}

    /// The name of the form that this product opens in place of the framework's form `name`.
    virtual QString cnc(const QString& name) const;
    /// What the practice in `folder` holds, in a few words for the question before it is erased
    /// ("pacientů v kartotéce: 12"); empty when this product cannot tell.
    virtual QString firmContents(const QString& /*folder*/) const { return {}; }

    // Identity.
    QString cNazevProduktu;
    QString cExtNazevProduktu;
    QString cVerzeProduktu; ///< year.major.minor
    QString cUpgradeVerze;  ///< the oldest data that can still be upgraded
    QString cNazevVyrobce;
    QString cTitulek;
    QString cAgenda; ///< the agenda part of the main window's title
    QString cZepirType;
    bool lMzdy = false; ///< the family's payroll product, which posts without the chart, tax records or money journals
    /// How the chooser and the manager name the firms of a data source.
    struct FirmWords {
        QString chooser = "Výběr zdravotnického zařízení";
        QString manager = "Správa zdravotnických zařízení";
        QString serviceTool = "Správa zdravotnických zařízení"; ///< the manager's caption in its service mode
        QString adding = "Založení zdravotnického zařízení";
        QString removing = "Zrušení zdravotnického zařízení";
        QString none = "Zatím tu není žádná ordinace.\nZaložíte ji tlačítkem Supersprávce.";
        QString damaged = "Poškozená ordinace";
        QString one = "Ordinace";        ///< begins "... nebyla v datovém zdroji nalezena."
        QString data = "údaje pacientů"; ///< what the backups hold, which asks that they be protected
    } oFirmWords;
    int liMenuGenMaska = 1;
    int livychozimaska = 0;
    int iwebapl = 1;

    // Files and folders.
    std::shared_ptr<const ProductSchema> oSchema; ///< its tables, default rows and upgrade steps
    QString cDatabaze1;
    QString cdatabaze_spolecna = "SPOLECNE";
    QString cImplicDatAdr;
    QString cBTiskAdr;
    /// The shipped demonstration data, from which the first practice of a data source may be made; empty for none.
    QString cDemoData;
    QString cDistDir = "ORMELA";
    QString cDistAdr;
    QString cDistPDF;
    bool ladrdekurzy = false;
    bool ladrerecepty = false;

    // The shipped text that the product reads: its menus, toolbars and help pages.
    QString cMenuAdr = ":/data/menus";
    QString cToolbarAdr = ":/data/toolbars";
    QString cHelpAdr = ":/data/help/";
    QString cReportAdr; ///< the product's own report templates, beside the shared ones

    // Help.
    QString cNazevHelpu = "NAPOVEDA.CHM";
    int nHelpId = 0;
    int nHelpId_zakl = 0;

    // Switches.
    bool llEetPlayground = false; ///< the sales record's test service, for this run only
    bool lDefaultUpgrade = false;
    bool lStatusBarUserEnabled = true;
    bool lInformAboutUpdate = true;
    bool lTestNewVersions = true;
    bool lGdprModuleRequired = false;
    bool lGdprStart_qry = true;
    bool lhotkeySF6 = true;
    bool ltechsettings = true;
    bool ldisincrng = false;
    bool lSaveVal = false; ///< dialogs remember the values last confirmed
    bool lFrmEdit = false; ///< agendas apply the stored settings of their controls (`frmedit_`)

private:
    QDate workingDate_;
};

/// Short for `oApp.oMojeAplikace->dDatum()`.
QDate workingDate();

} // namespace zepir
