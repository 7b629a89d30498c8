#pragma once

#include <QDate>
#include <QMap>
#include <QString>

#include <map>

struct sqlite3;

namespace zepir {

/// What a plain program is told of the practice and of the run: its settings, and the numbers that it continues.
struct PlainBatchInput {
    QByteArray icz, icp, ico, branchOfIco, bankCode, bankAccount, kindOfCare, version;
    QByteArray month, year, character;
    QString specialty;
    QDate lastDay;     ///< of the period, by which the patients are registered and weighed
    int lastBatch = 0; ///< the batch counter before the run
    qint64 rate = 0;   ///< of capitation for a patient of weight 1, in hundredths
    bool degressive = false;
    QMap<QByteArray, qint64> bonuses; ///< by insurer, in hundredths
    /// By insurer, as the run gave them: the invoice's number, issue and due dates, and where its two files go.
    struct Invoice {
        QByteArray number;
        QDate issued, due;
        QString batchFile, invoiceFile;
    };
    QMap<QByteArray, Invoice> invoices;
};

/// A plain program's connection, as it stands open before its run: its settings made and the schema read.
sqlite3* openPlainBatch(const QString& path);

/// The whole run as a program of plain SQLite and plain formatting would do it, in one process: it reads the open
/// accounts and their lines, weighs the registered patients, formats each insurer's batch and invoice files, writes
/// them aside, synced and renamed to `<path>.copy`, and in one transaction records the batch rows and closes the
/// accounts and lines. It relies on an index on the accounts' mark. Returns each insurer's two files.
std::map<QByteArray, std::pair<QByteArray, QByteArray>> runPlainBatch(sqlite3* database, const PlainBatchInput& input);

} // namespace zepir
