#include "practice/menu/pad_sets.h"

#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/context/title.h"
#include "framework/menu/menugen.h"

namespace zepir {
namespace {

/// Every pad goes right after "agendy", so the last one stands first.
void showPadSet(const QString& name, const QStringList& pads)
{
    oApp.oMenugen->veluklid();
    for (const QString& pad : pads)
        oApp.oMenugen->generuj(pad, "agendy");
    settitulek(name);
}

} // namespace

void registerPadSets()
{
    menuActions().add("akservis", [] { showPadSet("Servisní akce", {"spravce", "servis"}); });
    menuActions().add("akomplet", [] {
        showPadSet("Komplet", {"nastroje", "spravce", "servis", "eet", "tisky", "cisel", "obsluha", "ukoly", "vakcin",
                               "labor", "neschop", "recept", "hromad", "faktury", "davky", "diar", "kartot"});
    });
}

} // namespace zepir
