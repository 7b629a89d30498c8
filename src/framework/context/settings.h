#pragma once

#include "framework/context/setting.h"

namespace zepir {

/// Application settings: one set for all practices of a data source.
struct AplConfigKeys : SettingList {
    AplConfigKeys();

    // Backups and maintenance
    ZEPIR_SETTING(lZibBK, true);                          ///< daily backup at a practice's first start
    ZEPIR_SETTING(iZibBKPocet, 5);                        ///< daily backups kept
    ZEPIR_SETTING(cZibBKAdr, QString(), Trait::LongText); ///< folder of the system backups
    ZEPIR_SETTING(iZibSysBkMax, 7);                       ///< system backups kept
    ZEPIR_SETTING(lZibPackTepl, true);                    ///< the daily backup prunes the operation log
    ZEPIR_SETTING(lZibValid, true);                       ///< full validity test once a day
    ZEPIR_SETTING(lZibFastValid, true);
    ZEPIR_SETTING(lZibIndValid, true);
    ZEPIR_SETTING(iZibRecordTest, 500); ///< rows that the index test samples
    ZEPIR_SETTING(lZibIndRepair);       ///< daily index rebuild
    ZEPIR_SETTING(lZibFreeAdr, true);   ///< reuse freed DATA folder numbers
    // Every commit is synced to the disk whatever these two say, so each is met always.
    ZEPIR_SETTING(lZibFlush, true);
    ZEPIR_SETTING(lZibFFFlush);
    ZEPIR_SETTING(lZibDokladLogging, true); ///< keep the change history of documents
    ZEPIR_SETTING(cZibArchPwd, {}, Trait::Secret);

    // Login and passwords
    ZEPIR_SETTING(lZibWinSecurity); ///< the system account's namesake logs in without a dialog
    ZEPIR_SETTING(lZibSuperIn);     ///< the administrator logs in without a dialog
    ZEPIR_SETTING(iZibPwdDelka, 3);
    ZEPIR_SETTING(iZibPwdSsDelka, 4);
    ZEPIR_SETTING(lZibPwdHilo, true); ///< passwords are case-sensitive
    ZEPIR_SETTING(lZibPwdNabi, true); ///< offer the last login name
    ZEPIR_SETTING(lZibPwdIncr, true); ///< complete login names
    ZEPIR_SETTING(lZibPwdHiloCnt);
    ZEPIR_SETTING(lZibPwdNumCnt);
    ZEPIR_SETTING(lZibPwdSpecCnt);

    // Personal-data protection; the Puv settings keep the rules from before strong passwords
    ZEPIR_SETTING(lZibGdpr);
    ZEPIR_SETTING(lZibGdpr_qry);
    ZEPIR_SETTING(lZibGdprAutolck);
    ZEPIR_SETTING(iZibGdprAutoLck, 600); ///< seconds
    ZEPIR_SETTING(lZibGdprStrong);
    ZEPIR_SETTING(lZibGdprMoniUsr);
    ZEPIR_SETTING(lZibPuvWinSec);
    ZEPIR_SETTING(lZibPuvSuperIn);
    ZEPIR_SETTING(lZibPuvHilo);
    ZEPIR_SETTING(lZibPuvHiloCnt);
    ZEPIR_SETTING(lZibPuvNumCnt);
    ZEPIR_SETTING(lZibPuvSpecCnt);
    ZEPIR_SETTING(iZibPuvDelka, 3);

