#include "practice/billing/claims.h"

#include "platform/core/date.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "practice/billing/batch_folder.h"
#include "practice/billing/davky_fields.h"
#include "practice/billing/format/documents.h"
#include "practice/billing/format/file_reader.h"
#include "practice/billing/format/record_layout.h"
#include "practice/billing/monthly_batch.h"
#include "practice/billing/working_set.h"

namespace zepir {

QString BilledClaim::described() const
{
    return QString("dávka č. %1 pojišťovny %2 za %3, %4")
        .arg(QString::number(batch), insurer, period,
             handedOver.isValid() ? "předána " + handedOver.toString("dd.MM.yyyy") : "dosud nepředána");
}

Result<OriginalClaims> originalClaims(const Database& database, QDate fromMonth)
{
    const QString from = fromMonth.isValid() ? fromMonth.toString("yyyyMM") : QString();
    OriginalClaims original;
    QMap<QString, BilledClaim>& claims = original.byAccount;
    for (const auto& row : database.matching(DAVKY::char_, "P").inStoredOrder()) {
        if (row[DAVKY::rok] + row[DAVKY::mes] < from)
            continue;
        for (const bool eu : {false, true}) {
            const DavkyFields& fields = davkyFields(eu);
            const QString path = row[fields.kdavka];
            if (isBlank(path))
                continue;
            const QString resolved = runFilePath(path);
            // Taken away by hand: the overview says so wherever the row is used.
            if (!fileExists(resolved)) {
                original.gone << path;
                continue;
            }
            const Result<QByteArray> bytes = readFile(resolved);
            if (!bytes) {
                return Error{bytes.error().number, "Nelze zjistit, které účty už vyúčtovala původní dávka za " +
                                                       row[DAVKY::mes] + "/" + row[DAVKY::rok] + ": soubor " + path +
                                                       " nelze přečíst.\n\n" + bytes.error().text};
            }
            BilledClaim claim{row[DAVKY::poj].trimmed(), row[DAVKY::mes] + "/" + row[DAVKY::rok], 0,
                              row[fields.odeslana]};
            QChar document;
            for (const ReadRecord& record : readKdavka(*bytes)) {
                const QChar kind = record.line.isEmpty() ? QChar() : record.line.front();
                if (kind != 'V' && kind != 'N')
                    document = kind;
                if (kind == 'V' && (document == 'P' || document == 'J')) {
                    original.care.insert(careKey(document, claim.insurer, record["Datum"], record["Číslo pojištěnce"],
                                                 document == 'P' ? record["Kód výkonu"] : record["Km"]),
                                         claim);
                }
                if (kind == 'J' && record["Kód dopravy"] == kFlatTransportCode)
                    original.flatTransport.insert(claim.insurer, claim);
                if (kind == 'D')
                    claim.batch = record["Číslo dávky"].toInt();
                else if (kind == 'A' || kind == 'E')
                    claims.insert(record["Číslo dokladu"].trimmed(), claim);
                else if (bool isNumber = false; kind == 'Z') {
                    // The drugs' document takes the number after its account's.
                    const int number = record["Číslo dokladu"].toInt(&isNumber);
                    if (isNumber && number > 0)
                        claims.insert(zeroPadded(number - 1, 7), claim);
                }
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
    QDate earliest;
    for (const QDate day : accounts)
        earliest = !earliest.isValid() || (day.isValid() && day < earliest) ? day : earliest;
    const auto claims = originalClaims(database, earliest.isValid() ? firstOfMonth(earliest) : QDate());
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
    QMap<QString, QDate> numbers;
    for (const BilledAccount& account : accounts)
        numbers.insert(account.head[UCTY::hciv], account.head[UCTY::hdat]);
    const auto billed = billedAccounts(database, numbers);
    ZEPIR_TRY(billed);
    return billed->byAccount;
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
    QDate from = firstOfMonth(batch.options.period.month);
    for (const DateRange& days : {contents.irregularCareDays, contents.transportDays}) {
        if (days.from.isValid() && (!from.isValid() || days.from < from))
            from = days.from;
    }
    const auto claims = originalClaims(database, from.isValid() ? firstOfMonth(from) : QDate());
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

Result<QString> billedAgain(const Database& database, const std::vector<BilledAccount>& accounts, bool corrective)
{
    if (corrective)
        return QString();
    const auto billed = billedOriginally(database, accounts);
    ZEPIR_TRY(billed);
    if (billed->isEmpty())
        return QString();
    return "Tyto účty již vyúčtovala původní dávka, a dávka se proto nevytváří:\n\n" +
           listedClaims(*billed, accounts).join('\n') + "\n\n" + kByCorrection;
}

Result<QString> setAsideBilled(WorkingSet& set, bool corrective)
{
    if (corrective)
        return QString();
    const auto billed = billedOriginally(set.database(), set.accounts);
    ZEPIR_TRY(billed);
    if (billed->isEmpty())
        return QString();
    const QString text = "Tyto účty již vyúčtovala původní dávka. Do této dávky se nezahrnou a zůstanou otevřené:\n\n" +
                         listedClaims(*billed, set.accounts).join('\n') + "\n\n" + kByCorrection;
    const QStringList numbers = billed->keys();
    set.keepOpen({numbers.begin(), numbers.end()});
    return text;
}

} // namespace zepir
