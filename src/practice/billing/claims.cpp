#include "practice/billing/claims.h"

#include "platform/core/date.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "practice/billing/batch_folder.h"
#include "practice/billing/davky_fields.h"
#include "practice/billing/filed_batches.h"
#include "practice/billing/format/documents.h"
#include "practice/billing/format/file_reader.h"
#include "practice/billing/format/record_layout.h"
#include "practice/billing/monthly_batch.h"
#include "practice/billing/working_set.h"
#include "tables/davkyr.h"

#include <QDir>

namespace zepir {

QString BilledClaim::described() const
{
    const QString said = (batch > 0 ? QString("dávka č. %1 ").arg(batch) : QString("dávka ")) +
                         QString("pojišťovny %1 za %2").arg(insurer, period);
    if (fileGone)
        return said + ", předána " + handedOver.toString("dd.MM.yyyy") + ", jejíž soubor " +
               QDir::toNativeSeparators(file) +
               " v adresáři pro dávky chybí (co vyúčtovala, nelze zjistit; vraťte soubor na jeho místo)";
    // A row deleted or restored away: the file is what the insurer holds.
    if (!listed)
        return said + (handedOver.isValid() ? ", předána " + handedOver.toString("dd.MM.yyyy") : QString()) +
               ", soubor " + QDir::toNativeSeparators(file) + " (v Přehledu vytvořených dávek chybí)";
    return said + ", " + (handedOver.isValid() ? "předána " + handedOver.toString("dd.MM.yyyy") : "dosud nepředána");
}

bool BilledClaim::mayHold(const QString& code, QDate day, bool ofEu) const
{
    return fileGone && eu == ofEu && insurer == code.trimmed() && day.isValid() && period == day.toString("MM/yyyy");
}

const BilledClaim* OriginalClaims::goneHolding(const QString& insurer, QDate day, bool eu) const
{
    const auto found =
        std::ranges::find_if(handedOverGone, [&](const BilledClaim& claim) { return claim.mayHold(insurer, day, eu); });
    return found == handedOverGone.end() ? nullptr : &*found;
}

namespace {

/// The original batches that were handed over and whose files have gone since, of live rows and deleted ones.
std::vector<BilledClaim> handedOverGone(const Database& database)
{
    std::vector<BilledClaim> gone;
    for (const auto& row : database.rows<DAVKY>().withDeleted().matching(DAVKY::char_, "P").inStoredOrder()) {
        for (const bool eu : {false, true}) {
            const DavkyFields& fields = davkyFields(eu);
            const QString path = row[fields.kdavka];
            if (isBlank(path) || !row[fields.odeslana].isValid() || fileExists(runFilePath(path)))
                continue;
            int first = 0;
            for (const auto& batch : database.matching(DAVKYR::id_hlava, row[DAVKY::id]).inStoredOrder()) {
                const int number = batch[DAVKYR::posldavka].toInt();
                if ((batch[DAVKYR::eu] == "X") == eu && (first == 0 || number < first))
                    first = number;
            }
            gone.push_back({.insurer = row[DAVKY::poj].trimmed(),
                            .period = row[DAVKY::mes] + "/" + row[DAVKY::rok],
                            .batch = first,
                            .handedOver = row[fields.odeslana],
                            .file = runFilePath(path),
                            .eu = eu,
                            .fileGone = true});
        }
    }
    return gone;
}

} // namespace

QString goneFilesText(const Database& database)
{
    const std::vector<BilledClaim> gone = handedOverGone(database);
    if (gone.empty())
        return {};
    QStringList lines;
    for (const BilledClaim& claim : gone)
        lines << QString("Soubor %1: %2").arg(QDir::toNativeSeparators(claim.file), claim.described());
    return "Tyto předané dávky nemají v adresáři pro dávky své soubory:\n\n" + lines.join('\n') +
           "\n\nÚčty, nepravidelnou péči a cesty jejich pojišťoven za jejich období původní dávka nevyúčtuje, dokud "
           "soubory nevrátíte na jejich místo; opravu vyúčtujte opravnou dávkou.";
}

Result<OriginalClaims> originalClaims(const Database& database)
{
    OriginalClaims original;
    // Taken away by hand: what they billed is said wherever a claim is asked for.
    original.handedOverGone = handedOverGone(database);
    const auto filed = filedBatches(database, false);
    if (!filed)
        return Error{filed.error().number, "Nelze zjistit, co už vyúčtovaly původní dávky.\n\n" + filed.error().text};
    QMap<QString, BilledClaim>& claims = original.byAccount;
    for (const FiledBatch& file : *filed) {
        BilledClaim claim{file.insurer, QString(), 0, file.handedOver, file.path, file.listed};
        bool isOriginal = false;
        QChar document;
        for (const ReadRecord& record : file.records) {
            const QChar kind = record.line.isEmpty() ? QChar() : record.line.front();
            if (kind == 'D') {
                // Each batch of a file says of itself whether it is an original one.
                isOriginal = record["Charakter"].trimmed() == "P";
                claim.batch = record["Číslo dávky"].toInt();
                claim.period = record["Měsíc"].trimmed() + "/" + record["Rok"].trimmed();
                continue;
            }
            if (!isOriginal)
                continue;
            if (kind != 'V' && kind != 'N')
                document = kind;
            if (kind == 'V' && (document == 'P' || document == 'J')) {
                original.care.insert(careKey(document, claim.insurer, record["Datum"], record["Číslo pojištěnce"],
                                             document == 'P' ? record["Kód výkonu"] : record["Km"]),
                                     claim);
            }
            if (kind == 'J' && record["Kód dopravy"] == kFlatTransportCode)
                original.flatTransport.insert(claim.insurer, claim);
            if (kind == 'A' || kind == 'E') {
                if (const QString number = record["Číslo dokladu"].trimmed(); !claims.contains(number))
                    claims.insert(number, claim);
            } else if (bool isNumber = false; kind == 'Z') {
                // The drugs' document takes the number after its account's.
                const int number = record["Číslo dokladu"].toInt(&isNumber);
                if (isNumber && number > 0 && !claims.contains(zeroPadded(number - 1, 7)))
                    claims.insert(zeroPadded(number - 1, 7), claim);
            }
        }
    }
    return original;
}

QString careKey(QChar document, const QString& insurer, const QString& day, const QString& birthNumber,
                const QString& what)
{
    return QStringList{document, insurer.trimmed(), day.trimmed(), bareBirthNumber(birthNumber), what.trimmed()}.join(
        '|');
}

Result<OriginalClaims> billedAccounts(const Database& database, const QMap<QString, QDate>& accounts)
{
    OriginalClaims billed;
    if (accounts.isEmpty())
        return billed;
    // Whatever an account's day says now: it may have been re-dated since a batch billed it.
    const auto claims = originalClaims(database);
    ZEPIR_TRY(claims);
    billed.handedOverGone = claims->handedOverGone;
    for (const auto& [number, day] : accounts.asKeyValueRange()) {
        if (const auto claim = claims->byAccount.constFind(number.trimmed()); claim != claims->byAccount.cend())
            billed.byAccount.insert(number, *claim);
    }
    return billed;
}

Result<QMap<QString, BilledClaim>> billedOriginally(const Database& database,
                                                    const std::vector<BilledAccount>& accounts)
{
    QMap<QString, BilledClaim> billed;
    if (accounts.empty())
        return billed;
    // Thousands of accounts, each looked up once among the claims, as `billedAccounts` does.
    const auto claims = originalClaims(database);
    ZEPIR_TRY(claims);
    for (const BilledAccount& account : accounts) {
        const QString number = account.head[UCTY::hciv];
        if (const auto claim = claims->byAccount.constFind(number.trimmed()); claim != claims->byAccount.cend())
            billed.insert(number, *claim);
        // What a handed-over batch without its file billed cannot be told: all it may have billed counts.
        else if (const BilledClaim* gone = claims->goneHolding(account.head[UCTY::hpoj], account.head[UCTY::hdat],
                                                               account.head[UCTY::htyp] == "4"))
            billed.insert(number, *gone);
    }
    return billed;
}

QStringList listedClaims(const QMap<QString, BilledClaim>& billed, const std::vector<BilledAccount>& accounts)
{
    QStringList lines;
    for (const BilledAccount& account : accounts) {
        const QString number = account.head[UCTY::hciv];
        if (const auto claim = billed.constFind(number); claim != billed.cend())
            lines << QString("Účet %1 (%2): %3").arg(number, account.head[UCTY::hjmeno].trimmed(), claim->described());
    }
    lines.removeDuplicates();
    return lines;
}

Result<QMap<QString, QString>> reopenedClaims(const Database& database, const std::vector<RecordOf<UCTY>>& accounts)
{
    std::vector<BilledAccount> heads;
    for (const auto& account : accounts)
        heads.push_back({.head = account});
    const auto billed = billedOriginally(database, heads);
    ZEPIR_TRY(billed);
    QMap<QString, QString> lines;
    for (const BilledAccount& account : heads) {
        const QString number = account.head[UCTY::hciv];
        if (const auto claim = billed->constFind(number); claim != billed->cend())
            lines.insert(number, listedClaims(*billed, {account}).value(0));
    }
    return lines;
}

namespace {

/// What stays of a line's claim whatever is corrected in it but its day and patient: its kind, day and patient.
QString looseCareKey(const QString& key)
{
    const QStringList parts = key.split('|');
    return parts.size() < 4 ? key : QStringList{parts[0], parts[2], parts[3]}.join('|');
}

/// Pairs lines with the claims of original batches: each line with a claim of its own key first, and a line
/// corrected since with what is left of its day and patient, so that a correction does not make it billable again.
class CarePairing {
public:
    explicit CarePairing(const QMultiMap<QString, BilledClaim>& claims) : left_(claims) {}

