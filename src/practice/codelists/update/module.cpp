#include "practice/codelists/update/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "practice/codelists/update/agency_lists.h"
#include "practice/codelists/update/aktcisel.h"
#include "practice/core/settings.h"

namespace zepir {

namespace {

/// The update wizard over these lists, if the user may run it now.
std::unique_ptr<QWidget> updateOf(const std::vector<PublishedList>& lists, const QString& name, const QString& title)
{
    if (!uprava.lZibAktCis()) {
        msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        return nullptr;
    }
    // An open window could save its edit over whichever new row has taken the old one's place.
    if (oApp.oSession->dej_pocforms() > 0) {
        msg::vystraha("Tato operace vyžaduje výhradní přístup k datům.\r"
                      "Uzavřete všechny právě otevřené formuláře a akci zopakujte.",
                      title);
        return nullptr;
    }
    return std::make_unique<AktCisel>(lists, name, title);
}

} // namespace

void registerCodeListUpdate()
{
    forms().add("AktCisel", [](const std::any&) { return updateOf(publishedLists(), "AktCisel", kUpdateTitle); });
    forms().add("dlg_aktsukl",
                [](const std::any&) { return updateOf(agencyLists(), "dlg_aktsukl", kAgencyUpdateTitle); });
}

} // namespace zepir
