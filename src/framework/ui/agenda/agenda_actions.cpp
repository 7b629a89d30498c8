#include "framework/ui/agenda/agenda_actions.h"

namespace zepir {
namespace {

enum Trait : unsigned {
    kBrowse = 1,
    kEdit = 2,
    kAlways = kBrowse | kEdit,
    kOffered = 4, ///< by every form that does not withdraw it
    kLines = 8,   ///< shown only while a table of lines is in front
    kRecords = 16,
    kOwnIcon = 32,
};

struct Rule {
    const char* name;
    int level;
    unsigned traits;
};

/// In the order of AgendaAction.
constexpr Rule kRules[] = {
    {"prvnih", 0, kBrowse | kOffered},
    {"minulah", 0, kBrowse | kOffered},
    {"dalsih", 0, kBrowse | kOffered},
    {"poslednih", 0, kBrowse | kOffered},
    {"prvniv", 0, kAlways | kOffered | kLines},
    {"minulav", 0, kAlways | kOffered | kLines},
    {"dalsiv", 0, kAlways | kOffered | kLines},
    {"posledniv", 0, kAlways | kOffered | kLines},
    {"zmena", 50, kBrowse | kRecords},
    {"pridejh", 40, kBrowse},
    {"pridejv", 40, kEdit | kLines},
    {"vymazh", 70, kBrowse | kRecords},
    {"vymazv", 70, kEdit | kLines},
    {"uloz", 40, kEdit},
    {"vratit", 40, kEdit},
    {"copydok", 0, kBrowse},
    {"filtr", 0, kBrowse | kOffered | kRecords},
    {"hledej", 0, kBrowse | kRecords},
    {"vyber", 0, kBrowse | kOffered | kRecords},
    {"suma", 0, kBrowse},
    {"tisk", 30, kBrowse},
    {"grafy", 0, kBrowse | kRecords},
    {"recinfo", 0, kAlways | kOffered},
    {"mmedia", 0, kAlways},
    {"export", 30, kBrowse},
    {"exdat", 30, kBrowse},
    {"import", 80, kBrowse},
    {"oblacek", 80, kBrowse},
    {"synch", 0, kBrowse},
    {"operace", 0, kBrowse},
    {"preuctov", 0, kBrowse | kRecords},
    {"buton1", 0, kBrowse | kOwnIcon},
    {"buton2", 0, kBrowse | kOwnIcon},
    {"buton3", 0, kBrowse | kOwnIcon},
    {"buton4", 0, kBrowse | kOwnIcon},
    {"buton5", 0, kBrowse | kOwnIcon},
    {"buton6", 0, kBrowse | kOwnIcon},
    {"buton7", 0, kBrowse | kOwnIcon},
    {"buton8", 0, kBrowse | kOwnIcon},
    {"buton9", 0, kBrowse | kOwnIcon},
    {"fkonec", 0, kAlways | kOffered},
};
static_assert(std::size(kRules) == size_t(AgendaAction::fkonec) + 1);

} // namespace

std::optional<AgendaAction> actionNamed(const QString& name)
{
    // Asked by every button at every refresh of the toolbar: names of another length are passed over unfolded.
    for (size_t index = 0; index < std::size(kRules); ++index) {
        const QLatin1StringView rule(kRules[index].name);
        if (rule.size() == name.size() && name.compare(rule, Qt::CaseInsensitive) == 0)
            return AgendaAction(index);
    }
    return std::nullopt;
}

AgendaActions::AgendaActions()
{
    for (size_t index = 0; index < offers_.size(); ++index)
        offers_[index] = {.offered = bool(kRules[index].traits & kOffered), .level = kRules[index].level};
}

void AgendaActions::offer(std::initializer_list<AgendaAction> actions)
{
    for (const AgendaAction action : actions)
        (*this)[action].offered = true;
}

void AgendaActions::withdraw(std::initializer_list<AgendaAction> actions)
{
    for (const AgendaAction action : actions)
        (*this)[action].offered = false;
}

ActionOffer& AgendaActions::buton(int number, const QString& icon, const QString& tip, std::function<void()> run)
{
    Q_ASSERT(number >= 1 && number <= 9);
    return offers_[size_t(AgendaAction::buton1) + number - 1] = {
               .offered = true, .tip = tip, .icon = icon, .run = std::move(run)};
}

ButtonState AgendaActions::state(AgendaAction action, const AgendaSituation& situation) const
{
    const ActionOffer& offer = (*this)[action];
    const auto has = [traits = kRules[size_t(action)].traits](Trait trait) { return (traits & trait) != 0; };

    const bool visible = offer.offered && offer.run && situation.npravo >= offer.level &&
                         (situation.onLines || !has(kLines)) && (!offer.icon.isEmpty() || !has(kOwnIcon));
    const bool enabled = visible && has(situation.editing ? kEdit : kBrowse) && (lpzmena || !has(kRecords)) &&
                         (!offer.enabledIf || offer.enabledIf());
    return {visible, enabled, offer.tip, offer.hotKey, offer.icon};
}

} // namespace zepir
