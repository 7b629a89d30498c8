#include "sibling/schema/schema.h"

#include "framework/context/status.h"
#include "practice/schema/row_rule.h"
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
#include "tables/poh1r.h"
#include "tables/poh1z.h"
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
// The posting engine's journal and totals.
#include "tables/cisdoklrad.h"
#include "tables/uct1.h"
#include "tables/uct10.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"
// The second-order lines of cash documents.
#include "tables/pokladrr.h"
#include "tables/uct9.h"
#include "tables/uct9r.h"

namespace zepir {
namespace {

template <typename... Tables>
QList<TableDef> definitionsOf()
{
    return {Tables::definition()...};
}

} // namespace

QList<TableDef> siblingTables()
{
    // The framework's own tables first: the index of words, the journals and the attachments.
    return definitionsOf<SYS_FT, SYS_FTR, SYS_ZUR, RAVARODI, MEDIA, UCTOSN, CISSTRED, ZAK1, CISAKT, CISDOKL, POKLADNY,
                         BANUCTY, KURZY, KURZYR, CISSKL, CISPTERM, CISICO, CISSTIT, STITKY, SKLKARTA, DRUHFA, POH1,
                         POH1R, CISHR, CISCSK, CISSKLAC, CISSKLSL, SKL1, SKL2, SKL2R, UCT8, UCT8R, UCTOSN1, DZURNAL,
                         POH1DZ, POH1Z, CISICOK>() +
           documentTables() + definitionsOf<UCT2, UCT2R, UCT1, UCT10, CISDOKLRAD>() + definitionsOf<POKLADRR>() +
           definitionsOf<UCT9, UCT9R>();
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
