#include "practice/billing/checks.h"

#include "platform/core/text.h"
#include "practice/accounts/code_checks.h"
#include "practice/accounts/lifetimes.h"
#include "practice/accounts/tariff.h"
#include "practice/billing/billing_settings.h"
#include "practice/billing/feedback.h"
#include "practice/billing/format/documents.h"
#include "practice/core/tooth_kind.h"
#include "practice/core/tooth_rules.h"
#include "tables/jdg4.h"
#include "tables/odborn.h"
#include "tables/pojistov.h"
#include "tables/uhrady.h"
#include "tables/vykony.h"

#include <QMap>

#include <algorithm>
#include <set>
#include <unordered_map>

namespace zepir {
namespace {

/// Asks a code list only once for each code: a month's accounts repeat the same few.
template <typename Answer>
class Remembered {
public:
    explicit Remembered(std::function<Answer(const QString&)> lookUp) : lookUp_(std::move(lookUp)) {}

    const Answer& operator()(const QString& code)
    {
        auto found = answers_.find(code);
        if (found == answers_.end())
            found = answers_.emplace(code, lookUp_(code)).first;
        return found->second;
    }

private:
    std::function<Answer(const QString&)> lookUp_;
    std::unordered_map<QString, Answer> answers_; // asked for every line, where an ordered map compares codes often
};

template <typename Table>
Remembered<bool> presenceIn(const Database& database)
{
    return Remembered<bool>([database](const QString& code) { return database.matching(Table::kod, code).exists(); });
}

Remembered<std::optional<ToothRules>> toothRulesBy(auto lookUp, const Database& database)
{
    return Remembered<std::optional<ToothRules>>([=](const QString& code) { return lookUp(database, code); });
}

/// The specialties whose capitation pays for a procedure, by its flag `pjp`.
QStringList coveredSpecialties(const Database& database, const QString& code)
{
    static const QMap<QString, QStringList> kByFlag{
        {"0", {"001", "002"}},        {"1", {"001"}},        {"2", {"002"}},        {"3", {"603"}},
        {"4", {"001", "002", "603"}}, {"5", {"001", "603"}}, {"6", {"002", "603"}},
    };
    const auto row = database.rows<VYKONY>().orderedBy(VYKONY::tags::kod).withKey(VYKONY::tags::kod, code).first();
    return row ? kByFlag.value((*row)[VYKONY::pjp]) : QStringList();
}

/// The check digit is not tested: the insurers also issue numbers that have none.
bool looksLikeBirthNumber(const QString& stored)
{
    return stored.size() >= 12 && !isBlank(stored.mid(0, 2) + stored.mid(3, 2) + stored.mid(6, 2));
}

class Checker {
public:
    Checker(const Database& codeLists, const BillingSettings& settings, QDate lastDay)
        : settings_(settings), lastDay_(lastDay), isDiagnosis_(presenceIn<JDG4>(codeLists)),
          isInsurer_(presenceIn<POJISTOV>(codeLists)), isSpecialty_(presenceIn<ODBORN>(codeLists)),
          isCompensation_(presenceIn<UHRADY>(codeLists)), isProcedure_(presenceIn<VYKONY>(codeLists)),
          procedureRules_(toothRulesBy(procedureToothRules, codeLists)),
          productRules_(toothRulesBy(productToothRules, codeLists))
    {
    }

    /// `withLines` is the first account of the same number.
    void checkAccount(const BilledAccount& account, const BilledAccount& withLines);
    void checkProcedures(const BilledAccount& account);
    void checkDrugs(const BilledAccount& account);

    std::vector<RecordOf<CHYBY>> errors;

private:
    void pischybu(const QString& text);
    void checkCode(Remembered<bool>& isListed, const QString& code, const char* complaint);
    void checkOptionalCode(Remembered<bool>& isListed, const QString& code, const char* complaint);
    void checkDate(QDate date);
    void checkTooth(const std::optional<ToothRules>& rules, const QString& code, const QString& lokalita);

