#pragma once

#include "framework/config/dialogs/user_admin.h"
#include "framework/context/config.h"
#include "framework/context/rights.h"

#include <any>
#include <functional>
#include <optional>
#include <vector>

namespace zepir {

/// The parameter with which the rights dialog picks a user, as `UserPick*`.
struct UserPick {
    QString cZapisUcet;
    QString cZapisJmeno;
    QString cZapisPrijmeni;
    bool lret = false;
};

/// A logical right as the page "Systém" offers it.
struct RightSwitch {
    QString caption;
    const Setting<bool>& right;
    QString hint = {};
};

/// The framework's own rights, under its own captions.
std::vector<RightSwitch> systemRights();

/// A level of access to an area, as the combos offer it and the legend explains it.
struct AccessLevel {
    Access level;
    const char* caption;
    const char* legend;
};
const std::vector<AccessLevel>& accessLevels();

/// Users and their rights. The built-in administrator edits those of the others; anyone else only sees his own.
/// A product derives from it and adds a page with the rights to its agendas.
class dlgprav : public zibdlg {
public:
    /// `parameter` is a `UserPick*` to pick a user, the QString "INFO" to show the user's own data, or empty.
    dlgprav(const QString& name, const std::any& parameter, const std::vector<RightSwitch>& switches = systemRights());

protected:
    /// A page headed by the user's login name; returns the part of it that is editable only when the rights are.
    Panel& addRightsPage(const QString& caption);
    /// False, after telling the user, keeps the dialog open.
    virtual bool validace() { return true; }

    /// A combo of the levels of one area, without `leftOut`; an empty level is refused.
    void addArea(Panel& list, const QString& caption, const Right& right, const QString& hint,
                 std::function<std::optional<Access>()> leftOut = {});
    /// The levels with their meanings, beside the areas.
    void addLevelLegend(Panel& beside);

    /// The rights that the pages show.
    config ouPra1;

private:
    enum class Mode { Picker, Information, Administration, OwnRights };

    bool accept() final;
    static Mode modeOf(const std::any& parameter);
    void addUsers(Panel& page);
    void addOwnData(Panel& page);
    void loadSelectedUser();
    void printRights() const;
    bool isEditable() const;

    Mode mode_;
    UserPick* pick_ = nullptr;
    UserList users_;
    QString shownLogin_;
    zibpgf& pages_;
};

} // namespace zepir
