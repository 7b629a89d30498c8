#include "practice/import/import_run.h"

#include "platform/core/codepage.h"
#include "platform/core/postcode.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/table/errors.h"
#include "platform/table/xbase.h"
#include "platform/table/xbase_repair.h"
#include "practice/core/birth_number.h"
#include "practice/core/kept_series.h"
#include "practice/core/tooth_kind.h"
#include "practice/import/patient_tables.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <tuple>

namespace zepir {
namespace {

constexpr char kRunning[] = "Probíhá načítání dat. Čekejte...";
/// The mask of every field of ours that holds a birth number.
constexpr char kBirthNumberMask[] = "99-99-99/9999";

/// Fields are named by literals, whose lasting addresses let the table find them at once for every row.
QString keyOf(const Record& row, const char* field)
{
    const int position = row.definition().indexOf(field);
    return position >= 0 ? rtrim(row.get<QString>(position)) : QString();
}

/// A row of an old file, read by field name. A field that the file lacks, or whose bytes are no value, reads empty.
class OldRow {
public:
    OldRow(const XBaseTable& table, qint64 row) : table_(table), row_(row) {}

    std::optional<Value> value(const QString& name) const
    {
        const int field = table_.indexOf(name);
        return field < 0 ? std::nullopt : table_.value(row_, field, MemoReading::AsText);
    }
    QString text(const QString& name) const
    {
        const std::optional<Value> found = value(name);
        return found && typeOf(*found) == ValueType::Text ? std::get<QString>(*found) : QString();
    }
    QDate date(const QString& name) const
    {
        const std::optional<Value> found = value(name);
        return found && typeOf(*found) == ValueType::Date ? std::get<QDate>(*found) : QDate();
    }
    Decimal number(const QString& name) const
    {
        const std::optional<Value> found = value(name);
        return found && isNumeric(typeOf(*found)) ? as<Decimal>(*found) : Decimal();
    }

private:
    const XBaseTable& table_;
    qint64 row_;
};

struct Card {
    int id = 0;
    QString jmeno;
};

struct Account {
    int id = 0;
    int card = 0;
    QString hukl;
};

/// A date field of every row of a file: its Julian day, 0 for the empty date, -1 where the bytes hold no date.
struct LineDates {
    int field = -1;
    std::vector<qint32> days;

    std::optional<Value> at(qint64 row) const
    {
        const qint32 day = days[row];
        return day < 0 ? std::nullopt : std::optional<Value>(day == 0 ? QDate() : QDate::fromJulianDay(day));
    }
};

struct Payment {
    int sheet = 0;
    QDate datum;
    Decimal amount;
};

/// What became of the rows of one old file.
struct Tally {
    QString file;
    qint64 read = 0; ///< every row, those marked deleted too
    qint64 taken = 0;
    qint64 deleted = 0;     ///< left out
    qint64 withoutCard = 0; ///< taken, with a birth number of no card
};

/// What the loaders of one run share: the input, and the keys of the rows that later loaders link to. The links are
/// made as the rows are copied, since everything they look up was loaded before.
struct Run {
    const ImportInput& in;
    int nCelkCasti = 0;         ///< the parts of the run
    int nHotoCasti = 0;         ///< those done
    QHash<QString, Card> cards; ///< by birth number, the first card loaded
    QHash<QString, Account> accounts;
    QHash<QString, int> sheets;
    QHash<QString, int> proposals;
    QHash<QString, int> labels;
    QHash<QString, QString> procedureNames;
    Lifetimes lifetimes;
    QHash<QString, QDate> earliestLines; ///< of each account number, from the files of its lines
    /// The dates of those files' rows as that pass read them, which their loaders take rather than read again.
    QHash<QString, LineDates> lineDates;
    QList<Payment> payments;
    QStringList unheld;
    QHash<QString, Tally> tallies; ///< by target table
    std::unique_ptr<WorkFolder> work;
    QHash<QString, QString> repairedCopies; ///< the copy read in place of an old file
    QStringList repairs;
    /// The procedure lines of accounts and of labels taken with a tooth of another kind than their code is for.
    int accountToothFaults = 0;
    int labelToothFaults = 0;

    /// By table and field, the memos whose bytes were no text and were taken as text all the same.
    QMap<QString, int> binaryMemos;

