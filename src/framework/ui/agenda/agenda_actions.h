#pragma once

#include "framework/ui/agenda/toolbar_client.h"

#include <array>
#include <optional>

namespace zepir {

/// The actions of an agenda. The name of each is also that of its toolbar button and of the form's operation.
enum class AgendaAction {
    // clang-format off
    prvnih, minulah, dalsih, poslednih,
    prvniv, minulav, dalsiv, posledniv,
    zmena, pridejh, pridejv, vymazh, vymazv, uloz, vratit, copydok,
    filtr, hledej, vyber, suma, tisk, grafy, recinfo, mmedia,
    export_, exdat, import, oblacek, synch, operace, preuctov,
    buton1, buton2, buton3, buton4, buton5, buton6, buton7, buton8, buton9,
    fkonec,
    // clang-format on
};

/// The action of a button's name, in any letter case.
std::optional<AgendaAction> actionNamed(const QString& name);

/// What one form makes of one action.
struct ActionOffer {
    bool offered = false;
    int level = 0; ///< the right that the user needs
    QString tip = {};
    QString hotKey = {};
    QString icon = {};                    ///< a form's own button is not shown without one
    std::function<bool()> enabledIf = {}; ///< beside the mode that the action needs
    std::function<void()> run = {};
    std::function<void()> rightClick = {};
};

/// Where the user is in a form.
struct AgendaSituation {
    int npravo = 99;
    bool editing = false;
    bool onLines = false; ///< a table of lines is in front
};

/// The actions of one form: which of them it offers, and which the user may run now.
class AgendaActions {
public:
    AgendaActions();

    ActionOffer& operator[](AgendaAction action) { return offers_[size_t(action)]; }
    const ActionOffer& operator[](AgendaAction action) const { return offers_[size_t(action)]; }

    void offer(std::initializer_list<AgendaAction> actions);
    void withdraw(std::initializer_list<AgendaAction> actions);

    /// Offers the form's own button 1 to 9.
    ActionOffer& buton(int number, const QString& icon, const QString& tip, std::function<void()> run);

    ButtonState state(AgendaAction action, const AgendaSituation& situation) const;

    /// While false, the actions that work on existing records are disabled.
    bool lpzmena = true;

private:
    std::array<ActionOffer, size_t(AgendaAction::fkonec) + 1> offers_;
};

} // namespace zepir
