#pragma once

#include "framework/context/settings.h"

#include <functional>

namespace zepir {

/// The product's application settings.
struct AConfigKeys : AplConfigKeys {
    AConfigKeys();

    ZEPIR_SETTING(lZibMultiTB, true);
};
extern const AConfigKeys aconfig;

/// The settings of a medical practice.
struct FConfigKeys : FirConfigKeys {
    FConfigKeys();

    // Period and type
    ZEPIR_SETTING(cZibRok, currentYear);
    ZEPIR_SETTING(nZibMes, 1);
    ZEPIR_SETTING(cZibLicZepir);     ///< P general, D dental, O optics, X all
    ZEPIR_SETTING(dZibZahaj, today); ///< records are kept here since this day
    ZEPIR_SETTING(dZibVymazUctDo);   ///< a removal of submitted accounts up to this day is not finished yet
    ZEPIR_SETTING(nZibTypOrg, 1);

    // The facility
    ZEPIR_SETTING(cZibFirma, "SOUKROMÁ ORDINACE");
    ZEPIR_SETTING(cZibIco);
    ZEPIR_SETTING(cZibIcox);
    ZEPIR_SETTING(cZibDic);
    ZEPIR_SETTING(cZibObchRej);
    ZEPIR_SETTING(cZibIcz);
    ZEPIR_SETTING(cZibLogo);
    ZEPIR_SETTING(lZibPlatceDph);
    ZEPIR_SETTING(cZibGps);
    ZEPIR_SETTING(cZibUlice);
    ZEPIR_SETTING(cZibPopCis);
    ZEPIR_SETTING(cZibOriCis);
    ZEPIR_SETTING(cZibMesto);
    ZEPIR_SETTING(cZibPsc);
    ZEPIR_SETTING(cZibTelefon);
    ZEPIR_SETTING(cZibTelefax);
    ZEPIR_SETTING(cZibEmail);
    ZEPIR_SETTING(cZibInternet);
    ZEPIR_SETTING(cZibZodOsNazev);
    ZEPIR_SETTING(cZibZodOsEmail);
    ZEPIR_SETTING(cZibBankNaz);
    ZEPIR_SETTING(cZibBankUcet);
    ZEPIR_SETTING(cZibIBAN);
    ZEPIR_SETTING(cZibBIC);

    // Defaults of new records
    ZEPIR_SETTING(cZibOdbornost, "001");
    ZEPIR_SETTING(cZibKonfDg, "Z000");
    ZEPIR_SETTING(cZibKPojistov, "111");
    ZEPIR_SETTING(cZibDruhPece);
    ZEPIR_SETTING(nZibVzhledChor, 1);
    ZEPIR_SETTING(lZibOdbDg, true);
    ZEPIR_SETTING(lZibKdoProvedl, true);
    ZEPIR_SETTING(lZibSkokNaVyk);

    // The last numbers issued
    ZEPIR_SETTING(cZibPoslAmb, "0000000", Trait::Series);
    ZEPIR_SETTING(cZibPoslPlatba, "0000000", Trait::Series);
    ZEPIR_SETTING(cZibPoslPoklad, "0000000000", Trait::Series);
    ZEPIR_SETTING(cZibPoslNads, "00000", Trait::Series);
    ZEPIR_SETTING(cZibPoslStitek, "0000000", Trait::Series);
    ZEPIR_SETTING(nZibPoslDavka, 1);
    ZEPIR_SETTING(nZibPocPoklad); ///< opening balance of the cash register

    // Batches and interfaces
    ZEPIR_SETTING(cZibDavkyAdr, batchFolder, Trait::LongText);
    ZEPIR_SETTING(nZibSplatDnu, 30);
    ZEPIR_SETTING(cZibAktDR, "6.2.30"); ///< version of the insurers' data interface
    ZEPIR_SETTING(cZibHpnAdr, "C:\\HPN\\", Trait::LongText);
    ZEPIR_SETTING(cZibIzipFile, {}, Trait::Secret);
    ZEPIR_SETTINGS(cZibIzip, 6, {}, Trait::Secret);
    ZEPIR_SETTING(cZibExtPrikaz, QString(), Trait::LongText);

    // Fees: a visit, and the emergency service
    ZEPIR_SETTING(cZibJeKod, "09543");
    ZEPIR_SETTING(nZibJeCastka, 30);
    ZEPIR_SETTING(lZibJeEet, true);
    ZEPIR_SETTING(cZibJeKod2, "09545");
    ZEPIR_SETTING(nZibJeCastka2, 90);
    ZEPIR_SETTING(lZibJeEet2, true);
    ZEPIR_SETTING(nZibZapsReg, 2); ///< enter the fee's code: 1 always, 2 after a question, 3 never