    // Internet, mail and usage statistics
    ZEPIR_SETTING(cZibProxy);
    ZEPIR_SETTING(nZibProxyPort);
    ZEPIR_SETTING(cZibProxyUser);
    ZEPIR_SETTING(cZibProxyPwd, {}, Trait::Secret);
    ZEPIR_SETTING(lZibMsieProxy); ///< use the system's proxy
    ZEPIR_SETTING(lZibPingTest, true);
    ZEPIR_SETTING(nZibZjistovatVerzi, 1); ///< look for a new version: 0 or 1 weekly, 2 monthly, 3 never
    ZEPIR_SETTING(dZibDatumVerze);
    ZEPIR_SETTING(cZibSmtpServer);
    ZEPIR_SETTING(iZibSmtpPort, 25);
    ZEPIR_SETTING(iZibSmtpConn, 1); ///< 1 none, 2 STARTTLS, 3 TLS
    ZEPIR_SETTING(iZibSmtpAuth, 1); ///< 1 none, 2 login, 3 plain, 4 CRAM-MD5, 5 NTLM
    ZEPIR_SETTING(cZibSmtpUser);
    ZEPIR_SETTING(cZibSmtpPwd, {}, Trait::Secret);
    ZEPIR_SETTING(cZibAppUID);
    ZEPIR_SETTING(dZibLastStats);
    ZEPIR_SETTING(iZibDayStats, 7);
    ZEPIR_SETTING(dZibSuspTelemetry);
    ZEPIR_SETTING(cZib_TokenHerm1, {}, Trait::Secret);
    ZEPIR_SETTING(cZib_TokenHerm2, {}, Trait::Secret);
    ZEPIR_SETTING(cZib_TokenHerm3, {}, Trait::Secret);
    ZEPIR_SETTING(dZib_TokenHermDat);

    // Printing
    ZEPIR_SETTING(lZibPrinting2014, true);
    ZEPIR_SETTING(lZibPrintingNG, true);
    ZEPIR_SETTING(iZibPrnDlgStyle, 1);
    ZEPIR_SETTING(lZibDlgTiskShare, true); ///< all templates share the remembered print options
    ZEPIR_SETTING(lZibNovyVzhled, true);
    ZEPIR_SETTING(lZibUserPaper);
    ZEPIR_SETTING(lZibPrnWholePage, true);
    ZEPIR_SETTING(lZibStarTsp650);
    ZEPIR_SETTING(lZibSend2Port);   ///< receipts go straight to the printer's port
    ZEPIR_SETTING(lZibNedokVyroba); ///< the work-in-progress module
    ZEPIR_SETTING(lZibScrollCorr);  ///< mends the repainting of a scrolled code list

    // Lists, search and selection
    ZEPIR_SETTING(lZibIncrSrchNG); ///< computed at every load
    ZEPIR_SETTING(lZibDisIncrNG);
    ZEPIR_SETTING(iZibSearchLimit, 14); ///< wider fields are searched for a contained text
    ZEPIR_SETTING(lZibNewSrchEng);
    ZEPIR_SETTING(lZibDlgVyberNG, true);
    ZEPIR_SETTING(lZibVyberNG);
    ZEPIR_SETTING(lZibVybery4Gen);
    ZEPIR_SETTING(lZibVyberIndep);
    ZEPIR_SETTING(lZibOwnList);
    ZEPIR_SETTING(lZibSetFocus);
    ZEPIR_SETTING(lZibSubjCaching, true);
    ZEPIR_SETTING(lZibFirmCaching);

    // Session and toolbars
    ZEPIR_SETTING(lZibSessRestDelay); ///< ask before the last session is restored
    ZEPIR_SETTING(lZibCustTB);
    ZEPIR_SETTING(lZibMultiTB);
    ZEPIR_SETTING(lZibStressTest);
    ZEPIR_SETTING(cZibXMLManExe, QString(), Trait::LongText); ///< the outside XML manager

    // The colour palette, red in the lowest byte
    ZEPIR_SETTINGS(iZibGrdForeCol, {0, 0x808080, 0x0000FF, 0x00FF00, 0xFF0000, 0, 0, 0});
    ZEPIR_SETTINGS(iZibGrdBackCol, 8);
    ZEPIR_SETTINGS(iZibCntForeCol, {0, 0xFFFFFF, 0x0000FF, 0x00FFFF});
    ZEPIR_SETTINGS(iZibCntBackCol, {0xC3EBFF, 0xFFD7D7, 0xC0FFC0, 0x6987EB});
    ZEPIR_SETTINGS(iZibEdtForeCol, 4);
    ZEPIR_SETTINGS(iZibEdtBackCol, 4);
    ZEPIR_SETTINGS(iZibLabForeCol, 4);
    ZEPIR_SETTINGS(iZibLabBackCol, 4);
};
extern const AplConfigKeys aplconfig;

/// Practice settings: shared by all users of a practice.
struct FirConfigKeys : SettingList {
    FirConfigKeys();

