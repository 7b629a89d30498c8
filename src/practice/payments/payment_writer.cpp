#include "practice/payments/payment_writer.h"

#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/rights.h"
#include "framework/context/uniq.h"
#include "framework/ui/base/zibfrm.h"
#include "framework/ui/kody/words.h"
#include "platform/core/text.h"
#include "platform/widgets/notice.h"
#include "practice/accounts/document_numbers.h"
#include "practice/accounts/tooth_chart.h"
#include "practice/core/practice_type.h"
#include "practice/core/record_days.h"
#include "practice/core/settings.h"
#include "practice/payments/eet.h"
#include "practice/payments/sales_record.h"
#include "tables/platbyp.h"
#include "tables/platbyr.h"
#include "tables/pokladr.h"

namespace zepir {

namespace {

constexpr char kTitle[] = "Placená ošetření";
constexpr char kCash[] = "H";

Decimal inCrowns(Decimal amount)
{
    return amount.rounded(0);
}

/// The patient's latest open sheet of this way of payment and doctor, of today unless `anyDay`.
std::optional<RecordOf<PLATBY>> openSheet(const Database& database, const PaymentOrder& order, bool anyDay)
{
    const QString way = order.cZp_platby.trimmed();
    const QDate today = workingDate();
    return database.matching(PLATBY::hrod, order.cRod_cis)
        .where([&](const RecordOf<PLATBY>& sheet) {
            return sheet[PLATBY::zp_platby] == way && !sheet[PLATBY::ukonceno] && !sheet[PLATBY::vyfakt] &&
                   isOwnDoctor(sheet[PLATBY::lekar]) && (anyDay || sheet[PLATBY::datum1] == today);
        })
        .last();
}

/// What is drawn before the transaction, so that no question is asked within it.
struct Drawn {
    std::optional<RecordOf<PLATBY>> sheet; ///< found open, to be added to
    QString sheetNumber;
    int sheetId = 0;
    int firstLineId = 0;
    QString receiptNumber;
    int receiptId = 0;
    int secondId = 0; ///< of the payment row or of the receipt's lines
};

int filledLines(const PaymentOrder& order)
{
    return int(std::ranges::count_if(order.lines, [](const PaymentLine& line) { return !line.isEmpty(); }));
}

bool issuesReceipt(const PaymentOrder& order)
{
    return order.nTypPoklad == PaymentOrder::kPayAll || order.nTypPoklad == PaymentOrder::kPayAdvance;
}

Result<Drawn> draw(const Database& database, const PaymentOrder& order)
{
    Drawn drawn;
    const bool direct = order.nTypNovy == PaymentOrder::kDirectReceipt;
    if (!direct) {
        if (order.nTypNovy == PaymentOrder::kTodaysSheet || order.nTypNovy == PaymentOrder::kLastSheet)
            drawn.sheet = openSheet(database, order, order.nTypNovy == PaymentOrder::kLastSheet);
        if (!drawn.sheet) {
            const auto number = dejcislo(database);
            if (!number)
                return Error{};
            drawn.sheetNumber = *number;
            drawn.sheetId = nove_id("PLATBY");
        }
        if (const int lines = filledLines(order))
            drawn.firstLineId = nove_id("PLATBYR", lines);
    }
    if (direct || issuesReceipt(order)) {
        const auto number = dejcispok(database);
        if (!number)
            return Error{};
        drawn.receiptNumber = *number;
        drawn.receiptId = nove_id("POKLAD");
        if (!direct)
            drawn.secondId = nove_id("PLATBYP");
        else if (const int lines = filledLines(order))
            drawn.secondId = nove_id("POKLADR", lines);
    }
    return drawn;
}

template <class Lines>
void appendLines(const Database& database, const PaymentOrder& order, int firstId, int headId,
                 Field<Lines, QString> number, const QString& documentNumber)
{
    int id = firstId;
    for (const PaymentLine& entry : order.lines) {
        if (entry.isEmpty())
            continue;
        RecordOf<Lines> line;
        line.set(Lines::id, id++).set(Lines::id_hlava, headId).set(number, documentNumber);
        line.set(Lines::vkod, entry.cKod).set(Lines::vpopis, entry.cPopis).set(Lines::varianta, entry.cVar);
        line.trySet(Lines::vpoc, entry.nPocet).orThrow();
        line.trySet(Lines::vcena, entry.nCena).orThrow();
        if constexpr (std::is_same_v<Lines, PLATBYR>)
            line.set(PLATBYR::vdat, entry.dDatum.isValid() ? entry.dDatum : workingDate());
        database.append(line);
    }
}

} // namespace

void recordSale(const Database& database, int receiptId)
{
    auto receipt = database.find(POKLAD::id, receiptId);
    if (!receipt || !recordsSales() || !(*receipt)[POKLAD::eet] || (*receipt)[POKLAD::id_eet] != 0)
        return;
    std::unique_ptr<eet> client = makeEet();
    client->lc_id_dic = uconfig.cZibFakDic();
    client->li_id_provoz = uconfig.iZibEetProv();
    client->lc_id_pokl = uconfig.cZibEetPokl();
    client->ll_zjednoduseny_rezim_trzby = uconfig.lZibEetSimple();
    client->lc_zdroj_evid = "POK";
    const Decimal amount = (*receipt)[POKLAD::castkakc];
    if (!client->evidence((*receipt)[POKLAD::doklad].trimmed(), amount, amount, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                          receiptId, 0, false)) {
        client->chyba();
        return;
    }
    receipt->set(POKLAD::id_eet, client->li_id);
    if (const Status stored = database.transact([&] { database.update(*receipt); }); !stored)
        msg::varovani("Číslo záznamu o tržbě se nepodařilo uložit k účtence.\n" + stored.error().text, kTitle);
    if (client->li_ret_chybovy_kod == 0)
        return;
    // Only the service's own refusal came from the portal; anything else failed here, before or while sending.
    if (client->answeredByService)
        msg::varovani("Portál MF odeslal následující chybu:\n" + client->lc_ret_chyba.trimmed());
    else
        msg::varovani("Tržbu se nepodařilo zaevidovat: " + client->lc_ret_chyba.trimmed() +
                      "\nTržba zůstává uložena a čeká na odeslání.");
}

Decimal PaymentOrder::total() const
{
    Decimal sum;
    for (const PaymentLine& line : lines)
        sum += line.nCena;
    return cZp_platby == kCash ? inCrowns(sum) : sum;
}

namespace {

constexpr char kNoRight[] = "Vaše přístupová práva nepovolují zápis placeného ošetření.";

/// Asked before anything is drawn, as the accounts ask of a procedure line.
bool confirmTooth(const Database& database, const PaymentOrder& order)
{
    if (!LicZepir("D") || order.lokalita.trimmed().isEmpty())
        return true;
    const auto first = std::ranges::find_if(order.lines, [](const PaymentLine& line) { return !line.isEmpty(); });
    if (first == order.lines.end())
        return true;
    // The chart in force on the treatment's day, which the dialog may have dated before today.
    const QDate day = first->dDatum.isValid() ? first->dDatum : workingDate();
    const QString question = paymentToothQuestion(chartOn(database, order.patientId, day), order.lokalita, first->cKod);
    return question.isEmpty() || order.confirmed.contains(question) || msg::lanone(question, false, kTitle);
}

} // namespace

bool mayWritePayments()
{
    return muzu_tam(uprava.iZibPlatby, Access::Add);
}

bool demandPaymentRight()
{
    if (mayWritePayments())
        return true;
    msg::varovani(kNoRight, "Platby");
    return false;
}

Result<PaymentOutcome> writePayment(const Database& database, const PaymentOrder& order)
{
    if (!mayWritePayments())
        return Error{0, kNoRight};
    const QDate born = birthDayOf(database, order.patientId, order.cRod_cis);
    for (const PaymentLine& line : order.lines)
        if (const auto refused =
                line.isEmpty() ? std::nullopt : dayRefusal("Datum platby", line.dDatum, born, workingDate()))
            return Error{0, *refused};
    if (!confirmTooth(database, order))
        return Error{};
    const auto drawn = draw(database, order);
    ZEPIR_TRY(drawn);
    const bool cash = order.nTypHotKar == 1;
    const bool direct = order.nTypNovy == PaymentOrder::kDirectReceipt;
    PaymentOutcome outcome;

    ZEPIR_TRY(database.transact([&] {
        Decimal left = order.nCelkem;
        RecordOf<PLATBY> sheet;
        if (!direct) {
            if (drawn->sheet) {
                // Again, now that no other station can write.
                sheet = database.find(PLATBY::id, (*drawn->sheet)[PLATBY::id]).value_or(RecordOf<PLATBY>());
                if (sheet[PLATBY::id] == 0 || sheet[PLATBY::ukonceno])
                    throw Failure(0, "List ošetření mezitím uzavřela jiná stanice. Zadejte platbu znovu.");
                sheet.set(PLATBY::text, sheet[PLATBY::text].trimmed() + order.cText);
                sheet.trySet(PLATBY::cena1, Decimal(sheet[PLATBY::cena1]) + order.nCelkem).orThrow();
            } else {
                sheet.set(PLATBY::id, drawn->sheetId).set(PLATBY::cislo, drawn->sheetNumber);
                sheet.set(PLATBY::id_hlava, order.patientId).set(PLATBY::hrod, order.cRod_cis);
                sheet.set(PLATBY::jmeno, order.cJmeno).set(PLATBY::datum1, workingDate());
                sheet.set(PLATBY::text, order.cText).set(PLATBY::zp_platby, order.cZp_platby.trimmed());
                sheet.set(PLATBY::lekar, ownDoctor());
                sheet.trySet(PLATBY::cena1, order.nCelkem).orThrow();
            }
            appendLines<PLATBYR>(database, order, drawn->firstLineId, sheet[PLATBY::id], PLATBYR::cislo,
                                 sheet[PLATBY::cislo]);
            if (sheet[PLATBY::zp_platby] == kCash)
                sheet.set(PLATBY::cena1, inCrowns(sheet[PLATBY::cena1]));
            left = Decimal(sheet[PLATBY::cena1]) - Decimal(sheet[PLATBY::cena2]);
            outcome.sheetId = sheet[PLATBY::id];
            outcome.sheetNumber = sheet[PLATBY::cislo];
        }
        if (cash)
            left = inCrowns(left);
        const Decimal advance = cash ? inCrowns(order.nZalohaKc) : order.nZalohaKc;

        const bool payAll = direct || order.nTypPoklad == PaymentOrder::kPayAll;
        outcome.negativeLeft = payAll && left < 0;
        if (!drawn->receiptNumber.isEmpty() && !outcome.negativeLeft) {
            RecordOf<POKLAD> receipt;
            receipt.set(POKLAD::id, drawn->receiptId).set(POKLAD::doklad, drawn->receiptNumber);
            receipt.set(POKLAD::datum, workingDate()).set(POKLAD::rod_cis, order.cRod_cis);
            receipt.set(POKLAD::jmeno, order.cJmeno).set(POKLAD::hotkar, order.nTypHotKar);
            receipt.set(POKLAD::eet, order.lEetEvid).set(POKLAD::lekar, ownDoctor());
            Decimal amount = payAll ? left : advance;
            if (direct) {
                receipt.set(POKLAD::obsah, order.directPurpose);
                appendLines<POKLADR>(database, order, drawn->secondId, drawn->receiptId, POKLADR::doklad,
                                     drawn->receiptNumber);
            } else {
                receipt.set(POKLAD::obsah,
                            (payAll ? "Platba ošetření č." : "Záloha na ošetření č.") + sheet[PLATBY::cislo]);
                receipt.set(POKLAD::cisplatby, sheet[PLATBY::cislo]).set(POKLAD::id_platby, sheet[PLATBY::id]);
                RecordOf<PLATBYP> payment;
                payment.set(PLATBYP::id, drawn->secondId).set(PLATBYP::id_hlava, sheet[PLATBY::id]);
                payment.set(PLATBYP::zapldatum, workingDate());
                payment.set(PLATBYP::zaplzpusob, order.nTypHotKar == 2 ? "Kartou" : "Hotově");
                payment.set(PLATBYP::zapldoklad, drawn->receiptNumber);
                payment.trySet(PLATBYP::zaplkcs, amount).orThrow();
                database.append(payment);
                sheet.trySet(PLATBY::cena2, Decimal(sheet[PLATBY::cena2]) + amount).orThrow();
                sheet.set(PLATBY::datum2, workingDate());
                if (payAll)
                    sheet.set(PLATBY::ukonceno, true);
            }
            receipt.trySet(POKLAD::castkakc, amount).orThrow();
            database.append(receipt);
            outcome.receiptId = drawn->receiptId;
            outcome.receiptNumber = drawn->receiptNumber;
            outcome.amount = amount;
        }
        if (!direct) {
            if (drawn->sheet)
                database.update(sheet);
            else
                database.append(sheet);
        }
    }));
    return outcome;
}

Result<PaymentOutcome> paySheet(const Database& database, const SheetPayment& payment)
{
    if (!mayWritePayments())
        return Error{0, kNoRight};
    const auto number = dejcispok(database);
    if (!number)
        return Error{};
    const int receiptId = nove_id("POKLAD");
    const int paymentId = nove_id("PLATBYP");
    const bool cash = payment.nTypHotKar == 1;
    const bool whole = payment.nTypPoklad == PaymentOrder::kPayAll;
    PaymentOutcome outcome;
    ZEPIR_TRY(database.transact([&] {
        auto sheet = database.find(PLATBY::id, payment.sheetId);
        if (!sheet)
            throw Failure(0, "List ošetření mezitím vymazala jiná stanice.");
        const Decimal left = Decimal((*sheet)[PLATBY::cena1]) - Decimal((*sheet)[PLATBY::cena2]);
        Decimal amount = whole ? left : payment.nZalohaKc;
        if (cash)
            amount = inCrowns(amount);
        if (amount <= 0)
            throw Failure(0, whole ? "Na listu ošetření nezbývá nic k úhradě." : "Záloha musí být větší než nula.");

        RecordOf<POKLAD> receipt;
        receipt.set(POKLAD::id, receiptId).set(POKLAD::doklad, *number);
        receipt.set(POKLAD::datum, workingDate()).set(POKLAD::rod_cis, (*sheet)[PLATBY::hrod]);
        receipt.set(POKLAD::jmeno, (*sheet)[PLATBY::jmeno]).set(POKLAD::hotkar, payment.nTypHotKar);
        receipt.set(POKLAD::eet, payment.lEetEvid).set(POKLAD::lekar, ownDoctor());
        receipt.set(POKLAD::obsah, (whole ? "Platba ošetření č." : "Záloha na ošetření č.") + (*sheet)[PLATBY::cislo]);
        receipt.set(POKLAD::cisplatby, (*sheet)[PLATBY::cislo]).set(POKLAD::id_platby, payment.sheetId);
        receipt.trySet(POKLAD::castkakc, amount).orThrow();
        database.append(receipt);

        RecordOf<PLATBYP> paid;
        paid.set(PLATBYP::id, paymentId).set(PLATBYP::id_hlava, payment.sheetId);
        paid.set(PLATBYP::zapldatum, workingDate());
        paid.set(PLATBYP::zaplzpusob, cash ? "Hotově" : "Kartou");
        paid.set(PLATBYP::zapldoklad, *number);
        paid.trySet(PLATBYP::zaplkcs, amount).orThrow();
        database.append(paid);

        sheet->trySet(PLATBY::cena2, Decimal((*sheet)[PLATBY::cena2]) + amount).orThrow();
        sheet->set(PLATBY::datum2, workingDate());
        if (whole)
            sheet->set(PLATBY::ukonceno, true);
        database.update(*sheet);
        outcome = {.sheetId = payment.sheetId,
                   .sheetNumber = (*sheet)[PLATBY::cislo],
                   .receiptId = receiptId,
                   .receiptNumber = *number,
                   .amount = amount};
    }));
    return outcome;
}

bool paySheetAndPrint(const Database& database, const SheetPayment& payment)
{
    if (!demandPaymentRight())
        return false;
    const auto outcome = paySheet(database, payment);
    if (!outcome) {
        if (!outcome.error().text.isEmpty())
            msg::varovani(outcome.error().text, "Evidence placených ošetření");
        return false;
    }
    recordSale(database, outcome->receiptId);
    printReceipt(outcome->receiptId);
    return true;
}

QString amountInWords(Decimal amount)
{
    QString words = czechWords(amount).value_or(QString()) + " Kč";
    if (const int hellers = int((amount.abs() * 100).toScaled(0) % 100); hellers != 0)
        words += QString(" %1 hal.").arg(hellers, 2, 10, QChar('0'));
    return words;
}

void printReceipt(int receiptId)
{
    const bool narrow = fconfig.lZibTiskParag();
    PrintRequest request{.report = narrow ? "Pok_dop" : "Pok_dok",
                         .title = narrow ? "Účtenka (úzká)" : "Účtenka",
                         .condition = POKLAD::id == receiptId};
    // The receipt belongs to the payment that the cashier has just taken.
    request.area = &uprava.iZibPlatby;
    request.partOfOperation = true;
    const auto receipt = practiceDatabase().find(POKLAD::id, receiptId);
    request.values["cCastkaSlovy"] = amountInWords(receipt ? Decimal((*receipt)[POKLAD::castkakc]) : Decimal());
    printReport(request);
}

bool payAndPrint(const Database& database, const PaymentOrder& order)
{
    if (!demandPaymentRight())
        return false;
    const auto outcome = [&] {
        const WaitWindow wait("Připravuji účtenku. Čekejte...");
        return writePayment(database, order);
    }();
    if (!outcome) {
        if (!outcome.error().text.isEmpty())
            msg::varovani("Provedené změny se nepodařilo uložit. Zkuste to později.\n" + outcome.error().text, kTitle);
        return false;
    }
    if (outcome->negativeLeft)
        msg::varovani("Zbývající částka platby za ošetření je záporná. Účtenka nyní nebude vytvořena. Překontrolujte "
                      "daný list ošetření v Evidenci placených ošetření a platbu zadejte odtamtud.",
                      kTitle);
    if (outcome->receiptId != 0) {
        recordSale(database, outcome->receiptId);
        printReceipt(outcome->receiptId);
    }
    return true;
}

} // namespace zepir
