#include "sibling/lookup/routing.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/ui/agenda/frmhlav.h"
#include "platform/os/keyboard.h"
#include "sibling/core/settings.h"
#include "sibling/lookup/list_forms.h"
#include "sibling/lookup/list_picks.h"
#include "sibling/lookup/pedal.h"

#include <array>

namespace zepir::sibling {
namespace {

struct Numbered {
    std::vector<const char*> names;
    int number;
};

// clang-format off
const std::array<Numbered, 12> kLists = {{
    {{"POH1"}, 1}, {{"POH3"}, 2}, {{"POH2"}, 3}, {{"POH4"}, 4}, {{"ZAV1", "ZAV1N"}, 5}, {{"ZAV3"}, 6},
    {{"ZAV2"}, 7}, {{"ZAV_JCD"}, 8}, {{"ZAV4"}, 9}, {{"SKLKARTA"}, 10}, {{"CISICO"}, 11}, {{"CISDOKL"}, 12},
}};

const std::array<Numbered, 9> kCallers = {{
    {{"BANKA"}, 0}, {{"POKLAD"}, 1}, {{"ZAP1N"}, 2}, {{"POH1", "POH3"}, 3}, {{"SKLVYD"}, 4}, {{"SKLPRI"}, 5},
    {{"CASH_POK"}, 6}, {{"OBJPRI", "OBJVYD"}, 7}, {{"CASH_POD"}, 8},
}};
// clang-format on

template <size_t N>
int numberOf(const std::array<Numbered, N>& table, const QString& name)
{
    for (const Numbered& entry : table) {
        for (const char* each : entry.names) {
            if (name == each)
                return entry.number;
        }
    }
    return -1;
}

std::function<bool()>& scrollLockReader()
{
    static std::function<bool()> reader;
    return reader;
}

bool scrollLock()
{
    return scrollLockReader() ? scrollLockReader()() : lockKeys().scrollLock;
}

} // namespace

QString Name_orig(const QWidget& agenda)
{
    const QVariant designed = agenda.property(kNameOrig);
    return designed.isValid() ? designed.toString() : agenda.objectName();
}

void setScrollLockReader(std::function<bool()> reader)
{
    scrollLockReader() = std::move(reader);
}

bool testpedal(const QString& list, const QString& Name_orig)
{
    const QString name = list.trimmed().toUpper();
    const int number = numberOf(kLists, name);
    if (number < 0)
        return false;
    const int bit = numberOf(kCallers, Name_orig.trimmed().toUpper().mid(3));
    if (bit < 0)
        return (name == "CISDOKL" || name == "CISICO") && scrollLock();
    const qint64 mask = uconfig.nZibPedal[number]().truncated().toInt();
    return ((mask >> bit) & 1) != 0 || scrollLock();
}

bool fastLookupTakeover(const QString& name, const std::any& parameter)
{
    prenosy* const* transfer = std::any_cast<prenosy*>(&parameter);
    if (!transfer || !*transfer || !fconfig.lZibZrychleni())
        return false;
    // The pick comes from the agenda in front, which must be a list-and-card agenda.
    const auto* caller = dynamic_cast<const frmhlav*>(activeForm());
    if (!caller || Name_orig(*caller).isEmpty() || !testpedal(name, Name_orig(*caller)))
        return false;
    const auto blocked = (*transfer)->row.find("lBlokujPedal");
    if (blocked != (*transfer)->row.end() && typeOf(blocked->second) == ValueType::Logical && as<bool>(blocked->second))
        return false;
    oApp.oSession->spustoform("pedal", LookupRequest{name.trimmed(), *transfer});
    return true;
}

void registerFastLookup()
{
    forms().add("pedal", [](const std::any& parameter) -> std::unique_ptr<QWidget> {
        if (const auto* request = std::any_cast<LookupRequest>(&parameter))
            return pedal::create(*request);
        if (const auto* list = std::any_cast<QString>(&parameter))
            return pedal::create({*list});
        return nullptr;
    });
    registerLookupListForms();
    registerListPicks();
    setFormTakeover(fastLookupTakeover);
}

} // namespace zepir::sibling
