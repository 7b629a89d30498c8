#include "framework/config/dialogs/dlgprav.h"

#include "framework/config/settings_store.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/rights.h"
#include "framework/context/settings.h"
#include "framework/context/status.h"

#include <QComboBox>

namespace zepir {

std::vector<RightSwitch> systemRights()
{
    return {
        {"Zálohování dat", uziprava.lZibArchivace},
        {"Obnovení dat", uziprava.lZibDearchivace},
        {"Indexace a setřepání dat", uziprava.lZibIndexovani},
        {"Vytváření/přihrávání dávky", uziprava.lZibDavky},
        {"Změna pracovního data", uziprava.lZibZmDatumu},
        {"Nastavení základní konfigurace", uziprava.lZibNastaveni},
        {"Vytváření denních záloh", uziprava.lZibDenZalo},
        {"Obnovení denních záloh", uziprava.lZibDenObno},
        {"Modifikace tiskových šablon", uziprava.lZibModiRepo, "Právo přístupu navrhovat tiskové šablony"},
    };
}

const std::vector<AccessLevel>& accessLevels()
{
    static const std::vector<AccessLevel> levels = {
        {Access::None, "Nemá povolen přístup", "10 - nemá přístup"},
        {Access::View, "Prohlížení", "20 - prohlížení"},
        {Access::Print, "Tisky a exporty", "30 - tisky a exporty (ne-GDPR)"},
        {Access::Add, "Nové zápisy", "40 - nové zápisy"},
        {Access::EditToday, "Oprava dnešních zápisů", "50 - oprava dnešních zápisů"},
        {Access::EditAll, "Oprava všech zápisů", "60 - oprava všech zápisů"},
        {Access::Delete, "Mazání", "70 - mazání"},
        {Access::Import, "Přihrávání", "80 - přihrávání"},
        {Access::PrintPersonalData, "Tisky a exporty (GDPR)", "85 - tisky a exporty (GDPR)"},
        {Access::Unlimited, "Bez omezení", "90 - bez omezení"},
    };
    return levels;
}

dlgprav::Mode dlgprav::modeOf(const std::any& parameter)
{
    if (std::any_cast<UserPick*>(&parameter))
        return Mode::Picker;
    if (const auto* word = std::any_cast<QString>(&parameter); word && *word == "INFO")
        return Mode::Information;
    return UserList::mayChange() ? Mode::Administration : Mode::OwnRights;
}

dlgprav::dlgprav(const QString& name, const std::any& parameter, const std::vector<RightSwitch>& switches)
    : zibdlg(name, "Správa uživatelů a přístupových práv"), ouPra1(oApp.oUPrava), mode_(modeOf(parameter)),
      shownLogin_(oApp.cUzivatel), pages_(body().pages())
{
    makeModal(true);
    setHelpContextId(590100);
    if (mode_ == Mode::Picker)
        pick_ = std::any_cast<UserPick*>(parameter);
    if (mode_ == Mode::Picker || mode_ == Mode::Administration)
        addUsers(pages_.page("Seznam"));
    else
        addOwnData(pages_.page("Seznam"));

    Panel& system = addRightsPage("Systém");
    for (const RightSwitch& offered : switches)
        system.check(offered.caption, {ouPra1, offered.right}).hint(offered.hint);
    // A user just added: his rights, which start at the lowest, are shown at once.
    if (const auto* added = std::any_cast<UserRights>(&parameter); added && mode_ == Mode::Administration) {
        users_.reload(added->login);
        pages_.setCurrentIndex(1);
    }

    if (mode_ == Mode::Information) {
        cmdOk.hide();
        setDefaultButton(cmdZrus.text("Zpět"));
    }
}

void dlgprav::addUsers(Panel& page)
{
    Panel& both = page.row();
    users_.addListTo(both, [this] { loadSelectedUser(); });
    Panel& side = both.column();
    if (mode_ == Mode::Picker) {
        side.display("Přihlašovací jméno uživatele", [this] { return users_.selected().uzivatel; }).chars(16);
        side.display("Jméno uživatele", [this] { return users_.selected().jmeno; }).chars(16);
        side.display("Příjmení uživatele", [this] { return users_.selected().prijmeni; }).chars(16);
        return;
    }
    side.narrow();
    side.button("Přidat",
                [this] {
                    if (users_.add()) {
                        leadToRights(users_.selected().uzivatel, false);
                        pages_.setCurrentIndex(1);
                    }
                })
        .named("cmdPridej")
        .tip("Založení nového uživatele");
    side.button("Změnit", [this] { users_.change(); }).named("cmdZmena").tip("Změna jména uživatele a vymazání hesla");
    side.button("Zrušit", [this] { users_.remove(); }).tip("Zrušení uživatele").enabledIf([this] {
        return users_.mayRemove();
    });
    side.button("Tisk", [this] { printRights(); }).named("cmdTisk").tip("Výpis uživatelských práv");
}

void dlgprav::addOwnData(Panel& page)
{
    addBanner();
    page.display("Přihlašovací jméno uživatele", [] { return oApp.cUzivatel.trimmed(); }).chars(20);
    if (mode_ == Mode::Information) {
        page.display("Jméno uživatele", [] { return oApp.cUzivatelJm; }).chars(20);
        page.display("Příjmení uživatele", [] { return oApp.cUzivatelPrijm; }).chars(20);
    }
    page.display("Aktuální pracovní datum", [] { return workingDate(); });
}

Panel& dlgprav::addRightsPage(const QString& caption)
{
    Panel& page = pages_.page(caption).enabledIf([this] { return mode_ != Mode::Picker; });
    page.textOf([this] { return shownLogin_.trimmed(); }).named("txtUzivatel").heading().centred();
    page.separator();
    return page.column().enabledIf([this] { return isEditable(); });
}

void dlgprav::addArea(Panel& list, const QString& caption, const Right& right, const QString& hint,
                      std::function<std::optional<Access>()> leftOut)
{
    const auto offered = [leftOut] {
        const std::optional<Access> skipped = leftOut ? leftOut() : std::nullopt;
        std::vector<Choice> choices;
        for (const AccessLevel& row : accessLevels())
            if (row.level != skipped)
                choices.emplace_back(int(row.level), QString::number(int(row.level)) + u'\t' + row.caption);
        return choices;
    };
    list.combo(caption, {ouPra1, right}, offered).chars(25).hint(hint).aplValid([this, &right] {
        const bool filled = ouPra1.get(right) != 0;
        if (!filled)
            msg::vystraha("Přístupové právo musí být vyplněno!", "Správa uživatelů");
        return filled;
    });
}

void dlgprav::addLevelLegend(Panel& beside)
{
    Panel& legend = beside.group("Úrovně přístupových práv:").narrow();
    for (const AccessLevel& row : accessLevels())
        legend.text(row.legend);
}

bool dlgprav::isEditable() const
{
    return mode_ == Mode::Administration && !isSpravce(shownLogin_);
}

void dlgprav::loadSelectedUser()
{
    ouPra1 = loadConfig(Level::Rights, oApp.oZumpa, users_.selected().uzivatel).orThrow();
    shownLogin_ = users_.selected().uzivatel;
}

/// Prints what the pages show, so that a product's own rights come with their captions.
void dlgprav::printRights() const
{
    Cursor prava = Cursor::temporary(TableDef{"prava", {{"pravo", FieldType::Memo}, {"hodnota", FieldType::Memo}}});
    for (const Control* control : controls()) {
        if (!ouPra1.findKey(control->binding().description().name))
            continue;
        const auto* level = qobject_cast<const QComboBox*>(control->widget());
        const QString shown = level && level->currentIndex() >= 0 ? level->currentText() : toDisplay(control->value());
        prava.append(prava.blank().set("pravo", control->caption()).set("hodnota", shown));
    }
    printReport({"prava", "Výpis uživatelských práv: " + shownLogin_.trimmed(), &prava});
}

bool dlgprav::accept()
{
    if (mode_ == Mode::Picker) {
        const UserAccount& user = users_.selected();
        *pick_ = {user.uzivatel, user.jmeno, user.prijmeni, true};
        return true;
    }
    // Only an edit that is saved is checked: the user's own rights and the administrator's close as they stand.
    if (!isEditable())
        return true;
    if (!validace())
        return false;
    statusText("Probíhá ukládání práv...");
    const Status stored = uloz_prava(ouPra1, oApp.oZumpa, shownLogin_);
    statusText({});
    return stored || refuse("Práva se nepodařilo uložit.\n" + stored.error().text);
}

} // namespace zepir
