#include "sibling/transfer/batch.h"

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/xbase_writer.h"
#include "sibling/core/settings.h"
#include "tables/dzurnal.h"

#include <QDir>

#include <limits>

namespace zepir::sibling {
namespace {

constexpr char kJournalCopy[] = "dzurnal.dbf";

QString tempBase()
{
    const QString base = oApp.lcTempDir.isEmpty() ? QDir::tempPath() : oApp.lcTempDir;
    return joinPath(base, "davkaXXXXXX");
}

bool changedSince(const Record& row, QDate since)
{
    return std::max(row.get<DateTime>("datvyst"), row.get<DateTime>("datopr")).date() >= since;
}

int ownBranch()
{
    return firconfig.nZibPobocka().toInt();
}

QString clearBatchFolder(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        QFile::remove(joinPath(folder, name));
    return folder;
}

} // namespace

qint64 batchNumber(int iddavka, int pobocka)
{
    return qint64(iddavka) * 10000 + pobocka;
}

QString batchFileName(int iddavka, int pobocka)
{
    return QString("%1.ZIP").arg(batchNumber(iddavka, pobocka), 8, 10, QChar('0'));
}

int nextSequence(const Database& firm)
{
    const auto last = firm.rows<DZURNAL>().matching(DZURNAL::akce, "VYT").inStoredOrder().last();
    return last ? (*last)[DZURNAL::iddavka] + 1 : 1;
}

std::optional<std::pair<int, int>> lastReceived(const Database& firm)
{
    const auto last = firm.rows<DZURNAL>().matching(DZURNAL::akce, "PRI").inStoredOrder().last();
    if (!last)
        return std::nullopt;
    return std::pair((*last)[DZURNAL::pobocka], (*last)[DZURNAL::iddavka]);
}

QString sourceRefusal(int box, int own, int lastSequence)
{
    if ((box == 0 && own > 0) || (box > 0 && own == 0))
        return {};
    return "Z " + (box == 0 ? QString("centrály") : "pobočky " + QString::number(box)) + " nelze přihrávat na " +
           (own == 0 ? QString("centrálu") : "pobočku " + QString::number(own)) + "\n" +
           batchFileName(lastSequence + 1, box);
}

TransferList batchTables(QDate since)
{
    const auto changed = [since](const Record& row) { return changedSince(row, since); };
    return {
        {.soub = "CISICO", .filtr = changed}, {.soub = "POH1", .filtr = changed}, {.soub = "POH1R", .nadriz = "POH1"}};
}

BatchExport::BatchExport(Database firm) : firm_(std::move(firm)), folder_(tempBase()), ctemp_(folder_.path())
{
    if (!folder_.isValid())
        throw Failure(0, "Nelze založit dočasnou složku dávky: " + folder_.errorString());
}

Status BatchExport::dav2(QDate dodne)
{
    const auto written = exportTables(firm_, batchTables(dodne), clearBatchFolder(ctemp_));
    ZEPIR_TRY(written);
    davka_ = *written;
    return {};
}

QString BatchExport::proposedName() const
{
    return batchFileName(nextSequence(firm_), ownBranch());
}

Status BatchExport::dav5(uniq& ids, const QString& archive, const std::function<Status()>& pack)
{
    bool packed = false;
    const Status written = firm_.transact([&] {
        // Another station may have created a batch since the name was shown.
        const int sequence = nextSequence(firm_);
        if (fileNameOf(archive).compare(batchFileName(sequence, ownBranch()), Qt::CaseInsensitive) != 0)
            throw Failure(0, "Mezitím byla vytvořena jiná dávka. Dávka se uloží pod jménem " +
                                 batchFileName(sequence, ownBranch()) + ", akci zopakujte.");
        RecordOf<DZURNAL> row;
        row.set(DZURNAL::id, ids.nove_id("dzurnal"))
            .set(DZURNAL::iddavka, sequence)
            .set(DZURNAL::ico, fconfig.cZibIco())
            .set(DZURNAL::pobocka, ownBranch())
            .set(DZURNAL::rok, oApp.izpracrok)
            .set(DZURNAL::verze_dat, oApp.cverzedat)
            .set(DZURNAL::oduziv, oApp.cUzivatel)
            .set(DZURNAL::akce, "VYT");
        firm_.append(row);
        const TableDef& journal = DZURNAL::definition();
        XBaseTableWriter copy(xbaseFieldsOf(journal));
        QList<Value> values;
        for (const FieldDef& field : journal.fields)
            values << row.value(field.name);
        copy.append(values);
        copy.write(joinPath(ctemp_, kJournalCopy)).orThrow();
        pack().orThrow();
        packed = true;
    });
    // An archive whose journal row did not stay is no batch.
    if (!written && packed)
        (void)eraseFile(archive);
    return written;
}

BatchImport::BatchImport(Database firm) : firm_(std::move(firm)), folder_(tempBase()), ctemp_(folder_.path())
{
    if (!folder_.isValid())
        throw Failure(0, "Nelze založit dočasnou složku dávky: " + folder_.errorString());
}

Status BatchImport::idav3(int box)
{
    batch_.reset();
    const QString path = joinPath(ctemp_, kJournalCopy);
    const Result<XBaseTable> journal = XBaseTable::open(path);
    if (!journal || journal->rowCount() != 1 || journal->indexOf("iddavka") < 0 || journal->indexOf("pobocka") < 0 ||
        journal->indexOf("ico") < 0)
        return Error{0, "Vybraný soubor není dávkou pro přenos dat."};
    const auto field = [&](const char* name) { return journal->value(0, journal->indexOf(name)).value_or(Value()); };
    BatchRow row{as<int>(field("iddavka")), as<int>(field("pobocka")), as<QString>(field("ico"))};
    // A sequence counts from 1, and the one after it, which the next receiving expects, must still be a number.
    if (row.iddavka < 1 || row.iddavka == std::numeric_limits<int>::max())
        return Error{0, "Vybraný soubor není dávkou pro přenos dat."};
    // The sender that the user named, and this firm.
    if (row.pobocka != box)
        return Error{0, QString("Dávka pochází z %1, ne z %2.")
                            .arg(row.pobocka == 0 ? QString("centrály") : "pobočky " + QString::number(row.pobocka),
                                 box == 0 ? QString("centrály") : "pobočky " + QString::number(box))};
    if (row.ico.trimmed() != fconfig.cZibIco().trimmed())
        return Error{0, "Dávka patří firmě s IČO " + row.ico.trimmed() + ", ne této firmě."};
    davka_.clear();
    for (const TransferTable& table : batchTables({})) {
        const Result<XBaseTable> file = XBaseTable::open(joinPath(ctemp_, table.fileName().toLower()));
        if (!file)
            return Error{0, "Dávka je neúplná: " + file.error().text};
        davka_[table.soub] = file->rowCount();
    }
    batch_ = row;
    return {};
}

void BatchImport::idav98()
{
    batch_.reset();
    davka_.clear();
    clearBatchFolder(ctemp_);
}

QString BatchImport::batchNumberText() const
{
    return batch_ ? QString::number(batchNumber(batch_->iddavka, batch_->pobocka)) : QString("0");
}

Result<ImportResult> BatchImport::idav6(uniq& ids)
{
    if (!batch_)
        return Error{0, "Není vybrána žádná dávka."};
    ImportResult result;
    const Status written = firm_.transact([&] {
        const TransferList tables = batchTables({});
        // Partners and invoices that were changed at the sender replace ours.
        result = importTables(firm_, ids, tables.mid(0, 1), ctemp_,
                              {.keyTable = "CISICO", .keyFields = {"ico"}, .keepPresent = false})
                     .orThrow();
        // They keep the books as an import in their window does: a paid invoice's payments pay the one that
        // replaces it, or nothing is received.
        const ImportResult invoices = importTables(firm_, ids, tables.mid(1), ctemp_,
                                                   {.keyTable = "POH1",
                                                    .keyFields = {"doklad"},
                                                    .keepPresent = false,
                                                    .hooks = importBooksOf(firm_, "POH1", {"doklad"})})
                                          .orThrow();
        result.appended.insert(invoices.appended.begin(), invoices.appended.end());
        firm_.append(RecordOf<DZURNAL>()
                         .set(DZURNAL::id, ids.nove_id("dzurnal"))
                         .set(DZURNAL::iddavka, batch_->iddavka)
                         .set(DZURNAL::ico, batch_->ico)
                         .set(DZURNAL::pobocka, batch_->pobocka)
                         .set(DZURNAL::rok, oApp.izpracrok)
                         .set(DZURNAL::verze_dat, oApp.cverzedat)
                         .set(DZURNAL::oduziv, oApp.cUzivatel)
                         .set(DZURNAL::akce, "PRI"));
    });
    ZEPIR_TRY(written);
    return result;
}

} // namespace zepir::sibling
