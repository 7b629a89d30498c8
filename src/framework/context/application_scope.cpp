#include "framework/context/application_scope.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/product.h"
#include "framework/context/sezeni.h"

namespace zepir {
namespace {

const NoCaseMap<Scope::Reader>& members()
{
    static const NoCaseMap<Scope::Reader> readers{
        {"cFirma", [] { return oApp.cFirma; }},
        {"cUzivatel", [] { return oApp.cUzivatel; }},
        {"cUzivatelNaz", [] { return oApp.cUzivatelNaz; }},
        {"cUzivatelIni", [] { return oApp.cUzivatelIni; }},
        {"cZepirType", [] { return oApp.cZepirType; }},
        {"lvToolbar", [] { return oApp.lvToolbar; }},
        {"sys_pltf_betauser", [] { return oApp.sys_pltf_betauser; }},
        {"sys_pltf_dealer", [] { return oApp.sys_pltf_dealer; }},
        {"sys_pltf_developer", [] { return oApp.sys_pltf_developer; }},
        {"oMojeAplikace.cNazevProduktu", [] { return oApp.oMojeAplikace->cNazevProduktu; }},
        {"oMojeAplikace.cVerzeProduktu", [] { return oApp.oMojeAplikace->cVerzeProduktu; }},
        {"oMojeAplikace.dDatum", [] { return workingDate(); }},
        {"oSession.dej_pocforms", [] { return oApp.oSession ? oApp.oSession->dej_pocforms() : 0; }},
    };
    return readers;
}

} // namespace

Scope::Reader ApplicationScope::readerOf(const QString& alias, const QString& name) const
{
    static const NoCaseMap<Level> levels{{"oAConfig", Level::Application},
                                         {"oFConfig", Level::Firm},
                                         {"oUConfig", Level::User},
                                         {"oPConfig", Level::Personal},
                                         {"oUPrava", Level::Rights}};
    if (alias.isEmpty())
        return {};
    const QString owner = equalsNoCase(alias.section('.', 0, 0), "oApp") ? alias.section('.', 1) : alias;

    if (const auto level = levels.find(owner); level != levels.end()) {
        const SettingKey* key = liveConfig(level->second).findKey(name);
        return key ? Reader([key] { return key->value(); }) : Reader();
    }
    if (equalsNoCase(owner, "oPub")) {
        const auto bound = oApp.oPub.find(name);
        return bound ? Reader([name, bound] { return oApp.oPub.find(name).value_or(*bound); }) : Reader();
    }
    const auto member = members().find(qualifiedName(owner, name));
    return member == members().end() ? Reader() : member->second;
}

} // namespace zepir
