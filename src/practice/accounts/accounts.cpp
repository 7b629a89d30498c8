#include "practice/accounts/accounts.h"

#include "framework/context/product.h"
#include "platform/core/text.h"
#include "platform/table/errors.h"
#include "practice/accounts/code_checks.h"
#include "practice/accounts/document_numbers.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace zepir {

namespace {

QString insurerOf(const Patient& patient)
{
    return patient[KARTA::hpoj].isEmpty() ? fconfig.cZibKPojistov() : patient[KARTA::hpoj];
}

Error missingAccount(const QString& hciv)
{
    return {0, QString("Účet č. %1 již neexistuje!").arg(hciv)};
}

} // namespace

bool isRegistered(const Patient& patient, QDate day)
{
    return isRegistered(patient[KARTA::dat_reg], patient[KARTA::dat_regu], day);
}

bool isRegistered(QDate from, QDate to, QDate day)
{
    return from.isValid() && from <= day && (!to.isValid() || to >= day);
}

Error accountInUse(const QString& hciv)
{
    return {
        TableError::kRowLocked,
        QString("S účtem č. %1 se právě pracuje jinde, například se z něj vytváří dávka. Zkuste to znovu za chvíli.")
            .arg(hciv)};
}

bool isClosed(const Account& account)
{
    return !account[UCTY::hukl].isEmpty();
}

