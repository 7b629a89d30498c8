#pragma once

#include "framework/context/settings.h"

namespace zepir::sibling {

/// The database name of a sibling firm, which the practice's chooser passes over.
inline constexpr char kHostDatabase[] = "ZIBHOST";

/// The settings of a sibling products' firm, beside the framework's.
struct FConfigKeys : FirConfigKeys {
    FConfigKeys();

    // The firm
    ZEPIR_SETTING(cZibIco);
    ZEPIR_SETTING(cZibDic);
    ZEPIR_SETTING(cZibRok, currentYear);
    ZEPIR_SETTING(lZibDanEvid);   ///< tax records, not double entry
    ZEPIR_SETTING(lZibPlatceDph); ///< the firm pays VAT
    ZEPIR_SETTING(cZibMena, "CZK");
    ZEPIR_SETTING(cZibZakSklad); ///< the default warehouse

    // VAT: each rate, the rate before its last change, and the day of that change
    ZEPIR_SETTING(nZibSazDph1, 15);
    ZEPIR_SETTING(nZibSazDph2, 21);
    ZEPIR_SETTING(nZibSazDph3, 10);
    ZEPIR_SETTING(nZibSazDph1old);
    ZEPIR_SETTING(nZibSazDph2old);
    ZEPIR_SETTING(nZibSazDph3old);
    ZEPIR_SETTING(dZibZmenaDph1);
    ZEPIR_SETTING(dZibZmenaDph2);
    ZEPIR_SETTING(dZibZmenaDph3);

    // The e-shop's stock levels: method 2 posts them to its interface
    ZEPIR_SETTING(iZib_Esh_Zpusob);
    ZEPIR_SETTING(lZib_Esh_API_ZivSkl); ///< live stock levels
    ZEPIR_SETTING(cZib_Esh_API_Host);
    ZEPIR_SETTING(iZib_Esh_API_Port); ///< 0 for 443
    ZEPIR_SETTING(lZib_Esh_API_TLS);
    ZEPIR_SETTING(cZib_Esh_API_User);
    ZEPIR_SETTING(cZib_Esh_API_Pass, {}, Trait::Secret);

private:
    static QString currentYear();
};
extern const FConfigKeys fconfig;

/// A user's rights in a sibling firm, beside the framework's.
struct UPravaKeys : UziPravaKeys {
    UPravaKeys();

    ZEPIR_SETTING(iZibCisel, 90); ///< the code lists, partners and stock cards
};
extern const UPravaKeys uprava;

} // namespace zepir::sibling
