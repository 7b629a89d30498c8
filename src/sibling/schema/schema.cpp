#include "sibling/schema/schema.h"

#include "framework/context/status.h"
#include "practice/schema/row_rule.h"
#include "practice/schema/schema.h"
#include "sibling/schema/document_tables.h"
#include "tables/banucty.h"
#include "tables/cisakt.h"
#include "tables/ciscsk.h"
#include "tables/cisdokl.h"
#include "tables/cishr.h"
#include "tables/cisico.h"
#include "tables/cisicok.h"
#include "tables/cispterm.h"
#include "tables/cisskl.h"
#include "tables/cissklac.h"
#include "tables/cissklsl.h"
#include "tables/cisstit.h"
#include "tables/cisstred.h"
#include "tables/druhfa.h"
#include "tables/dzurnal.h"
#include "tables/kurzy.h"
#include "tables/kurzyr.h"
#include "tables/media.h"
#include "tables/poh1.h"
#include "tables/poh1dz.h"
#include "tables/poh1p.h"
#include "tables/poh1r.h"
#include "tables/poh1z.h"
#include "tables/poh2p.h"
#include "tables/pokladny.h"
#include "tables/ravarodi.h"
#include "tables/skl1.h"
#include "tables/skl2.h"
#include "tables/skl2r.h"
#include "tables/sklkarta.h"
#include "tables/stitky.h"
#include "tables/sys_ft.h"
#include "tables/sys_ftr.h"
#include "tables/sys_zur.h"
#include "tables/uct8.h"
#include "tables/uct8r.h"
#include "tables/uctosn.h"
#include "tables/uctosn1.h"
#include "tables/zak1.h"
#include "tables/zav1p.h"
#include "tables/zav2p.h"
#include "tables/zavp_jcd.h"
// The posting engine's journal and totals.
#include "tables/cisdoklrad.h"
#include "tables/uct1.h"
#include "tables/uct10.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"
// The second-order lines of cash documents.
#include "tables/pokladrr.h"
// The kinds of change of the journal lines.
#include "tables/papzmeny.h"
// The lists that the pickers and the fast lookup offer.
#include "tables/cenik.h"
#include "tables/ces2.h"
#include "tables/cisbarev.h"
#include "tables/cisdopr.h"
#include "tables/cisfu.h"
#include "tables/cisgrup.h"
#include "tables/cismj.h"
#include "tables/cisphe.h"
#include "tables/cispsc.h"
#include "tables/cisrady.h"
#include "tables/cissaz.h"
#include "tables/cissklprv.h"
#include "tables/cissklrad.h"
#include "tables/cissklum.h"
#include "tables/ciszbo.h"
#include "tables/ciszdrpo.h"
#include "tables/ciszemi.h"
#include "tables/nab.h"
#include "tables/obj1.h"
#include "tables/obj2.h"
#include "tables/objpri.h"
#include "tables/objvyd.h"
#include "tables/perzon.h"
#include "tables/poh3.h"
#include "tables/poh4.h"
#include "tables/skl1r.h"
#include "tables/sklmk.h"
#include "tables/uct11.h"
#include "tables/uct6.h"
#include "tables/ukoly.h"
#include "tables/vyk1.h"
#include "tables/vyk2.h"
#include "tables/zav1_z.h"
#include "tables/zav3.h"
#include "tables/zav3_z.h"
#include "tables/zav4.h"
// The partners' published accounts, the asset register and the documents' texts.
#include "tables/cisicobu.h"
#include "tables/cistexty.h"
#include "tables/maj1.h"
#include "tables/majsku.h"
// The journal's archive.
#include "tables/uct2c.h"
#include "tables/uct2rc.h"
#include "tables/uct9.h"
#include "tables/uct9r.h"

namespace zepir {

QList<TableDef> siblingTables()
{
    // The framework's own tables first: the index of words, the journals and the attachments.
    return definitionsOf<SYS_FT, SYS_FTR, SYS_ZUR, RAVARODI, MEDIA, UCTOSN, CISSTRED, ZAK1, CISAKT, CISDOKL, POKLADNY,
                         BANUCTY, KURZY, KURZYR, CISSKL, CISPTERM, CISICO, CISSTIT, STITKY, SKLKARTA, DRUHFA, POH1,
                         POH1R, CISHR, CISCSK, CISSKLAC, CISSKLSL, SKL1, SKL2, SKL2R, UCT8, UCT8R, UCTOSN1, DZURNAL,
                         POH1DZ, POH1Z, CISICOK>() +
           documentTables() + definitionsOf<UCT2, UCT2R, UCT1, UCT10, CISDOKLRAD>() + definitionsOf<POKLADRR>() +
           definitionsOf<PAPZMENY>() +
           definitionsOf<CENIK, CES2, CISBAREV, CISDOPR, CISFU, CISGRUP, CISMJ, CISPHE, CISPSC, CISRADY, CISSAZ,
                         CISSKLPRV, CISSKLRAD, CISSKLUM, CISZBO, CISZDRPO, CISZEMI, NAB, OBJ1, OBJ2, OBJPRI, OBJVYD,
                         PERZON, POH3, POH4, SKL1R, SKLMK, UCT11, UCT6, UKOLY, VYK1, VYK2, ZAV1_Z, ZAV3, ZAV3_Z,
                         ZAV4>() +
           QList<TableDef>{siblingPop()} + definitionsOf<CISICOBU, MAJSKU, MAJ1, CISTEXTY>() +
           definitionsOf<UCT2C, UCT2RC>() + definitionsOf<UCT9, UCT9R>() +
           definitionsOf<POH1P, POH2P, ZAV1P, ZAV2P, ZAVP_JCD>();
}

Result<Database> gen_sibling_db(const QString& path, OpenMode mode)
{
    statusText("Zakládám databázi...");
    registerPracticeRowRule();
    Result<Database> database = Database::create(path, siblingTables(), mode, [](const TableDef& table) {
        statusText("Zakládám tabulku " + table.name + "...");
    });
    statusText(database ? "Ukončeno." : "");
    return database;
}

QList<TableDef> SiblingSchema::tables() const
{
    return siblingTables();
}

Result<Database> SiblingSchema::gen_db(const QString& path) const
{
    return gen_sibling_db(path, OpenMode::Exclusive);
}

QList<DefaultTable> SiblingSchema::vychozi() const
{
    return {};
}

} // namespace zepir