    void unfit(const QString& table, const QString& field)
    {
        const QString name = table + u'.' + field.toLower();
        if (!unheld.contains(name))
            unheld << name;
    }
};

/// The card of a row's birth number; a number without one is counted, as its row shows under no patient.
const Card* cardOf(Run& run, const Record& row, const char* key)
{
    const QString number = keyOf(row, key);
    if (number.isEmpty())
        return nullptr;
    const auto card = run.cards.constFind(number);
    if (card != run.cards.cend())
        return &*card;
    ++run.tallies[row.definition().name].withoutCard;
    return nullptr;
}

void linkToCard(Run& run, Record& row, const char* key)
{
    if (const Card* card = cardOf(run, row, key))
        row.set("id_hlava", card->id);
}

void linkToCardWithName(Run& run, Record& row)
{
    if (const Card* card = cardOf(run, row, "rod_cis"))
        row.set("id_hlava", card->id).set("jmeno", card->jmeno);
}

/// The old file or, where its header counts other rows than it holds, as the old program left it when it was killed,
/// a repaired copy of it. What is not a plain file is refused, since a pipe or device would read as nothing.
XBaseTable openOld(Run& run, const QString& path)
{
    regularFile(path).orThrow();
    if (const auto copy = run.repairedCopies.constFind(path); copy != run.repairedCopies.cend())
        return XBaseTable::open(*copy).orThrow();
    Result<XBaseTable> table = XBaseTable::open(path);
    if (table || table.error().number != TableError::kRowCount)
        return std::move(table).orThrow();
    if (!run.work)
        run.work = std::make_unique<WorkFolder>();
    const QString copy = run.work->path() + fileNameOf(resolvePath(path));
    copyFile(path, copy).orThrow();
    for (const char* memo : {"FPT", "DBT"}) {
        if (const QString memoPath = withExtension(path, memo); fileExists(memoPath))
            copyFile(memoPath, withExtension(copy, memo)).orThrow();
    }
    const XBaseRepair repair = repairXBaseFile(copy, true, ExtraRows::Count).orThrow();
    run.repairedCopies.insert(path, copy);
    QString repaired = QString("%1: hlavička uváděla počet záznamů %2, soubor jich obsahuje %3")
                           .arg(fileNameOf(copy))
                           .arg(repair.counted)
                           .arg(repair.rows);
    // The end mark after the last row is no lost data.
    if (repair.bytesDropped > 1)
        repaired += QString(" a zbytek neúplného záznamu (%1 bajtů), který nešlo načíst").arg(repair.bytesDropped);
    run.repairs << repaired + ". Načetla se opravená kopie, původní soubor zůstal beze změny.";
    return XBaseTable::open(copy).orThrow();
}

void linkTo(const QHash<QString, int>& headers, Record& row, const char* key)
{
    const QString number = keyOf(row, key);
    if (const auto header = headers.constFind(number); !number.isEmpty() && header != headers.cend())
        row.set("id_hlava", *header);
}

void remember(QHash<QString, int>& keys, const Record& row, const char* key)
{
    if (const QString number = keyOf(row, key); !number.isEmpty() && !keys.contains(number))
        keys.insert(number, row.get<int>("id"));
}

/// The two steps that tie an account's line to its account: the patient and the account's mark.
void tieLineToAccount(Run& run, Record& line, const char* markField)
{
    const QString number = keyOf(line, "hciv");
    const auto found = run.accounts.constFind(number);
    if (number.isEmpty() || found == run.accounts.cend())
        return;
    if (found->card != 0)
        line.set("id_hlava", found->card);
    line.set(markField, found->hukl);
}

/// An account takes the date of its earliest line. The lines are loaded long after the accounts, so their files are
/// read first, which spares rewriting every account afterwards.
void findEarliestLines(Run& run)
{
    for (const auto& [voltis, korvi, dateField] :
         {std::tuple("UctyLeky", "Leky", "ldat"), {"UctyVyk", "Vykony", "vdat"}}) {
        const QString path =
            joinPath(run.in.folder, QString(run.in.edition == Edition::Voltis ? voltis : korvi) + ".DBF");
        if (!nameTaken(path))
            continue;
        const XBaseTable lines = openOld(run, path);
        const int number = lines.indexOf("hciv");
        const int date = lines.indexOf(dateField);
        if (number < 0 || date < 0)
            continue;
        LineDates& dates = run.lineDates[path];
        dates.field = date;
        dates.days.assign(lines.rowCount(), -1);
        for (qint64 row = 0; row < lines.rowCount(); ++row) {
            if (lines.isDeleted(row))
                continue;
            const std::optional<Value> day = lines.value(row, date);
            if (!day || typeOf(*day) != ValueType::Date)
                continue;
            const QDate when = std::get<QDate>(*day);
            dates.days[row] = when.isNull() ? 0 : qint32(when.toJulianDay());
            const std::optional<Value> account = when.isNull() ? std::nullopt : lines.value(row, number);
            if (!account || typeOf(*account) != ValueType::Text)
                continue;
            const QString key = rtrim(std::get<QString>(*account));
            if (key.isEmpty())
                continue;
            if (const auto earliest = run.earliestLines.find(key); earliest == run.earliestLines.end())
                run.earliestLines.insert(key, when);
            else if (when < *earliest)
                *earliest = when;
        }
    }
}

void addTransferredPayments(Run& run)
{
    const QList<Payment> payments = std::exchange(run.payments, {});
    if (payments.isEmpty())
        return;
    int id = run.in.newIds("PLATBYP", int(payments.size()));
    Cursor receipts = run.in.db.cursor("PLATBYP");
    for (const Payment& payment : payments) {
        receipts.append(receipts.blank()
                            .set("id", id++)
                            .set("id_hlava", payment.sheet)
                            .set("zapldatum", payment.datum)
                            .set("zaplkcs", payment.amount)
                            .set("zaplzpusob", "Převod"));
    }
}

using Rule = void (*)(Run&, const OldRow&, Record&);
using Remember = void (*)(Run&, const Record&);
using After = void (*)(Run&);

/// What a loader does beyond copying the fields by name.
struct Behaviour {
    After before = nullptr; ///< when rows are to be copied
    Rule rule = nullptr;
    Remember remember = nullptr;
    After after = nullptr;
    bool byPosition = false;  ///< the old dental chart, field by field in order
    QString alsoEmpties = {}; ///< a table of ours that the old program did not have
};

struct Entry {
    ImportLoader loader;
    Behaviour does = {};
};

void lockedRecord(Run& run, const OldRow&, Record& row)
{
    row.set("zamek", "X").set("lekar", run.in.doctor);
    linkToCard(run, row, "rod_cis");
}

void byBirthNumber(Run& run, const OldRow&, Record& row)
{
    linkToCard(run, row, "rod_cis");
}

/// A line of the old data is taken as it stands, and counted when its tooth does not fit its code, which the check of
/// open accounts and the label's completion then name.
void countToothKind(int& faults, const Record& line)
{
    if (!toothKindFault(line.get<QString>("vkod"), line.get<QString>("lokalita")).isEmpty())
        ++faults;
}

void toTheLabel(Run& run, const OldRow&, Record& row)
{
    linkTo(run.labels, row, "hciv");
}

void withLifetime(Run& run, const OldRow&, Record& row)
{
    const QString code = keyOf(row, "kod");
    const int width = row.definition().fields[row.definition().positionOf("kod")].width;
    if (const auto months = code.isEmpty() ? std::nullopt : run.lifetimes.of(code, width))
        row.set("zivot", *months);
}

void toTheProposal(Run& run, const OldRow&, Record& row)
{
    row.set("provedl", run.in.doctor);
    linkTo(run.proposals, row, "cislo");
}

/// Whether an old card, which names no country, is a Czech one: not insured in another EU state, and with no
/// postcode or a Czech one. A country that the old row names is kept.
bool isCzechCard(const Record& card)
{
    if (!isBlank(card.get<QString>("stat")) || !isBlank(card.get<QString>("kod2")))
        return false;
    const QString postcode = card.get<QString>("psc").remove(u' ');
    const bool czechPostcode = postcode.isEmpty() || (postcode.size() == 5 && isDigits(postcode));
    return card.get<QString>("htyp").trimmed() != "4" && czechPostcode;
}

const QList<Entry>& entries()
{
    static const QList<Entry> all = {
        {{"nactikarta", "Karta", "Karta", "KARTA", "kartotéku pacientů", false},
         {.rule =
              [](Run& run, const OldRow& old, Record& card) {
                  const SplitName name = splitName(old.text("jmeno"));
                  const SplitStreet street = splitStreet(old.text("adr1"));
                  card.set("zamek", "X")
                      .set("lekar", run.in.doctor)
                      .set("jmeno", name.jmeno)
                      .set("prij", name.prij)
                      .set("jm", name.jm)
                      .set("titul", name.titul)
                      .set("adr1", street.adr1)
                      .set("cis_pop", street.cisPop)
                      .set("cis_ori", street.cisOri);
                  if (card.get<QDate>("dat_nar").isNull())
                      card.set("dat_nar", birthDateOf(card.get<QString>("rod_cis")));
                  if (isCzechCard(card))
                      card.set("stat", "Česká republika").set("kod2", "CZ");
              },
          .remember =
              [](Run& run, const Record& card) {
                  if (const QString key = keyOf(card, "rod_cis"); !key.isEmpty() && !run.cards.contains(key))
                      run.cards.insert(key, {card.get<int>("id"), card.get<QString>("jmeno").left(30)});
              }}},
        {{"nactiucty", "Ucty", "Ucty", "UCTY", "vyúčtování - hlavičky účtů", true},
         {.before = findEarliestLines,
          .rule =
              [](Run& run, const OldRow& old, Record& account) {
                  const QString number = keyOf(account, "hciv");
                  const QDate line = run.accounts.contains(number) ? QDate() : run.earliestLines.value(number);
                  account.set("hdat", !line.isNull() && line < run.in.workingDate ? line : run.in.workingDate)
                      .set("hukl", closedMark(old.text("hukl")))
                      .set("lekar", run.in.doctor)
                      .set("hcelkem", account.get<Decimal>("hcenbod") + account.get<Decimal>("hpma") +
                                          account.get<Decimal>("hcena"));
                  linkToCard(run, account, "hrod");
              },
          .remember =
              [](Run& run, const Record& account) {
                  if (const QString number = keyOf(account, "hciv");
                      !number.isEmpty() && !run.accounts.contains(number)) {
                      const QString patient = keyOf(account, "hrod");
                      const int card = patient.isEmpty() ? 0 : run.cards.value(patient).id;
                      run.accounts.insert(number, {account.get<int>("id"), card, account.get<QString>("hukl")});
                  }
              },
          // Only the accounts take the earliest dates, and a large practice has many.
          .after = [](Run& run) { run.earliestLines = {}; }}},
        {{"nactichorob", "Chorob", "Chorob", "CHOROB", "chorobopisy", false}, {.rule = lockedRecord}},
        {{"nactidiar", "Diar", "Diar", "DIAR", "diář", true}},
        {{"nactiadresar", "Adresar", "Adresar", "ADRESAR", "adresář", false},
         {.rule = [](Run&, const OldRow&,
                     Record& address) { address.set("stat", "Česká republika").set("kod2", "CZ"); }}},
        {{"nactiplatby", "Platby", "Platby", "PLATBY", "sledování plateb", true},
         {.rule =
              [](Run& run, const OldRow& old, Record& sheet) {
                  sheet.set("lekar", run.in.doctor).set("cislo", longerNumber(old.text("cislo")));
                  const Decimal price = sheet.get<Decimal>("cena1");
                  const Decimal paid = sheet.get<Decimal>("cena2");
                  if (price != 0 && paid >= price)
                      sheet.set("ukonceno", true);
                  linkToCard(run, sheet, "hrod");
              },
          .remember =
              [](Run& run, const Record& sheet) {
                  remember(run.sheets, sheet, "cislo");
                  if (const Decimal paid = sheet.get<Decimal>("cena2"); paid != 0)
                      run.payments.append({sheet.get<int>("id"), sheet.get<QDate>("datum2"), paid});
              },
          .after = addTransferredPayments,
          .alsoEmpties = "PLATBYP"}},
        {{"nactireserse", "Reserse", "Reserse", "RESERSE", "rešerše článků - literaturu", false}},
        {{"nacticenikvyk", "CenikVyk", "CenikVyk", "CENIKVYK", "ceník výkonů", false},
         {.remember =
              [](Run& run, const Record& price) {
                  if (const QString code = keyOf(price, "kod"); !run.procedureNames.contains(code))
                      run.procedureNames.insert(code, price.get<QString>("naz"));
              }}},
        {{"nactipojistov", "Pojistov", "Pojistov", "POJISTOV", "číselník pojišťoven", false},
         {.rule =
              [](Run& run, const OldRow& old, Record& insurer) {
                  insurer.set("iczjeicp", old.number("pocet") == 8)
                      .set("recept", prescriptionForm(keyOf(insurer, "kod"), run.in.prescriptionLists,
                                                      insurer.get<QString>("recept")));
              }}},
        {{"nactivykaza", "VykazA", "VykazA", "VYKAZA", "výkaz nepravidelné péče", true},
         {.rule =
              [](Run& run, const OldRow&, Record& line) {
                  line.set("provedl", run.in.doctor);
                  linkToCard(run, line, "vrod");
              }}},
        {{"nactiukoly", "Ukoly", "Ukoly", "UKOLY", "evidenci úkolů", true}},
        {{"nactifaktury", "Poh1", "Poh1", "FAKTURY", "evidenci faktur", true},
         {.rule =
              [](Run& run, const OldRow& old, Record& invoice) {
                  const QDate issued = invoice.get<QDate>("vystavena");
                  invoice.set("rok", fullInvoiceYear(old.text("rok"), run.in.today.year()))
                      .set("splatnost", issued.isNull() ? QDate() : issued.addDays(30))
                      .set("lekar", run.in.doctor);
              }}},
        {{"nactiplatbyr", "PlatbyR", "PlatbyR", "PLATBYR", "řádky plateb", true},
         {.rule =
              [](Run& run, const OldRow& old, Record& line) {
                  line.set("cislo", longerNumber(old.text("cislo")));
                  linkTo(run.sheets, line, "cislo");
                  if (const auto name = run.procedureNames.constFind(keyOf(line, "vkod"));
                      name != run.procedureNames.cend())
                      line.set("vpopis", *name);
              }}},
        {{"nactivykonydg", "VykonyDg", "VykonyDg", "VYKONYDG", "diagnózy k výkonům", false}},
        {{"nactirecepty", "Recepty", "Recepty", "RECEPTY", "evidenci receptů", true},
         {.rule = [](Run& run, const OldRow&, Record& row) { linkToCardWithName(run, row); }}},
        {{"nactizivot", "Zivot", "Zivot", "ZIVOT", "životnosti", false},
         {.remember =
              [](Run& run, const Record& lifetime) {
                  run.lifetimes.add(lifetime.get<QString>("kod"), lifetime.get<Decimal>("mesicu"));
              }}},
        {{"nactidoprava", "Doprava", "", "DOPRAVA", "číselník dopravy", false}},
        {{"nactidoleva", "Doleva", "", "DOLEVA", "vyúčtování cest - doprava", true},
         {.rule =
              [](Run& run, const OldRow&, Record& trip) {
                  // A blank after the third digit; a postcode already written so keeps its one blank.
                  trip.set("provedl", run.in.doctor)
                      .set("vpsc", postcodeWritten(trip.get<QString>("vpsc")))
                      .set("vodpsc", postcodeWritten(trip.get<QString>("vodpsc")));
              }}},
        {{"nactidruhock", "DruhOck", "", "DRUHOCK", "druhy očkování", false}},
        {{"nactimagistr", "Magistr", "", "MAGISTR", "magistraliter", false}},
        {{"nactiockovani", "Ockovani", "", "OCKOVANI", "očkování", false},
         {.rule =
              [](Run& run, const OldRow& old, Record& vaccination) {
                  vaccination.set("objednan", orderingMonth(old.date("datum"), run.in.today));
                  linkToCardWithName(run, vaccination);
              }}},
        {{"nactisleciva", "Sleciva", "", "SLECIVA", "stálá léčiva", false},
         {.rule =
              [](Run& run, const OldRow& old, Record& drug) {
                  drug.set("dorec", old.text("tiskznak").trimmed().isEmpty());
                  linkToCard(run, drug, "rod_cis");
              }}},
        {{"nacticenlab", "", "CenLab", "CENLAB", "ceník laboratoří", false}},
        {{"nactikriz", "", "Kriz", "KRIZ", "kříž chrupu", false}, {.rule = byBirthNumber}},
        {{"nactikrizw", "", "KrizW", "KRIZW", "kříž chrupu", false}, {.rule = byBirthNumber, .byPosition = true}},
        {{"nactilabucty", "", "LabUcty", "LABUCTY", "laboratoř - hlavičky", true},
         {.rule = byBirthNumber,
          .remember = [](Run& run, const Record& label) { remember(run.labels, label, "hciv"); }}},
        {{"nactilableky", "", "LabLeky", "LABLEKY", "laboratoř - léky", true}, {.rule = toTheLabel}},
        {{"nactilabvyk", "", "LabVyk", "LABVYK", "laboratoř - výkony", true},
         {.rule =
              [](Run& run, const OldRow& old, Record& line) {
                  toTheLabel(run, old, line);
                  countToothKind(run.labelToothFaults, line);
              }}},
        {{"nactilabor", "", "Labor", "LABOR", "číselník laboratoří", false}},
        {{"nactimat1", "", "Mat1", "MAT1", "skladovou evidenci", false}},
        {{"nactimat2", "", "Mat2", "MAT2", "příjemky do skladu", true}},
        {{"nactimat3", "", "Mat3", "MAT3", "výdejky ze skladu", true}},
        {{"nactiparodont", "", "Parodont", "PARODONT", "parodontologické karty", false},
         {.rule =
              [](Run& run, const OldRow&, Record& card) {
                  card.set("zamek", "X");
                  linkToCard(run, card, "rod_cis");
              }}},
        {{"nactiporadnik", "", "Poradnik", "PORADNIK", "pořadník protetických prací", true}},
        {{"nactistomagvy", "", "StomagVy", "STOMAGVY", "výkony s povinnou lokalizací", false}},
        {{"nactistomagdo", "", "StomagDo", "STOMAGDO", "stomatologické výrobky", false}, {.rule = withLifetime}},
        {{"nactiuctyleky", "UctyLeky", "Leky", "UCTYLEKY", "vyúčtování - léky", true},
         {.rule =
              [](Run& run, const OldRow&, Record& line) {
                  line.set("provedl", run.in.doctor);
                  tieLineToAccount(run, line, "lukl");
              }}},
        {{"nactiuctyvyk", "UctyVyk", "Vykony", "UCTYVYK", "vyúčtování - výkony", true},
         {.rule =
              [](Run& run, const OldRow&, Record& line) {
                  if (isBlank(line.get<QString>("provedl")))
                      line.set("provedl", run.in.doctor);
                  tieLineToAccount(run, line, "vukl");
                  countToothKind(run.accountToothFaults, line);
              }}},
        {{"nactiodborn", "Odborn", "Odborn", "ODBORN", "lékařské a jiné odbornosti", false}},
        {{"nactiuhrady", "Uhrady", "Uhrady", "UHRADY", "náhrady za zdravotní péči", false}},
        {{"nactidruhpol", "DruhPol", "DruhPol", "DRUHPOL", "druhy položek", false}},
        {{"nactiszm", "SZM", "SZM", "SZM", "zdravotnické prostředky", false}},
        {{"nactiivlp", "IVLP", "LekyI", "IVLP", "individuální léky", false}},
        {{"nactijdg4", "JDG4", "DG", "JDG4", "klasifikace nemocí", false}},
        {{"nactileky", "Leky", "LekyH", "LEKY", "léky hromadně vyráběné", false}},
        {{"nactivykony", "Vykony", "SazVyk", "VYKONY", "sazebník výkonů", false}, {.rule = withLifetime}},
        {{"nactinads", "Nads", "Nads", "NADS", "nadstandardy", true},
         {.rule =
              [](Run& run, const OldRow&, Record& proposal) {
                  proposal.set("lekar", run.in.doctor);
                  linkToCard(run, proposal, "hrod");
              },
          .remember = [](Run& run, const Record& proposal) { remember(run.proposals, proposal, "cislo"); }}},
        {{"nactinadsv", "Nadsv", "Nadsv", "NADSV", "nadstandardy - výkony", true}, {.rule = toTheProposal}},
        {{"nactinadsl", "Nadsl", "Nadsl", "NADSL", "nadstandardy - léky/výrobky", true}, {.rule = toTheProposal}},
    };
    return all;
}

QString fileOf(const ImportLoader& loader, Edition edition)
{
    return edition == Edition::Voltis ? loader.voltisFile : loader.korviFile;
}

/// Empties the tables of patients' data that no loader fills, and the attachments of every emptied row.
void emptyTheRest(const Database& db, Edition edition)
{
    // A loader's table is its own business, and one of the other edition's is left as it is.
    QSet<QString> loaded;
    QSet<QString> replaced;
    for (const Entry& entry : entries()) {
        QStringList targets = {entry.loader.target.toUpper()};
        if (!entry.does.alsoEmpties.isEmpty())
            targets << entry.does.alsoEmpties.toUpper();
        for (const QString& target : targets) {
            loaded << target;
            if (!fileOf(entry.loader, edition).isEmpty())
                replaced << target;
        }
    }
    emptyOtherPatientTables(db, loaded, replaced);
}

/// Whether a memo read as text held bytes that no text has, such as those of a picture: its text is then garbage.
bool isBinaryText(const Value& value)
{
    const auto* text = std::get_if<QString>(&value);
    return text && std::ranges::any_of(*text, [](QChar c) {
               return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\x1a';
           });
}

/// Puts an old value into a field, converting between the kinds of numbers and from a date to a date-time; text is
/// brought into the stored repertoire. False when the field cannot hold it.
bool put(Record& row, int position, const std::optional<Value>& old)
{
    if (!old)
        return false;
    const ValueType wanted = row.definition().fields[position].valueType();
    Value value = *old;
    const ValueType given = typeOf(value);
    if (given != wanted) {
        const bool convertible =
            (isNumeric(given) && isNumeric(wanted)) || (given == ValueType::Date && wanted == ValueType::DateTime);
        if (!convertible)
            return false;
        try {
            value = converted(value, wanted);
        } catch (const Failure&) {
            return false;
        }
    }
    if (auto* text = std::get_if<QString>(&value)) {
        *text = toRepertoire(*text);
        if (row.definition().fields[position].mask == kBirthNumberMask)
            *text = importedBirthNumber(*text);
    }
    return bool(row.trySet(position, value));
}

class Loading {
public:
    Loading(Run& run, const Entry& entry) : run_(run), entry_(entry), words_(entry.loader.words) {}

