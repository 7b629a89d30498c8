#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "support/sibling/seed.h"
#include "tables/cisdokl.h"
#include "tables/poh1.h"
#include "tables/poh1dz.h"
#include "tables/poh1r.h"
#include "tables/poh1z.h"

namespace zepir {
namespace {

const DateTime kIssued(QDate(2025, 3, 5));

struct Line {
    const char* material;
    const char* nazev;
    const char* dan;
    Decimal pocet;
    const char* mj;
    Decimal cena;
};

struct Invoice {
    int id;
    const char* doklad;
    const char* ico;
    const char* nazev;
    const char* mena;
    Decimal kurz;
    std::vector<Line> lines;
};

/// The bases and VAT of an invoice from its lines, at the seed's rates 12 and 21 (slots 5 and 22).
RecordOf<POH1> headerOf(const Invoice& invoice)
{
    Decimal base5, base22;
    for (const Line& line : invoice.lines)
        (QString(line.dan).trimmed() == "12.0" ? base5 : base22) += line.pocet * line.cena;
    const Decimal vat5 = (base5 * "0.12"_d).rounded(2);
    const Decimal vat22 = (base22 * "0.21"_d).rounded(2);
    const Decimal total = base5 + base22 + vat5 + vat22;
    const bool foreign = QString(invoice.mena) != "CZK";
    const auto home = [&](Decimal amount) { return foreign ? (amount * invoice.kurz).rounded(2) : amount; };
    return RecordOf<POH1>()
        .set(POH1::id, invoice.id)
        .set(POH1::doklad, invoice.doklad)
        .set(POH1::druh, "FV")
        .set(POH1::typfa, "FA")
        .set(POH1::ico, invoice.ico)
        .set(POH1::nazev, invoice.nazev)
        .set(POH1::icoodb, invoice.ico)
        .set(POH1::nazodb, invoice.nazev)
        .set(POH1::variabil, invoice.doklad)
        .set(POH1::datum, QDate(2025, 3, 5))
        .set(POH1::vystavena, QDate(2025, 3, 5))
        .set(POH1::uskut, QDate(2025, 3, 5))
        .set(POH1::uctduskut, QDate(2025, 3, 5))
        .set(POH1::pripad, QDate(2025, 3, 5))
        .set(POH1::splatnost, QDate(2025, 3, 19))
        .set(POH1::mena, invoice.mena)
        .set(POH1::kurz, invoice.kurz)
        .set(POH1::ex, "D1")
        .set(POH1::zaklad5, home(base5))
        .set(POH1::zaklad22, home(base22))
        .set(POH1::dan5, home(vat5))
        .set(POH1::dan22, home(vat22))
        .set(POH1::kcs, home(total))
        .set(POH1::zaklad5c, base5)
        .set(POH1::zaklad22c, base22)
        .set(POH1::dan5c, vat5)
        .set(POH1::dan22c, vat22)
        .set(POH1::castka, total)
        .set(POH1::vystavil, "Vzor")
        .set(POH1::datvyst, kIssued);
}

} // namespace

void fillInvoiceSeed(Database database)
{
    const Invoice invoices[] = {
        {501,
         "250001",
         "27074358",
         "Zdravotnické potřeby Novák s.r.o.",
         "CZK",
         1,
         {{"DEZ-500", "Dezinfekce rukou 500 ml", "21.0", 4, "ks", 100},
          {"RUK-100", "Rukavice nitrilové, 100 ks", "21.0", 5, "ks", 120}}},
        {502,
         "250002",
         "45274649",
         "Lékárna U Zlatého lva",
         "CZK",
         1,
         {{"TEP-010", "Teploměr bezdotykový", "21.0", 2, "ks", 590},
          {"KNI-001", "Příručka první pomoci", "12.0", 3, "ks", 199}}},
        {503,
         "250003",
         "61859575",
         "Ordinace praktického lékaře",
         "EUR",
         "25.065"_d,
         {{"RUK-100", "Rukavice nitrilové, 100 ks", "21.0", 10, "bal", 5}}},
    };
    int lineId = 600;
    Transaction transaction(database);
    for (const Invoice& invoice : invoices) {
        database.append(headerOf(invoice));
        for (const Line& line : invoice.lines) {
            database.append(RecordOf<POH1R>()
                                .set(POH1R::id, ++lineId)
                                .set(POH1R::id_hlava, invoice.id)
                                .set(POH1R::material, line.material)
                                .set(POH1R::sklad, "001")
                                .set(POH1R::nazev, line.nazev)
                                .set(POH1R::dan, line.dan)
                                .set(POH1R::pocet, line.pocet)
                                .set(POH1R::mer_jed, line.mj)
                                .set(POH1R::cena, line.cena)
                                .set(POH1R::kcs, line.pocet * line.cena)
                                .set(POH1R::objednavka, "OBJ-" + QString(invoice.doklad).right(1))
                                .set(POH1R::vystavil, "Vzor")
                                .set(POH1R::datvyst, kIssued));
        }
    }
    for (const auto& [id, number] : {std::pair{501, "DL250014"}, {502, "DL250015"}}) {
        database.append(RecordOf<POH1Z>()
                            .set(POH1Z::id, id)
                            .set(POH1Z::id_hlava, 502)
                            .set(POH1Z::dl_zbozi, number)
                            .set(POH1Z::vystavil, "Vzor")
                            .set(POH1Z::datvyst, kIssued));
    }
    // The series goes on after the invoices that it numbered.
    for (Record series : database.rows<CISDOKL>().matching(CISDOKL::druh, "FV"))
        database.update(series.set(CISDOKL::poslcis, Decimal(3)));
    transaction.commit().orThrow();
    if (oApp.oUniq) {
        oApp.oUniq->nastav_id("POH1", 503).orThrow();
        oApp.oUniq->nastav_id("POH1R", lineId).orThrow();
        oApp.oUniq->nastav_id("POH1Z", 502).orThrow();
    }
}

} // namespace zepir
