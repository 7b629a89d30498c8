#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "sibling/core/settings.h"
#include "support/sibling/seed.h"
#include "tables/cisdokl.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"
#include "tables/uct10.h"
#include "tables/uctosn.h"

namespace zepir {

void fillMoneyJournalSeed(Database database, Bookkeeping kind)
{
    if (kind != Bookkeeping::TaxRecords)
        return;
    Transaction transaction(database);
    // The VAT received and paid has columns of its own; every column has its row of totals.
    int id = 2900;
    database.append(RecordOf<UCTOSN>()
                        .set(UCTOSN::id, ++id)
                        .set(UCTOSN::ucet, "P90")
                        .set(UCTOSN::nazev, "DPH přijatá")
                        .set(UCTOSN::pv, "P"));
    database.append(RecordOf<UCTOSN>()
                        .set(UCTOSN::id, ++id)
                        .set(UCTOSN::ucet, "V90")
                        .set(UCTOSN::nazev, "DPH zaplacená")
                        .set(UCTOSN::pv, "V"));
    id = 2900;
    for (const char* column : {"P01", "P02", "P90", "V01", "V02", "V03", "V90"})
        database.append(
            RecordOf<UCT10>().set(UCT10::id, ++id).set(UCT10::sloupec, column).set(UCT10::vystavil, "Vzor"));
    for (Record series : database.rows<CISDOKL>().matching(CISDOKL::druh, "FV")) {
        series.set(CISDOKL::sloupec, "P01");
        database.update(series);
    }
    // Bank statements pay receivables and payables: their columns come from what they pay.
    for (Record series : database.rows<CISDOKL>().matching(CISDOKL::druh, "BV")) {
        series.set(CISDOKL::pohlzav, "A").set(CISDOKL::sloupec, "");
        database.update(series);
    }
    // An invoice of May not posted yet: one line of 1000 at the basic rate.
    database.append(
        invoiceOfMay(2801, "250501", Decimal(1000)).set(POH1::predmet, "Dezinfekce").set(POH1::vystavil, "Vzor"));
    database.append(lineOfMayInvoice());
    transaction.commit().orThrow();
    sibling::fconfig.cZibSloupecDPHP.set("P90");
    sibling::fconfig.cZibSloupecDPHV.set("V90");
    if (oApp.oUniq) {
        oApp.oUniq->nastav_id("UCT10", id).orThrow();
        oApp.oUniq->nastav_id("POH1", 2801).orThrow();
        oApp.oUniq->nastav_id("POH1R", 2801).orThrow();
    }
}

} // namespace zepir