    void operator()()
    {
        const Database& db = run_.in.db;
        db.cursor(entry_.loader.target).zap();
        if (!entry_.does.alsoEmpties.isEmpty())
            db.cursor(entry_.does.alsoEmpties).zap();
        const QString path = joinPath(run_.in.folder, fileOf(entry_.loader, run_.in.edition) + ".DBF");
        if (!nameTaken(path)) {
            ++run_.nHotoCasti;
            draw("Čistím", 100);
            return;
        }
        path_ = path;
        XBaseTable old = openOld(run_, path);
        Tally& tally = run_.tallies[entry_.loader.target];
        tally.file = fileNameOf(resolvePath(path));
        tally.read = old.rowCount();
        if (old.rowCount() > 0 && !(run_.in.clearOnly && entry_.loader.cleared)) {
            if (entry_.does.before)
                entry_.does.before(run_);
            copy(std::move(old));
        }
        ++run_.nHotoCasti;
        draw("Načítám", 100);
        if (entry_.does.after)
            entry_.does.after(run_);
    }

    const QString& path() const { return path_; }

private:
    /// Takes the file, to let go of it before the tags are built: a large one would double the memory that this needs.
    void copy(XBaseTable old)
    {
        Database db = run_.in.db;
        Cursor target = db.cursor(entry_.loader.target);
        const TableDef& definition = target.definition();
        const QList<std::pair<int, int>> fields = pairs(old, definition);
        // A memo that goes into text is text, whatever its flag says.
        QList<MemoReading> readings;
        for (const auto& [from, to] : fields)
            readings << (definition.fields[to].isText() ? MemoReading::AsText : MemoReading::AsDeclared);
        const int idField = definition.positionOf("id");

        qint64 live = 0;
        for (qint64 row = 0; row < old.rowCount(); ++row)
            live += old.isDeleted(row) ? 0 : 1;
        Tally& tally = run_.tallies[definition.name];
        tally.deleted = old.rowCount() - live;
        tally.taken = live;
        int id = live > 0 ? run_.in.newIds(definition.name, int(live)) : 0;

        // The dates that the earliest-date pass read are not read again.
        const LineDates dates = run_.lineDates.take(path_);
        const QString loadingText = QString("Načítám %1...").arg(words_);
        db.reindex(definition.name, [&] {
              qint64 copied = 0;
              // Rows go in by blocks, which the table writes by statements of many rows: SQLite's work for each
              // statement costs more than a row. Rows with memos may hold pages of text each, so fewer of them.
              const size_t rowsPerBlock = std::ranges::any_of(old.fields(), &XBaseField::isMemo) ? 256 : 4096;
              std::vector<Record> block;
              const auto flush = [&] { target.appendAll(std::exchange(block, {})); };
              for (qint64 number = 0; number < old.rowCount(); ++number) {
                  if (old.isDeleted(number))
                      continue;
                  Record row = target.blank();
                  for (qsizetype i = 0; i < fields.size(); ++i) {
                      const auto [from, to] = fields[i];
                      const std::optional<Value> value =
                          from == dates.field ? dates.at(number) : old.value(number, from, readings[i]);
                      if (old.fields()[from].isMemo() && value && isBinaryText(*value))
                          ++run_.binaryMemos[definition.name + u'.' + definition.fields[to].name];
                      if (!put(row, to, value))
                          run_.unfit(definition.name, definition.fields[to].name);
                  }
                  const OldRow source(old, number);
                  if (entry_.does.rule)
                      entry_.does.rule(run_, source, row);
                  row.set(idField, id++);
                  if (entry_.does.remember)
                      entry_.does.remember(run_, row);
                  block.push_back(std::move(row));
                  if (block.size() >= rowsPerBlock)
                      flush();
                  drawRow(loadingText, ++copied, old.rowCount());
              }
              flush();
              old = XBaseTable();
          }).orThrow();
    }