    // Codes added automatically, and the codes that add them: for adults, and for ages 15-18, 0-6, 6-10, 10-12, 12-15
    ZEPIR_SETTING(cZibKKod);
    ZEPIR_SETTING(cZibKKody);
    ZEPIR_SETTING(cZibKKody2);
    ZEPIR_SETTING(cZibKKody3);
    ZEPIR_SETTING(cZibKKody4);
    ZEPIR_SETTING(cZibKKody5);
    ZEPIR_SETTING(cZibKKody6);
    ZEPIR_SETTING(cZibTKod);
    ZEPIR_SETTING(cZibTKody);
    ZEPIR_SETTING(cZibTKody2);
    ZEPIR_SETTING(cZibTKody3);
    ZEPIR_SETTING(cZibTKody4);
    ZEPIR_SETTING(cZibTKody5);
    ZEPIR_SETTING(cZibTKody6);
    ZEPIR_SETTING(cZibCKod);
    ZEPIR_SETTING(cZibCKody);
    ZEPIR_SETTING(cZibCKody2);
    ZEPIR_SETTING(cZibCKody3);
    ZEPIR_SETTING(cZibCKody4);
    ZEPIR_SETTING(cZibCKody5);
    ZEPIR_SETTING(cZibCKody6);
    ZEPIR_SETTING(cZibPKod);
    ZEPIR_SETTING(cZibPKody);
    ZEPIR_SETTING(cZibPKody2);
    ZEPIR_SETTING(cZibPKody3);
    ZEPIR_SETTING(cZibPKody4);
    ZEPIR_SETTING(cZibPKody5);
    ZEPIR_SETTING(cZibPKody6);

    // Paper forms: offsets in lines and columns, insurers by prescription type, printing into a pre-printed form
    ZEPIR_SETTING(nZibRecPuvRad);
    ZEPIR_SETTING(nZibRecPuvSl);
    ZEPIR_SETTING(nZibRecVzpRad);
    ZEPIR_SETTING(nZibRecVzpSl);
    ZEPIR_SETTING(nZibRecVz9Rad);
    ZEPIR_SETTING(nZibRecVz9Sl);
    ZEPIR_SETTING(nZibRecSirRad);
    ZEPIR_SETTING(nZibRecSirSl);
    ZEPIR_SETTING(nZibVymListRad);
    ZEPIR_SETTING(nZibVymListSl);
    ZEPIR_SETTING(nZibLekZprRad);
    ZEPIR_SETTING(nZibLekZprSl);
    ZEPIR_SETTING(nZibNeschopRad);
    ZEPIR_SETTING(nZibNeschopSl);
    ZEPIR_SETTING(nZibPoukazRad);
    ZEPIR_SETTING(nZibPoukazSl);
    ZEPIR_SETTING(cZibRecTypPuv);
    ZEPIR_SETTING(cZibRecTypVzp);
    ZEPIR_SETTING(cZibRecTypVz9);
    ZEPIR_SETTING(cZibRecTypSir);
    ZEPIR_SETTING(lZibFormLekZpr);
    ZEPIR_SETTING(lZibFormVymList);
    ZEPIR_SETTING(lZibFormPoukaz);
    ZEPIR_SETTING(lZibFormPoukazK);
    ZEPIR_SETTING(lZibFormPoukazZ);
    ZEPIR_SETTING(lZibFormPoukazFT);
    ZEPIR_SETTING(lZibFormPoukBR);
    ZEPIR_SETTING(lZibFormPrikazT);
    ZEPIR_SETTING(lZibFormNavrhLP);
    ZEPIR_SETTING(lZibFormLnap);
    ZEPIR_SETTING(lZibFormVypiszd);
    ZEPIR_SETTING(lZibFormRecept, true);
    ZEPIR_SETTING(nZibFormLekZpr, 1);
    ZEPIR_SETTING(nZibFormVymList, 1);

