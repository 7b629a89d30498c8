#include "practice/dental/completion.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/uniq.h"
#include "platform/core/date.h"
#include "platform/core/text.h"
#include "platform/widgets/notice.h"
#include "practice/accounts/account_dialogs.h"
#include "practice/accounts/accounts.h"
#include "practice/accounts/document_numbers.h"
#include "practice/accounts/tooth_chart.h"
#include "practice/core/practice_type.h"
#include "practice/core/tooth_kind.h"
#include "practice/dental/label_rules.h"
#include "practice/payments/dlg_plat.h"
#include "tables/cenikvyk.h"
#include "tables/pojistov.h"
#include "tables/stomagdo.h"

#include <ranges>

namespace zepir {

namespace {

constexpr char kLabels[] = "Laboratorní štítky";
constexpr char kWriting[] = "Zápis laboratorního štítku";
constexpr char kAlreadyHandedOver[] = "Tento štítek má příznak, že byl již předán a zapsán na účet pacienta.";
constexpr char kAccountMissing[] = "Účet nebyl nalezen. Operace bude přerušena!";
constexpr char kAlreadyDated[] = "Tento štítek má již uvedeno datum vyhotovení.";

/// Why a label cannot be handed over, or nothing.
QString refusalOf(const Label& label)
{
    if (isHandedOver(label))
        return kAlreadyHandedOver;
    if (label[LABUCTY::datum2].isValid())
        return kAlreadyDated;
    return {};
}

/// The patient's latest open account of this doctor that takes today's lines: an account of an earlier month, whose
/// batch is still to come, holds no line of this one.
std::optional<Account> openAccountOf(const Database& database, const Patient& patient)
{
    const QDate month = firstOfMonth(workingDate());
    return database.matching(UCTY::id_hlava, patient[KARTA::id])
        .where([month](const Account& account) {
            return !isClosed(account) && isOwnDoctor(account[UCTY::lekar]) &&
                   firstOfMonth(account[UCTY::hdat]) == month;
        })
        .last();
}

QString paymentLine(const QString& code, const QString& name, Decimal owed)
{
    return dtoc(workingDate()) + " " + code.trimmed() + " " + name.trimmed() +
           " (doplatek: " + padl(owed.toCzech(2), 8).trimmed() + " Kč)\r";
}

/// The lines of the label, as the account takes them, and what the patient owes beyond the insurer.
HandOver transferOf(const Database& database, int labelId, Decimal rate)
{
    HandOver transfer;
    const QDate today = workingDate();
    const QString doctor = ownDoctor();
    for (const LabelItem& item : database.matching(LABLEKY::id_hlava, labelId)) {
        transfer.hasItems = true;
        RecordOf<UCTYLEKY> line;
        line.set(UCTYLEKY::ldat, today)
            .set(UCTYLEKY::ltyp, item[LABLEKY::ltyp])
            .set(UCTYLEKY::lkod, item[LABLEKY::lkod]);
        line.set(UCTYLEKY::lmnoz, item[LABLEKY::lmnoz]).set(UCTYLEKY::lcena, item[LABLEKY::lcena]);
        line.set(UCTYLEKY::lokalita, item[LABLEKY::lokalita]).set(UCTYLEKY::provedl, doctor);
        transfer.lines.push_back(line);
        if (const auto owed = itemSurcharge(item); owed) {
            transfer.owed += *owed;
            const auto product = database.rows<STOMAGDO>()
                                     .orderedBy(STOMAGDO::tags::kod)
                                     .withKey(STOMAGDO::tags::kod, item[LABLEKY::lkod])
                                     .first();
            transfer.text += paymentLine(item[LABLEKY::lkod], product ? (*product)[STOMAGDO::naz] : "", *owed);
        }
    }
    for (const LabelProcedure& procedure : database.matching(LABVYK::id_hlava, labelId)) {
        if (!Decimal(procedure[LABVYK::vbod]).isZero()) {
            RecordOf<UCTYVYK> line;
            line.set(UCTYVYK::vdat, today).set(UCTYVYK::vkod, procedure[LABVYK::vkod]);
            line.set(UCTYVYK::vpoc, procedure[LABVYK::vpoc]).set(UCTYVYK::vbod, procedure[LABVYK::vbod]);
            line.set(UCTYVYK::pma, procedure[LABVYK::pma]).set(UCTYVYK::lokalita, procedure[LABVYK::lokalita]);
            line.trySet(UCTYVYK::cenbod, (Decimal(procedure[LABVYK::vbod]) * rate).rounded(2)).orThrow();
            line.set(UCTYVYK::provedl, doctor);
            transfer.lines.push_back(line);
        }
        if (const auto owed = procedureSurcharge(procedure, rate)) {
            transfer.owed += *owed;
            const auto row = database.find(VYKONY::kod, procedure[LABVYK::vkod]);
            transfer.text += paymentLine(procedure[LABVYK::vkod], row ? (*row)[VYKONY::naz] : "", *owed);
        }
    }
    return transfer;
}

/// Asks the rate and tells what may distort it; nothing when the transfer must stop.
std::optional<Decimal> rateFor(const Database& database, const Label& label, const Patient& patient)
{
    const QString insurer = label[LABUCTY::hpoj];
    if (isBlank(insurer)) {
        msg::varovani("Na dokladu není uvedena pojišťovna. Nelze zjistit sazbu za bod!", kLabels);
        return std::nullopt;
    }
    if (!database.find(POJISTOV::kod, insurer)) {
        msg::varovani("Pojišťovna nebyla nalezena v číselníku. Nelze zjistit sazbu za bod!", kLabels);
        return std::nullopt;
    }
    const Decimal rate = dejsazbu(database, insurer);
    if (rate.isZero())
        msg::info("Sazba za bod je u dané pojišťovny nulová. Hodnota účtu a platba budou zkreslené.", kLabels);
    if (patient[KARTA::hpoj] != insurer)
        msg::info("Pojišťovna na kartě pacienta a v hlavičce štítku je rozdílná. Hodnota účtu a platba mohou být "
                  "zkreslené.",
                  kLabels);
    return rate;
}

/// Asks of each procedure that goes on the account what the chart in force says of its tooth, as the accounts page
/// asks of a line typed there; false once the dentist says No.
bool confirmTeeth(const Database& database, int labelId, const Patient& patient)
{
    for (const LabelProcedure& procedure : database.matching(LABVYK::id_hlava, labelId)) {
        if (Decimal(procedure[LABVYK::vbod]).isZero())
            continue;
        const ProcedureEntry entry{
            .vdat = workingDate(), .vkod = procedure[LABVYK::vkod], .lokalita = procedure[LABVYK::lokalita]};
        for (const QString& question : toothQuestions(database, patient[KARTA::id], entry))
            if (!msg::lanone(question, false, kWriting))
                return false;
    }
    return true;
}

void offerPayment(const Database& database, const Patient& patient, const HandOver& transfer, Decimal owed)
{
    PaymentOrder order;
    {
        const WaitWindow wait("Připravuji platbu. Čekejte...");
        order.cRod_cis = patient[KARTA::rod_cis];
        order.cJmeno = patient[KARTA::jmeno];
        order.patientId = patient[KARTA::id];
        order.insurer = patient[KARTA::hpoj];
        order.cText = transfer.text.isEmpty() ? QString("Stomatologické ošetření\r") : transfer.text;
        order.nCelkem = owed;
        order.lines[0] = {workingDate(), kHandingOver, kHandingOverName, " ", 1, owed};
        order.nTypNovy = PaymentOrder::kDirectReceipt;
        order.directPurpose = "Laboratorní štítek";
    }
    Dlg_Plat dialog(order, true);
    if (!dialog.run()) {
        msg::info("Operace byla uživatelem stornována. Proveďte zápis placeného ošetření a vystavení účtenky jiným "
                  "způsobem, např. přes tlačítko PLA v chorobopise nebo přímým zápisem do evidence.",
                  kWriting);
        return;
    }
    payAndPrint(database, order);
}

} // namespace

void completeLabel(const Database& database, int labelId)
{
    const auto label = database.find(LABUCTY::id, labelId);
    if (!label)
        return;
    if (const QString refusal = refusalOf(*label); !refusal.isEmpty()) {
        msg::info(refusal, kLabels);
        return;
    }
    // A label stored before its lines' teeth were checked against their codes is checked before the account takes it.
    for (const LabelProcedure& line : database.matching(LABVYK::id_hlava, labelId))
        if (const QString fault = toothKindFault(line[LABVYK::vkod], line[LABVYK::lokalita]); !fault.isEmpty()) {
            msg::varovani(fault + "\nOpravte lokalizaci výkonu na štítku.", kLabels);
            return;
        }
    // So is a product's tooth or jaw, which the account would refuse only after the questions and the number.
    for (const LabelItem& line : database.matching(LABLEKY::id_hlava, labelId))
        if (const Status fits =
                checkProductLocalisation(database, line[LABLEKY::ltyp], line[LABLEKY::lkod], line[LABLEKY::lokalita]);
            !fits) {
            msg::varovani(fits.error().text + "\nOpravte lokalizaci výrobku na štítku.", kLabels);
            return;
        }
    if (!dlg_prepisl().run())
        return;
    const auto patient = database.find(KARTA::rod_cis, (*label)[LABUCTY::rod_cis]);
    if (!patient) {
        msg::varovani("Pacient nebyl nalezen v kartotéce. Operace bude přerušena!", kLabels);
        return;
    }
    const auto rate = rateFor(database, *label, *patient);
    if (!rate || !confirmTeeth(database, labelId, *patient))
        return;

    // The questions are asked and the numbers drawn first, so that no station waits on this one's dialog.
    Accounts accounts(database);
    DrawnAccountNumbers drawn(database);
    Account account;
    bool isDraft = false;
    if (const auto open = openAccountOf(database, *patient)) {
        account = *open;
    } else {
        isDraft = true;
        if (!msg::lanoneexcl("Pacient nemá u tohoto lékaře žádný otevřený účet!\n\nPřejete si založit nový účet "
                             "automaticky?",
                             false, kWriting)) {
            msg::varovani("Operace bude přerušena!", kWriting);
            return;
        }
        // The draft copies the card's kind of insurance, so care of an EU insured goes into the right batch.
        account = accounts.draft(*patient);
        const auto number = drawn.draw();
        if (!number)
            return;
        account.set(UCTY::hciv, *number).set(UCTY::id, nove_id("UCTY"));
    }
    const HandOver transfer = prepareHandOver(database, labelId, account, isDraft, *rate);
    const Status stored = [&] {
        const WaitWindow wait("Zapisuji údaje na účet pacienta. Čekejte...");
        return handOver(database, transfer);
    }();
    if (stored)
        drawn.keep();
    if (!stored) {
        const QString text = stored.error().text;
        if (text == kAlreadyHandedOver || text == kAlreadyDated)
            msg::info(text, kLabels);
        else if (text == kAccountMissing)
            msg::varovani(text, kWriting);
        else
            msg::varovani("Provedené změny se nepodařilo uložit. Zkuste to později.\n" + text, kWriting);
        return;
    }

    const Decimal owed = transfer.owed - Decimal((*label)[LABUCTY::zaloha]);
    if (owed > 0)
        offerPayment(database, *patient, transfer, owed);
}

HandOver prepareHandOver(const Database& database, int labelId, const Account& account, bool isDraft, Decimal rate)
{
    HandOver plan = transferOf(database, labelId, rate);
    // The codes that the practice adds by itself go with the label's procedures, as with those written by hand.
    const Accounts accounts(database);
    QStringList faults;
    std::vector<std::pair<std::size_t, std::size_t>> addedBy; // the line that was added, and the line that added it
    for (std::size_t i = 0, count = plan.lines.size(); i < count; ++i)
        if (plan.lines[i].definition().name == UCTYVYK::definition().name)
            for (RecordOf<UCTYVYK>& added : accounts.addedLines(account, RecordOf<UCTYVYK>(plan.lines[i]), faults)) {
                addedBy.emplace_back(plan.lines.size(), i);
                plan.lines.push_back(added.set(UCTYVYK::provedl, ownDoctor()));
            }
    if (!faults.isEmpty())
        msg::varovani(faults.join("\n"), "Automaticky přidávané kódy");
    plan.labelId = labelId;
    plan.account = account;
    plan.isDraft = isDraft;
    for (const char* table : {"UCTYLEKY", "UCTYVYK"}) {
        const auto ofTable = [table](const Record& line) { return line.definition().name == table; };
        int id = nove_id(table, std::max(1, int(std::ranges::count_if(plan.lines, ofTable))));
        for (Record& line : plan.lines | std::views::filter(ofTable))
            line.set("id", id++);
    }
    for (const auto& [added, by] : addedBy)
        plan.lines[added].set(UCTYVYK::id_druhy, plan.lines[by].get<int>(UCTYVYK::id));
    if (plan.hasItems && !database.find(CENIKVYK::kod, kHandingOver))
        plan.priceRowId = nove_id("CENIKVYK");
    return plan;
}

Status handOver(const Database& database, const HandOver& plan)
{
    const Accounts accounts(database);
    return database.transact([&] {
        // Another station may have handed it over since it was shown.
        auto fresh = database.find(LABUCTY::id, plan.labelId);
        if (!fresh)
            throw Failure(0, kAlreadyHandedOver);
        if (const QString refused = refusalOf(*fresh); !refused.isEmpty())
            throw Failure(0, refused);
        if (!plan.isDraft && !database.find(UCTY::hciv, plan.account[UCTY::hciv]))
            throw Failure(0, kAccountMissing);
        Account target = accounts.take(plan.account);
        if (plan.priceRowId != 0 && !database.find(CENIKVYK::kod, kHandingOver)) {
            RecordOf<CENIKVYK> entry;
            entry.set(CENIKVYK::id, plan.priceRowId).set(CENIKVYK::kod, kHandingOver);
            entry.set(CENIKVYK::kodvyk, kHandingOver).set(CENIKVYK::naz, kHandingOverName);
            database.append(entry);
        }
        accounts.addLines(target, plan.lines, plan.hasItems ? workingDate() : QDate());
        fresh->set(LABUCTY::datum2, workingDate()).set(LABUCTY::hukl, kHandedOver);
        database.update(*fresh);
    });
}

} // namespace zepir