    ZEPIR_SETTING(cZibFirma);
    ZEPIR_SETTING(cZibFirma2);
    ZEPIR_SETTING(cZibGuid);
    ZEPIR_SETTING(dZibFirmCreated);
    ZEPIR_SETTING(cZibFirmVerIni);
    ZEPIR_SETTING(cZibRok);       ///< the year being processed
    ZEPIR_SETTING(nZibMutace, 1); ///< language of printed texts: 1 Czech, 2 English, 3 German
    ZEPIR_SETTING(nZibPobocka);   ///< branch number, 0 for none
    ZEPIR_SETTING(cZibBKAdr, QString(), Trait::LongText);
    ZEPIR_SETTING(cZibArchPwd, {}, Trait::Secret);
    ZEPIR_SETTING(cZibRepExpAdr, QString(), Trait::LongText);
    ZEPIR_SETTING(cZibPojistovna); ///< the picture that reports print for POJIST
    ZEPIR_SETTING(cZibPrenosAdr, QString(), Trait::LongText);
    ZEPIR_SETTING(cZibFileTmpl, "%A_%I_%D-%T"); ///< pattern of exported files' names
    ZEPIR_SETTING(nZibLogLevel);
    ZEPIR_SETTING(lZibZrychleni);
    ZEPIR_SETTING(lZibGdprWelcome, true);
    ZEPIR_SETTING(lZibDanEvid);
    ZEPIR_SETTING(lZibTiskQR); ///< documents carry a QR payment code

    // Days on which periodic work last ran
    ZEPIR_SETTING(dZibIndRepair);
    ZEPIR_SETTING(dZibLastDbcDaily);
    ZEPIR_SETTING(dZibLastDbcDaily1);
    ZEPIR_SETTING(dZibLastDbcDaily2);
    ZEPIR_SETTING(dZibLastDbcDaily3);
    ZEPIR_SETTING(dZibLastDbcDaily4);
    ZEPIR_SETTING(dZibLastDbcDaily5);
    ZEPIR_SETTING(dZibLastDbcDaily6);
    ZEPIR_SETTING(dZibFullTextDatum);
    ZEPIR_SETTING(dZibLastStatTbl);
    ZEPIR_SETTING(iZibDayStatTbl, 7);
    ZEPIR_SETTING(dZibCertWarning);

    // VAT register and electronic sales records
    ZEPIR_SETTING(lZibTestDph, true);
    ZEPIR_SETTING(lZibTestDphU);
    ZEPIR_SETTING(nZibDphExpire, 1);
    ZEPIR_SETTING(lZibEetEvid);
    ZEPIR_SETTING(lZibEetSimple);

    // Saving and loading choices, a bit set per agenda
    ZEPIR_SETTINGS(nZibPrihrej, 78, 2);
};
extern const FirConfigKeys firconfig;

/// User settings: one set for each user of each practice.
struct UziConfigKeys : SettingList {
    UziConfigKeys();

    // Look; a colour is red + 256 * green + 65536 * blue
    ZEPIR_SETTING(lZibUvod, true); ///< welcome picture
    ZEPIR_SETTING(lZibPozadi, true);
    ZEPIR_SETTING(iZibPozadiType, 1); ///< 1 shipped picture, 2 own file
    ZEPIR_SETTING(cZibPozadiJmeno, "Květena");
    ZEPIR_SETTING(cZibBmpPozadi);
    ZEPIR_SETTING(iZibBgColor, 0xFFFFFF);   ///< fill colour of reports
    ZEPIR_SETTING(iZibBackColor, 0x00FFFF); ///< colour of the focused control
    ZEPIR_SETTING(lZibBublHelp);
    ZEPIR_SETTING(lZibKotvit);
    ZEPIR_SETTING(lZibZvetsovat, true);
    ZEPIR_SETTING(nZibZvetseni);
    ZEPIR_SETTING(lZibResizeGrid, true);
    ZEPIR_SETTING(lZib3DToolbar);
    ZEPIR_SETTING(cZibTBSize, "24");
    ZEPIR_SETTING(iZibFontSizeMenu, 10);
    ZEPIR_SETTING(cZibFontNameMenu, "Arial");