    // Versions of the loaded code lists
    ZEPIR_SETTING(cZibVerJdg4, "000");
    ZEPIR_SETTING(cZibVerVykony, "000");
    ZEPIR_SETTING(cZibVerLeky, "000");
    ZEPIR_SETTING(cZibVerAmbuleky, "000");
    ZEPIR_SETTING(cZibVerIvlp, "000");
    ZEPIR_SETTING(cZibVerPzt, "000");
    ZEPIR_SETTING(cZibVerStomag, "000");
    ZEPIR_SETTING(cZibVerStomagVy, "000");
    ZEPIR_SETTING(cZibVerOdborn, "000");
    ZEPIR_SETTING(cZibVerUhrady, "000");
    ZEPIR_SETTING(cZibVerDruhPol, "000");
    ZEPIR_SETTING(cZibVerDPece, "000");
    ZEPIR_SETTING(cZibVerDoprava, "000");
    ZEPIR_SETTING(cZibVerUhrVyhl, "000");
    ZEPIR_SETTING(cZibVerScau, "000");
    ZEPIR_SETTING(cZibVerDLP, "000");
    ZEPIR_SETTING(cZibVerUhr, "000");
    ZEPIR_SETTING(cZibVerBez, "000");
    ZEPIR_SETTING(cZibVerCes, "000");
    ZEPIR_SETTING(cZibVerFor, "000");
    ZEPIR_SETTING(cZibVerLec, "000");
    ZEPIR_SETTING(cZibVerKlp, "000");
    ZEPIR_SETTING(cZibVerZP, "000");
    ZEPIR_SETTING(cZibVerEoLatka, "000");
    ZEPIR_SETTING(cZibVerEoNemoc, "000");
    ZEPIR_SETTING(cZibVerEoSchem, "000");
    ZEPIR_SETTING(cZibVerEoDavka, "000");
    ZEPIR_SETTING(cZibVerStomav, "000");

    // VAT and receipts
    ZEPIR_SETTING(nZibSazDph1, 15);
    ZEPIR_SETTING(nZibSazDph2, 21);
    ZEPIR_SETTING(nZibSazDph3, 10);
    ZEPIR_SETTING(lZibTiskParag);
    ZEPIR_SETTING(lZibTiskDic);

    // Patient measurements: name and unit
    ZEPIR_SETTING(cZibMira1Naz, "Hmotnost");
    ZEPIR_SETTING(cZibMira1Jed, "kg");
    ZEPIR_SETTING(cZibMira2Naz, "Výška");
    ZEPIR_SETTING(cZibMira2Jed, "cm");
    ZEPIR_SETTING(cZibMira3Naz);
    ZEPIR_SETTING(cZibMira3Jed);
    ZEPIR_SETTING(cZibMira4Naz);
    ZEPIR_SETTING(cZibMira4Jed);
    ZEPIR_SETTING(cZibMira5Naz);
    ZEPIR_SETTING(cZibMira5Jed);
    ZEPIR_SETTING(cZibMira6Naz);
    ZEPIR_SETTING(cZibMira6Jed);

    // Diary, attachments, messages and the import of older data
    ZEPIR_SETTING(nZibDoba, 90);
    ZEPIR_SETTING(nZibDobaMinus, 14);
    ZEPIR_SETTING(cZibMMDir, QString(), Trait::LongText);
    ZEPIR_SETTING(cZibSmsInfo1);
    ZEPIR_SETTING(cZibSmsInfo2);
    ZEPIR_SETTING(cZibSmsCanc1);
    ZEPIR_SETTING(cZibSmsCanc2);
    ZEPIR_SETTING(cZibConfigZdroje, QString(), Trait::LongText);
    ZEPIR_SETTING(nZibFormatZdroje, 1);
    ZEPIR_SETTING(nZibZdrojUzivatel, 1);
    ZEPIR_SETTING(cZibDevSopro, QString(), Trait::LongText);

private:
    static QString currentYear();
    static QDate today();
    static QString batchFolder();
};
extern const FConfigKeys fconfig;

/// The doctor's own settings.
struct UConfigKeys : UziConfigKeys {
    UConfigKeys();

    // The person and the workplace
    ZEPIR_SETTING(cZibLekar, "MUDr.Lékař", Trait::UsersName); ///< marks the records that the user makes
    ZEPIR_SETTING(cZibZarizeni);
    ZEPIR_SETTING(cZibRegCis);
    ZEPIR_SETTING(cZibFakIco);
    ZEPIR_SETTING(cZibFakIcox);
    ZEPIR_SETTING(cZibFakDic);
    ZEPIR_SETTING(cZibIcz);
    ZEPIR_SETTING(cZibIcp);
    ZEPIR_SETTING(cZibOdb);
    ZEPIR_SETTING(cZibIcp2); ///< workplace of the second specialty
    ZEPIR_SETTING(cZibOdb2);
    ZEPIR_SETTING(cZibKraj);
    ZEPIR_SETTING(cZibKrajKod);
    ZEPIR_SETTING(cZibRazitko);

