#include "practice/register/patient_maintenance.h"

#include "platform/core/text.h"
#include "platform/table/database.h"
#include "practice/core/filed_cases.h"
#include "practice/core/practice_type.h"
#include "tables/chorob.h"
#include "tables/karta.h"
#include "tables/ucty.h"

namespace zepir {

namespace {

/// The refusals that come from inside a transaction, told apart from a failed store.
struct Refused {
    Error error;
};

/// The rows whose field holds exactly this number; the tag alone would be blind to case.
Rows carrying(const Database& database, const QString& table, const QString& field, const QString& number)
{
    const QString wanted = rtrim(number);
    return database.rows(table).matching(field, number).where([field, wanted](const Record& row) {
        return rtrim(as<QString>(row.value(field))) == wanted;
    });
}

RowsOf<KARTA> cardsOf(const Database& database, const QString& number)
{
    return RowsOf<KARTA>(carrying(database, "KARTA", "rod_cis", number));
}

qint64 openAccountsOf(const Database& database, int cardId)
{
    return database.matching(UCTY::id_hlava, cardId)
        .where([](const Account& account) { return !isClosed(account); })
        .count();
}

/// The rows of a table that go with the card: not a dose that a registry holds, which the practice keeps as it sent
/// it, as it keeps the sick notes that the register accepted.
Rows goingWith(const Database& database, const QString& table, int cardId)
{
    const Rows rows = database.rows(table).matching("id_hlava", cardId);
    if (table.compare("OCKOVANI", Qt::CaseInsensitive))
        return rows;
    return rows.where([](const Record& row) { return !row.get<bool>("euzis") && !row.get<bool>("ecuzo"); });
}

QStringList namesOf(const QString& practiceType, bool (*wanted)(const PatientTable&))
{
    QStringList names;
    for (const PatientTable& table : patientTables())
        if (wanted(table) && keepsGroup(practiceType, table.group))
            names << table.name;
    return names;
}

QString practiceType()
{
    return LicZepir("D") ? (LicZepir("P") ? "X" : "D") : "P";
}

QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (!c.isSpace() && c != u'-' && c != u'/')
            digits += c;
    return digits;
}

} // namespace

QString insuredNumberAfter(const QString& insured, const QString& oldNumber, const QString& newNumber)
{
    if (digitsOf(insured).isEmpty() || digitsOf(insured) != digitsOf(oldNumber))
        return insured;
    // Written as the card's number was, or as its digits alone, as the insurers write it.
    return digitsOf(insured) == rtrim(insured) ? digitsOf(newNumber) : rtrim(newNumber);
}

const std::vector<PatientTable>& patientTables()
{
    static const std::vector<PatientTable> tables{
        {"KARTA", "rod_cis", true, PatientGroup::Always},
        {"CHOROB", "rod_cis", true, PatientGroup::Always},
        {"UCTY", "hrod", false, PatientGroup::Always},
        {"PLATBY", "hrod", false, PatientGroup::Always},
        {"MIRY", "", true, PatientGroup::Always},
        {"KRIZW", "rod_cis", true, PatientGroup::Dental},
        {"PARODONT", "rod_cis", true, PatientGroup::Dental},
        {"LABUCTY", "rod_cis", false, PatientGroup::Dental},
        {"OCKOVANI", "rod_cis", true, PatientGroup::General},
        {"SLECIVA", "rod_cis", true, PatientGroup::General},
        {"NADS", "hrod", false, PatientGroup::Always},
        {"VYSLEDKY", "rod_cis", true, PatientGroup::Always},
        {"HPN", "rod_cis", false, PatientGroup::Always},
        {"HOL", "rod_cis", false, PatientGroup::Always},
        // Billed to the insurers under the number, as the accounts are.
        {"VYKAZA", "vrod", false, PatientGroup::Always},
        {"DOLEVA", "vrod", false, PatientGroup::Always},
    };
    return tables;
}

bool keepsGroup(const QString& practiceType, PatientGroup group)
{
    // A practice of every type keeps the records of both kinds, so both follow its cards: left behind, they would
    // point to no card or to a number that no card has.
    const bool all = practiceType == "X";
    switch (group) {
    case PatientGroup::Always:
        return true;
    case PatientGroup::Dental:
        return all || practiceType == "D";
    case PatientGroup::General:
        return all || practiceType != "D";
    }
    return false;
}

QStringList tablesRemovedWith(const QString& practiceType)
{
    return namesOf(practiceType, [](const PatientTable& table) { return table.goesWithCard; });
}

