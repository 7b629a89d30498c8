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
    ZEPIR_SETTING(dZibUzaverka); ///< the closing date of the books
    ZEPIR_SETTING(lZibTiskSuMJ); ///< invoices print the sum of their units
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

    // The cash count's sheet: whether it shows a cash desk's name, which desk, and whether it shows a date
    ZEPIR_SETTING(lZibTiskUcet);
    ZEPIR_SETTING(cZibBankUct);
    ZEPIR_SETTING(lZibTiskDatum);

    // The fiscal year: a business year of its own, and the month in which period 1 lies
    ZEPIR_SETTING(lZibHospRok);
    ZEPIR_SETTING(dZibHospRokOd);
    ZEPIR_SETTING(dZibHospRokDo);
    ZEPIR_SETTING(nZibObdobiPosun);

    // The firm's address and the taxpayer's for the tax office, its legal form and representative
    ZEPIR_SETTING(cZibMisto);
    ZEPIR_SETTING(cZibPsc);
    ZEPIR_SETTING(cZibUlice);
    ZEPIR_SETTING(cZibCis_pop);
    ZEPIR_SETTING(cZibCis_ori);
    ZEPIR_SETTING(cZibStat);
    ZEPIR_SETTING(cZibFuosMisto);
    ZEPIR_SETTING(cZibFuosPsc);
    ZEPIR_SETTING(cZibFuosUlice);
    ZEPIR_SETTING(cZibFuosCis_pop);
    ZEPIR_SETTING(cZibFuosCis_ori);
    ZEPIR_SETTING(cZibFuosStat);
    ZEPIR_SETTING(cZibFuosTelefon);
    ZEPIR_SETTING(cZibFuosEmail);
    ZEPIR_SETTING(cZibSupForma); ///< legal form, three digits
    ZEPIR_SETTING(cZibSuHlCin1); ///< main activity
    ZEPIR_SETTING(lZibFyzOsoba); ///< the taxpayer is a natural person
    ZEPIR_SETTING(cZibFuZastKod);
    ZEPIR_SETTING(cZibFuZastNaz);
    ZEPIR_SETTING(cZibFuZastIc);
    ZEPIR_SETTING(cZibFuZastJm2);
    ZEPIR_SETTING(cZibFuZastPrij2);
    ZEPIR_SETTING(dZibFuZastNar);
    ZEPIR_SETTING(cZibFuZastEvCis);
    ZEPIR_SETTING(cZibFuZastJm);
    ZEPIR_SETTING(cZibFuZastPrij);
    ZEPIR_SETTING(cZibFuPostav);

    // Stock prices: promotions and discount rules in use
    ZEPIR_SETTING(lZibSklAC);
    ZEPIR_SETTING(lZibSklPrisl);
    ZEPIR_SETTING(cZib_Esh_API_Verz); ///< version of the e-shop's interface
    // The e-shop's stock levels: method 2 posts them to its interface
    ZEPIR_SETTING(iZib_Esh_Zpusob);
    ZEPIR_SETTING(lZib_Esh_API_ZivSkl); ///< live stock levels
    ZEPIR_SETTING(cZib_Esh_API_Host);
    ZEPIR_SETTING(iZib_Esh_API_Port); ///< 0 for 443
    ZEPIR_SETTING(lZib_Esh_API_TLS);
    ZEPIR_SETTING(cZib_Esh_API_User);
    ZEPIR_SETTING(cZib_Esh_API_Pass, {}, Trait::Secret);

    // Posting: periods from the case date, how many a business year has, new journal documents approved, and how the
    // books were opened (2: from the initial balances)
    ZEPIR_SETTING(lZibAutoObdobi, true);
    ZEPIR_SETTING(nZibPocObdobiHR, 12);
    ZEPIR_SETTING(lZibAutoSchvaleno);
    ZEPIR_SETTING(nZibZpusobOte);
    ZEPIR_SETTING(lZibAutoFakVyd); ///< issued invoices post when they are saved
    ZEPIR_SETTING(lZibAutoSklVyd); ///< stock issues post when they are saved
    ZEPIR_SETTING(cZibObdSklVyd);  ///< the accounting period of stock issues
    ZEPIR_SETTING(lZibPovolitPap); ///< journal lines carry kinds of change and company ids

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
