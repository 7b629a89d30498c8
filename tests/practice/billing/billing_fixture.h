#pragma once

#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "practice/accounts/accounts.h"
#include "practice/billing/batch_folder.h"
#include "practice/billing/davky_fields.h"
#include "practice/billing/filed_batches.h"
#include "practice/billing/format/file_reader.h"
#include "practice/billing/format/record_layout.h"
#include "practice/core/settings.h"
#include "support/base/testing.h"
#include "support/station/station.h"
#include "tables/davkyr.h"
#include "tables/doleva.h"
#include "tables/jdg4.h"
#include "tables/karta.h"
#include "tables/odborn.h"
#include "tables/pojistov.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"
#include "tables/vykaza.h"
#include "tables/vykony.h"

#include <QDirIterator>

namespace zepir {

/// A practice on 5 April 2025 that is set up to bill March to the insurers 111 and 211.
class BillingFixture : public testing::Test {
protected:
    static inline const QDate kDay{2025, 3, 10};

    BillingFixture() { prepare(folder.path()); }

    /// Whatever a test did, the overview and the files agree after it, unless it broke that on purpose and says why.
    void TearDown() override
    {
        if (!brokenOnPurpose.isEmpty())
            return;
        expectBatchesAgree();
        EXPECT_TRUE(strayAdditions(station.db()).empty()) << "a line added by a line that is gone";
    }

    /// Every batch row's files are where it says and hold its batches and invoice; and, read from the batch folder's
    /// files whatever the rows say, no closed account lacks the batch that billed it, no account, drug document or
    /// other document stands in two original batches, and no batch or invoice number is in two files.
    void expectBatchesAgree() const
    {
        for (const auto& row : station.db().rows<DAVKY>()) {
            for (const bool eu : {false, true}) {
                const DavkyFields& fields = davkyFields(eu);
                SCOPED_TRACE(row[DAVKY::poj].toStdString() + (eu ? " EU" : ""));
                // Handed over and taken away by hand: the row is a record of its own, which the files' check reads.
                if (handedOverGone(row, eu))
                    continue;
                QStringList inFile;
                if (const QString kdavka = row[fields.kdavka]; !isBlank(kdavka)) {
                    const Result<QByteArray> bytes = readFile(runFilePath(kdavka));
                    ASSERT_TRUE(bytes) << kdavka.toStdString();
                    for (const ReadRecord& record : readKdavka(*bytes)) {
                        if (record.line.startsWith('D'))
                            inFile << QString::number(record["Číslo dávky"].toInt());
                    }
                }
                QStringList recorded;
                for (const auto& batch : station.db().matching(DAVKYR::id_hlava, row[DAVKY::id]).inStoredOrder()) {
                    if ((batch[DAVKYR::eu] == "X") == eu)
                        recorded << QString::number(batch[DAVKYR::posldavka].toInt());
                }
                EXPECT_EQ(inFile, recorded) << "the batches of the file and of the overview";
                if (const QString fdavka = row[fields.fdavka]; !isBlank(fdavka)) {
                    const Result<QByteArray> bytes = readFile(runFilePath(fdavka));
                    ASSERT_TRUE(bytes) << fdavka.toStdString();
                    const QList<ReadRecord> invoice = readFdavka(*bytes);
                    ASSERT_GT(invoice.size(), 1) << fdavka.toStdString();
                    EXPECT_EQ(invoice[1]["Číslo faktury"].toLongLong(), row[fields.fakcislo].toLongLong());
                }
            }
        }
        expectFilesAgree();
    }

    static bool handedOverGone(const RecordOf<DAVKY>& row, bool eu)
    {
        const DavkyFields& fields = davkyFields(eu);
        const auto gone = [&](const QString& path) { return !isBlank(path) && !fileExists(runFilePath(path)); };
        return row[fields.odeslana].isValid() && (gone(row[fields.kdavka]) || gone(row[fields.fdavka]));
    }

    /// A batch handed over whose files are gone, as its row, live or deleted, tells of it.
    struct GoneBatch {
        QString insurer, period;
        bool eu = false;
        int lastBatch = 0;
        QString invoice;
        bool capitation = false;
    };