    // Invoicing
    ZEPIR_SETTING(cZibFakPoskyt);
    ZEPIR_SETTING(cZibFakUlice);
    ZEPIR_SETTING(cZibFakCisPop);
    ZEPIR_SETTING(cZibFakCisOri);
    ZEPIR_SETTING(cZibFakMesto);
    ZEPIR_SETTING(cZibFakPsc);
    ZEPIR_SETTING(cZibFakTelefon);
    ZEPIR_SETTING(cZibFakTelefax);
    ZEPIR_SETTING(cZibFakEmail);
    ZEPIR_SETTING(cZibFakBankNaz);
    ZEPIR_SETTING(cZibFakBankUcet);
    ZEPIR_SETTING(cZibFakBankKod);
    ZEPIR_SETTING(cZibFakBankIban);
    ZEPIR_SETTING(cZibFakBankBic);
    ZEPIR_SETTING(cZibPoslFakt, "0000000000");

    // Sick notes
    ZEPIR_SETTING(cZibSSZ);
    ZEPIR_SETTING(cZibSSZOdb, "L44");
    ZEPIR_SETTING(cZibSSZOdb2);
    ZEPIR_SETTING(cZibIcpe);

    // Five slots of an insurer and its point value, flat rate, maximum, bonus and travel rate; see `slotOf`
    ZEPIR_SETTINGS(cZibSazPoj, 5);
    ZEPIR_SETTINGS(nZibSazBod, 5);
    ZEPIR_SETTINGS(cZibPausPoj, 5);
    ZEPIR_SETTINGS(nZibPausKc, 5);
    ZEPIR_SETTINGS(cZibMaxPoj, 5);
    ZEPIR_SETTINGS(nZibMaxKc, 5);
    ZEPIR_SETTINGS(cZibMotivPoj, 5);
    ZEPIR_SETTINGS(nZibMotivKc, 5);
    ZEPIR_SETTINGS(cZibDopPoj, 5);
    ZEPIR_SETTINGS(cZibDopKod, 5);
    ZEPIR_SETTINGS(nZibDopKc, 5);
    ZEPIR_SETTING(nZibSazba, 1);
    ZEPIR_SETTING(nZibSazbaMax, 1);

    // Capitation
    ZEPIR_SETTING(lZibKapAno, true);
    ZEPIR_SETTING(nZibKapPausal, 50);

    // Answers of the last batch run
    ZEPIR_SETTING(nZibDavTypLek, 1); ///< 1 all accounts, 2 the user's own
    ZEPIR_SETTING(lZibDavAUAno, true);
    ZEPIR_SETTING(lZibDavNPAno);
    ZEPIR_SETTING(lZibDavDopAno);
    ZEPIR_SETTING(cZibDavDopKod, "10");
    ZEPIR_SETTING(nZibDavDopPausal);
    ZEPIR_SETTING(lZibDavPausAno);
    ZEPIR_SETTING(lZibDavMaxUhrAno);
    ZEPIR_SETTING(lZibDavKapAno, true);
    ZEPIR_SETTING(lZibDavDgKoef, true);
    ZEPIR_SETTING(lZibDavFakAno, true);
    ZEPIR_SETTING(lZibDavSmazKap);
    ZEPIR_SETTING(lZibDavSmazUct);
    ZEPIR_SETTING(lZibDavRozdelOdb);
    ZEPIR_SETTING(nZibDavFakDavObd, 1); ///< invoice for 1 batches, 2 a period
    ZEPIR_SETTING(nZibDavDruhUhr, 3);   ///< 1 procedures, 2 capitation, 3 flat, 4 maximum
    ZEPIR_SETTING(nZibDavCasObd, 1);    ///< 1 month, 2 quarter, 3 other

    // Outside devices and their programs
    ZEPIR_SETTING(lZibExtSeiva);
    ZEPIR_SETTING(lZibExtSeiva2);
    ZEPIR_SETTING(lZibExtSeiva3);
    ZEPIR_SETTING(lZibExtBTL);
    ZEPIR_SETTING(lZibExtDrSuni);
    ZEPIR_SETTING(lZibExtKodak);
    ZEPIR_SETTING(lZibExtDigora);
    ZEPIR_SETTING(lZibExtDbsWin);
    ZEPIR_SETTING(lZibExtPlanmeca);
    ZEPIR_SETTING(lZibExtEzDent);
    ZEPIR_SETTING(lZibExtMyray);
    ZEPIR_SETTING(lZibExtVistaSoft);
    ZEPIR_SETTING(lZibExtSopro);
    ZEPIR_SETTING(cZibDevSeiva, QString(), Trait::LongText);
    ZEPIR_SETTING(cZibDevKodak, QString(), Trait::LongText);
    ZEPIR_SETTING(cZibDevEzdent, QString(), Trait::LongText);
    ZEPIR_SETTING(cZibDevSopro, QString(), Trait::LongText);

