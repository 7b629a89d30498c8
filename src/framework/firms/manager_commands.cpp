#include "framework/config/bezp.h"
#include "framework/config/dialogs/login.h"
#include "framework/config/dialogs/password_dialogs.h"
#include "framework/config/identity.h"
#include "framework/config/user_accounts.h"
#include "framework/config/user_key.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/rights.h"
#include "framework/db/practice.h"
#include "framework/firms/datzdroj.h"
#include "framework/firms/firm_dialogs.h"
#include "framework/firms/frmspravce2.h"
#include "framework/sys/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

#include <algorithm>

namespace zepir {
namespace {

/// Null, after the message, when the practice's settings cannot be opened.
std::shared_ptr<zumpa> settingsOf(const Firm& firm, const QString& failure)
{
    const auto settings = zumpa::open(joinPath(firm.datapath, kFirmConfigFile), zumpa::Table::Firm);
    if (!settings)
        msg::fatalchyba(failure + '\n' + settings.error().text);
    return settings.valueOr(nullptr);
}

/// A practice that only a newer program opens means that this station is behind, not that its practice is gone: the
/// user is told so before he starts another.
bool addsBesideNewerData()
{
    const std::optional<FirmList> firms = dejfirmy();
    if (!firms)
        return false;
    const auto newer = std::ranges::find_if(*firms, &Firm::needsNewerProgram);
    if (newer == firms->end())
        return true;
    return msg::lanone(QString("V datovém zdroji je ordinace \"%1\" s daty verze %2, kterou zná až novější program: "
                               "na této stanici je starší verze programu, a proto ji zde nelze otevřít.\r"
                               "Nainstalujte na tuto stanici stejnou verzi programu, jakou mají ostatní stanice.\r\r"
                               "Přesto chcete založit novou ordinaci?")
                           .arg(newer->nazev.trimmed(), newer->verzedat.trimmed()),
                       false, "Založení nové firmy");
}

// Adding, copying and importing switch off no change marking: the rows it would mark need a field `zmena`, which no
// table of the practice has.
void add(frmspravce2& manager)
{
    if (!addsBesideNewerData())
        return;
    dlgpridejfirmu dialog;
    if (!dialog.run())
        return;
    const std::optional<FirmList> firms = dejfirmy();
    if (!firms)
        return;
    const QString name = dialog.txtNazev.trimmed();
    const int variant = firms->dejvar(oApp.oMojeAplikace->cDatabaze1, name, dialog.txtRok);
    if (zaloz_firmu(dialog.txtData, {name, dialog.txtLogo, dialog.txtRok, variant, dialog.txtPoznamka}))
        manager.reload(oApp.oDatovyZdroj->firms().pridej_firmu(dialog.txtData));
}

/// The erase cannot be undone, so it is asked once more, naming what goes, with No as the answer of a mere Enter.
bool confirmErasing(const Firm& firm)
{
    const QString contents = oApp.oMojeAplikace->firmContents(firm.datapath);
    return msg::lanoneexcl(QString("Vymazání nelze vzít zpět.\rOpravdu chcete vymazat „%1“%2 se všemi daty?")
                               .arg(firm.nazev.trimmed(), contents.isEmpty() ? QString() : " (" + contents + ")"),
                           false, oApp.oMojeAplikace->oFirmWords.removing);
}

void remove(frmspravce2& manager)
{
    const Firm firm = *manager.selectedFirm();
    dlgvymazfirmu dialog(firm);
    if (!dialog.run() || !manager.stillHolds(firm) || !confirmErasing(firm) ||
        !zrus_firmu(firm.datapath, dialog.subfolders()))
        return;
    oApp.oDatovyZdroj->firms().zrus_firmu(firm.id);
    manager.reload();
}

/// The logo's name relative to the practice's folder; nothing, after a message, when it cannot be brought there.
std::optional<QString> adoptLogo(const Firm& firm, const QString& file)
{
    const QString name = "BITMAPY\\" + fileNameOf(file);
    const QString target = joinPath(firm.datapath, name);
    if (samePath(file, target))
        return name;
    (void)makeFolder(folderOf(target)); // the copy reports it
    return sys_copyfile(file, target) ? std::optional(name) : std::nullopt;
}

void change(frmspravce2& manager)
{
    const Firm firm = *manager.selectedFirm();
    dlgzmenfirmu dialog(dlgzmenfirmu::Operation::Change, firm);
    if (!dialog.run() || !manager.stillHolds(firm))
        return;
    const auto settings = settingsOf(firm, "Nemohu založit konfigurační objekt!");
    if (!settings)
        return;
    const auto logo = dialog.Zibtxtlogo == firm.bitmapa ? std::nullopt : adoptLogo(firm, dialog.Zibtxtlogo);
    settings->atomically([&] {
        ulozfirmu(*settings, dialog.ZibtxtNazev.trimmed());
        ulozzpracrok(*settings, dialog.txtRok);
        ulozpoznamku(*settings, dialog.txtPoznamka);
        if (logo)
            ulozlogo(*settings, *logo);
    });
    oApp.oDatovyZdroj->firms().reset_cache(firm.id);
    manager.reload(firm.id);
}

void resetAdministrator(frmspravce2& manager)
{
    const Firm& firm = *manager.selectedFirm();
    if (!dlgzmenspravce(firm.nazev, firm.zpracrok, firm.varianta).run())
        return;
    if (const auto settings = settingsOf(firm, "Chyba č. 1022 - Nemohu založit objekt.")) {
        ulozheslo(*settings, kSpravce, bezp::dej_hash_string(bezp::defaultPassword()));
        tellLostSecrets(kSpravce, afterPasswordChange(*settings, kSpravce, bezp::defaultPassword()));
    }
}

// Also after the service code: whoever guesses that has not yet the main administrator's password.
void changeSuperheslo(frmspravce2&)
{
    changeSuperPassword();
}

} // namespace

std::map<int, ManagerCommand>& managerCommands()
{
    using enum ManagerCommand::Needs;
    static std::map<int, ManagerCommand> commands = {
        {10, {"cmdSHeslo", "Super\\<heslo", "Změna hesla hlavního správce", Nothing, changeSuperheslo}},
        {20, {"cmdPridej", "\\<Přidat", "Založení nové firmy", Nothing, add}},
        {30, {"cmdZrus", "\\<Zrušit", "Zrušení firmy", Practice, remove}},
        {50, {"cmdZmena", "Z\\<měnit", "Změna názvu, loga a umístění firmy", Practice, change}},
        {70, {"cmdSpravce", "\\<Správce", "Změna hesla správce firmy", Practice, resetAdministrator}},
    };
    return commands;
}

} // namespace zepir
