#include "sibling/schema/document_tables.h"

#include "platform/table/declaration.h"

#include "tables/banka.h"
#include "tables/bankac.h"
#include "tables/bankar.h"
#include "tables/bankarc.h"
#include "tables/cispobo.h"
#include "tables/danzal.h"
#include "tables/danzalr.h"
#include "tables/dph_odna.h"
#include "tables/dph_odnar.h"
#include "tables/dphevi.h"
#include "tables/dphpriz_a.h"
#include "tables/mzd6.h"
#include "tables/mzd6r.h"
#include "tables/poh2.h"
#include "tables/poh2r.h"
#include "tables/poklad_z.h"
#include "tables/poklad_zr.h"
#include "tables/poklad_zrc.h"
#include "tables/pokladc.h"
#include "tables/pokladrc.h"
#include "tables/pokladzc.h"
#include "tables/sklpoh.h"
#include "tables/sklpohr.h"
#include "tables/sklrozp.h"
#include "tables/uct5.h"
#include "tables/uct5c.h"
#include "tables/uct5r.h"
#include "tables/uct5rc.h"
#include "tables/zapoc1.h"
#include "tables/zapoc1c.h"
#include "tables/zapoc1r.h"
#include "tables/zapoc1rc.h"
#include "tables/zav1.h"
#include "tables/zav1r.h"
#include "tables/zav2.h"
#include "tables/zav2r.h"
#include "tables/zav_jcd.h"
#include "tables/zav_jcdr.h"

namespace zepir {

// The practice's cash register has tables of these names, so they get no field handles of their own.
const TableDef& siblingPoklad()
{
    static const TableDef table = parseTable(R"declaration(
table POKLAD "Pokladní doklady" rule vl_zurnal
    doklad     C(10)    "Číslo"
    druh       C(5)     "Řada"
    pokladna   C(3)     "Pokladna"
    pv         C(1)     "Příjem/výdej"
    zaplaceno  D        "Zaplaceno"
    uskut      D        "Zdanitelné plnění"
    uplat      D        "Uplatnění odpočtu"
    variabil   C(10)    "Variabilní symbol"
    ico        C(10)    "IČO"
    nazev      C(60)    "Partner"
    text       C(60)    "Text"
    ex         C(2)     "Typ dokladu DPH"
    kodpln     C(2)     "Kód plnění"
    narok      C(1)     "Nárok na odpočet"
    dph        L        "S DPH"
    odnadph    L        "Daň odvádí odběratel"
    zaklad0    N(14,2)  "Nepodléhá"
    zakladosv  N(14,2)  "Osvobozeno"
    zaklad5    N(14,2)  "Základ snížená"
    zaklad22   N(14,2)  "Základ základní"
    zaklad3    N(14,2)  "Základ druhá snížená"
    dan5       N(14,2)  "DPH snížená"
    dan22      N(14,2)  "DPH základní"
    dan3       N(14,2)  "DPH druhá snížená"
    kcs        N(14,2)  "Celkem"
    mena       C(3)     "Měna"
    kurz       N(12,4)  "Kurz"
    id_denik   I        "Účetní doklad"
    uct        C(6)     "Účet"
    kdo        C(60)    "Komu/od koho"
    stara      L        "Starý doklad"
    starde     L        "Starý doklad v daňové evidenci"
    obsah      C(60)    "Obsah"
    zakazka    C(10)    "Zakázka"
    stred      C(5)     "Středisko"
    danzal     L        "Daňový doklad k záloze"
    dokladdz   C(10)    "Daňový doklad"
    common fields
    tag doklad czech
    tag zaplaceno
    standard tags
)declaration")
                                      .orThrow();
    return table;
}

const TableDef& siblingPokladR()
{
    static const TableDef table = parseTable(R"declaration(
table POKLADR "Řádky: pokladní doklady" rule vl_zurnal
    text       C(60)    "Text"
    dan        C(4)     "Sazba DPH"
    zaklad     N(14,2)  "Základ"
    dph        N(14,2)  "DPH"
    kcs        N(14,2)  "Celkem"
    stred      C(5)     "Středisko"
    zakazka    C(10)    "Zakázka"
    dan5       N(14,2)  "DPH snížená"
    dan22      N(14,2)  "DPH základní"
    dan3       N(14,2)  "DPH druhá snížená"
    variabil   C(10)    "Variabilní symbol"
    sparovano  L        "Spárováno"
    sparevid   C(3)     "Spárovaná evidence"
    prijemka   C(10)    "Příjemka"
    zakladosv  N(14,2)  "Osvobozeno"
    zaklad0    N(14,2)  "Nepodléhá"
    zaklad5    N(14,2)  "Základ snížená"
    zaklad22   N(14,2)  "Základ základní"
    zaklad3    N(14,2)  "Základ druhá snížená"
    poznamka2  M        "Poznámka"
    md         C(6)     "MD"
    d          C(6)     "D"
    aktivita   C(10)    "Činnost"
    sklad      C(3)     "Sklad"
    danzal     L        "Daňový doklad k záloze"
    dokladdz   C(10)    "Daňový doklad"
    neuctovat  L        "Neúčtovat"
    id_evid    I        "Spárovaný doklad"
    evidjezap  L        "Doklad zaplacen"
    sloupec    C(6)     "Sloupec"
    common fields
    standard tags
)declaration")
                                      .orThrow();
    return table;
}

const TableDef& siblingPop()
{
    static const TableDef table = parseTable(R"declaration(
table POP "Poptávky" rule vl_zurnal
    doklad     C(10)    "Číslo"
    datum      D        "Datum"
    icoodb     C(10)    "IČO"
    nazodb     C(60)    "Partner"
    common fields
    tag doklad czech
    standard tags
)declaration")
                                      .orThrow();
    return table;
}

QList<TableDef> documentTables()
{
    return {siblingPoklad(),        siblingPokladR(),        POKLADC::definition(),   POKLADRC::definition(),
            POKLAD_Z::definition(), POKLAD_ZR::definition(), POKLADZC::definition(),  POKLAD_ZRC::definition(),
            BANKA::definition(),    BANKAR::definition(),    BANKAC::definition(),    BANKARC::definition(),
            ZAPOC1::definition(),   ZAPOC1R::definition(),   ZAPOC1C::definition(),   ZAPOC1RC::definition(),
            POH2::definition(),     POH2R::definition(),     ZAV1::definition(),      ZAV1R::definition(),
            ZAV2::definition(),     ZAV2R::definition(),     ZAV_JCD::definition(),   ZAV_JCDR::definition(),
            DANZAL::definition(),   DANZALR::definition(),   DPH_ODNA::definition(),  DPH_ODNAR::definition(),
            UCT5::definition(),     UCT5R::definition(),     UCT5C::definition(),     UCT5RC::definition(),
            MZD6::definition(),     MZD6R::definition(),     SKLPOH::definition(),    SKLPOHR::definition(),
            SKLROZP::definition(),  CISPOBO::definition(),   DPHPRIZ_A::definition(), DPHEVI::definition()};
}

} // namespace zepir