QStringList tablesRenumbered(const QString& practiceType)
{
    return namesOf(practiceType, [](const PatientTable& table) { return !table.numberField.isEmpty(); });
}

bool hasPatientRecords(const Database& database, int cardId, const QString& number)
{
    if (database.find(UCTY::id_hlava, cardId))
        return true;
    for (const PatientTable& table : patientTables()) {
        if (table.name == "KARTA")
            continue;
        if (table.goesWithCard && database.rows(table.name).matching("id_hlava", cardId).exists())
            return true;
        if (!isBlankNumber(number) && !table.numberField.isEmpty() &&
            carrying(database, table.name, table.numberField, number).exists())
            return true;
    }
    return false;
}

bool isBlankNumber(const QString& birthNumber)
{
    for (const QChar c : birthNumber)
        if (c != u' ' && c != u'-' && c != u'/')
            return false;
    return true;
}

PatientSummary summarize(const Database& database, const QString& birthNumber)
{
    PatientSummary summary;
    summary.card = cardsOf(database, birthNumber).first();
    if (!summary.card)
        return summary;
    const int id = (*summary.card)[KARTA::id];
    for (const auto& entry : database.matching(CHOROB::id_hlava, id))
        summary.lastEntry = std::max(summary.lastEntry, entry[CHOROB::datum].date());
    for (const auto& account : database.matching(UCTY::id_hlava, id)) {
        summary.lastAccount = std::max(summary.lastAccount, account[UCTY::hdat]);
        if (!isClosed(account))
            ++summary.openAccounts;
    }
    return summary;
}

Status removePatient(const Database& database, const QString& birthNumber)
{
    std::optional<Refused> refused;
    const QStringList dependents = tablesRemovedWith(practiceType()).mid(1);
    const Status stored = database.transact([&] {
        const std::vector<Patient> cards = cardsOf(database, birthNumber).toList();
        if (cards.empty()) {
            refused = Refused{{0, "Pacient nebyl nalezen v kartotéce!"}};
            throw Failure(refused->error);
        }
        for (const Patient& card : cards)
            if (openAccountsOf(database, card[KARTA::id]) > 0) {
                refused = Refused{{0, "Pacienta nelze vyřadit z kartotéky, protože má dosud otevřené účty."}};
                throw Failure(refused->error);
            }
        for (const Patient& card : cards)
            if (const auto open = openFiledCaseRefusal(database, card[KARTA::rod_cis])) {
                refused = Refused{{0, *open}};
                throw Failure(refused->error);
            }
        cardsOf(database, birthNumber).remove();
        // Every card of the number goes, so the records of each go with it.
        for (const Patient& card : cards)
            for (const QString& table : dependents)
                goingWith(database, table, card[KARTA::id]).remove();
    });
    if (refused)
        return refused->error;
    if (!stored)
        return Error{stored.error().number, "Provedené změny se nepodařilo uložit. Pacient nebyl vyřazen z kartotéky. "
                                            "Zkuste provést operaci později."};
    return {};
}

Status changeBirthNumber(const Database& database, const QString& oldNumber, const QString& newNumber, QDate birthDate)
{
    std::optional<Refused> refused;
    const Status stored = database.transact([&] {
        if (cardsOf(database, newNumber).exists()) {
            refused = Refused{{0, "Pacient s novým rodným číslem je již zapsán v kartotéce!"}};
            throw Failure(refused->error);
        }
        if (!cardsOf(database, oldNumber).exists()) {
            refused = Refused{{0, "Pacient nebyl nalezen v kartotéce!"}};
            throw Failure(refused->error);
        }
        for (const PatientTable& table : patientTables()) {
            if (table.numberField.isEmpty() || !keepsGroup(practiceType(), table.group))
                continue;
            const bool card = table.name == "KARTA";
            carrying(database, table.name, table.numberField, oldNumber).update([&](Record& row) {
                row.set(table.numberField, newNumber);
                if (card && birthDate.isValid())
                    row.set("dat_nar", birthDate);
                if (card)
                    row.set("pojistka", insuredNumberAfter(as<QString>(row.value("pojistka")), oldNumber, newNumber));
            });
        }
    });
    if (refused)
        return refused->error;
    if (!stored)
        return Error{stored.error().number, "Provedené změny se nepodařilo uložit! Zkuste spustit operaci později."};
    return {};
}

} // namespace zepir
