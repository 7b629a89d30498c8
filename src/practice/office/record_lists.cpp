#include "practice/office/record_lists.h"

#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/registry.h"
#include "platform/table/database.h"
#include "practice/office/patient_lists.h"
#include "tables/karta.h"
#include "tables/ucty.h"
#include "tables/uctyvyk.h"

#include <QSet>

namespace zepir {
namespace {

bool isRegistered(const RecordOf<KARTA>& patient)
{
    return patient[KARTA::dat_reg].isValid() && patient[KARTA::dat_regu].isNull();
}

void printStandingMedications()
{
    printReport({.report = "Vypissl", .title = "Výpis stálých léčiv"});
}

} // namespace

Expr cardsToShred(const Database& database, QDate since)
{
    const QSet<QString> came = patientsWithAccounts(database, since, QDate(9999, 12, 31));
    std::vector<Value> leaving;
    for (const auto& patient : database.rows<KARTA>())
        if (!isRegistered(patient) && patient[KARTA::dat_umr].isNull() && !came.contains(patient[KARTA::rod_cis]))
            leaving.emplace_back(patient[KARTA::id]);
    return inList(toExpr(KARTA::id), leaving);
}

Expr deceasedBefore(QDate day)
{
    return KARTA::dat_umr != QDate() && KARTA::dat_umr < day;
}

Expr withoutProcedure(const Database& database, const QString& code, QDate from, QDate to)
{
    // A line belongs to its account by the account's number; its `id_hlava` is the patient's card, not the account.
    QSet<QString> accounts;
    for (const auto& line : database.rows<UCTYVYK>().between(UCTYVYK::vdat, from, to))
        if (line[UCTYVYK::vkod].trimmed() == code.trimmed())
            accounts.insert(line[UCTYVYK::hciv].trimmed());
    QSet<QString> checked;
    for (const auto& account : database.rows<UCTY>())
        if (accounts.contains(account[UCTY::hciv].trimmed()))
            checked.insert(account[UCTY::hrod]);
    std::vector<Value> due;
    for (const auto& patient : database.rows<KARTA>())
        if (isRegistered(patient) && patient[KARTA::dat_umr].isNull() && !checked.contains(patient[KARTA::rod_cis]))
            due.emplace_back(patient[KARTA::id]);
    return inList(toExpr(KARTA::id), due);
}

Prevent::Prevent()
{
    setObjectName("Prevent");
    setHelpContextId(509100);
    lcTitulek = "Preventivní prohlídky";
    lcText = "Registrovaní pacienti bez preventivní prohlídky v období:";
    ldOd = workingDate().addYears(-2).addDays(1);
    body().field("Kód výkonu prohlídky", lcKod).named("txtKod").maxLength(5).hint("Kód výkonu preventivní prohlídky.");
}

bool Prevent::accept()
{
    if (lcKod.trimmed().isEmpty()) {
        msg::varovani("Zadejte kód výkonu preventivní prohlídky!", "Preventivní prohlídky");
        return false;
    }
    if (!dlgoddo::accept())
        return false;
    printReport({.report = "Prevent",
                 .title = "Pacienti bez preventivní prohlídky",
                 .condition = withoutProcedure(practiceDatabase(), lcKod, ldOd, ldDo),
                 .values = {{"lcKod", lcKod.trimmed()}}});
    return true;
}

void registerRecordLists()
{
    // The shredding lists propose the day ten years back from the working day of their opening.
    const auto longAgo = [] { return workingDate().addYears(-10); };
    forms().add("Skart1", [longAgo](const std::any&) {
        return std::make_unique<PeriodPrint>(
            "Skart1", 505250, "Karty ke skartaci", "Neregistrovaní pacienti bez návštěvy od:", longAgo(),
            [](QDate, QDate day) {
                return PrintRequest{.report = "Skart1",
                                    .title = "Karty neregistrovaných pacientů ke skartaci",
                                    .condition = cardsToShred(practiceDatabase(), day),
                                    .values = {{"ldDen", day}}};
            });
    });
    forms().add("Skart2", [longAgo](const std::any&) {
        return std::make_unique<PeriodPrint>("Skart2", 505250, "Karty zemřelých ke skartaci",
                                             "Pacienti zemřelí před:", longAgo(), [](QDate, QDate day) {
                                                 return PrintRequest{.report = "Skart2",
                                                                     .title = "Karty zemřelých pacientů ke skartaci",
                                                                     .condition = deceasedBefore(day)};
                                             });
    });
    forms().add<Prevent>("Prevent");
    // The print is the whole form: nothing to ask, no window to keep.
    forms().add("Vypissl", [](const std::any&) -> std::unique_ptr<QWidget> {
        printStandingMedications();
        return nullptr;
    });
}

} // namespace zepir