    /// Old field and field of ours: by name, or for the old chart by position; never the id, which is drawn anew.
    QList<std::pair<int, int>> pairs(const XBaseTable& old, const TableDef& definition) const
    {
        QList<std::pair<int, int>> fields;
        if (entry_.does.byPosition) {
            int to = 0;
            for (int from = 0; from < old.fields().size() && to < definition.fields.size(); ++from) {
                if (!old.fields()[from].isMemo())
                    fields.append({from, to++});
            }
            return fields;
        }
        for (int from = 0; from < old.fields().size(); ++from) {
            const QString& name = old.fields()[from].name;
            if (const int to = definition.indexOf(name.toLower()); to >= 0 && name.compare("id", Qt::CaseInsensitive))
                fields.append({from, to});
        }
        return fields;
    }

    /// Both bars after a row, whose percents change far less often than rows are copied.
    void drawRow(const QString& text, qint64 copied, qint64 rows)
    {
        static const QString running = kRunning;
        const qint64 share = (copied * 200 + rows) / (2 * rows);
        if (share != lastShare_) {
            lastShare_ = share;
            share_ = Decimal(share);
            whole_ = (Decimal(100) * run_.nHotoCasti + share_) / run_.nCelkCasti;
        }
        run_.in.draw(running, whole_, text, share_);
    }

