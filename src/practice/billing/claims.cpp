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

#include <QDir>

namespace zepir {

QString BilledClaim::described() const
{
    const QString said = QString("dávka č. %1 pojišťovny %2 za %3").arg(QString::number(batch), insurer, period);
    // A row deleted or restored away: the file is what the insurer holds.
    if (!listed)
        return said + ", soubor " + QDir::toNativeSeparators(file) + " (v Přehledu vytvořených dávek chybí)";
    return said + ", " + (handedOver.isValid() ? "předána " + handedOver.toString("dd.MM.yyyy") : "dosud nepředána");
}

Result<OriginalClaims> originalClaims(const Database& database)
{
    OriginalClaims original;
    for (const auto& row : database.matching(DAVKY::char_, "P").inStoredOrder()) {
        for (const bool eu : {false, true}) {
            const QString path = row[davkyFields(eu).kdavka];
            // Taken away by hand: the overview says so wherever the row is used.
            if (!isBlank(path) && !fileExists(runFilePath(path)))
                original.gone << path;
        }
    }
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
    billed.gone = claims->gone;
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

Result<QStringList> setAsideBilledCare(MonthlyBatch& batch, const Database& database)
{
    const BatchContents& contents = batch.options.contents;
    if (batch.options.period.corrective || (batch.irregularCare.empty() && !contents.lDopAno))
        return QStringList();
    const auto claims = originalClaims(database);
    ZEPIR_TRY(claims);
    QMultiMap<QString, BilledClaim> left = claims->care;
    QStringList said;
    const auto takeBilled = [&](const QString& key, const QString& what) {
        const auto billed = left.find(key);
        if (billed == left.end())
            return false;
        said << what + ": " + billed->described();
        left.erase(billed);
        return true;
    };
    std::erase_if(batch.irregularCare, [&](const RecordOf<VYKAZA>& care) {
        return takeBilled(
            careKey('P', care[VYKAZA::vpoj], dtoc(care[VYKAZA::vdat]), care[VYKAZA::vrod], care[VYKAZA::vkod]),
            QString("Nepravidelná péče %1 %2 %3")
                .arg(dtoc(care[VYKAZA::vdat]), care[VYKAZA::vrod], care[VYKAZA::vkod]));
    });
    std::erase_if(batch.trips, [&](const RecordOf<DOLEVA>& trip) {
        return takeBilled(careKey('J', trip[DOLEVA::vpoj], dtoc(trip[DOLEVA::vdat]), trip[DOLEVA::vrod],
                                  trip[DOLEVA::vkm].toCzech(0)),
                          QString("Cesta %1 %2").arg(dtoc(trip[DOLEVA::vdat]), trip[DOLEVA::vrod]));
    });
    const QString period = batch.options.period.cDavMes() + "/" + batch.options.period.cDavRok();
    for (const auto& [insurer, claim] : claims->flatTransport.asKeyValueRange()) {
        if (claim.period == period && !batch.flatTransportBilled.contains(insurer)) {
            batch.flatTransportBilled << insurer;
            said << "Paušál za dopravu pojišťovně " + insurer + ": " + claim.described();
        }
    }
    return said;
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

} // namespace

Result<QString> billedAgain(const Database& database, const std::vector<BilledAccount>& accounts, bool corrective)
{
    const auto billed = billedOriginally(database, accounts);
    ZEPIR_TRY(billed);
    if (corrective) {
        const QStringList unbilled = notBilledOriginally(*billed, accounts);
        if (unbilled.isEmpty())
            return QString();
        return "Tyto účty dosud nevyúčtovala žádná původní dávka, a opravná dávka se proto nevytváří:\n\n" +
               unbilled.join('\n') + "\n\n" + kNotBilled;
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
        if (unbilled.isEmpty())
            return QString();
        QSet<QString> numbers;
        for (const BilledAccount& account : set.accounts) {
            if (!billed->contains(account.head[UCTY::hciv]))
                numbers << account.head[UCTY::hciv];
        }
        set.keepOpen(numbers);
        return "Tyto účty dosud nevyúčtovala žádná původní dávka. Do opravné dávky se nezahrnou a zůstanou otevřené "
               "pro původní dávku:\n\n" +
               unbilled.join('\n') + "\n\n" + kNotBilled;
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
