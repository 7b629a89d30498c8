#include "practice/prints/print_forms.h"

#include "framework/context/aplikace.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/ui/dialogs/period_dialogs.h"
#include "platform/core/date.h"
#include "platform/table/database.h"
#include "practice/core/birth_number.h"
#include "tables/karta.h"
#include "tables/leky.h"
#include "tables/platby.h"
#include "tables/platbyr.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"
#include "tables/vykony.h"

#include <map>
#include <set>

namespace zepir {
namespace {

constexpr char kProcedures[] = "Provedené výkony";
constexpr char kDrugs[] = "Vydaná léčiva";

std::vector<PrintVariant> makeVariants()
{
    std::vector<PrintVariant> all{
        {"TiskOset", 1, "TiskOset1", "Ošetření pacienti"},
        {"TiskOset", 2, "TiskOset2", "Počty ošetřených pacientů podle pojišťoven a dnů"},
        {"Statist", 1, "Statist1", "Registrovaní pacienti podle věku a pohlaví"},
        {"Statist", 2, "Statist2", "Ošetření pacienti podle věku a pojišťoven"},
        {"Statist", 3, "Statist3", "Návštěvy podle měsíců"},
        {"Statist", 4, "Statist4", "Registrace a odregistrace pacientů"},
        {"TiskPla", 1, "TiskPla1", "Přehled vlastních výkonů"},
        {"TiskPla", 2, "TiskPla2", "Podklad pro fakturaci zaměstnavatelům"},
    };
    const std::vector<std::pair<int, QString>> kinds{
        {1, "podle kódů"},       {2, "podle pacientů"},   {3, "podle pojišťoven a kódů"},
        {4, "podle odborností"}, {5, "podle dnů"},        {6, "podle provádějících"},
        {7, "podle diagnóz"},    {8, "pacienti s kódem"}, {9, "body a částky podle pojišťoven a měsíců"},
    };
    for (const auto& [number, kind] : kinds)
        all.push_back(
            {"TiskVyk", number, QString("TiskVyk%1").arg(number), QString(kProcedures) + ' ' + kind, number == 8});
    for (const auto& [number, kind] : kinds) {
        if (number != 4 && number != 5 && number != 7)
            all.push_back(
                {"TiskLek", number, QString("TiskLek%1").arg(number), QString(kDrugs) + ' ' + kind, number == 8});
    }
    return all;
}

/// Rows by key, so that the report gets them in key order.
class Tally {
public:
    RecordOf<TISKSTAT>& at(const QString& skupina, const QString& klic)
    {
        auto [row, added] = rows_.try_emplace({skupina, klic}, cursor_.blank());
        if (added)
            row->second.set(TISKSTAT::skupina, skupina).set(TISKSTAT::klic, klic);
        return row->second;
    }
    template <class Field>
    void add(RecordOf<TISKSTAT>& row, Field field, const Decimal& amount)
    {
        row.set(field, row[field] + amount);
    }

