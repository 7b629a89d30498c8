// The procedure and drug lines of `Accounts`.

#include "practice/accounts/accounts.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/uniq.h"
#include "platform/core/date.h"
#include "platform/core/text.h"
#include "practice/accounts/code_checks.h"
#include "practice/accounts/tooth_chart.h"
#include "practice/core/birth_number.h"
#include "practice/core/practice_type.h"
#include "practice/core/record_days.h"
#include "practice/core/settings.h"
#include "practice/core/tooth_kind.h"
#include "practice/core/tooth_rules.h"

namespace zepir {

namespace {

/// Sets the entered fields and the price. The user hears of a price too large for its field here, too.
Status fill(RecordOf<UCTYVYK>& line, const ProcedureEntry& entry, const Account& account, const Accounts& accounts)
{
    line.set(UCTYVYK::vdat, entry.vdat).set(UCTYVYK::vkod, entry.vkod).set(UCTYVYK::vpoc, entry.vpoc);
    line.set(UCTYVYK::vodb, entry.vodb.isEmpty() ? account[UCTY::hodb] : entry.vodb);
    line.set(UCTYVYK::vdia, entry.vdia).set(UCTYVYK::lokalita, entry.lokalita);
    return accounts.reprice(line, account[UCTY::hpoj]);
}

Status fill(RecordOf<UCTYLEKY>& line, const DrugEntry& entry, const Account& account, const Accounts& accounts)
{
    line.set(UCTYLEKY::ldat, entry.ldat).set(UCTYLEKY::ltyp, entry.ltyp).set(UCTYLEKY::lkod, entry.lkod);
    line.set(UCTYLEKY::lzvl, entry.lzvl).set(UCTYLEKY::ldia, entry.ldia).set(UCTYLEKY::lokalita, entry.lokalita);
    ZEPIR_TRY(line.trySet(UCTYLEKY::lmnoz, entry.lmnoz));
    ZEPIR_TRY(line.trySet(UCTYLEKY::lcena, entry.lcena));
    return accounts.reprice(line, account[UCTY::hpoj]);
}

} // namespace

ProcedureEntry ProcedureEntry::of(const RecordOf<UCTYVYK>& line)
{
    return {line[UCTYVYK::id],   line[UCTYVYK::vdat], line[UCTYVYK::vkod],    line[UCTYVYK::vpoc].toInt(),
            line[UCTYVYK::vodb], line[UCTYVYK::vdia], line[UCTYVYK::lokalita]};
}

DrugEntry DrugEntry::of(const RecordOf<UCTYLEKY>& line)
{
    return {line[UCTYLEKY::id],    line[UCTYLEKY::ldat],  line[UCTYLEKY::ltyp],
            line[UCTYLEKY::lkod],  line[UCTYLEKY::lmnoz], line[UCTYLEKY::lzvl],
            line[UCTYLEKY::lcena], line[UCTYLEKY::ldia],  line[UCTYLEKY::lokalita]};
}

Status checkCount(int count)
{
    return count >= 1 && count <= kMaxCount ? Status() : Error{0, "Počet musí být v rozmezí 1 až 9!"};
}

Status checkQuantity(Decimal quantity)
{
    return quantity > 0 ? Status() : Error{0, "Množství musí být větší než nula!"};
}

Status checkToothKind(const QString& vkod, const QString& lokalita)
{
    const QString fault = toothKindFault(vkod, lokalita);
    return fault.isEmpty() ? Status() : Error{0, fault};
}

Status checkProductLocalisation(const Database& database, const QString& ltyp, const QString& lkod,
                                const QString& lokalita)
{
    if (!LicZepir("D") || (ltyp != "4" && ltyp != "5"))
        return {};
    const auto rules = productToothRules(database, lkod);
    const QStringList faults = rules ? localisationFaults(lkod, lokalita, *rules) : QStringList();
    return faults.isEmpty() ? Status() : Error{0, faults.join("\n\n")};
}

template <class Lines>
RecordOf<Lines> Accounts::lineFor(const Account& account, int id) const
{
    if (id == 0) {
        return RecordOf<Lines>()
            .set(Lines::id, nove_id(Lines::definition().name))
            .set(Lines::id_hlava, account[UCTY::id_hlava])
            .set(Lines::hciv, account[UCTY::hciv])
            .set(Lines::provedl, ownDoctor());
    }
    const auto line = database_.matching(Lines::id, id).matching(Lines::hciv, account[UCTY::hciv]).first();
    if (!line)
        throw Failure(0, "Tento řádek účtu již neexistuje!");
    return *line;
}

void Accounts::store(const Record& line) const
{
    if (line.definition().name == UCTYVYK::definition().name)
        checkToothKind(line.get<QString>(UCTYVYK::vkod.name), line.get<QString>(UCTYVYK::lokalita.name)).orThrow();
    if (line.definition().name == UCTYLEKY::definition().name)
        checkProductLocalisation(database_, line.get<QString>(UCTYLEKY::ltyp.name),
                                 line.get<QString>(UCTYLEKY::lkod.name), line.get<QString>(UCTYLEKY::lokalita.name))
            .orThrow();
    if (line.recno() == 0)
        database_.append(line);
    else
        database_.update(line);
}

Result<Account> Accounts::write(const Account& account, const ProcedureEntry& entry)
{
    ZEPIR_TRY(checkDate(entry.vdat));
    ZEPIR_TRY(checkLineDay(account, entry.vdat));
    ZEPIR_TRY(checkCode(database_, kProcedure, entry.vkod));
    ZEPIR_TRY(checkCount(entry.vpoc));
    if (entry.vodb != account[UCTY::hodb])
        ZEPIR_TRY(checkOptionalCode(database_, kSpecialty, entry.vodb));
    ZEPIR_TRY(checkOptionalCode(database_, kDiagnosis, entry.vdia));
    ZEPIR_TRY(checkToothKind(entry.vkod, entry.lokalita));
    RecordOf<UCTYVYK> trial; // so that a refused line costs no account number
    ZEPIR_TRY(fill(trial, entry, account, *this));
    if (!confirmTooth(account, entry))
        return Error{};
    // A line gets its added codes when it is new or names another code; otherwise it keeps those it has.
    const auto before = entry.id == 0 ? std::nullopt : database_.find(UCTYVYK::id, entry.id);
    const bool adds = !before || (*before)[UCTYVYK::vkod].trimmed() != entry.vkod.trimmed();
    if (QStringList faults; adds && (addedLines(account, trial, faults), !faults.isEmpty()))
        msg::varovani(faults.join("\n"), "Automaticky přidávané kódy");

    return change(account, [&](Account& stored) {
        auto line = lineFor<UCTYVYK>(stored, entry.id);
        const QString formerCode = line[UCTYVYK::vkod].trimmed();
        const QString formerSpecialty = line[UCTYVYK::vodb];
        fill(line, entry, stored, *this).orThrow();
        // An added line that the user recodes or moves to another specialty is his own from then on.
        if (entry.id != 0 && (formerCode != line[UCTYVYK::vkod].trimmed() || formerSpecialty != line[UCTYVYK::vodb]))
            line.set(UCTYVYK::id_druhy, 0);
        store(line);
        followAdditions(stored, line, entry.id == 0 || formerCode != line[UCTYVYK::vkod].trimmed());
    });
}

void Accounts::followAdditions(const Account& account, const RecordOf<UCTYVYK>& line, bool recoded) const
{
    QStringList faults;
    std::vector<RecordOf<UCTYVYK>> wanted = addedLines(account, line, faults);
    const auto lines = database_.matching(UCTYVYK::hciv, account[UCTY::hciv]);
    for (Record row : lines.matching(UCTYVYK::id_druhy, line[UCTYVYK::id]).toList()) {
        RecordOf<UCTYVYK> added(std::move(row));
        const QString code = added[UCTYVYK::vkod].trimmed();
        const auto fresh =
            std::ranges::find_if(wanted, [&](const auto& w) { return w[UCTYVYK::vkod].trimmed() == code; });
        if (fresh == wanted.end() && recoded) {
            database_.matching(UCTYVYK::id, added[UCTYVYK::id]).remove();
            continue;
        }
        added.set(UCTYVYK::vdat, line[UCTYVYK::vdat]).set(UCTYVYK::vodb, line[UCTYVYK::vodb]);
        added.set(UCTYVYK::vdia, line[UCTYVYK::vdia]);
        added.set(UCTYVYK::lokalita, addedTooth(code, line[UCTYVYK::lokalita]));
        store(added);
        if (fresh != wanted.end())
            wanted.erase(fresh);
    }
    if (!recoded)
        return;
    for (RecordOf<UCTYVYK> added : wanted) {
        added.set(UCTYVYK::id, nove_id("UCTYVYK")).set(UCTYVYK::hciv, account[UCTY::hciv]);
        added.set(UCTYVYK::id_druhy, line[UCTYVYK::id]);
        store(added.set(UCTYVYK::id_hlava, account[UCTY::id_hlava]).set(UCTYVYK::provedl, ownDoctor()));
    }
}

QString Accounts::addedTooth(const QString& code, const QString& lokalita) const
{
    const auto rules = procedureToothRules(database_, code);
    return rules && !isBlank(lokalita) && llokal(lokalita, *rules) && toothKindFault(code, lokalita).isEmpty()
               ? lokalita
               : QString();
}

Status Accounts::checkLineDay(const Account& account, QDate day) const
{
    const auto refused = dayRefusal("Datum řádku účtu", day,
                                    birthDayOf(database_, account[UCTY::id_hlava], account[UCTY::hrod]), workingDate());
    return refused ? Status(Error{0, *refused}) : Status();
}

bool Accounts::confirmTooth(const Account& account, const ProcedureEntry& entry) const
{
    if (!LicZepir("D"))
        return true;
    if (entry.id != 0) {
        const auto stored = database_.find(UCTYVYK::id, entry.id);
        if (stored && (*stored)[UCTYVYK::vkod] == entry.vkod && (*stored)[UCTYVYK::vdat] == entry.vdat &&
            (*stored)[UCTYVYK::lokalita].trimmed() == entry.lokalita.trimmed())
            return true;
    }
    for (const QString& question : toothQuestions(database_, account[UCTY::id_hlava], entry))
        if (!entry.confirmed.contains(question) && !msg::lanone(question, false, "Nový zápis"))
            return false;
    return true;
}

QStringList addedCodes(const QString& vkod, QDate born, QDate day)
{
    const QString code = vkod.trimmed();
    if (code.isEmpty())
        return {};
    // The lists by age: adults, 15 to 18, under 6, 6 to 10, 10 to 12, 12 to 15.
    const int age = born.isValid() ? yearsBetween(born, day) : 18;
    const int list = age >= 18 ? 0 : age >= 15 ? 1 : age < 6 ? 2 : age < 10 ? 3 : age < 12 ? 4 : 5;
    using Key = const Setting<QString>;
    struct Area {
        Key& added;
        std::array<Key*, 6> lists;
    };
    const Area areas[] = {
        {fconfig.cZibKKod,
         {&fconfig.cZibKKody, &fconfig.cZibKKody2, &fconfig.cZibKKody3, &fconfig.cZibKKody4, &fconfig.cZibKKody5,
          &fconfig.cZibKKody6}},
        {fconfig.cZibTKod,
         {&fconfig.cZibTKody, &fconfig.cZibTKody2, &fconfig.cZibTKody3, &fconfig.cZibTKody4, &fconfig.cZibTKody5,
          &fconfig.cZibTKody6}},
        {fconfig.cZibCKod,
         {&fconfig.cZibCKody, &fconfig.cZibCKody2, &fconfig.cZibCKody3, &fconfig.cZibCKody4, &fconfig.cZibCKody5,
          &fconfig.cZibCKody6}},
        {fconfig.cZibPKod,
         {&fconfig.cZibPKody, &fconfig.cZibPKody2, &fconfig.cZibPKody3, &fconfig.cZibPKody4, &fconfig.cZibPKody5,
          &fconfig.cZibPKody6}},
    };
    QStringList codes;
    for (const Area& area : areas) {
        const QString added = area.added().trimmed();
        // A list holds a code as its settings dialog tests it: by containing it.
        if (!added.isEmpty() && added != code && (*area.lists[list])().contains(code) && !codes.contains(added))
            codes << added;
    }
    return codes;
}

void dropStrayAdditions(std::vector<RecordOf<UCTYVYK>>& lines)
{
    QSet<int> ids;
    for (const auto& line : lines)
        ids.insert(line[UCTYVYK::id]);
    std::erase_if(lines, [&](const auto& line) {
        const int by = line[UCTYVYK::id_druhy];
        return by != 0 && !ids.contains(by);
    });
}

std::vector<RecordOf<UCTYVYK>> strayAdditions(const Database& database)
{
    std::vector<RecordOf<UCTYVYK>> stray;
    const auto added = database.rows<UCTYVYK>().where([](const auto& row) { return row[UCTYVYK::id_druhy] != 0; });
    for (const auto& line : added) {
        if (!database.matching(UCTYVYK::hciv, line[UCTYVYK::hciv])
                 .matching(UCTYVYK::id, line[UCTYVYK::id_druhy])
                 .exists())
            stray.push_back(line);
    }
    return stray;
}

std::vector<RecordOf<UCTYVYK>> Accounts::addedLines(const Account& account, const RecordOf<UCTYVYK>& line,
                                                    QStringList& faults) const
{
    QDate born;
    if (const auto patient = database_.find(KARTA::id, account[UCTY::id_hlava]))
        born = (*patient)[KARTA::dat_nar];
    if (!born.isValid())
        born = birthDateOf(account[UCTY::hrod]);
    std::vector<RecordOf<UCTYVYK>> lines;
    for (const QString& code : addedCodes(line[UCTYVYK::vkod], born, line[UCTYVYK::vdat])) {
        RecordOf<UCTYVYK> added;
        added.set(UCTYVYK::vdat, line[UCTYVYK::vdat]).set(UCTYVYK::vkod, code).set(UCTYVYK::vpoc, 1);
        added.set(UCTYVYK::vodb, line[UCTYVYK::vodb]).set(UCTYVYK::vdia, line[UCTYVYK::vdia]);
        // The tooth goes with it where the added code takes one.
        added.set(UCTYVYK::lokalita, addedTooth(code, line[UCTYVYK::lokalita]));
        Status priced = checkCode(database_, kProcedure, code);
        if (priced)
            priced = reprice(added, account[UCTY::hpoj]);
        if (!priced) {
            faults << QString("Kód %1, který se k výkonu %2 přidává automaticky (Nastavení → Poplatky a kódy), "
                              "nebyl zapsán: %3")
                          .arg(code, line[UCTYVYK::vkod].trimmed(), priced.error().text);
            continue;
        }
        lines.push_back(added);
    }
    return lines;
}

Result<Account> Accounts::write(const Account& account, const DrugEntry& entry)
{
    ZEPIR_TRY(checkDate(entry.ldat));
    ZEPIR_TRY(checkLineDay(account, entry.ldat));
    if (isBlank(entry.lkod))
        return Error{0, "Kód musí být vyplněn!"};
    ZEPIR_TRY(checkQuantity(entry.lmnoz));
    if (entry.lcena < 0)
        return Error{0, "Cena nesmí být záporná!"};
    ZEPIR_TRY(checkOptionalCode(database_, kDiagnosis, entry.ldia));
    ZEPIR_TRY(checkProductLocalisation(database_, entry.ltyp, entry.lkod, entry.lokalita));
    RecordOf<UCTYLEKY> trial;
    ZEPIR_TRY(fill(trial, entry, account, *this));

    return change(account, [&](Account& stored) {
        auto line = lineFor<UCTYLEKY>(stored, entry.id);
        fill(line, entry, stored, *this).orThrow();
        store(line);
        if (LicZepir("D") && entry.ldat == workingDate())
            addHandingOver(stored, entry.ldat);
    });
}

std::optional<LifetimeBreach> Accounts::lifetimeBreach(const Account& account, const ProcedureEntry& entry) const
{
    return zepir::lifetimeBreach(database_, tariff_, account[UCTY::id_hlava], account[UCTY::hpoj], entry.vkod,
                                 entry.vdat, entry.vpoc, entry.id);
}

/// Once a day, however many products are handed over, and without points.
void Accounts::addHandingOver(const Account& account, QDate day) const
{
    const auto lines = database_.matching(UCTYVYK::hciv, account[UCTY::hciv]);
    if (lines.matching(UCTYVYK::vdat, day).matching(UCTYVYK::vkod, kHandingOver).exists())
        return;
    store(lineFor<UCTYVYK>(account, 0)
              .set(UCTYVYK::vdat, day)
              .set(UCTYVYK::vkod, kHandingOver)
              .set(UCTYVYK::vpoc, 1)
              .set(UCTYVYK::vodb, account[UCTY::hodb]));
}

Account Accounts::take(const Account& account) const
{
    if (!find(account[UCTY::hciv])) {
        if (!database_.find(KARTA::id, account[UCTY::id_hlava]))
            throw Failure(0, "Pacient nebyl nalezen v kartotéce. Operace bude přerušena!");
        database_.append(account);
    }
    return writable(account[UCTY::hciv]);
}

void Accounts::addLines(Account& account, const std::vector<Record>& lines, QDate handedOver) const
{
    for (Record line : lines) {
        line.set("hciv", account[UCTY::hciv]);
        line.set("id_hlava", account[UCTY::id_hlava]);
        // As a line written by hand, a procedure is of the account's specialty.
        if (line.definition().name == UCTYVYK::definition().name && line.get<QString>("vodb").isEmpty())
            line.set("vodb", account[UCTY::hodb]);
        store(line);
    }
    // A finished laboratory work is a handing over of its own, whatever the same day's account holds already.
    if (handedOver.isValid())
        store(lineFor<UCTYVYK>(account, 0)
                  .set(UCTYVYK::vdat, handedOver)
                  .set(UCTYVYK::vkod, kHandingOver)
                  .set(UCTYVYK::vpoc, 1)
                  .set(UCTYVYK::vodb, account[UCTY::hodb]));
    resum(account);
    checkLineDates(account).orThrow();
    database_.update(account);
}

template <class Lines>
Status Accounts::removeLine(const RecordOf<Lines>& line)
{
    return database_.transact([&] {
        Account account = writable(line[Lines::hciv]);
        database_.matching(Lines::id, line[Lines::id]).remove();
        // What the line added goes with it.
        if constexpr (std::is_same_v<Lines, UCTYVYK>) {
            if (line[UCTYVYK::id] != 0)
                database_.matching(UCTYVYK::hciv, line[UCTYVYK::hciv])
                    .matching(UCTYVYK::id_druhy, line[UCTYVYK::id])
                    .remove();
        }
        resum(account);
        database_.update(account);
    });
}

Status Accounts::remove(const RecordOf<UCTYVYK>& line)
{
    return removeLine(line);
}

Status Accounts::remove(const RecordOf<UCTYLEKY>& line)
{
    return removeLine(line);
}

Status Accounts::reprice(RecordOf<UCTYVYK>& line, const QString& insurer) const
{
    const auto price = tariff_.priceProcedure(line[UCTYVYK::vkod], line[UCTYVYK::vpoc], insurer);
    ZEPIR_TRY(price);
    return price->storeIn(line);
}

Status Accounts::reprice(RecordOf<UCTYLEKY>& line, const QString& insurer) const
{
    const QString lzvl = line[UCTYLEKY::lzvl];
    const auto price =
        tariff_.priceItem(line[UCTYLEKY::ltyp], line[UCTYLEKY::lkod], lzvl, line[UCTYLEKY::lmnoz], insurer);
    ZEPIR_TRY(price);
    return lzvl == kApprovedPrice || *price == line[UCTYLEKY::lcena] ? Status() : line.trySet(UCTYLEKY::lcena, *price);
}

} // namespace zepir