    // Behaviour
    ZEPIR_SETTING(lZibSelOnEnt, true);   ///< select a box's text on entry
    ZEPIR_SETTING(lZibNoEnterBtn, true); ///< Enter passes over picker buttons
    ZEPIR_SETTING(lZibTisice, true);     ///< separate thousands
    ZEPIR_SETTING(lZibHotKeyR, true);
    ZEPIR_SETTING(lZibStavovyDisplej, true);
    ZEPIR_SETTING(lZibDatum_Warn, true);
    ZEPIR_SETTING(lZibDatum_Wav);
    ZEPIR_SETTING(cZibWarn_Wav, QString(), Trait::LongText);
    ZEPIR_SETTING(lZibInfSys, true);
    ZEPIR_SETTING(lZibSessSave, true);
    ZEPIR_SETTING(lZibTips_On_Start, true);
    ZEPIR_SETTING(lZibAutoGenRec, true);
    ZEPIR_SETTING(cZibPoslVer);   ///< last version this user started
    ZEPIR_SETTING(iZibSloFra, 1); ///< id of the chosen phrase dictionary
    ZEPIR_SETTING(cZibSloNaz);
    ZEPIR_SETTING(iZibStyleSf, 2);
    ZEPIR_SETTING(cZibZalAdr, QString(), Trait::LongText);
    ZEPIR_SETTING(lZibArchVymaz);

    // Printing
    ZEPIR_SETTING(lZibLoadPrnDrv);
    ZEPIR_SETTING(lZibPenOff);
    ZEPIR_SETTING(lZibBgOff);
    ZEPIR_SETTING(lZibRstHpDrv);
    ZEPIR_SETTING(iZibLastExport, 0, Trait::SavedAtExit);

    // Internet and mail
    ZEPIR_SETTING(lZibInternet);
    ZEPIR_SETTING(iZibMailing, 1); ///< 1 mail client, 2 SMTP, 3 Outlook
    ZEPIR_SETTING(cZibEmail);
    ZEPIR_SETTING(lZibSelfSend);
    ZEPIR_SETTING(cZibSmtpServer);
    ZEPIR_SETTING(iZibSmtpPort, 25);
    ZEPIR_SETTING(iZibSmtpConn, 1); ///< 1 none, 2 STARTTLS, 3 TLS
    ZEPIR_SETTING(iZibSmtpAuth, 1); ///< 1 none, 2 login, 3 plain, 4 CRAM-MD5, 5 NTLM
    ZEPIR_SETTING(cZibSmtpUser);
    ZEPIR_SETTING(cZibSmtpPwd, {}, Trait::Secret);
    ZEPIR_SETTING(lZibEmailHtml);
    ZEPIR_SETTING(lZibEmailLogo);
    ZEPIR_SETTING(cZibEmailBarva, "hneda");
};
extern const UziConfigKeys uziconfig;

/// Personal settings: they follow a login name across the practices of a data source.
struct PerConfigKeys : SettingList {
    PerConfigKeys();

    ZEPIR_SETTING(cZibArchPwd, {}, Trait::Secret);
};
extern const PerConfigKeys perconfig;

/// A user's system rights.
struct UziPravaKeys : SettingList {
    UziPravaKeys();

    ZEPIR_SETTING(lZibZmDatumu, true); ///< change the working date
    ZEPIR_SETTING(lZibArchivace, true);
    ZEPIR_SETTING(lZibDearchivace, true);
    ZEPIR_SETTING(lZibIndexovani, true);
    ZEPIR_SETTING(lZibDavky, true);
    ZEPIR_SETTING(lZibNastaveni, true);
    ZEPIR_SETTING(lZibDenZalo, true);
    ZEPIR_SETTING(lZibDenObno, true);
    ZEPIR_SETTING(lZibModiRepo, true); ///< edit report templates
};
extern const UziPravaKeys uziprava;

} // namespace zepir
