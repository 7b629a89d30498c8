#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "support/sibling/seed.h"
#include "tables/banucty.h"
#include "tables/cisdokl.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"
#include "tables/pokladny.h"
#include "tables/uct1.h"

namespace zepir {

RecordOf<POH1> invoiceOfMay(int id, const QString& doklad, const Decimal& base)
{
    const QDate may(2025, 5, 12);
    const Decimal vat = (base * Decimal(21) / Decimal(100)).rounded(2);
    return RecordOf<POH1>()
        .set(POH1::id, id)
        .set(POH1::doklad, doklad)
        .set(POH1::druh, "FV")
        .set(POH1::typfa, "01")
        .set(POH1::ico, "27074358")
        .set(POH1::nazev, "Zdravotnické potřeby Novák s.r.o.")
        .set(POH1::icoodb, "27074358")
        .set(POH1::nazodb, "Zdravotnické potřeby Novák s.r.o.")
        .set(POH1::datum, may)
        .set(POH1::vystavena, may)
        .set(POH1::uskut, may)
        .set(POH1::uctduskut, may)
        .set(POH1::pripad, may)
        .set(POH1::splatnost, may.addDays(14))
        .set(POH1::mena, "CZK")
        .set(POH1::kurz, Decimal(1))
        .set(POH1::variabil, doklad)
        .set(POH1::zaklad22, base)
        .set(POH1::dan22, vat)
        .set(POH1::kcs, base + vat);
}

RecordOf<POH1R> lineOfMayInvoice()
{
    return RecordOf<POH1R>()
        .set(POH1R::id, 2801)
        .set(POH1R::id_hlava, 2801)
        .set(POH1R::material, "DEZ-500")
        .set(POH1R::nazev, "Dezinfekce rukou 500 ml")
        .set(POH1R::dan, "21.0")
        .set(POH1R::pocet, Decimal(10))
        .set(POH1R::mer_jed, "ks")
        .set(POH1R::cena, Decimal(100))
        .set(POH1R::kcs, Decimal(1000))
        .set(POH1R::kcraduct, Decimal(1000))
        .set(POH1R::vystavil, "Vzor");
}

void fillPostingSeed(Database database, Bookkeeping kind)
{
    if (kind != Bookkeeping::DoubleEntry)
        return;
    Transaction transaction(database);
    // The issued invoices' series posts to the customers' account, the VAT to the account of its rate.
    for (Record series : database.rows<CISDOKL>().matching(CISDOKL::druh, "FV")) {
        series.set(CISDOKL::md, "311000")
            .set(CISDOKL::d, "604000")
            .set(CISDOKL::dan22md, "311000")
            .set(CISDOKL::dan22d, "343021")
            .set(CISDOKL::dan5md, "311000")
            .set(CISDOKL::dan5d, "343015")
            .set(CISDOKL::dan3md, "311000")
            .set(CISDOKL::dan3d, "343010");
        database.update(series);
    }
    int id = 2800;
    for (const char* account : {"311000", "343010", "343015", "343021", "604000"})
        database.append(RecordOf<UCT1>().set(UCT1::id, ++id).set(UCT1::ucet, account).set(UCT1::vystavil, "Vzor"));
    // The series of the other evidences: their main accounts, and the VAT of those with VAT by rate.
    struct Prescription {
        const char* druh;
        const char* md;
        const char* d;
        bool receipt;
        bool vat;
    };
    for (const Prescription& one : std::initializer_list<Prescription>{{"PP", "211000", "604000", true, true},
                                                                       {"PV", "518000", "211000", false, true},
                                                                       {"PE", "211100", "604000", true, true},
                                                                       {"VE", "518000", "211100", false, true},
                                                                       {"BV", "221000", "311000", true, false},
                                                                       {"SP", "132000", "321000", true, false},
                                                                       {"SV", "504000", "132000", false, false},
                                                                       {"OH", "311000", "604000", true, true},
                                                                       {"DZ", "324000", "604000", true, true},
                                                                       {"FD", "518000", "321000", false, true},
                                                                       {"OZ", "518000", "321000", false, true},
                                                                       {"JC", "518000", "321000", false, true},
                                                                       {"DO", "343021", "343021", true, false},
                                                                       {"ZT", "321000", "311000", true, false},
                                                                       {"IN", "518000", "395001", false, true}}) {
        for (Record series : database.rows<CISDOKL>().matching(CISDOKL::druh, one.druh)) {
            series.set(CISDOKL::md, one.md).set(CISDOKL::d, one.d);
            if (one.vat) {
                for (const auto& [md, d, account] : {std::tuple{CISDOKL::dan22md, CISDOKL::dan22d, "343021"},
                                                     {CISDOKL::dan5md, CISDOKL::dan5d, "343015"},
                                                     {CISDOKL::dan3md, CISDOKL::dan3d, "343010"}})
                    series.set(md, one.receipt ? one.md : account).set(d, one.receipt ? account : one.d);
            }
            database.update(series);
        }
    }
    // The cash desk and the bank account keep analytic accounts of their own.
    for (Record desk : database.rows<POKLADNY>().matching(POKLADNY::pokladna, "P1")) {
        desk.set(POKLADNY::pomuct, "211001");
        database.update(desk);
    }
    for (Record account : database.rows<BANUCTY>().matching(BANUCTY::banucet, "B1")) {
        account.set(BANUCTY::pomuct, "221001");
        database.update(account);
    }
    for (const char* account : {"132000", "211000", "221000", "321000", "504000", "518000"})
        database.append(RecordOf<UCT1>().set(UCT1::id, ++id).set(UCT1::ucet, account).set(UCT1::vystavil, "Vzor"));

    // An invoice of May not posted yet: one line of 1000 at the basic rate.
    database.append(
        invoiceOfMay(2801, "250501", Decimal(1000)).set(POH1::predmet, "Dezinfekce").set(POH1::vystavil, "Vzor"));
    database.append(lineOfMayInvoice());
    transaction.commit().orThrow();
    if (oApp.oUniq) {
        oApp.oUniq->nastav_id("UCT1", id).orThrow();
        oApp.oUniq->nastav_id("POH1", 2801).orThrow();
        oApp.oUniq->nastav_id("POH1R", 2801).orThrow();
    }
}

} // namespace zepir