    /// The claim of the line, taken out of those left, or none.
    std::optional<BilledClaim> take(const QString& key)
    {
        if (const auto exact = left_.find(key); exact != left_.end()) {
            BilledClaim claim = *exact;
            left_.erase(exact);
            return claim;
        }
        return std::nullopt;
    }

    std::optional<BilledClaim> takeLoose(const QString& key)
    {
        const QString loose = looseCareKey(key);
        for (auto claim = left_.begin(); claim != left_.end(); ++claim) {
            if (looseCareKey(claim.key()) == loose) {
                BilledClaim taken = *claim;
                left_.erase(claim);
                return taken;
            }
        }
        return std::nullopt;
    }

private:
    QMultiMap<QString, BilledClaim> left_;
};

QString careKeyOf(const RecordOf<VYKAZA>& care)
{
    return careKey('P', care[VYKAZA::vpoj], dtoc(care[VYKAZA::vdat]), care[VYKAZA::vrod], care[VYKAZA::vkod]);
}

QString careKeyOf(const RecordOf<DOLEVA>& trip)
{
    return careKey('J', trip[DOLEVA::vpoj], dtoc(trip[DOLEVA::vdat]), trip[DOLEVA::vrod], trip[DOLEVA::vkm].toCzech(0));
}

QString describedCare(const RecordOf<VYKAZA>& care)
{
    return QString("Nepravidelná péče %1 %2 %3").arg(dtoc(care[VYKAZA::vdat]), care[VYKAZA::vrod], care[VYKAZA::vkod]);
}

QString describedCare(const RecordOf<DOLEVA>& trip)
{
    return QString("Cesta %1 %2").arg(dtoc(trip[DOLEVA::vdat]), trip[DOLEVA::vrod]);
}

/// Takes out the lines that original batches bill: by their own claims, then the corrected ones by theirs, then those
/// that a handed-over batch without its file may bill.
template <typename Table>
void takeBilled(std::vector<RecordOf<Table>>& lines, CarePairing& pairing, const OriginalClaims& claims,
                QStringList& said)
{
    std::erase_if(lines, [&](const RecordOf<Table>& line) {
        const auto claim = pairing.take(careKeyOf(line));
        if (claim)
            said << describedCare(line) + ": " + claim->described();
        return claim.has_value();
    });
    std::erase_if(lines, [&](const RecordOf<Table>& line) {
        const auto claim = pairing.takeLoose(careKeyOf(line));
        if (claim)
            said << describedCare(line) + " (opravená po vyúčtování): " + claim->described();
        return claim.has_value();
    });
    std::erase_if(lines, [&](const RecordOf<Table>& line) {
        const BilledClaim* gone = claims.goneHolding(line[Table::vpoj], line[Table::vdat], false);
        if (gone)
            said << describedCare(line) + ": " + gone->described();
        return gone != nullptr;
    });
}

} // namespace

Result<QStringList> setAsideBilledCare(MonthlyBatch& batch, const Database& database)
{
    const BatchContents& contents = batch.options.contents;
    if (batch.options.period.corrective || (batch.irregularCare.empty() && !contents.lDopAno))
        return QStringList();
    const auto claims = originalClaims(database);
    ZEPIR_TRY(claims);
    CarePairing pairing(claims->care);
    QStringList said;
    takeBilled(batch.irregularCare, pairing, *claims, said);
    takeBilled(batch.trips, pairing, *claims, said);
    const QString period = batch.options.period.cDavMes() + "/" + batch.options.period.cDavRok();
    for (const auto& [insurer, claim] : claims->flatTransport.asKeyValueRange()) {
        if (claim.period == period && !batch.flatTransportBilled.contains(insurer)) {
            batch.flatTransportBilled << insurer;
            said << "Paušál za dopravu pojišťovně " + insurer + ": " + claim.described();
        }
    }
    for (const BilledClaim& gone : claims->handedOverGone) {
        if (!gone.eu && gone.period == period && !batch.flatTransportBilled.contains(gone.insurer)) {
            batch.flatTransportBilled << gone.insurer;
        }
    }
    return said;
}

Result<QString> billedCareLine(const Database& database, const Record& line, bool trip)
{
    const auto claims = originalClaims(database);
    ZEPIR_TRY(claims);
    const QString key = trip ? careKeyOf(RecordOf<DOLEVA>(line)) : careKeyOf(RecordOf<VYKAZA>(line));
    CarePairing pairing(claims->care);
    std::optional<BilledClaim> claim = pairing.take(key);
    if (!claim)
        claim = pairing.takeLoose(key);
    if (claim)
        return claim->described();
    if (const BilledClaim* gone = claims->goneHolding(line.get<QString>("vpoj"), line.get<QDate>("vdat"), false))
        return gone->described();
    return QString();
}

namespace {

const char* const kByCorrection =
    "Pojišťovna účet, který již vyúčtovala původní dávka, v další původní dávce nepřijme; "
    "jeho opravu vyúčtujte opravnou dávkou (Charakter dávky \"O Opravná dávka\"). "
    "Dávku, která dosud nebyla předána, můžete také vymazat v Přehledu vytvořených dávek "
    "a vytvořit znovu.";

} // namespace

namespace {

const char* const kNotBilled = "Opravná dávka opravuje jen účty, které již vyúčtovala původní dávka. Účet, který "
                               "žádná původní dávka nevyúčtovala, vyúčtujte původní dávkou (Charakter dávky "
                               "\"P Původní dávka\").";

/// The accounts that no original batch bills, with their patients.
QStringList notBilledOriginally(const QMap<QString, BilledClaim>& billed, const std::vector<BilledAccount>& accounts)
{
    QStringList lines;
    for (const BilledAccount& account : accounts) {
        if (const QString number = account.head[UCTY::hciv]; !billed.contains(number))
            lines << QString("Účet %1 (%2)").arg(number, account.head[UCTY::hjmeno].trimmed());
    }
    lines.removeDuplicates();
    return lines;
}

/// What a corrective batch cannot correct of the accounts that original batches bill: an account that another insurer
/// holds now, as the claim is at the insurer that received it, and one that only a batch without its file may bill.
/// A line for each, and their numbers.
std::pair<QStringList, QSet<QString>> notCorrectable(const QMap<QString, BilledClaim>& billed,
                                                     const std::vector<BilledAccount>& accounts)
{
    QStringList lines;
    QSet<QString> numbers;
    for (const BilledAccount& account : accounts) {
        const QString number = account.head[UCTY::hciv];
        const auto claim = billed.constFind(number);
        if (claim == billed.cend())
            continue;
        const QString name = account.head[UCTY::hjmeno].trimmed();
        if (claim->fileGone) {
            lines
                << QString("Účet %1 (%2): nelze zjistit, zda jej vyúčtovala %3").arg(number, name, claim->described());
        } else if (const QString now = account.head[UCTY::hpoj].trimmed(); now != claim->insurer) {
            lines << QString("Účet %1 (%2) je nyní u pojišťovny %3, ale vyúčtovala jej %4. Opravu přijme jen "
                             "pojišťovna %5: vraťte účtu pojišťovnu %5, nebo jej ponechte mimo opravnou dávku")
                         .arg(number, name, now, claim->described(), claim->insurer);
        } else {
            continue;
        }
        numbers << number;
    }
    lines.removeDuplicates();
    return {lines, numbers};
}

} // namespace

Result<QString> billedAgain(const Database& database, const std::vector<BilledAccount>& accounts, bool corrective)
{
    const auto billed = billedOriginally(database, accounts);
    ZEPIR_TRY(billed);
    if (corrective) {
        const QStringList unbilled = notBilledOriginally(*billed, accounts);
        const QStringList uncorrectable = notCorrectable(*billed, accounts).first;
        if (unbilled.isEmpty() && uncorrectable.isEmpty())
            return QString();
        QStringList said;
        if (!unbilled.isEmpty())
            said << "Tyto účty dosud nevyúčtovala žádná původní dávka, a opravná dávka se proto nevytváří:\n\n" +
                        unbilled.join('\n') + "\n\n" + kNotBilled;
        if (!uncorrectable.isEmpty())
            said << "Tyto účty nelze opravit, a opravná dávka se proto nevytváří:\n\n" + uncorrectable.join('\n');
        return said.join("\n\n");
    }
    if (billed->isEmpty())
        return QString();
    return "Tyto účty již vyúčtovala původní dávka, a dávka se proto nevytváří:\n\n" +
           listedClaims(*billed, accounts).join('\n') + "\n\n" + kByCorrection;
}

Result<QString> setAsideBilled(WorkingSet& set, bool corrective)
{
    const auto billed = billedOriginally(set.database(), set.accounts);
    ZEPIR_TRY(billed);
    if (corrective) {
        // The rest wait for an original batch, which alone may bill them first.
        const QStringList unbilled = notBilledOriginally(*billed, set.accounts);
        auto [uncorrectable, numbers] = notCorrectable(*billed, set.accounts);
        if (unbilled.isEmpty() && uncorrectable.isEmpty())
            return QString();
        for (const BilledAccount& account : set.accounts) {
            if (!billed->contains(account.head[UCTY::hciv]))
                numbers << account.head[UCTY::hciv];
        }
        set.keepOpen(numbers);
        QStringList said;
        if (!unbilled.isEmpty())
            said << "Tyto účty dosud nevyúčtovala žádná původní dávka. Do opravné dávky se nezahrnou a zůstanou "
                    "otevřené pro původní dávku:\n\n" +
                        unbilled.join('\n') + "\n\n" + kNotBilled;
        if (!uncorrectable.isEmpty())
            said << "Tyto účty nelze opravit. Do opravné dávky se nezahrnou a zůstanou otevřené:\n\n" +
                        uncorrectable.join('\n');
        return said.join("\n\n");
    }
    if (billed->isEmpty())
        return QString();
    const QString text = "Tyto účty již vyúčtovala původní dávka. Do této dávky se nezahrnou a zůstanou otevřené:\n\n" +
                         listedClaims(*billed, set.accounts).join('\n') + "\n\n" + kByCorrection;
    const QStringList numbers = billed->keys();
    set.keepOpen({numbers.begin(), numbers.end()});
    return text;
}

} // namespace zepir
