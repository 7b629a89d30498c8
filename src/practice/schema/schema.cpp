#include "practice/schema/schema.h"

#include "framework/context/status.h"
#include "practice/schema/row_rule.h"
#include "tables/adresar.h"
#include "tables/ambuleky.h"
#include "tables/ari.h"
#include "tables/cenikvyk.h"
#include "tables/cenlab.h"
#include "tables/chorob.h"
#include "tables/ciscssz.h"
#include "tables/cisodb.h"
#include "tables/ciszam.h"
#include "tables/ciszemi.h"
#include "tables/davky.h"
#include "tables/davkyr.h"
#include "tables/diar.h"
#include "tables/doleva.h"
#include "tables/doprava.h"
#include "tables/dpece.h"
#include "tables/druhock.h"
#include "tables/druhpol.h"
#include "tables/druhvys.h"
#include "tables/eo_davka.h"
#include "tables/eo_latka.h"
#include "tables/eo_nemoc.h"
#include "tables/eo_schem.h"
#include "tables/etrzby.h"
#include "tables/faktury.h"
#include "tables/hol.h"
#include "tables/hpn.h"
#include "tables/ivlp.h"
#include "tables/jdg4.h"
#include "tables/karta.h"
#include "tables/kriz.h"
#include "tables/krizw.h"
#include "tables/lableky.h"
#include "tables/labor.h"
#include "tables/labucty.h"
#include "tables/labvyk.h"
#include "tables/leky.h"
#include "tables/magistr.h"
#include "tables/mat1.h"
#include "tables/mat2.h"
#include "tables/mat3.h"
#include "tables/media.h"
#include "tables/minkalk.h"
#include "tables/miry.h"
#include "tables/nads.h"
#include "tables/nadsl.h"
#include "tables/nadsv.h"
#include "tables/ockovani.h"
#include "tables/odborn.h"
#include "tables/parodont.h"
#include "tables/platby.h"
#include "tables/platbyp.h"
#include "tables/platbyr.h"
#include "tables/pojistov.h"
#include "tables/poklad.h"
#include "tables/pokladr.h"
#include "tables/pop.h"
#include "tables/poradnik.h"
#include "tables/poukazy.h"
#include "tables/ravarodi.h"
#include "tables/recepty.h"
#include "tables/regpac.h"
#include "tables/regpacr.h"
#include "tables/reserse.h"
#include "tables/sleciva.h"
#include "tables/stomagdo.h"
#include "tables/stomagvy.h"
#include "tables/stomav.h"
#include "tables/sukl_bez.h"
#include "tables/sukl_ces.h"
#include "tables/sukl_dlp.h"
#include "tables/sukl_for.h"
#include "tables/sukl_klp.h"
#include "tables/sukl_lec.h"
#include "tables/sukl_uhr.h"
#include "tables/sukl_zp.h"
#include "tables/sys_ft.h"
#include "tables/sys_ftr.h"
#include "tables/sys_zur.h"
#include "tables/szm.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"
#include "tables/uhrady.h"
#include "tables/uhrvyhl.h"
#include "tables/ukoly.h"
#include "tables/uzis_ari.h"
#include "tables/uzis_ces.h"
#include "tables/uzis_lat.h"
#include "tables/uzis_mis.h"
#include "tables/uzis_typ.h"
#include "tables/vakcin.h"
#include "tables/vykaza.h"
#include "tables/vykony.h"
#include "tables/vykonydg.h"
#include "tables/vysledky.h"
#include "tables/zivot.h"
#include "tables/zol.h"

namespace zepir {

QList<TableDef> practiceTables()
{
    return definitionsOf<SYS_FT, SYS_FTR, SYS_ZUR, RAVARODI, ADRESAR, CENIKVYK, CENLAB, CHOROB, DIAR, DOLEVA, DOPRAVA,
                         DRUHOCK, DRUHPOL, IVLP, JDG4, KARTA, KRIZ, KRIZW, LABLEKY, LABOR, LABUCTY, LABVYK, LEKY,
                         MAGISTR, MAT1, MAT2, MAT3, OCKOVANI, ODBORN, PARODONT, PLATBY, PLATBYR, FAKTURY, POJISTOV,
                         PORADNIK, RECEPTY, RESERSE, SLECIVA, STOMAGDO, STOMAGVY, SZM, UCTY, UCTYLEKY, UCTYVYK, UHRADY,
                         UKOLY, VYKAZA, VYKONY, VYKONYDG, ZIVOT, MEDIA, NADS, NADSL, NADSV, DAVKY, DAVKYR, REGPACR,
                         REGPAC, MINKALK, AMBULEKY, CISCSSZ, DRUHVYS, VYSLEDKY, CISZEMI, CISZAM, DPECE, HPN, HOL,
                         PLATBYP, POKLAD, ETRZBY, SUKL_DLP, POKLADR, MIRY, SUKL_UHR, SUKL_BEZ, CISODB, SUKL_CES,
                         SUKL_FOR, SUKL_LEC, SUKL_KLP, ZOL, VAKCIN, EO_LATKA, EO_NEMOC, EO_SCHEM, EO_DAVKA, STOMAV,
                         POUKAZY, UZIS_LAT, UZIS_CES, UZIS_MIS, UZIS_TYP, SUKL_ZP, UHRVYHL, POP, UZIS_ARI, ARI>();
}

Result<Database> gen_db(const QString& path, OpenMode mode)
{
    statusText("Zakládám databázi...");
    registerPracticeRowRule();
    Result<Database> database = Database::create(path, practiceTables(), mode, [](const TableDef& table) {
        statusText("Zakládám tabulku " + table.name + "...");
    });
    if (database)
        statusText("Zakládám pravidla relační integrity..."); // there are none: tables are joined by code
    statusText(database ? "Ukončeno." : "");
    return database;
}

} // namespace zepir
