#include "practice/dental/card_actions.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/uniq.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "practice/dental/chart_dialogs.h"
#include "practice/dental/poradnik.h"
#include "practice/patients/karta.h"
#include "practice/payments/dlg_plat.h"
#include "practice/payments/payment_writer.h"
#include "tables/stomagdo.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"

namespace zepir {

namespace {

/// The patient's dental products on his accounts of the period, as lines of a payment with what they cost above
/// the insurer's reimbursement.
std::vector<PaymentLine> productsOf(const Database& database, const RecordOf<KARTA>& patient, QDate from, QDate to)
{
    std::vector<PaymentLine> lines;
    for (const auto& account : database.matching(UCTY::id_hlava, patient[KARTA::id])) {
        for (const auto& item : database.matching(UCTYLEKY::hciv, account[UCTY::hciv])) {
            const QString group = item[UCTYLEKY::ltyp];
            const QDate day = item[UCTYLEKY::ldat];
            if ((group != "4" && group != "5") || day < from || day > to)
                continue;
            const auto product = database.rows<STOMAGDO>()
                                     .orderedBy(STOMAGDO::tags::kod)
                                     .withKey(STOMAGDO::tags::kod, item[UCTYLEKY::lkod])
                                     .first();
            const Decimal quantity = item[UCTYLEKY::lmnoz];
            Decimal surcharge;
            if (product)
                surcharge = (Decimal((*product)[STOMAGDO::kal]) + Decimal((*product)[STOMAGDO::kao])) * quantity -
                            Decimal(item[UCTYLEKY::lcena]);
            lines.push_back({day, kHandingOver, product ? (*product)[STOMAGDO::naz].left(60) : item[UCTYLEKY::lkod],
                             " ", quantity, std::max(surcharge, Decimal()).rounded(2)});
        }
    }
    return lines;
}

} // namespace

void payFromCard(frmKarta& card)
{
    // Asked before anything is typed; the payment asks again where it is written.
    if (!demandPaymentRight())
        return;
    const auto patient = card.patients().record();
    const Database database = card.patients().database();
    PaymentOrder order;
    order.cRod_cis = patient[KARTA::rod_cis];
    order.cJmeno = patient[KARTA::jmeno];
    order.patientId = patient[KARTA::id];
    order.insurer = patient[KARTA::hpoj];
    order.cText = LicZepir("D") ? "Stomatologické ošetření\r" : "Lékařské ošetření\r";
    order.lines[0].dDatum = workingDate();
    if (LicZepir("D")) {
        dlg_stomag way;
        if (!way.run())
            return;
        if (way.lnTypStomag == 1) {
            const std::vector<PaymentLine> products = productsOf(database, patient, way.ldStomagOd, way.ldStomagDo);
            if (products.empty())
                msg::info("Pacient nemá v zadaném období žádné vydané stomatologické výrobky.",
                          "Příprava listu ošetření");
            if (products.size() > order.lines.size())
                msg::info(QString("Pacient má v období %1 výrobků; na list ošetření se jich vejde %2, ostatní "
                                  "zadejte na další list.")
                              .arg(products.size())
                              .arg(order.lines.size()),
                          "Příprava listu ošetření");
            for (size_t i = 0; i < std::min(products.size(), order.lines.size()); ++i)
                order.lines[i] = products[i];
        }
    }
    order.nCelkem = order.total();
    if (Dlg_Plat(order, false).run())
        payAndPrint(database, order);
}

void queueFromCard(frmKarta& card)
{
    // The queue's own right, as its agenda asks it of a new row.
    if (!muzu_tam(uprava.iZibEvid, Access::Add)) {
        msg::varovani("Vaše přístupová práva nepovolují zápis do pořadníku protetických prací.",
                      "Pořadník protetických prací");
        return;
    }
    const auto patient = card.patients().record();
    dlg_poradnik dialog;
    dialog.lcJmeno = patient[KARTA::jmeno].left(30);
    dialog.lcAdresa = queueAddress(patient[KARTA::adr2], patient[KARTA::adr1]);
    dialog.ldDatum = workingDate();
    if (!dialog.run())
        return;
    const Database database = card.patients().database();
    RecordOf<PORADNIK> entry;
    entry.set(PORADNIK::id, nove_id("PORADNIK")).set(PORADNIK::jmeno, dialog.lcJmeno);
    entry.set(PORADNIK::adresa, dialog.lcAdresa).set(PORADNIK::text, dialog.lcText);
    entry.set(PORADNIK::datum, dialog.ldDatum).set(PORADNIK::datum2, dialog.ldDatum2);
    if (const Status stored = database.transact([&] { database.append(entry); }); !stored)
        msg::varovani("Zápis do pořadníku se nepodařilo uložit.\n" + stored.error().text,
                      "Pořadník protetických prací");
}

} // namespace zepir
