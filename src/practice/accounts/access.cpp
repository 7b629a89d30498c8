#include "practice/accounts/access.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "platform/core/text.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"

#include <QSet>

namespace zepir {

bool demandRight(const Right& area, Access level, const QString& title)
{
    if (muzu_tam(area, level))
        return true;
    msg::varovani(level == Access::View     ? "Vaše přístupová práva nepovolují vstup do této agendy."
                  : level == Access::Delete ? "Vaše přístupová práva nepovolují provádět mazání zápisů."
                                            : "Vaše přístupová práva nepovolují provádět opravy zápisů.",
                  title);
    return false;
}

void warnOfMissingWorkplace()
{
    // Once for each user of the program's run: the batch would refuse his lines, and he may not mend it himself. A
    // user is one practice's, and another's of the same name has his own settings. A practice is known by its folder
    // and its id: a copy keeps the id, and a practice made anew may lie where another lay.
    static QSet<QString> told;
    const QString user = oApp.sys_datapath1 + '\n' + firconfig.cZibGuid() + '\n' + oApp.cUzivatel;
    if (!isBlank(uconfig.cZibIcp()) || told.contains(user))
        return;
    told << user;
    const QString who = uprava.lZibNastaveni()
                            ? "Zapište je v menu Nastavení → Osobní konfigurace."
                            : "Zapsat je v menu Nastavení → Osobní konfigurace můžete, až vám správce programu přidělí "
                              "právo \"Nastavení základní konfigurace\" (Správce → Uživatelé a přístupová práva).";
    msg::vystraha("V nastavení osobní konfigurace není uvedeno IČP, a dávka vaše účty (lékař " + ownDoctor() +
                      ") nevyúčtuje. " + who,
                  "Chybí IČP");
}

} // namespace zepir