std::optional<std::pair<QString, QString>> closeNumbers(const std::vector<QString>& numbers)
{
    // Numbers of digits alone and of one length stand in the tag's order as they stand as text.
    const auto isPlain = [&](const QString& number) {
        return number.size() == numbers.front().size() &&
               std::ranges::all_of(number, [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (numbers.empty() || !std::ranges::all_of(numbers, isPlain))
        return std::nullopt;
    const auto [low, high] = std::ranges::minmax(numbers);
    if (high.toLongLong() - low.toLongLong() >= 4 * qint64(numbers.size()))
        return std::nullopt;
    return std::pair(low, high);
}

Status checkWritable(const Account& account)
{
    if (isClosed(account))
        return Error{0, QString("Účet č. %1 je uzavřen, a proto jej nelze měnit!").arg(account[UCTY::hciv])};
    if (!isOwnDoctor(account[UCTY::lekar]))
        return Error{0, QString("Účet č. %1 nemůžete měnit, protože patří jinému lékaři!").arg(account[UCTY::hciv])};
    return {};
}

void completeVoucher(Account& account)
{
    if (!account[UCTY::eico].isEmpty() && !account[UCTY::edat].isValid())
        account.set(UCTY::edat, workingDate());
    if (!account[UCTY::eico].isEmpty() && account[UCTY::eodb].isEmpty())
        account.set(UCTY::eodb, "001");
}

std::optional<Account> Accounts::find(const QString& hciv) const
{
    return database_.find(UCTY::hciv, hciv);
}

std::optional<Account> Accounts::accountFor(const Patient& patient, QDate day) const
{
    const auto takesCare = [&](const Account& account) {
        return checkWritable(account) && account[UCTY::hpoj] == insurerOf(patient) &&
               firstOfMonth(account[UCTY::hdat]) == firstOfMonth(day);
    };
    return database_.matching(UCTY::id_hlava, patient[KARTA::id]).where(takesCare).last();
}

Account Accounts::draft(const Patient& patient) const
{
    Account account;
    account.set(UCTY::id_hlava, patient[KARTA::id])
        .set(UCTY::hdat, workingDate())
        .set(UCTY::hrod, patient[KARTA::rod_cis])
        .set(UCTY::hjmeno, patient[KARTA::jmeno])
        .set(UCTY::hcip, patient[KARTA::pojistka])
        .set(UCTY::htyp, patient[KARTA::htyp])
        .set(UCTY::hpoj, insurerOf(patient))
        .set(UCTY::hodb, fconfig.cZibOdbornost())
        .set(UCTY::hpridg, defaultDiagnosis())
        .set(UCTY::lekar, ownDoctor());
    return account.set(UCTY::hico, tariff_.dejicozar(account[UCTY::hpoj], account[UCTY::hodb]));
}

Result<Account> Accounts::open(Account draft)
{
    ZEPIR_TRY(checkHeader(draft));
    followHeader(draft, Account());
    return change(std::move(draft), [](Account&) {});
}

Result<Account> Accounts::change(Account account, const Change& work)
{
    // Drawing a number may ask the user, which must not happen inside a transaction.
    const bool isDraft = account[UCTY::hciv].isEmpty();
    DrawnAccountNumbers drawn(database_);
    if (isDraft) {
        const auto number = drawn.draw();
        if (!number)
            return Error{};
        account.set(UCTY::hciv, *number).set(UCTY::id, nove_id("UCTY"));
    }
    const Status stored = database_.transact([&] {
        if (isDraft && !database_.find(KARTA::id, account[UCTY::id_hlava]))
            throw Failure(0, "Pacient nebyl nalezen v kartotéce. Operace bude přerušena!");
        if (isDraft)
            database_.append(account);
        account = writable(account[UCTY::hciv]);
        work(account);
        checkLineDates(account).orThrow();
        resum(account);
        database_.update(account);
    });
    if (stored)
        drawn.keep();
    if (!stored && stored.error().number == TableError::kRowLocked)
        return accountInUse(account[UCTY::hciv]);
    ZEPIR_TRY(stored);
    return account;
}

Account Accounts::writable(const QString& hciv) const
{
    const auto account = find(hciv);
    if (!account)
        throw Failure(missingAccount(hciv));
    checkWritable(*account).orThrow();
    return *account;
}

Status Accounts::checkHeader(const Account& account) const
{
    ZEPIR_TRY(checkDate(account[UCTY::hdat]));
    ZEPIR_TRY(checkCode(database_, kInsurer, account[UCTY::hpoj]));
    ZEPIR_TRY(checkEuMark(account[UCTY::htyp]));
    ZEPIR_TRY(checkCode(database_, kSpecialty, account[UCTY::hodb]));
    ZEPIR_TRY(checkCode(database_, kDiagnosis, account[UCTY::hpridg]));
    for (const auto field : kOtherDiagnoses)
        ZEPIR_TRY(checkOptionalCode(database_, kDiagnosis, account[field]));
    for (const auto field : kCompensations)
        ZEPIR_TRY(checkOptionalCode(database_, kCompensation, account[field]));
    return checkOptionalCode(database_, kSpecialty, account[UCTY::eodb]);
}

Status Accounts::checkLineDates(const Account& account) const
{
    const QDate day = account[UCTY::hdat];
    if (!day.isValid())
        return {};
    QDate later;
    for (const auto& line : database_.matching(UCTYVYK::hciv, account[UCTY::hciv]))
        later = std::max(later, line[UCTYVYK::vdat]);
    for (const auto& line : database_.matching(UCTYLEKY::hciv, account[UCTY::hciv]))
        later = std::max(later, line[UCTYLEKY::ldat]);
    if (!later.isValid() || later <= lastOfMonth(day))
        return {};
    return Error{0, QString("Účet s datem %1 nemůže mít řádek z pozdějšího měsíce (%2). Opravte datum účtu nebo řádku.")
                        .arg(day.toString("dd.MM.yyyy"), later.toString("dd.MM.yyyy"))};
}

Status Accounts::changeHeader(const Account& account)
{
    ZEPIR_TRY(checkHeader(account));
    ZEPIR_TRY(change(account, [&](Account& stored) {
        const Account before = stored;
        for (const FieldDef& field : account.definition().fields) {
            if (account.wasSet(field.name))
                stored.Record::set(field.name, account.value(field.name));
        }
        followHeader(stored, before);
    }));
    return {};
}

void Accounts::followHeader(Account& account, const Account& before) const
{
    completeVoucher(account);
    const QString insurer = account[UCTY::hpoj];
    const QString specialty = account[UCTY::hodb];
    if (insurer == before[UCTY::hpoj] && specialty == before[UCTY::hodb])
        return;
    account.set(UCTY::hico, tariff_.dejicozar(insurer, specialty));
    if (account[UCTY::hciv].isEmpty())
        return;

    const auto procedures = database_.matching(UCTYVYK::hciv, account[UCTY::hciv]);
    if (specialty != before[UCTY::hodb])
        procedures.matching(UCTYVYK::vodb, before[UCTY::hodb]).set(UCTYVYK::vodb, specialty);
    if (insurer != before[UCTY::hpoj]) {
        // A code that has left its list keeps the price at which it was entered.
        const auto price = [&](auto& line) { std::ignore = reprice(line, insurer); };
        procedures.update(price);
        database_.matching(UCTYLEKY::hciv, account[UCTY::hciv]).update(price);
        resum(account);
    }
}

void Accounts::resum(Account& account) const
{
    const std::vector<Decimal> procedures =
        database_.matching(UCTYVYK::hciv, account[UCTY::hciv]).sums({UCTYVYK::vbod, UCTYVYK::pma, UCTYVYK::cenbod});
    const ProcedurePrice sum{.vbod = procedures[0], .pma = procedures[1], .cenbod = procedures[2]};
    const Decimal drugs = database_.matching(UCTYLEKY::hciv, account[UCTY::hciv]).sum(UCTYLEKY::lcena);
    account.set(UCTY::hbod, sum.vbod).set(UCTY::hpma, sum.pma).set(UCTY::hcenbod, sum.cenbod);
    account.set(UCTY::hcena, drugs).set(UCTY::hcelkem, sum.pma + drugs + sum.cenbod);
}

Status Accounts::remove(const Account& account)
{
    return database_.transact([&] {
        Account stored = writable(account[UCTY::hciv]);
        database_.matching(UCTYVYK::hciv, stored[UCTY::hciv]).remove();
        database_.matching(UCTYLEKY::hciv, stored[UCTY::hciv]).remove();
        stored.setDeleted(true);
        database_.update(stored);
    });
}

void Accounts::mark(Account& account, bool closed) const
{
    const QString value = closed ? kClosedMark : "";
    account.set(UCTY::hukl, value);
    database_.matching(UCTYVYK::hciv, account[UCTY::hciv]).set(UCTYVYK::vukl, value);
    database_.matching(UCTYLEKY::hciv, account[UCTY::hciv]).set(UCTYLEKY::lukl, value);
}

Status Accounts::setClosed(const QString& hciv, bool closed)
{
    return database_.transact([&] {
        auto account = find(hciv);
        if (!account)
            throw Failure(missingAccount(hciv));
        if (!isOwnDoctor((*account)[UCTY::lekar]))
            throw Failure(0, "Tento účet nemůžete otevírat ani zavírat, protože patří jinému lékaři!");
        mark(*account, closed);
        database_.update(*account);
    });
}

namespace {

BilledClaims& claimsReader()
{
    static BilledClaims reader;
    return reader;
}

} // namespace

void setBilledClaims(BilledClaims reader)
{
    claimsReader() = std::move(reader);
}

Result<QMap<QString, QString>> billedClaims(const Database& database, const std::vector<Account>& accounts)
{
    if (!claimsReader() || accounts.empty())
        return QMap<QString, QString>();
    return claimsReader()(database, accounts);
}

namespace {

BilledCare& careReader()
{
    static BilledCare reader;
    return reader;
}

} // namespace

void setBilledCare(BilledCare reader)
{
    careReader() = std::move(reader);
}

Result<QString> billedCare(const Database& database, const Record& line, bool trip)
{
    if (!careReader())
        return QString();
    return careReader()(database, line, trip);
}

RowsOf<UCTY> Accounts::closedOwn(QDate from, QDate to, const QString& insurer) const
{
    return database_.rows<UCTY>().between(UCTY::hdat, from, to).where([insurer](const Account& account) {
        return isClosed(account) && isOwnDoctor(account[UCTY::lekar]) &&
               (insurer.isEmpty() || account[UCTY::hpoj] == insurer);
    });
}

std::vector<Account> Accounts::toReopen(QDate from, QDate to, const QString& insurer) const
{
    return closedOwn(from, to, insurer).toList();
}

Result<int> Accounts::reopen(QDate from, QDate to, const QString& insurer)
{
    const auto accounts = closedOwn(from, to, insurer);
    int count = 0;
    ZEPIR_TRY(database_.transact([&] { count = accounts.update([&](Account& account) { mark(account, false); }); }));
    return count;
}

namespace {

// A removal runs in portions, each its own transaction of whole accounts with their lines, so that another station's
// save waits for one portion at most. A portion is sized by how long the one before took, as few large commits cost
// less than many small ones, while the wait stays bounded on a slow disk or a busy machine as well.
constexpr int kFirstPortion = 2'000;
constexpr int kSmallestPortion = 500;
constexpr int kLargestPortion = 20'000;
constexpr std::chrono::milliseconds kPortionTime{250};
constexpr std::size_t kOrphansPerPortion = 20'000;
constexpr const char* kLineTables[] = {"UCTYVYK", "UCTYLEKY"};
constexpr std::chrono::milliseconds kTurnOfOthers{5};

} // namespace

Record Accounts::deletionMark(const QString& table) const
{
    Record mark = database_.cursor(table).blank();
    mark.setDeleted(true);
    return mark;
}

Result<int> Accounts::removeSubmitted(QDate upTo)
{
    // The day stays asked for until the last portion is in, and a practice opened meanwhile finishes the job, so a
    // removal that was cut short is completed rather than left half done.
    if (const Status asked = fconfig.dZibVymazUctDo.save(upTo); !asked)
        return asked.error();
    int count = 0;
    const Rows submitted = database_.rows<UCTY>().between(UCTY::hdat, {}, upTo).where(isClosed);
    // Each portion goes on after the last one's place, so that no portion passes the rows removed before it; a short
    // portion is followed by a pass from the start, for an account that another station has closed meanwhile.
    std::optional<Record> last;
    int perPortion = kFirstPortion;
    for (bool more = true; more;) {
        const auto started = std::chrono::steady_clock::now();
        ZEPIR_TRY(database_.transact([&] {
            // Read in the portion's own transaction, so an account reopened meanwhile is not among them.
            const std::vector<Record> accounts = submitted.pageAfter(last ? &*last : nullptr, perPortion);
            const bool isFull = int(accounts.size()) == perPortion;
            more = isFull || last;
            last = isFull ? std::optional(accounts.back()) : std::nullopt;
            std::vector<RecNo> numbers;
            QList<Value> held;
            for (const Record& account : accounts) {
                numbers.push_back(account.recno());
                held.append(account[UCTY::hciv]);
            }
            for (const char* table : kLineTables)
                database_.cursor(table).assign(database_.rows(table).numbersMatching("hciv", held),
                                               deletionMark(table));
            database_.cursor("UCTY").assign(numbers, deletionMark("UCTY"));
            count += int(accounts.size());
        }));
        const double took = std::max(
            1.0, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        const double wanted = perPortion * double(kPortionTime.count()) / took;
        perPortion = int(std::clamp(wanted, std::max(double(kSmallestPortion), perPortion / 2.0),
                                    std::min(double(kLargestPortion), perPortion * 2.0)));
        // Long enough for a station that waits to take its turn, as it tries again within a few milliseconds.
        std::this_thread::sleep_for(kTurnOfOthers);
    }
    ZEPIR_TRY(removeOrphanLines());
    ZEPIR_TRY(fconfig.dZibVymazUctDo.save(QDate()));
    return count;
}

Result<int> Accounts::finishRemoval()
{
    const QDate upTo = fconfig.dZibVymazUctDo();
    return upTo.isValid() ? removeSubmitted(upTo) : 0;
}

Status Accounts::removeOrphanLines()
{
    // Lines that no account holds, from before or from elsewhere: found by their numbers alone, outside the writes,
    // and each tested again in the portion that removes it.
    std::vector<std::pair<QString, std::vector<RecNo>>> orphans;
    {
        const Transaction reading(database_, Transaction::Read);
        for (const char* table : kLineTables)
            orphans.emplace_back(table, database_.rows(table).numbersWithout("hciv", database_.rows("UCTY"), "hciv"));
    }
    for (const auto& [table, lines] : orphans) {
        for (std::size_t from = 0; from < lines.size(); from += kOrphansPerPortion) {
            const std::vector<RecNo> portion(lines.begin() + qsizetype(from),
                                             lines.begin() +
                                                 qsizetype(std::min(lines.size(), from + kOrphansPerPortion)));
            ZEPIR_TRY(database_.transact([&] {
                database_.cursor(table).update(portion, [&](Record& line) {
                    if (!database_.rows("UCTY").matching("hciv", line.value("hciv")).exists())
                        line.setDeleted(true);
                });
            }));
            std::this_thread::sleep_for(kTurnOfOthers);
        }
    }
    return {};
}

std::vector<Account> Accounts::ownOpen() const
{
    return database_.rows<UCTY>()
        .orderedBy(UCTY::tags::hdat)
        .where([](const Account& account) { return bool(checkWritable(account)); })
        .toList();
}

void Accounts::moveLines(const QString& table, const QString& from, const QString& to,
                         const std::function<bool(const Record&)>& belongs) const
{
    // By record numbers, as the lines are picked by the very field that changes.
    const std::vector<RecNo> lines = database_.rows(table).matching("hciv", from).where(belongs).numbers();
    database_.cursor(table).update(lines, [&](Record& line) { line.set("hciv", to); });
}

Result<int> Accounts::renumberOpen()
{
    const std::vector<Account> accounts = ownOpen();
    // Drawing a number may ask the user, which must not happen inside a transaction.
    QStringList numbers;
    DrawnAccountNumbers drawn(database_);
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const auto number = drawn.draw();
        if (!number)
            return Error{};
        numbers << *number;
    }
    QString current;
    const Status stored = database_.transact([&] {
        const auto all = [](const Record&) { return true; };
        for (std::size_t i = 0; i < accounts.size(); ++i) {
            const QString former = current = accounts[i][UCTY::hciv];
            Account account = writable(former);
            moveLines("UCTYVYK", former, numbers[int(i)], all);
            moveLines("UCTYLEKY", former, numbers[int(i)], all);
            account.set(UCTY::hciv, numbers[int(i)]).set(UCTY::puvhciv, former);
            database_.update(account);
        }
    });
    if (stored)
        drawn.keep();
    if (!stored && stored.error().number == TableError::kRowLocked)
        return accountInUse(current);
    ZEPIR_TRY(stored);
    return int(accounts.size());
}

Result<int> Accounts::splitBySpecialty()
{
    struct Part {
        QString from;
        QString specialty;
        QString number;
        int id = 0;
    };
    std::vector<Part> parts;
    for (const Account& account : ownOpen()) {
        QStringList specialties;
        for (const auto& line : database_.matching(UCTYVYK::hciv, account[UCTY::hciv])) {
            const QString specialty = line[UCTYVYK::vodb];
            if (!specialty.isEmpty() && specialty != account[UCTY::hodb] && !specialties.contains(specialty))
                specialties << specialty;
        }
        for (const QString& specialty : specialties)
            parts.push_back({account[UCTY::hciv], specialty});
    }
    DrawnAccountNumbers drawn(database_);
    for (Part& part : parts) {
        const auto number = drawn.draw();
        if (!number)
            return Error{};
        part.number = *number;
        part.id = nove_id("UCTY");
    }
    QString current;
    const Status stored = database_.transact([&] {
        for (const Part& part : parts) {
            current = part.from;
            Account from = writable(part.from);
            Account split;
            for (const FieldDef& field : from.definition().fields)
                split.Record::set(field.name, from.value(field.name));
            split.set(UCTY::hciv, part.number)
                .set(UCTY::id, part.id)
                .set(UCTY::hodb, part.specialty)
                .set(UCTY::hico, tariff_.dejicozar(from[UCTY::hpoj], part.specialty))
                .set(UCTY::puvhciv, part.from);
            moveLines("UCTYVYK", part.from, part.number,
                      [&](const Record& line) { return line.get<QString>("vodb") == part.specialty; });
            resum(split);
            database_.append(split);
            resum(from);
            database_.update(from);
        }
    });
    if (stored)
        drawn.keep();
    if (!stored && stored.error().number == TableError::kRowLocked)
        return accountInUse(current);
    ZEPIR_TRY(stored);
    return int(parts.size());
}

} // namespace zepir