    const BillingSettings& settings_;
    QDate lastDay_;
    const RecordOf<UCTY>* head_ = nullptr;
    Remembered<bool> isDiagnosis_;
    Remembered<bool> isInsurer_;
    Remembered<bool> isSpecialty_;
    Remembered<bool> isCompensation_;
    Remembered<bool> isProcedure_;
    Remembered<std::optional<ToothRules>> procedureRules_;
    Remembered<std::optional<ToothRules>> productRules_;
    std::set<std::pair<QString, QString>> written_;
};

void Checker::pischybu(const QString& text)
{
    // An account and its line of the same date fail alike, and the protocol lists the fault once.
    if (!written_.emplace((*head_)[UCTY::hciv], text).second)
        return;
    errors.push_back(RecordOf<CHYBY>()
                         .set(CHYBY::ucet, (*head_)[UCTY::hciv])
                         .set(CHYBY::jmeno, (*head_)[UCTY::hjmeno])
                         .set(CHYBY::pojistovna, (*head_)[UCTY::hpoj])
                         .set(CHYBY::text, text));
}

void Checker::checkCode(Remembered<bool>& isListed, const QString& code, const char* complaint)
{
    if (!isListed(code))
        pischybu(complaint + code);
}

void Checker::checkOptionalCode(Remembered<bool>& isListed, const QString& code, const char* complaint)
{
    if (!code.isEmpty())
        checkCode(isListed, code, complaint);
}

void Checker::checkDate(QDate date)
{
    if (date > lastDay_)
        pischybu("Datum přesahuje období dávky: " + date.toString("dd.MM.yyyy"));
}

void Checker::checkTooth(const std::optional<ToothRules>& rules, const QString& code, const QString& lokalita)
{
    if (rules && !llokal(lokalita, *rules))
        pischybu(QString("Chybná lokalizace (kód: %1, lokalizace: %2)").arg(code.trimmed(), lokalita.trimmed()));
}

void Checker::checkAccount(const BilledAccount& account, const BilledAccount& withLines)
{
    const RecordOf<UCTY>& head = account.head;
    head_ = &head;
    if (account.repeatsNumber)
        pischybu("Účet je v dávce dvakrát: " + head[UCTY::hciv]);
    if (!head[UCTY::hukl].isEmpty())
        pischybu("Účet má uveden kód ukončení léčby: " + head[UCTY::hukl]);
    if (!looksLikeBirthNumber(head[UCTY::hrod]))
        pischybu("Špatné rodné číslo: " + head[UCTY::hrod]);

    checkCode(isDiagnosis_, head[UCTY::hpridg], "Diagnóza nenalezena: ");
    checkCode(isInsurer_, head[UCTY::hpoj], "Pojišťovna nenalezena: ");
    checkCode(isSpecialty_, head[UCTY::hodb], "Odbornost nenalezena: ");
    for (const auto field : kOtherDiagnoses)
        checkOptionalCode(isDiagnosis_, head[field], "Ostatní diagnóza nenalezena: ");
    for (const auto field : kCompensations)
        checkOptionalCode(isCompensation_, head[field], "Typ náhrady za zdr.péči nenalezen: ");

    if (withLines.isEmpty())
        pischybu("Účet neobsahuje žádné výkony ani léky: " + head[UCTY::hciv]);
    else if (withLines.procedures.empty())
        pischybu("Účet neobsahuje výkony, ale jsou na něm léky: " + head[UCTY::hciv]);
    checkDate(head[UCTY::hdat]);
}

void Checker::checkProcedures(const BilledAccount& account)
{
    head_ = &account.head;
    for (const auto& line : account.procedures) {
        const QString code = line[UCTYVYK::vkod];
        if (code.trimmed().size() < 5)
            pischybu("Krátký kód výkonu: " + code);
        // A code dropped by an update of the tariff is refused by the insurer, as the re-pricing says; the handing
        // over of a dental product is billed whether or not the tariff lists it.
        else if (code.trimmed() != kHandingOver && !isProcedure_(code))
            pischybu(QString(kProcedure.unknown).arg(code.trimmed()));
        if (settings_.dental) {
            checkTooth(procedureRules_(code), code, line[UCTYVYK::lokalita]);
            if (const QString fault = toothKindFault(code, line[UCTYVYK::lokalita]); !fault.isEmpty())
                pischybu(QString("%1 (lokalizace: %2)").arg(fault, line[UCTYVYK::lokalita].trimmed()));
        }
        checkOptionalCode(isDiagnosis_, line[UCTYVYK::vdia], "Diagnóza u výkonu nenalezena: ");
        checkDate(line[UCTYVYK::vdat]);
    }
}

void Checker::checkDrugs(const BilledAccount& account)
{
    static const QStringList kNewerPayments{"B", "C", "T", "X"};
    static const QStringList kDentalGroups{"4", "5"};
    head_ = &account.head;
    for (const auto& line : account.drugs) {
        const QString code = line[UCTYLEKY::lkod];
        if (code.trimmed().size() < 7)
            pischybu((kDentalGroups.contains(line[UCTYLEKY::ltyp]) ? "Krátký kód výrobku: " : "Krátký kód léku: ") +
                     code);
        if (kNewerPayments.contains(line[UCTYLEKY::lzvl]) && settings_.version < "6.2.31")
            pischybu("Typ úhrady " + line[UCTYLEKY::lzvl] + " platí od verze DR 6.2.31");
        if (settings_.dental && kDentalGroups.contains(line[UCTYLEKY::ltyp]))
            checkTooth(productRules_(code), code, line[UCTYLEKY::lokalita]);
        checkDate(line[UCTYLEKY::ldat]);
    }
}

template <typename Accounts>
void forEach(Accounts& accounts, Feedback& feedback, const Pass::Plan& plan, const auto& work)
{
    Pass pass(feedback, plan, std::ssize(accounts));
    for (auto& account : accounts) {
        work(account);
        pass.advance();
    }
}

} // namespace

void smazkap(BilledAccounts& accounts, const Database& codeLists, Feedback& feedback)
{
    Remembered<QStringList> covered([&](const QString& code) { return coveredSpecialties(codeLists, code); });
    const Pass::Plan plan{"Probíhá mazání výkonů. Čekejte...", 0, 10, "Kontroluji výkony..."};
    forEach(accounts, feedback, plan, [&](BilledAccount& account) {
        if (account.isFromEu())
            return;
        std::erase_if(account.procedures, [&](const auto& line) {
            return covered(line[UCTYVYK::vkod]).contains(account.head[UCTY::hodb]);
        });
    });
}

void smazuct(BilledAccounts& accounts, Feedback& feedback)
{
    std::set<QString> withLines;
    const Pass::Plan plan{"Probíhá mazání účtů. Čekejte...", 60, 70, "Kontroluji účty..."};
    forEach(accounts, feedback, plan, [&](const BilledAccount& account) {
        if (!account.isEmpty())
            withLines.insert(account.head[UCTY::hciv]);
    });
    std::erase_if(accounts,
                  [&](const BilledAccount& account) { return !withLines.contains(account.head[UCTY::hciv]); });
}

std::vector<RecordOf<CHYBY>> kontrol2(const BilledAccounts& accounts, const Database& codeLists,
                                      const BillingSettings& settings, QDate lastDay, Feedback& feedback)
{
    const QString text = "Probíhá závěrečná kontrola dávky. Čekejte...";
    Checker checker(codeLists, settings, lastDay);
    const BilledAccount* withLines = nullptr;
    forEach(accounts, feedback, {text, 30, 40, "Procházím účty..."}, [&](const BilledAccount& account) {
        if (!account.repeatsNumber)
            withLines = &account;
        checker.checkAccount(account, *withLines);
    });
    forEach(accounts, feedback, {text, 40, 50, "Procházím výkony..."},
            [&](const BilledAccount& account) { checker.checkProcedures(account); });
    forEach(accounts, feedback, {text, 50, 60, "Procházím léky..."},
            [&](const BilledAccount& account) { checker.checkDrugs(account); });

    std::ranges::stable_sort(checker.errors, {}, [](const auto& error) { return error[CHYBY::ucet]; });
    return std::move(checker.errors);
}

std::vector<RecordOf<CHYBY>> lifetimeBreaches(const BilledAccounts& accounts, const Database& database)
{
    const Tariff tariff(database);
    std::vector<RecordOf<CHYBY>> rows;
    for (const BilledAccount& account : accounts) {
        const RecordOf<UCTY>& head = account.head;
        for (const auto& line : account.procedures) {
            const auto breach =
                lifetimeBreach(database, tariff, head[UCTY::id_hlava], head[UCTY::hpoj], line[UCTYVYK::vkod],
                               line[UCTYVYK::vdat], line[UCTYVYK::vpoc].toInt(), line[UCTYVYK::id]);
            if (breach) {
                rows.push_back(RecordOf<CHYBY>()
                                   .set(CHYBY::ucet, head[UCTY::hciv])
                                   .set(CHYBY::jmeno, head[UCTY::hjmeno])
                                   .set(CHYBY::pojistovna, head[UCTY::hpoj])
                                   .set(CHYBY::text, breach->brief().left(120)));
            }
        }
    }
    return rows;
}

AccountTotals prepocen(BilledAccounts& accounts, Feedback& feedback)
{
    const QString text = "Probíhá přepočet cen účtů. Čekejte...";
    AccountTotals totals;
    forEach(accounts, feedback, {text, 70, 80, "Počítám údaje z účtů..."}, [&](BilledAccount& account) {
        account.sums = {};
        ++totals.accounts;
    });
    forEach(accounts, feedback, {text, 80, 90, "Počítám údaje z výkonů..."}, [&](BilledAccount& account) {
        for (const auto& line : account.procedures) {
            account.sums +=
                {.points = line[UCTYVYK::vbod], .material = line[UCTYVYK::pma], .priceOfPoints = line[UCTYVYK::cenbod]};
            ++totals.procedureLines;
        }
    });
    forEach(accounts, feedback, {text, 90, 100, "Počítám údaje z léků..."}, [&](BilledAccount& account) {
        for (const auto& line : account.drugs) {
            account.sums.drugs += line[UCTYLEKY::lcena];
            ++totals.drugLines;
        }
        totals.sums += account.sums;
    });
    const AccountsByAddressee written(accounts);
    totals.batches = written.batches();
    totals.documents = written.documents();
    return totals;
}

} // namespace zepir