    // Import of examination results
    ZEPIR_SETTING(cZibVysAdr, QString(), Trait::LongText);
    ZEPIR_SETTING(cZibVysDruh);
    ZEPIR_SETTING(nZibVysFormat, 3);
    ZEPIR_SETTING(lZibVysZrusPrvRad, true);
    ZEPIR_SETTING(lZibVysZrusTab, true);
    ZEPIR_SETTING(lZibVysZrusPrazdRad, true);
    ZEPIR_SETTING(nZibVysHromad, 1);

    // E-prescription and certificates
    ZEPIR_SETTING(lZibErecept);
    ZEPIR_SETTING(cZibLekarID);
    ZEPIR_SETTING(cZibLekarPass, {}, Trait::Secret);
    ZEPIR_SETTING(cZibKodPrac);
    ZEPIR_SETTING(cZibOme);
    ZEPIR_SETTING(cZibSkupina);
    ZEPIR_SETTING(nZibCertTyp, 1);
    ZEPIR_SETTING(cZibCertJmeno);
    ZEPIR_SETTING(cZibCertSoubor, QString(), Trait::LongText);
    ZEPIR_SETTING(cZibCertHeslo, {}, Trait::Secret);
    ZEPIR_SETTING(cZibPemSoubor, QString(), Trait::LongText);

    // Health-statistics registry
    ZEPIR_SETTING(cZibUzisCovid19, covidRequestPage);
    ZEPIR_SETTING(cZibUzisPcz, "000");
    ZEPIR_SETTING(cZibUzisIcp);
    ZEPIR_SETTING(cZibPracNrzp);
    ZEPIR_SETTING(cZibPracRc);

    // Electronic sales record
    ZEPIR_SETTING(lZibEetEvid);
    ZEPIR_SETTING(lZibEetSimple);
    ZEPIR_SETTING(iZibEetProv);
    ZEPIR_SETTING(cZibEetPokl);
    ZEPIR_SETTING(iZibEetCertId);

    ZEPIR_SETTING(nZibKartaActiv); ///< page on which the patient card opens

private:
    static QString covidRequestPage();
};
extern const UConfigKeys uconfig;

/// A user's rights: an `Access` level for each area of the practice, and a few switches.
struct UPravaKeys : UziPravaKeys {
    UPravaKeys();

    ZEPIR_SETTING(iZibKartot, 90);
    ZEPIR_SETTING(iZibOrdin, 90);
    ZEPIR_SETTING(iZibVykaz, 90);
    ZEPIR_SETTING(iZibDavky, 90);
    ZEPIR_SETTING(iZibPlatby, 90);
    ZEPIR_SETTING(iZibHromad, 90);
    ZEPIR_SETTING(iZibEvid, 90);
    ZEPIR_SETTING(iZibObsluha, 90);
    ZEPIR_SETTING(iZibCisel, 90);
    ZEPIR_SETTING(iZibDiar, 90);
    ZEPIR_SETTING(iZibUkoly, 90);
    ZEPIR_SETTING(iZibUkoly_hl, 90);
    ZEPIR_SETTING(lZibAktCis, true);
    ZEPIR_SETTING(lZibTiskSes, true);
    ZEPIR_SETTING(cZibDevezDent, QString(), Trait::LongText);
};
extern const UPravaKeys uprava;

/// The number of the last slot that names the insurer, or 0 when none does.
int slotOf(const SettingRow<QString>& insurers, const QString& insurer);

/// Where the batches go: a relative folder lies in the open practice's folder, so that it moves with the practice.
QString batchFolderPath();

/// Why a batch folder setting cannot be the open practice's, or nothing. The billing, which reads the other practices'
/// batches, provides it, so that the settings refuse what a run would.
using BatchFolderCheck = std::function<QString(const QString& setting)>;
void setBatchFolderCheck(BatchFolderCheck check);
/// Nothing while no billing provides it.
QString batchFolderFault(const QString& setting);

} // namespace zepir