    CursorOf<TISKSTAT> finish()
    {
        cursor_.database()
            .transact([this] {
                for (auto& [key, row] : rows_)
                    cursor_.append(row);
            })
            .orThrow();
        cursor_.first();
        return std::move(cursor_);
    }

private:
    CursorOf<TISKSTAT> cursor_ = CursorOf<TISKSTAT>::temporary();
    std::map<std::pair<QString, QString>, RecordOf<TISKSTAT>> rows_;
};

bool inPeriod(QDate day, const PrintFilter& filter)
{
    return day.isValid() && day >= filter.od && day <= filter.doDne;
}

bool sameText(const QString& value, const QString& wanted)
{
    return wanted.trimmed().isEmpty() || value.trimmed().compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

QString monthOf(QDate day)
{
    return day.toString("yyyy/MM");
}

/// The accounts of the doctor and the insurer, by number.
std::map<QString, RecordOf<UCTY>> accountsOf(const Database& db, const PrintFilter& filter)
{
    std::map<QString, RecordOf<UCTY>> accounts;
    for (const auto& account : db.rows<UCTY>()) {
        if (sameText(account[UCTY::lekar], filter.lekar) && sameText(account[UCTY::hpoj], filter.pojistovna))
            accounts.emplace(account[UCTY::hciv], account);
    }
    return accounts;
}

/// One line of an account, for the procedure and drug families alike.
struct Line {
    QDate day;
    QString code;
    QString name;
    QString specialty;
    QString diagnosis;
    QString performer;
    Decimal count;
    Decimal points;
    Decimal money;
};

void tallyLine(Tally& tally, int variant, const RecordOf<UCTY>& account, const Line& line)
{
    QString group;
    QString key;
    QString name = line.name;
    switch (variant) {
    case 1:
        key = line.code;
        break;
    case 2:
    case 8:
        key = account[UCTY::hrod];
        name = account[UCTY::hjmeno];
        break;
    case 3:
        group = account[UCTY::hpoj];
        key = line.code;
        break;
    case 4:
        key = line.specialty;
        name = {};
        break;
    case 5:
        key = line.day.toString("yyyyMMdd");
        name = {};
        break;
    case 6:
        key = line.performer.left(20);
        name = line.performer;
        break;
    case 7:
        key = line.diagnosis;
        name = {};
        break;
    default:
        group = account[UCTY::hpoj];
        key = monthOf(line.day);
        name = {};
        break;
    }
    RecordOf<TISKSTAT>& row = tally.at(group, key);
    row.set(TISKSTAT::nazev, name);
    if (variant == 5)
        row.set(TISKSTAT::datum, line.day);
    tally.add(row, TISKSTAT::pocet, line.count);
    tally.add(row, TISKSTAT::body, line.points);
    tally.add(row, TISKSTAT::castka, line.money);
}

QString nameOfCode(const Database& db, const QString& code, bool procedure)
{
    if (procedure) {
        const auto found = db.rows<VYKONY>().matching(VYKONY::kod, code).first();
        return found ? (*found)[VYKONY::naz] : QString();
    }
    const auto found = db.rows<LEKY>().matching(LEKY::kod, code).first();
    return found ? (*found)[LEKY::naz] : QString();
}

void countLines(const Database& db, const PrintVariant& variant, const PrintFilter& filter, Tally& tally)
{
    const auto accounts = accountsOf(db, filter);
    std::map<QString, QString> names;
    const bool procedures = variant.form == "TiskVyk";
    const auto nameOf = [&](const QString& code) {
        auto [found, added] = names.try_emplace(code);
        if (added)
            found->second = nameOfCode(db, code, procedures);
        return found->second;
    };
    const auto take = [&](const QString& hciv, const Line& line) {
        const auto account = accounts.find(hciv);
        if (account == accounts.end() || !inPeriod(line.day, filter))
            return;
        if (variant.asksForCode && !sameText(line.code, filter.kod))
            return;
        tallyLine(tally, variant.number, account->second, line);
    };
    if (procedures) {
        for (const auto& line : db.rows<UCTYVYK>()) {
            const Decimal count = line[UCTYVYK::vpoc];
            take(line[UCTYVYK::hciv],
                 {line[UCTYVYK::vdat], line[UCTYVYK::vkod], nameOf(line[UCTYVYK::vkod]), line[UCTYVYK::vodb],
                  line[UCTYVYK::vdia], line[UCTYVYK::provedl], count, line[UCTYVYK::vbod], line[UCTYVYK::cenbod]});
        }
        return;
    }
    for (const auto& line : db.rows<UCTYLEKY>()) {
        take(line[UCTYLEKY::hciv], {line[UCTYLEKY::ldat],
                                    line[UCTYLEKY::lkod],
                                    nameOf(line[UCTYLEKY::lkod]),
                                    {},
                                    line[UCTYLEKY::ldia],
                                    line[UCTYLEKY::provedl],
                                    line[UCTYLEKY::lmnoz],
                                    {},
                                    line[UCTYLEKY::lcena]});
    }
}

void countTreated(const Database& db, const PrintVariant& variant, const PrintFilter& filter, Tally& tally)
{
    std::set<std::pair<QString, QString>> seen;
    for (const auto& [hciv, account] : accountsOf(db, filter)) {
        if (!inPeriod(account[UCTY::hdat], filter))
            continue;
        const QString patient = account[UCTY::hrod];
        if (variant.form == "TiskOset" && variant.number == 1) {
            RecordOf<TISKSTAT>& row = tally.at({}, patient);
            row.set(TISKSTAT::nazev, account[UCTY::hjmeno]).set(TISKSTAT::skupina, {});
            if (!row[TISKSTAT::datum].isValid() || account[UCTY::hdat] < row[TISKSTAT::datum])
                row.set(TISKSTAT::datum, account[UCTY::hdat]);
            tally.add(row, TISKSTAT::pocet, 1);
            tally.add(row, TISKSTAT::body, account[UCTY::hbod]);
            tally.add(row, TISKSTAT::castka, account[UCTY::hcelkem]);
            continue;
        }
        const QString group = account[UCTY::hpoj];
        if (variant.form == "TiskOset") {
            const QString day = account[UCTY::hdat].toString("yyyyMMdd");
            RecordOf<TISKSTAT>& row = tally.at(group, day);
            row.set(TISKSTAT::datum, account[UCTY::hdat]);
            if (seen.insert({day + group, patient}).second)
                tally.add(row, TISKSTAT::pocet, 1);
            tally.add(row, TISKSTAT::pocet2, 1);
            continue;
        }
        if (variant.number == 3) {
            RecordOf<TISKSTAT>& row = tally.at({}, monthOf(account[UCTY::hdat]));
            tally.add(row, TISKSTAT::pocet, 1);
            if (seen.insert({monthOf(account[UCTY::hdat]), patient}).second)
                tally.add(row, TISKSTAT::pocet2, 1);
            continue;
        }
        if (!seen.insert({group, patient}).second)
            continue;
        const int age = ageOn(patient, filter.doDne);
        RecordOf<TISKSTAT>& row = tally.at(group, QString("%1").arg(std::max(age, 0) / 5, 3, 10, QChar('0')));
        row.set(TISKSTAT::nazev, ageGroup(age));
        tally.add(row, TISKSTAT::pocet, 1);
    }
}

bool isWoman(const QString& birthNumber)
{
    return birthNumber.mid(3, 1).toInt() >= 5;
}

void countRegistered(const Database& db, const PrintVariant& variant, const PrintFilter& filter, Tally& tally)
{
    for (const auto& patient : db.rows<KARTA>()) {
        if (!sameText(patient[KARTA::lekar], filter.lekar) || !sameText(patient[KARTA::hpoj], filter.pojistovna))
            continue;
        const QDate from = patient[KARTA::dat_reg];
        const QDate until = patient[KARTA::dat_regu];
        if (variant.number == 4) {
            if (inPeriod(from, filter))
                tally.add(tally.at({}, monthOf(from)), TISKSTAT::pocet, 1);
            if (inPeriod(until, filter))
                tally.add(tally.at({}, monthOf(until)), TISKSTAT::pocet2, 1);
            continue;
        }
        if (!from.isValid() || from > filter.doDne || (until.isValid() && until <= filter.doDne))
            continue;
        const int age = ageOn(patient[KARTA::rod_cis], filter.doDne);
        RecordOf<TISKSTAT>& row = tally.at({}, QString("%1").arg(std::max(age, 0) / 5, 3, 10, QChar('0')));
        row.set(TISKSTAT::nazev, ageGroup(age));
        tally.add(row, isWoman(patient[KARTA::rod_cis]) ? TISKSTAT::zeny : TISKSTAT::muzi, 1);
        tally.add(row, TISKSTAT::pocet, 1);
    }
}

void countPaid(const Database& db, const PrintVariant& variant, const PrintFilter& filter, Tally& tally)
{
    std::map<QString, RecordOf<PLATBY>> documents;
    for (const auto& document : db.rows<PLATBY>()) {
        if (sameText(document[PLATBY::lekar], filter.lekar) && (variant.number == 1 || document[PLATBY::vyfakt]))
            documents.emplace(document[PLATBY::cislo], document);
    }
    std::map<QString, QString> employers;
    for (const auto& line : db.rows<PLATBYR>()) {
        const auto document = documents.find(line[PLATBYR::cislo]);
        if (document == documents.end() || !inPeriod(line[PLATBYR::vdat], filter))
            continue;
        QString group;
        if (variant.number == 2) {
            const QString patient = document->second[PLATBY::hrod];
            auto [employer, added] = employers.try_emplace(patient);
            if (added) {
                for (const auto& card : db.rows<KARTA>().matching(KARTA::rod_cis, patient))
                    employer->second = card[KARTA::zamest];
            }
            group = employer->second;
        }
        RecordOf<TISKSTAT>& row = tally.at(group, line[PLATBYR::vkod]);
        row.set(TISKSTAT::nazev, line[PLATBYR::vpopis]);
        tally.add(row, TISKSTAT::pocet, line[PLATBYR::vpoc]);
        tally.add(row, TISKSTAT::castka, line[PLATBYR::vcena]);
    }
}

} // namespace

const std::vector<PrintVariant>& printVariants()
{
    static const std::vector<PrintVariant> all = makeVariants();
    return all;
}

const PrintVariant* findVariant(const QString& form, int number)
{
    for (const PrintVariant& variant : printVariants()) {
        if (variant.form.compare(form, Qt::CaseInsensitive) == 0 && variant.number == number)
            return &variant;
    }
    return nullptr;
}

int ageOn(const QString& birthNumber, QDate day)
{
    const QDate born = birthDateOf(birthNumber);
    if (!born.isValid())
        return -1;
    int age = day.year() - born.year();
    if (QDate(day.year(), born.month(), std::min(born.day(), QDate(day.year(), born.month(), 1).daysInMonth())) > day)
        --age;
    return std::max(age, 0);
}

QString ageGroup(int age)
{
    if (age < 0)
        return "neurčeno";
    if (age >= 85)
        return "85 a více";
    const int from = age / 5 * 5;
    return QString("%1-%2").arg(from).arg(from + 4);
}

CursorOf<TISKSTAT> countRows(const Database& db, const PrintVariant& variant, const PrintFilter& filter)
{
    Tally tally;
    if (variant.form == "TiskVyk" || variant.form == "TiskLek")
        countLines(db, variant, filter, tally);
    else if (variant.form == "TiskPla")
        countPaid(db, variant, filter, tally);
    else if (variant.form == "Statist" && (variant.number == 1 || variant.number == 4))
        countRegistered(db, variant, filter, tally);
    else
        countTreated(db, variant, filter, tally);
    return tally.finish();
}

PrintForm::PrintForm(const QString& form, int variant)
    : zibdlg(form, findVariant(form, variant)->title), variant_(*findVariant(form, variant))
{
    filter.od = firstOfMonth(workingDate());
    filter.doDne = lastOfMonth(workingDate());
    Panel& period = body().row("Období");
    period.date("od", filter.od).named("ldOd");
    period.date("do", filter.doDne).named("ldDo");
    if (variant_.asksForCode)
        body().field("Kód", filter.kod).named("lcKod").maxLength(7).required("Zadejte kód!");
    body().field("Lékař", filter.lekar).named("lcLekar").maxLength(30).hint("Prázdné: všichni lékaři");
    body().field("Pojišťovna", filter.pojistovna).named("lcPoj").maxLength(3).hint("Prázdné: všechny pojišťovny");
}

bool PrintForm::accept()
{
    if (filter.od > filter.doDne)
        return refuse("Nesmyslně zadané období!");
    const CursorOf<TISKSTAT> rows = countRows(*oApp.database, variant_, filter);
    printReport({.report = variant_.report,
                 .title = variant_.title,
                 .cursor = &rows,
                 .values = {{"cOdDo", periodText(filter.od, filter.doDne)},
                            {"cLekar", filter.lekar.trimmed()},
                            {"cPojistovna", filter.pojistovna.trimmed()},
                            {"cKod", filter.kod.trimmed()}}});
    return true;
}

} // namespace zepir
