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
    ZEPIR_SETTING(nZibPobocka);  ///< the firm's branch; 0 is the head office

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

private:
    static QString currentYear();
};
extern const FConfigKeys fconfig;

/// A user's rights in a sibling firm, beside the framework's.
struct UPravaKeys : UziPravaKeys {
    UPravaKeys();

    ZEPIR_SETTING(iZibCisel, 90);   ///< the code lists, partners and stock cards
    ZEPIR_SETTING(iZibDoklady, 90); ///< the documents of the evidences and the stock
    ZEPIR_SETTING(nZibSklady, 1);   ///< 1 all warehouses, 2 only those of cZibSklady
    ZEPIR_SETTING(cZibSklady);      ///< the warehouses of the user, separated by commas
};
extern const UPravaKeys uprava;

} // namespace zepir::sibling
