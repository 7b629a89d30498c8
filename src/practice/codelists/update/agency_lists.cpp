#include "practice/codelists/update/agency_lists.h"

#include "practice/core/settings.h"
#include "tables/sukl_bez.h"
#include "tables/sukl_ces.h"
#include "tables/sukl_dlp.h"
#include "tables/sukl_for.h"
#include "tables/sukl_klp.h"
#include "tables/sukl_lec.h"
#include "tables/sukl_uhr.h"
#include "tables/sukl_zp.h"

namespace zepir {
namespace {

/// The agency's files name their columns in their first line; the first field of each list is its code.
template <class Table>
ListLoader namedColumns(const LoadOptions&)
{
    const TableDef& table = Table::definition();
    return {table, {.columnsInFirstLine = true, .keyColumns = {table.fields.first().name}, .allColumns = true}};
}

} // namespace

const std::vector<PublishedList>& agencyLists()
{
    static const std::vector<PublishedList> lists{
        {"SUKL_DLP", fconfig.cZibVerDLP, namedColumns<SUKL_DLP>, "Léčivé přípravky",
         "Databáze léčivých přípravků SÚKL.", "Aktualizace léčivých přípravků..."},
        {"SUKL_UHR", fconfig.cZibVerUhr, namedColumns<SUKL_UHR>, "Ceny a úhrady LP", "Seznam cen a úhrad léčiv.",
         "Aktualizace cen a úhrad..."},
        {"SUKL_BEZ", fconfig.cZibVerBez, namedColumns<SUKL_BEZ>, "Léčiva nehrazená ze ZP",
         "Seznam léčiv nehrazených ze zdravotního pojištění.", "Aktualizace nehrazených léčiv..."},
        {"SUKL_CES", fconfig.cZibVerCes, namedColumns<SUKL_CES>, "Cesty podání", "Číselník cest podání.",
         "Aktualizace cest podání..."},
        {"SUKL_FOR", fconfig.cZibVerFor, namedColumns<SUKL_FOR>, "Lékové formy", "Číselník lékových forem.",
         "Aktualizace lékových forem..."},
        {"SUKL_LEC", fconfig.cZibVerLec, namedColumns<SUKL_LEC>, "Léčivé látky", "Číselník léčivých látek.",
         "Aktualizace léčivých látek..."},
        {"SUKL_KLP", fconfig.cZibVerKlp, namedColumns<SUKL_KLP>, "Kódy léčebného konopí",
         "Číselník kódů léčebného konopí.", "Aktualizace kódů léčebného konopí..."},
        {"SUKL_ZP", fconfig.cZibVerZP, namedColumns<SUKL_ZP>, "Zdravotnické prostředky SUKL",
         "Číselník zdravotnických prostředků SÚKL.", "Aktualizace zdravotnických prostředků..."},
    };
    return lists;
}

} // namespace zepir