    /// Both bars when a table is done.
    void draw(const char* verb, const Decimal& tableShare)
    {
        run_.in.draw(kRunning, Decimal(100) * run_.nHotoCasti / run_.nCelkCasti, QString("%1 %2...").arg(verb, words_),
                     tableShare);
    }

    Run& run_;
    const Entry& entry_;
    QString words_;
    QString path_;
    qint64 lastShare_ = -1;
    Decimal share_;
    Decimal whole_;
};

QString tallyLine(const QString& what, const Tally& tally)
{
    const QString named = tally.file.isEmpty() ? what : QString("%1 (%2)").arg(what, tally.file);
    QString line = QString("%1: přečteno %2, převzato %3").arg(named).arg(tally.read).arg(tally.taken);
    QStringList left;
    if (tally.deleted > 0)
        left << QString("smazaných %1").arg(tally.deleted);
    if (const qint64 cleared = tally.read - tally.deleted - tally.taken; cleared > 0)
        left << QString("podle volby jen karty a číselníky %1").arg(cleared);
    if (!left.isEmpty())
        line += ", vynecháno: " + left.join(", ");
    if (tally.withoutCard > 0)
        line +=
            QString("; bez karty pacienta %1 (převzaty, ale u žádného pacienta nejsou vidět)").arg(tally.withoutCard);
    return line + ".";
}

/// What the user is told: the patients, accounts and records by themselves, then the rest together.
QStringList reportOf(const Run& run)
{
    static const std::pair<const char*, const char*> kNamed[] = {
        {"KARTA", "Pacienti"}, {"UCTY", "Účty"}, {"CHOROB", "Záznamy chorobopisu"}};
    QStringList report;
    Tally others;
    for (const auto& [table, what] : kNamed) {
        if (const auto tally = run.tallies.constFind(table); tally != run.tallies.cend())
            report << tallyLine(what, *tally);
        else
            report << QString("%1: původní soubor nebyl nalezen, nic se nepřevzalo.").arg(what);
    }
    for (auto tally = run.tallies.cbegin(); tally != run.tallies.cend(); ++tally) {
        if (std::ranges::any_of(kNamed, [&](const auto& named) { return tally.key() == named.first; }) ||
            tally->file.isEmpty())
            continue;
        others.read += tally->read;
        others.taken += tally->taken;
        others.deleted += tally->deleted;
        others.withoutCard += tally->withoutCard;
    }
    if (others.read > 0)
        report << tallyLine("Ostatní soubory", others);
    for (auto memos = run.binaryMemos.cbegin(); memos != run.binaryMemos.cend(); ++memos) {
        report << QString("%1: poznámky s binárními daty (například obrázkem) místo textu: %2. Převzaly se jako text a "
                          "mohou být nečitelné.")
                      .arg(memos.key().toUpper())
                      .arg(memos.value());
    }
    if (const int count = run.accountToothFaults; count > 0)
        report << QString(
                      "Výkony účtů se zubem jiného druhu (stálý, dočasný), než pro který je kód určen: %1. Převzaly "
                      "se beze změny a vypíše je Kontrola otevřených účtů.")
                      .arg(count);
    if (const int count = run.labelToothFaults; count > 0)
        report << QString("Výkony laboratorních štítků se zubem jiného druhu (stálý, dočasný), než pro který je kód "
                          "určen: %1. Převzaly se beze změny; štítek se na účet nepřepíše, dokud se lokalizace "
                          "neopraví.")
                      .arg(count);
    return report + run.repairs;
}

} // namespace

const QList<ImportLoader>& importLoaders()
{
    static const QList<ImportLoader> loaders = [] {
        QList<ImportLoader> all;
        for (const Entry& entry : entries())
            all << entry.loader;
        return all;
    }();
    return loaders;
}

QList<ImportLoader> importLoadersOf(Edition edition)
{
    QList<ImportLoader> chosen;
    for (const ImportLoader& loader : importLoaders()) {
        if (!fileOf(loader, edition).isEmpty())
            chosen << loader;
    }
    return chosen;
}

Status checkOldTables(const QString& folder, Edition edition)
{
    for (const ImportLoader& loader : importLoadersOf(edition)) {
        const QString path = joinPath(folder, fileOf(loader, edition) + ".DBF");
        if (!nameTaken(path))
            continue;
        Status opened = regularFile(path);
        if (opened) {
            if (const Result<XBaseTable> table = XBaseTable::open(path);
                !table && table.error().number != TableError::kRowCount)
                opened = table.error();
        }
        if (!opened) {
            const QString reason = opened.error().text;
            return Error{opened.error().number,
                         reason.contains(fileNameOf(path)) ? reason : QString("%1: %2").arg(path, reason)};
        }
    }
    return {};
}

Result<ImportOutcome> importPractice(const ImportInput& input)
{
    Run run{input};
    run.nCelkCasti = int(importLoadersOf(input.edition).size()) + 1;
    QString file;
    const Status done = input.db.transact([&] {
        for (const Entry& entry : entries()) {
            if (fileOf(entry.loader, input.edition).isEmpty())
                continue;
            Loading loading(run, entry);
            try {
                loading();
            } catch (const Failure& failure) {
                file = loading.path().isEmpty() ? entry.loader.target : loading.path();
                throw;
            }
        }
        emptyTheRest(input.db, input.edition);
        // Raised before the rows commit: a failed commit then leaves a gap, never a number to go out twice.
        if (input.settings)
            keepNumbersAbove(input.db, *input.settings, {}).orThrow();
    });
    if (!done) {
        const QString reason = done.error().text;
        return Error{done.error().number, reason.contains(fileNameOf(file)) || file.isEmpty()
                                              ? reason
                                              : QString("%1: %2").arg(file, reason)};
    }
    // The closing part: the caller writes the operation log.
    ++run.nHotoCasti;
    input.draw("Probíhá zápis do seznamu provedených operací. Čekejte...",
               Decimal(100) * run.nHotoCasti / run.nCelkCasti, "Načítání dat bylo ukončeno.", 100);
    return ImportOutcome{run.unheld, reportOf(run)};
}

} // namespace zepir
