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
    // The reduced rate has been 12 % since 2024; the second reduced one, 10 %, ended with 2023.
    ZEPIR_SETTING(nZibSazDph1, 12);
    ZEPIR_SETTING(nZibSazDph2, 21);
    ZEPIR_SETTING(nZibSazDph3, 10);
    ZEPIR_SETTING(nZibSazDph1old, 15);
    ZEPIR_SETTING(nZibSazDph2old);
    ZEPIR_SETTING(nZibSazDph3old);
    ZEPIR_SETTING(dZibZmenaDph1, QDate(2024, 1, 1));
    ZEPIR_SETTING(dZibZmenaDph2);
    ZEPIR_SETTING(dZibZmenaDph3);
    /// How an issued invoice's total is rounded: 1 not, 2 to tenths, 3 to fifty hellers, 4 to whole crowns.
    ZEPIR_SETTING(nZibZaokrFakVyd, 1);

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
    // The other evidences that post when they are saved; stock issues also take their period from the firm
    ZEPIR_SETTING(lZibAutoFakPri); ///< received invoices
    ZEPIR_SETTING(lZibAutoPokl);   ///< cash documents
    ZEPIR_SETTING(lZibAutoBan);    ///< bank statements
    ZEPIR_SETTING(lZibAutoZapoc);  ///< set-offs
    ZEPIR_SETTING(lZibAutoOstPoh); ///< other receivables
    ZEPIR_SETTING(lZibAutoOstZav); ///< other payables
    ZEPIR_SETTING(lZibAutoJcd);    ///< customs declarations
    ZEPIR_SETTING(lZibAutoDanZal); ///< tax documents of received advances
    ZEPIR_SETTING(lZibAutoDphOdna);
    ZEPIR_SETTING(lZibAutoIntDokl); ///< internal documents
    ZEPIR_SETTING(lZibAutoMzdy);    ///< payroll postings
    ZEPIR_SETTING(lZibAutoSklPri);  ///< stock receipts
    ZEPIR_SETTING(lZibAutoSklVyd);  ///< stock issues
    ZEPIR_SETTING(cZibObdSklVyd);
    // Cash and bank lines post to the analytic account of their cash desk or bank account
    ZEPIR_SETTING(lZibPoklUct);
    ZEPIR_SETTING(lZibBanUct);
    // The money journal's columns of the VAT of receipts and of expenditures
    ZEPIR_SETTING(cZibSloupecDPHP);
    ZEPIR_SETTING(cZibSloupecDPHV);
    ZEPIR_SETTING(lZib_nepobocky); ///< at the head office, the document series of all branches are offered
    ZEPIR_SETTING(lZibNesplZak);   ///< the orders list of a document's order field offers unfulfilled orders only

    // The fast lookup and the lists that it serves
    ZEPIR_SETTING(lZibSklSD1);       ///< orders are not bound to the warehouse of the document
    ZEPIR_SETTING(lZibOdpDleFak);    ///< issues follow the warehouses of the invoice
    ZEPIR_SETTING(nZibZpusobSkladu); ///< stock valuation: 1 fixed prices, 2 average prices, else first in first out

    // The register of VAT payers: asked at all, for how many days an answer holds, and whether a published account that
    // a partner lacks is added
    ZEPIR_SETTING(lZibTestDPH, true);
    ZEPIR_SETTING(nZibDPHExpire, 1);
    ZEPIR_SETTING(lZibTestDPHU);
    // The EDI invoice: the parties' EDI ids and location numbers, the document's description and its two switches;
    // the firm's default bank account and its entry in the commercial register
    ZEPIR_SETTING(cZibXmlEdiIdto);
    ZEPIR_SETTING(cZibXmlEdiIdfrom);
    ZEPIR_SETTING(cZibXmlEanOdb);
    ZEPIR_SETTING(cZibXmlEanDel);
    ZEPIR_SETTING(cZibXmlEanFakM);
    ZEPIR_SETTING(cZibXmlEanDod);
    ZEPIR_SETTING(cZibXmlDocumDesc);
    ZEPIR_SETTING(lZibXmlBezTagu); ///< empty optional elements are left out
    ZEPIR_SETTING(lZibXmlUsekDes); ///< prices are rounded to two decimals
    ZEPIR_SETTING(cZibUcet);
    ZEPIR_SETTING(cZibObchRej);
    // The preferred cash register of the sales record
    ZEPIR_SETTING(cZibEetPrefProv);
    ZEPIR_SETTING(cZibEetPrefPokl);
    // The invoice print's switches that the firm decides
    ZEPIR_SETTING(lZibTiskQR);
    ZEPIR_SETTING(lZibTiskRozpad);
    ZEPIR_SETTING(lZibTiskFakSleva);
    ZEPIR_SETTING(lZibTiskFakSlevaR);
    // The documents' texts as they were kept before, line by line: the name ends in the text's number
    ZEPIR_SETTINGS(cZibZap1_, 5);
    ZEPIR_SETTINGS(cZibZap2_, 5);
    ZEPIR_SETTINGS(cZibZap3_, 5);
    ZEPIR_SETTINGS(cZibZap4_, 5);
    ZEPIR_SETTINGS(cZibZap5_, 5);
    ZEPIR_SETTINGS(cZibDlZah1_, 10);
    ZEPIR_SETTINGS(cZibDlZah2_, 10);
    ZEPIR_SETTINGS(cZibDlZah3_, 10);
    ZEPIR_SETTINGS(cZibObjZah1P_, 10);
    ZEPIR_SETTINGS(cZibObjZah2P_, 10);
    ZEPIR_SETTINGS(cZibObjZah3P_, 10);
    ZEPIR_SETTINGS(cZibObjZah1V_, 10);
    ZEPIR_SETTINGS(cZibObjZah2V_, 10);
    ZEPIR_SETTINGS(cZibObjZah3V_, 10);
    ZEPIR_SETTINGS(cZibNabZah1V_, 10);
    ZEPIR_SETTINGS(cZibNabZah2V_, 10);
    ZEPIR_SETTINGS(cZibNabZah3V_, 10);
    ZEPIR_SETTINGS(cZibPopZah1V_, 10);
    ZEPIR_SETTINGS(cZibPopZah2V_, 10);
    ZEPIR_SETTINGS(cZibPopZah3V_, 10);
    ZEPIR_SETTINGS(cZibZakZah1_, 5);
    ZEPIR_SETTINGS(cZibZakZah2_, 5);
    ZEPIR_SETTINGS(cZibZakZah3_, 5);
    ZEPIR_SETTINGS(cZibUpoZah, 3);
    ZEPIR_SETTINGS(cZibDlSpo1_, 10);
    ZEPIR_SETTINGS(cZibDlSpo2_, 10);
    ZEPIR_SETTINGS(cZibDlSpo3_, 10);
    ZEPIR_SETTINGS(cZibDlSpo4_, 10);
    ZEPIR_SETTINGS(cZibDlSpo5_, 10);
    ZEPIR_SETTINGS(cZibObjSpo1P_, 10);
    ZEPIR_SETTINGS(cZibObjSpo2P_, 10);
    ZEPIR_SETTINGS(cZibObjSpo3P_, 10);
    ZEPIR_SETTINGS(cZibObjSpo4P_, 10);
    ZEPIR_SETTINGS(cZibObjSpo5P_, 10);
    ZEPIR_SETTINGS(cZibObjSpo1V_, 10);
    ZEPIR_SETTINGS(cZibObjSpo2V_, 10);
    ZEPIR_SETTINGS(cZibObjSpo3V_, 10);
    ZEPIR_SETTINGS(cZibObjSpo4V_, 10);
    ZEPIR_SETTINGS(cZibObjSpo5V_, 10);
    ZEPIR_SETTINGS(cZibNabSpo1V_, 10);
    ZEPIR_SETTINGS(cZibNabSpo2V_, 10);
    ZEPIR_SETTINGS(cZibNabSpo3V_, 10);
    ZEPIR_SETTINGS(cZibNabSpo4V_, 10);
    ZEPIR_SETTINGS(cZibNabSpo5V_, 10);
    ZEPIR_SETTINGS(cZibPopSpo1V_, 10);
    ZEPIR_SETTINGS(cZibPopSpo2V_, 10);
    ZEPIR_SETTINGS(cZibPopSpo3V_, 10);
    ZEPIR_SETTINGS(cZibPopSpo4V_, 10);
    ZEPIR_SETTINGS(cZibPopSpo5V_, 10);
    ZEPIR_SETTINGS(cZibZakSpo1_, 5);
    ZEPIR_SETTINGS(cZibZakSpo2_, 5);
    ZEPIR_SETTINGS(cZibZakSpo3_, 5);
    ZEPIR_SETTINGS(cZibZakSpo4_, 5);
    ZEPIR_SETTINGS(cZibZakSpo5_, 5);
    ZEPIR_SETTINGS(cZibUpoSpo, 5);
    ZEPIR_SETTINGS(cZibFAKZAH1_, 5);
    ZEPIR_SETTINGS(cZibFAKZAH2_, 5);
    ZEPIR_SETTINGS(cZibFAKZAH3_, 5);
    ZEPIR_SETTINGS(cZibZALZAH1_, 5);
    ZEPIR_SETTINGS(cZibZALZAH2_, 5);
    ZEPIR_SETTINGS(cZibZALZAH3_, 5);
    ZEPIR_SETTINGS(cZibZAHZAH1_, 5);
    ZEPIR_SETTINGS(cZibZAHZAH2_, 5);
    ZEPIR_SETTINGS(cZibZAHZAH3_, 5);
    ZEPIR_SETTINGS(cZibZZAZAH1_, 5);
    ZEPIR_SETTINGS(cZibZZAZAH2_, 5);
    ZEPIR_SETTINGS(cZibZZAZAH3_, 5);
    ZEPIR_SETTINGS(cZibFAKSPO1_, 5);
    ZEPIR_SETTINGS(cZibFAKSPO2_, 5);
    ZEPIR_SETTINGS(cZibFAKSPO3_, 5);
    ZEPIR_SETTINGS(cZibFAKSPO4_, 5);
    ZEPIR_SETTINGS(cZibFAKSPO5_, 5);
    ZEPIR_SETTINGS(cZibZALSPO1_, 5);
    ZEPIR_SETTINGS(cZibZALSPO2_, 5);
    ZEPIR_SETTINGS(cZibZALSPO3_, 5);
    ZEPIR_SETTINGS(cZibZALSPO4_, 5);
    ZEPIR_SETTINGS(cZibZALSPO5_, 5);
    ZEPIR_SETTINGS(cZibZAHSPO1_, 5);
    ZEPIR_SETTINGS(cZibZAHSPO2_, 5);
    ZEPIR_SETTINGS(cZibZAHSPO3_, 5);
    ZEPIR_SETTINGS(cZibZAHSPO4_, 5);
    ZEPIR_SETTINGS(cZibZAHSPO5_, 5);
    ZEPIR_SETTINGS(cZibZZASPO1_, 5);
    ZEPIR_SETTINGS(cZibZZASPO2_, 5);
    ZEPIR_SETTINGS(cZibZZASPO3_, 5);
    ZEPIR_SETTINGS(cZibZZASPO4_, 5);
    ZEPIR_SETTINGS(cZibZZASPO5_, 5);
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

    // The document series of each agenda: those that the user may use, separated by commas or blanks, and how
    // (1 all, 2 only those listed, 3 the listed ones offered when a document is added)
    ZEPIR_SETTING(cZibPoklad);
    ZEPIR_SETTING(nZibPoklad);
    ZEPIR_SETTING(cZibPoklad_Z);
    ZEPIR_SETTING(nZibPoklad_Z);
    ZEPIR_SETTING(cZibBanka);
    ZEPIR_SETTING(nZibBanka);
    ZEPIR_SETTING(cZibZapoc1);
    ZEPIR_SETTING(nZibZapoc1);
    ZEPIR_SETTING(cZibPoh1);
    ZEPIR_SETTING(nZibPoh1);
    ZEPIR_SETTING(cZibPoh2);
    ZEPIR_SETTING(nZibPoh2);
    ZEPIR_SETTING(cZibZav1);
    ZEPIR_SETTING(nZibZav1);
    ZEPIR_SETTING(cZibZav2);
    ZEPIR_SETTING(nZibZav2);
    ZEPIR_SETTING(cZibZav_Jcd);
    ZEPIR_SETTING(nZibZav_Jcd);
    ZEPIR_SETTING(cZibDanZal);
    ZEPIR_SETTING(nZibDanZal);
    ZEPIR_SETTING(cZibDph_Odna);
    ZEPIR_SETTING(nZibDph_Odna);
    ZEPIR_SETTING(cZibUct5);
    ZEPIR_SETTING(nZibUct5);
    ZEPIR_SETTING(cZibMzd6);
    ZEPIR_SETTING(nZibMzd6);
    ZEPIR_SETTING(lZibUtajeniCen); ///< purchase prices are hidden from the user
    ZEPIR_SETTING(iZibUct, 90);    ///< the accounting: its journals, overviews and their prints
};
extern const UPravaKeys uprava;

/// A user's own settings in a sibling firm, beside the framework's.
struct UConfigKeys : UziConfigKeys {
    UConfigKeys();

    /// For each list that the fast lookup serves (1 to 12), the callers' agendas (one bit each) that get the lookup.
    ZEPIR_SETTINGS(nZibPedal, 12);
};
extern const UConfigKeys uconfig;

} // namespace zepir::sibling