    std::vector<GoneBatch> goneBatches() const
    {
        std::vector<GoneBatch> gone;
        for (const auto& row : station.db().rows<DAVKY>().withDeleted().matching(DAVKY::char_, "P")) {
            for (const bool eu : {false, true}) {
                if (!handedOverGone(row, eu))
                    continue;
                GoneBatch batch{row[DAVKY::poj].trimmed(),
                                row[DAVKY::mes] + "/" + row[DAVKY::rok],
                                eu,
                                0,
                                row[davkyFields(eu).fakcislo].trimmed(),
                                !eu && row[DAVKY::kapcena] != 0};
                for (const auto& part :
                     station.db().rows<DAVKYR>().withDeleted().matching(DAVKYR::id_hlava, row[DAVKY::id])) {
                    if ((part[DAVKYR::eu] == "X") == eu)
                        batch.lastBatch = std::max(batch.lastBatch, part[DAVKYR::posldavka].toInt());
                }
                gone.push_back(batch);
            }
        }
        return gone;
    }

    /// What the insurers hold: the files of the practice's batch folder, and the rows of the batches handed over
    /// whose files are gone, which may have billed any care of their insurer and period.
    void expectFilesAgree() const
    {
        const std::vector<GoneBatch> gone = goneBatches();
        const auto billedAfterGone = [&](const QString& insurer, const QString& period, bool eu, int batch) {
            return std::ranges::any_of(gone, [&](const GoneBatch& before) {
                return before.insurer == insurer && before.period == period && before.eu == eu &&
                       batch > before.lastBatch;
            });
        };
        const auto capitationAfterGone = [&](const QString& insurer, const QString& period, const QString& invoice) {
            return std::ranges::any_of(gone, [&](const GoneBatch& before) {
                return before.capitation && before.insurer == insurer && before.period == period &&
                       before.invoice != invoice;
            });
        };
        QSet<QString> billed;
        QMap<QString, QString> originalOf; // document -> the original batch that bills it
        QMap<QString, QString> batchIn;    // batch number -> the file that holds it
        QMap<QString, QString> invoiceIn;  // invoice number -> its file
        // Irregular care and trips take new numbers at each run: each line as often as it is kept, at most.
        QMap<QString, int> billedCare;
        // The practice's batch folder, and the files that its rows name elsewhere; of another practice that was given
        // the same folder, only the batches of its own facility.
        QStringList paths;
        if (const QString root = batchFolderPath(); !root.isEmpty()) {
            for (QDirIterator found(root, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
                paths << QFileInfo(found.next()).canonicalFilePath();
        }
        for (const auto& row : station.db().rows<DAVKY>()) {
            for (const auto& field : {DAVKY::kdavka, DAVKY::fdavka, DAVKY::kdavka_eu, DAVKY::fdavka_eu}) {
                if (const QFileInfo file(runFilePath(row[field])); !isBlank(row[field]) && file.isFile())
                    paths << file.canonicalFilePath();
            }
        }
        paths.removeDuplicates();
        QSet<QString> own{uconfig.cZibIcz().trimmed()};
        for (const auto& row : station.db().rows<DAVKY>())
            own << row[DAVKY::icz].trimmed();
        for (const QString& path : paths) {
            const QString name = fileNameOf(path);
            const bool invoice = isInvoiceFile(name);
            if (!invoice && !isClaimFile(name))
                continue;
            SCOPED_TRACE(path.toStdString());
            const QByteArray bytes = readFile(path).valueOr({});
            const QString insurer = name.mid(name.indexOf('.') + 1);
            QString batch;
            QString document;
            QString period;
            QString invoiceNumber;
            const bool ofEu = path.contains("/E_");
            bool original = false;
            bool ours = true;
            const auto once = [&](QMap<QString, QString>& seen, const QString& number, const char* what) {
                const QString before = seen.value(number, path);
                EXPECT_EQ(before, path) << what << " in two files: " << number.toStdString();
                seen.insert(number, path);
            };
            for (const ReadRecord& record : invoice ? readFdavka(bytes) : readKdavka(bytes)) {
                if (invoice) {
                    if (record.line.startsWith('F'))
                        ours = own.contains(record["IČZ"].trimmed());
                    if (ours && (record.line.startsWith('V') || record.line.startsWith('Z'))) {
                        invoiceNumber = record["Číslo faktury"].trimmed();
                        period = record["Měsíc"].trimmed() + "/" + record["Rok"].trimmed();
                        once(invoiceIn, invoiceNumber, "invoice");
                    }
                    if (ours && (record.line.startsWith('D') || record.line.startsWith('Z')) &&
                        record["Druh úhrady"].trimmed() == "2") {
                        EXPECT_FALSE(capitationAfterGone(insurer, period, invoiceNumber))
                            << "capitation billed again after a handed-over batch whose files are gone";
                    }
                    continue;
                }
                if (record.line.startsWith('D')) {
                    batch = QString::number(record["Číslo dávky"].toInt());
                    period = record["Měsíc"].trimmed() + "/" + record["Rok"].trimmed();
                    ours = own.contains(record["IČZ"].trimmed());
                    original = ours && record["Charakter"] == "P";
                    if (ours)
                        once(batchIn, batch, "batch");
                    continue;
                }
                if (!ours)
                    continue;
                if (original && !record.line.startsWith('V') && !record.line.startsWith('N')) {
                    EXPECT_FALSE(billedAfterGone(insurer, period, ofEu, batch.toInt()))
                        << "billed again after a handed-over batch whose files are gone: "
                        << record.line.left(20).toStdString();
                }
                const auto inOriginal = [&](const QString& document) {
                    billed << document;
                    if (!original)
                        return;
                    const QString where = path + " " + batch;
                    const QString before = originalOf.value(document, where);
                    EXPECT_EQ(before, where) << "in two original batches: " << document.toStdString();
                    originalOf.insert(document, where);
                };
                if (record.line.startsWith('A') || record.line.startsWith('E'))
                    inOriginal(record["Číslo dokladu"]);
                // The drugs' document takes the number after its account's.
                if (record.line.startsWith('Z'))
                    inOriginal(zeroPadded(record["Číslo dokladu"].toInt() - 1, 7));
                if (!record.line.startsWith('V') && !record.line.startsWith('N'))
                    document = record.line.left(1);
                // A month's flat transport has a line of no day and no patient.
                if (record.line.startsWith('V') && original && (document == "P" || document == "J") &&
                    !record["Datum"].isEmpty()) {
                    // By what stays of a line whatever is corrected in it.
                    ++billedCare[QStringList{document, record["Datum"], bareBirthNumber(record["Číslo pojištěnce"])}
                                     .join('|')];
                }
            }
        }
        QMap<QString, int> keptCare;
        for (const auto& care : station.db().rows<VYKAZA>()) {
            ++keptCare[QStringList{"P", dtoc(care[VYKAZA::vdat]), bareBirthNumber(care[VYKAZA::vrod])}.join('|')];
        }
        for (const auto& trip : station.db().rows<DOLEVA>())
            ++keptCare[QStringList{"J", dtoc(trip[DOLEVA::vdat]), bareBirthNumber(trip[DOLEVA::vrod])}.join('|')];
        for (const auto& [line, times] : billedCare.asKeyValueRange())
            EXPECT_LE(times, keptCare.value(line))
                << "billed by more original batches than kept: " << line.toStdString();
        // Only where batches were written: some tests close accounts by the closing step alone.
        if (billed.isEmpty() && !station.db().rows<DAVKY>().exists())
            return;
        for (const auto& head : station.db().matching(UCTY::hukl, "X")) {
            const bool billable = station.db().matching(UCTYVYK::hciv, head[UCTY::hciv]).exists() ||
                                  station.db().matching(UCTYLEKY::hciv, head[UCTY::hciv]).exists();
            EXPECT_TRUE(!billable || billed.contains(head[UCTY::hciv]))
                << "closed, and in no batch: " << head[UCTY::hciv].toStdString();
        }
    }

    /// Sets up the open practice to bill into `batchFolder`.
    void prepare(const QString& batchFolder) const
    {
        fconfig.cZibDavkyAdr.set(batchFolder);
        uconfig.cZibIcz.set("12345678");
        uconfig.cZibIcp.set("12345001");
        uconfig.cZibFakIco.set("87654321");
        uconfig.cZibFakBankKod.set("0100");
        uconfig.cZibFakBankUcet.set("19-123457");
        for (const auto& [code, name] :
             {std::pair{"111", "Všeobecná zdravotní pojišťovna"}, {"211", "Pojišťovna vnitra"}}) {
            station.add(RecordOf<POJISTOV>()
                            .set(POJISTOV::kod, code)
                            .set(POJISTOV::naz, name)
                            .set(POJISTOV::bod, "1.10"_d)
                            .set(POJISTOV::nazev, "Pojišťovací " + QString(code))
                            .set(POJISTOV::psc, "130 00")
                            .set(POJISTOV::adr1, "Praha 3"));
        }
        station.add(RecordOf<JDG4>().set(JDG4::kod, "Z000"));
        station.add(RecordOf<ODBORN>().set(ODBORN::kod, "001"));
        station.add(RecordOf<VYKONY>().set(VYKONY::kod, "09543").set(VYKONY::bod, 200));
    }

    static RecordOf<UCTY> account(int number, const QString& insurer = "111")
    {
        RecordOf<UCTY> row;
        row.set(UCTY::hciv, zeroPadded(number, 7)).set(UCTY::hdat, kDay).set(UCTY::hpoj, insurer);
        row.set(UCTY::hrod, "80-01-01/1238").set(UCTY::hjmeno, "Novák Jan").set(UCTY::lekar, uconfig.cZibLekar());
        return row.set(UCTY::hpridg, "Z000").set(UCTY::hodb, "001");
    }

    static RecordOf<UCTYVYK> procedure(int account)
    {
        RecordOf<UCTYVYK> row;
        row.set(UCTYVYK::hciv, zeroPadded(account, 7)).set(UCTYVYK::vdat, kDay).set(UCTYVYK::vodb, "001");
        return row.set(UCTYVYK::vkod, "09543").set(UCTYVYK::vpoc, 1).set(UCTYVYK::vbod, 200).set(UCTYVYK::cenbod, 220);
    }

    static RecordOf<UCTYLEKY> drug(int account)
    {
        RecordOf<UCTYLEKY> row;
        row.set(UCTYLEKY::hciv, zeroPadded(account, 7)).set(UCTYLEKY::ldat, kDay).set(UCTYLEKY::ltyp, "1");
        return row.set(UCTYLEKY::lkod, "0012345").set(UCTYLEKY::lmnoz, "1.5"_d).set(UCTYLEKY::lcena, "35.50"_d);
    }

    static RecordOf<KARTA> card(const QString& name, const QString& insurer, QDate registered = kDay)
    {
        RecordOf<KARTA> row;
        row.set(KARTA::jmeno, name).set(KARTA::rod_cis, "80-01-01/1238").set(KARTA::dat_nar, QDate(1980, 1, 1));
        return row.set(KARTA::hpoj, insurer).set(KARTA::dat_reg, registered).set(KARTA::lekar, uconfig.cZibLekar());
    }

    /// The account with one procedure of 200 points.
    /// An account under a number that the series has handed out.
    RecordOf<UCTY> addAccount(const RecordOf<UCTY>& head) const
    {
        station.handedOut(accountSeries(), head[UCTY::hciv]);
        return station.add(head);
    }

    void addBillable(const RecordOf<UCTY>& head) const
    {
        addAccount(head);
        station.add(procedure(head[UCTY::hciv].toInt()));
    }

    QByteArray file(const QString& name, const QString& period = "D_2025_03_P") const
    {
        return folder.read("SPRAVCE/" + period + "/" + name);
    }

    /// Lines with "·" for a blank, each ended by CR LF.
    static QByteArray lines(const QStringList& texts)
    {
        return texts.join("\r\n").append("\r\n").replace("·", " ").toLatin1();
    }

    /// The batch file that an original run of March left for insurer 111, billing the account 0000002, whose row the
    /// overview no longer has.
    void billedBefore() const
    {
        std::ignore = fconfig.nZibPoslDavka.save(1);
        folder.write("SPRAVCE/D_2025_03_P/KDAVKA.111",
                     lines({"DP98123456781200202503·····1··1········200··············0.00101:6.2.33····03:6.2.33·····",
                            "A000000200··1111112345001······0018001011238Z000················0················0.00····"
                            "200·",
                            "V10032025095431001·······200·"}));
    }

    qint64 openAccounts() const { return station.db().matching(UCTY::hukl, "").count(); }

    QString brokenOnPurpose;
    FakeClock clock;
    Station station;
    TempFolder folder;
};

} // namespace zepir
