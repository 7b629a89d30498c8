#include "batch/plain_batch.h"

#include "support/plain_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

// Written as a programmer would who knows the file's tables and the insurers' interface, and nothing of the project:
// the statements' own text, fixed-point integers for the decimals, and a QByteArray for each record.

namespace zepir {
namespace {

void execute(sqlite3* database, const QByteArray& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(database, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << error << " in " << sql.constData();
    sqlite3_free(error);
}

class Query {
public:
    Query(sqlite3* database, const QByteArray& sql)
    {
        if (sqlite3_prepare_v2(database, sql.constData(), -1, &statement_, nullptr) != SQLITE_OK)
            ADD_FAILURE() << sqlite3_errmsg(database) << " in " << sql.constData();
    }
    ~Query() { sqlite3_finalize(statement_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool next() { return sqlite3_step(statement_) == SQLITE_ROW; }
    QByteArray text(int column) const
    {
        return {reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                sqlite3_column_bytes(statement_, column)};
    }
    qint64 number(int column) const { return sqlite3_column_int64(statement_, column); }

    template <typename... Values>
    void run(const Values&... values)
    {
        int column = 0;
        (bind(++column, values), ...);
        if (sqlite3_step(statement_) != SQLITE_DONE)
            ADD_FAILURE() << sqlite3_errmsg(sqlite3_db_handle(statement_));
        sqlite3_reset(statement_);
    }

private:
    void bind(int column, qint64 value) { sqlite3_bind_int64(statement_, column, value); }
    void bind(int column, int value) { sqlite3_bind_int64(statement_, column, value); }
    void bind(int column, const QByteArray& text)
    {
        sqlite3_bind_text(statement_, column, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }

    sqlite3_stmt* statement_ = nullptr;
};

// Fixed-width fields.
QByteArray left(const QByteArray& text, int width)
{
    return text.leftJustified(width, ' ', true);
}
QByteArray right(const QByteArray& text, int width)
{
    return text.rightJustified(width, ' ', true);
}
QByteArray whole(qint64 number, int width)
{
    return right(QByteArray::number(number), width);
}
/// A number stored in units of 10^-scale, with `decimals` (no fewer) places.
QByteArray decimal(qint64 scaled, int scale, int decimals, int width)
{
    for (int i = scale; i < decimals; ++i)
        scaled *= 10;
    qint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    const qint64 magnitude = scaled < 0 ? -scaled : scaled;
    QByteArray text = (scaled < 0 ? "-" : "") + QByteArray::number(magnitude / unit);
    if (decimals > 0)
        text += '.' + QByteArray::number(magnitude % unit).rightJustified(decimals, '0');
    return right(text, width);
}
QByteArray money(qint64 hundredths, int width)
{
    return decimal(hundredths, 2, 2, width);
}
QByteArray date(qint64 yyyymmdd)
{
    if (yyyymmdd == 0)
        return QByteArray(8, ' ');
    return QByteArray::number(yyyymmdd % 100).rightJustified(2, '0') +
           QByteArray::number(yyyymmdd / 100 % 100).rightJustified(2, '0') + QByteArray::number(yyyymmdd / 10'000);
}
QByteArray date(QDate day)
{
    return day.isNull() ? date(0) : date(day.year() * 10'000 + day.month() * 100 + day.day());
}
/// "12-34-56/7890" as "1234567890".
QByteArray birthNumber(const QByteArray& stored)
{
    QByteArray bare = left(stored, 13);
    return bare.remove(8, 1).remove(5, 1).remove(2, 1);
}
QByteArray zeroFilled(const QByteArray& text, int width)
{
    return text.trimmed().rightJustified(width, '0').right(width);
}

QDate dayOf(qint64 yyyymmdd)
{
    return yyyymmdd == 0 ? QDate() : QDate(int(yyyymmdd / 10'000), int(yyyymmdd / 100 % 100), int(yyyymmdd % 100));
}

struct Sums {
    qint64 points = 0, material = 0, drugs = 0, priceOfPoints = 0; // points whole, money in hundredths

    qint64 inBatches() const { return material + drugs; }
    Sums& operator+=(const Sums& other)
    {
        points += other.points;
        material += other.material;
        drugs += other.drugs;
        priceOfPoints += other.priceOfPoints;
        return *this;
    }
};

struct Account {
    qint64 recno = 0;
    QByteArray hciv, hpoj, htyp, hico, hvar, hodb, hrod, hpridg, eico;
    std::array<QByteArray, 5> diagnoses;
    std::array<QByteArray, 3> compensations;
    QByteArrayList procedures, drugs; // their records, formatted as they are read
    Sums sums;
};

struct Patient {
    QByteArray insurer;
    QDate born;
};

// Hundredths by bands of five years.
constexpr std::array<int, 18> kIndices2025{435, 201, 154, 106, 90,  95,  100, 105, 105,
                                           110, 143, 154, 159, 180, 212, 254, 307, 360};
constexpr std::array<int, 18> kIndicesOfNorm{380, 165, 130, 100, 90,  95,  100, 105, 105,
                                             110, 135, 145, 150, 170, 200, 240, 290, 340};

int weight(const std::array<int, 18>& indices, QDate born, QDate day)
{
    const qint64 band = std::clamp<qint64>(born.daysTo(day) * 4 / 7305, 0, 17);
    return indices[band];
}

/// Half away from zero.
qint64 divided(qint64 number, qint64 by)
{
    return number < 0 ? -((-number + by / 2) / by) : (number + by / 2) / by;
}

/// In millionths.
qint64 degressiveCoefficient(qint64 percent)
{
    if (percent <= 130)
        return 1'000'000;
    if (percent > 210)
        return divided(158'625'600, percent);
    return divided(126'240'500 - 137'500 * percent - 495 * percent * percent, 100);
}

void writeSynced(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    file.flush();
    ::fsync(file.handle());
}

void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    ::fsync(descriptor);
    ::close(descriptor);
}

class PlainRun {
public:
    PlainRun(sqlite3* database, const PlainBatchInput& input) : in_(input), database_(database), batch_(input.lastBatch)
    {
    }

    std::map<QByteArray, std::pair<QByteArray, QByteArray>> run()
    {
        execute(database_, "BEGIN");
        checkLines();
        readAccounts();
        readProcedures();
        readDrugs();
        readPatients();
        execute(database_, "COMMIT");
        weighNorm();
        for (const QByteArray& insurer : insurers())
            writeInsurer(insurer);
        writeFiles();
        store();
        std::map<QByteArray, std::pair<QByteArray, QByteArray>> bytes;
        for (const Output& out : outputs_)
            bytes[out.insurer] = {out.batchFile, out.invoiceFile};
        return bytes;
    }

private:
    static constexpr const char* kOpen = "u.hukl = '' AND u._deleted = 0";

    /// As the program does before its first question: open lines of points without a price, and open accounts of an
    /// insurer without a point rate; the sample has none.
    void checkLines();
    void readAccounts();
    void readProcedures();
    void readDrugs();
    void readPatients();
    void weighNorm();
    std::set<QByteArray> insurers() const;
    void writeInsurer(const QByteArray& insurer);
    QByteArray batchHeader(int number, int documents, const Sums& sums) const;
    void writeFiles();
    void store();

    Account* accountOf(const QByteArray& hciv)
    {
        const auto found = byNumber_.find(hciv);
        return found == byNumber_.end() ? nullptr : &accounts_[found->second];
    }

    const PlainBatchInput& in_;
    sqlite3* database_;
    std::vector<Account> accounts_; // in the order of their numbers
    std::map<QByteArray, size_t> byNumber_;
    std::vector<Patient> registered_;
    std::set<QByteArray> everRegistered_;
    qint64 coefficient_ = 1'000'000;
    int batch_ = 0;

    struct Output {
        QByteArray insurer, batchFile, invoiceFile;
        int documents = 0;
        Sums sums;
        qint64 units = 0, capitation = 0, total = 0;
        std::vector<std::pair<int, std::pair<int, Sums>>> batches; // number, documents, sums
    };
    std::vector<Output> outputs_;
};

void PlainRun::checkLines()
{
    // Through the open accounts, as the lines' mark has no index: a walk of the marks would read the whole history.
    Query unpriced(database_, QByteArray("SELECT u.hciv, sum(l.vbod) FROM UCTY AS u INDEXED BY plain_open CROSS JOIN "
                                         "UCTYVYK AS l INDEXED BY \"UCTYVYK.hciv\" WHERE ") +
                                  kOpen +
                                  " AND l._key_hciv = u._key_hciv AND l._deleted = 0 AND l.vukl = '' AND "
                                  "l.cenbod = 0 AND l.vbod > 0 GROUP BY u.hciv");
    while (unpriced.next())
        ADD_FAILURE() << "The sample has an unpriced line of " << unpriced.text(0).constData();
    Query unrated(database_, QByteArray("SELECT DISTINCT u.hpoj FROM UCTY AS u INDEXED BY plain_open WHERE ") + kOpen +
                                 " AND NOT EXISTS (SELECT 1 FROM POJISTOV AS p WHERE p.kod = u.hpoj AND p.bod > 0)");
    while (unrated.next())
        ADD_FAILURE() << "The sample has an insurer without a point rate: " << unrated.text(0).constData();
}

void PlainRun::readAccounts()
{
    Query query(
        database_,
        QByteArray("SELECT _recno, hciv, hpoj, htyp, hico, hvar, hodb, hrod, hpridg, eico, gcis1, "
                   "gcis2, gcis3, gcis4, gcis5, ntyp1, ntyp2, ntyp3 FROM UCTY AS u INDEXED BY plain_open WHERE ") +
            kOpen + " ORDER BY hciv");
    while (query.next()) {
        Account account{.recno = query.number(0),
                        .hciv = query.text(1),
                        .hpoj = query.text(2),
                        .htyp = query.text(3),
                        .hico = query.text(4),
                        .hvar = query.text(5),
                        .hodb = query.text(6),
                        .hrod = query.text(7),
                        .hpridg = query.text(8),
                        .eico = query.text(9)};
        for (int i = 0; i < 5; ++i)
            account.diagnoses[i] = query.text(10 + i);
        for (int i = 0; i < 3; ++i)
            account.compensations[i] = query.text(15 + i);
        byNumber_.emplace(account.hciv, accounts_.size());
        accounts_.push_back(std::move(account));
    }
}

void PlainRun::readProcedures()
{
    const int pointsWidth = left(in_.version, 6) > "6.2.35" ? 7 : 5;
    Query query(
        database_,
        QByteArray("SELECT u.hciv, l.vdat, l.vkod, l.vpoc, l.vodb, l.vdia, l.vbod, l.pma, l.cenbod "
                   "FROM UCTY AS u INDEXED BY plain_open CROSS JOIN UCTYVYK AS l INDEXED BY \"UCTYVYK.hciv\" WHERE ") +
            kOpen +
            " AND l._key_hciv = u._key_hciv AND l._deleted = 0 AND l.vukl = '' AND l.vkod <> '' AND "
            "l.vpoc <> 0");
    while (query.next()) {
        Account* account = accountOf(query.text(0));
        if (!account)
            continue;
        account->procedures << "V" + date(query.number(1)) + left(query.text(2), 5) + whole(query.number(3), 1) +
                                   left(query.text(4), 3) + left(query.text(5), 5) +
                                   whole(query.number(6), pointsWidth) + " ";
        account->sums.points += query.number(6);
        account->sums.material += query.number(7);
        account->sums.priceOfPoints += query.number(8);
    }
}

void PlainRun::readDrugs()
{
    Query query(
        database_,
        QByteArray(
            "SELECT u.hciv, l.ldat, l.ltyp, l.lzvl, l.lkod, l.lmnoz, l.lcena, l.ldia "
            "FROM UCTY AS u INDEXED BY plain_open CROSS JOIN UCTYLEKY AS l INDEXED BY \"UCTYLEKY.hciv\" WHERE ") +
            kOpen +
            " AND l._key_hciv = u._key_hciv AND l._deleted = 0 AND l.lukl = '' AND l.lkod <> '' AND "
            "l.lmnoz <> 0");
    while (query.next()) {
        Account* account = accountOf(query.text(0));
        if (!account)
            continue;
        const QByteArray payment = query.text(3);
        const bool needsDiagnosis = !payment.isEmpty() && QByteArray("ZTXDCBEFGHIJK").contains(payment);
        account->drugs << "L" + date(query.number(1)) + left(query.text(2), 1) + left(payment, 1) +
                              left(query.text(4), 7) + decimal(query.number(5), 2, 3, 11) + money(query.number(6), 10) +
                              left(needsDiagnosis ? query.text(7) : "", 5) + " ";
        account->sums.drugs += query.number(6);
    }
}

/// Only the columns that capitation reads.
void PlainRun::readPatients()
{
    Query query(database_, "SELECT hpoj, htyp, dat_nar, dat_reg, dat_regu FROM KARTA WHERE _deleted = 0");
    const qint64 day = in_.lastDay.year() * 10'000 + in_.lastDay.month() * 100 + in_.lastDay.day();
    while (query.next()) {
        const qint64 from = query.number(3);
        const qint64 to = query.number(4);
        if (from == 0)
            continue;
        everRegistered_.insert(query.text(0));
        if (from <= day && (to == 0 || to >= day) && query.text(1) != "4")
            registered_.push_back({query.text(0).trimmed(), dayOf(query.number(2))});
    }
}

void PlainRun::weighNorm()
{
    qint64 units = 0;
    for (const Patient& patient : registered_)
        units += patient.born.isNull() ? 0 : weight(kIndicesOfNorm, patient.born, in_.lastDay);
    const qint64 norm = in_.specialty == "001" ? 2060 : 1810;
    coefficient_ = degressiveCoefficient(divided(divided(units, 100) * 100, norm));
}

std::set<QByteArray> PlainRun::insurers() const
{
    std::set<QByteArray> codes = everRegistered_;
    for (const Account& account : accounts_)
        codes.insert(account.hpoj);
    return codes;
}

QByteArray PlainRun::batchHeader(int number, int documents, const Sums& sums) const
{
    return "D" + in_.character + "98" + left(in_.icz, 8) + left(in_.icz, 2) + "00" + in_.year + in_.month +
           whole(number, 6) + whole(documents, 3) + whole(sums.points, 11) + money(sums.inBatches(), 18) + "1" +
           left("01:" + in_.version, 13) + left("03:" + in_.version, 13) + " ";
}

void PlainRun::writeInsurer(const QByteArray& insurer)
{
    Output out{.insurer = insurer};
    std::vector<const Account*> chosen;
    for (const Account& account : accounts_) {
        if (account.hpoj == insurer && account.htyp != "4" && account.eico.isEmpty() && !account.procedures.isEmpty())
            chosen.push_back(&account);
    }
    const QByteArray icp = left(in_.icp, 8);
    for (auto next = chosen.begin(); next != chosen.end();) {
        int documents = 0;
        Sums sums;
        auto end = next;
        for (; end != chosen.end() && documents < 998; ++end) {
            documents += (*end)->drugs.isEmpty() ? 1 : 2;
            sums += (*end)->sums;
        }
        const int number = ++batch_;
        out.batches.push_back({number, {documents, sums}});
        out.documents += documents;
        out.sums += sums;
        out.batchFile += batchHeader(number, documents, sums) + "\r\n";
        for (int order = 0; next != end; ++next) {
            const Account& a = **next;
            const QByteArray workplace = a.hico.isEmpty() ? icp : left(a.hico, 8);
            const QByteArray patient = left(a.hvar, 6) + left(a.hodb, 3) + birthNumber(a.hrod);
            out.batchFile += "A" + left(a.hciv, 7) + "00" + whole(++order, 3) + left(insurer, 3) + "1" + workplace +
                             patient + left(a.hpridg, 5) + QByteArray(15, ' ') + "0" + QByteArray(10, ' ') +
                             money(a.sums.material, 10) + whole(a.sums.points, 7) + " \r\n";
            for (const QByteArray& line : a.procedures)
                out.batchFile += line + "\r\n";
            for (const QByteArray& code : a.compensations) {
                if (!code.isEmpty())
                    out.batchFile += "N" + left(code, 1) + " \r\n";
            }
            for (const QByteArray& code : a.diagnoses) {
                if (!code.isEmpty())
                    out.batchFile += "G" + left(code, 5) + " \r\n";
            }
            if (!a.drugs.isEmpty()) {
                const QByteArray number = QByteArray::number(a.hciv.toInt() + 1).rightJustified(7, '0').right(7);
                out.batchFile += "Z" + number + "00" + whole(++order, 3) + workplace + patient + QByteArray(15, ' ') +
                                 money(a.sums.drugs, 11) + " \r\n";
            }
            for (const QByteArray& line : a.drugs)
                out.batchFile += line + "\r\n";
        }
    }

    // Capitation, by the indices of the period, at the insurer's rate.
    for (const Patient& patient : registered_) {
        if (patient.insurer == insurer && !patient.born.isNull())
            out.units += weight(kIndices2025, patient.born, in_.lastDay);
    }
    const qint64 rate = in_.rate + in_.bonuses.value(insurer);
    // Hundredths of persons times hundredths of crowns, times millionths of the coefficient.
    out.capitation =
        in_.degressive ? divided(out.units * rate * coefficient_, 10'000'000'000) : divided(out.units * rate, 10'000);

    const PlainBatchInput::Invoice invoice = in_.invoices.value(insurer);
    out.total = out.sums.inBatches() + out.sums.priceOfPoints + out.capitation * 100;
    QByteArrayList batches;
    for (const auto& [number, contents] : out.batches) {
        batches << "D" + whole(number, 6) + in_.month + in_.year + "1" + whole(contents.second.points, 16) +
                       money(contents.second.inBatches(), 18);
    }
    if (out.capitation != 0)
        batches << "D" + whole(++batch_, 6) + in_.month + in_.year + "2" + whole(0, 16) +
                       money(out.capitation * 100, 18);
    const qsizetype dash = in_.bankAccount.indexOf('-');
    QByteArrayList lines{"F1.00" + left(in_.icz, 8) + left(in_.ico, 8) + left(in_.branchOfIco, 2) + left(insurer, 3) +
                         left(in_.icz, 2) + "00" + " 1" + " 0" + left(in_.bankCode, 4) + QByteArray(10, ' ') +
                         zeroFilled(dash < 0 ? QByteArray() : in_.bankAccount.left(dash), 6) +
                         zeroFilled(in_.bankAccount.mid(dash + 1, 10), 10) + QByteArray(5, ' ')};
    const QByteArray care = in_.kindOfCare.trimmed().isEmpty() ? QByteArray("01") : in_.kindOfCare;
    lines << "V" + zeroFilled(invoice.number, 10) + date(invoice.issued) + date(invoice.due) + in_.month + in_.year +
                 money(out.total, 18) + whole(out.sums.points, 16) + money(out.sums.inBatches(), 18) +
                 whole(batches.size(), 6) + " " + "1" + left(care, 2) + QByteArray(73, ' ');
    lines << batches;
    out.invoiceFile = lines.join("\r\n");
    outputs_.push_back(std::move(out));
}

void PlainRun::writeFiles()
{
    QStringList folders;
    for (const Output& out : outputs_) {
        const PlainBatchInput::Invoice invoice = in_.invoices.value(out.insurer);
        for (const auto& [path, bytes] :
             {std::pair{invoice.batchFile, out.batchFile}, {invoice.invoiceFile, out.invoiceFile}}) {
            if (path.isEmpty() || bytes.isEmpty())
                continue;
            QDir().mkpath(QFileInfo(path).absolutePath());
            writeSynced(path + ".plain", bytes);
            QFile::remove(path + ".copy");
            QFile::rename(path + ".plain", path + ".copy");
            folders << QFileInfo(path).absolutePath();
        }
    }
    folders.removeDuplicates();
    for (const QString& folder : folders)
        syncFolder(folder);
}

void PlainRun::store()
{
    const QByteArray stamp = "'Bench', 20250405100000";
    execute(database_, "BEGIN IMMEDIATE");
    const auto lastId = [&](const char* table) {
        Query last(database_, QByteArray("SELECT max(id) FROM ") + table);
        return last.next() ? last.number(0) : 0;
    };
    qint64 id = lastId("DAVKY");
    qint64 partId = lastId("DAVKYR");
    qint64 invoiceId = lastId("FAKTURY");
    Query batchRow(database_,
                   "INSERT INTO DAVKY (mes, rok, \"char\", poj, icz, kdavka, fdavka, pocjedpoj, kapcena, "
                   "pocdav, sumpocdokl, sumbody, summatkc, sumcena, sumcenbod, celkemkc, vdavkachkc, "
                   "fakdavobd, fakcislo, fakvystav, faksplat, id, opravil, datopr) VALUES (?, ?, ?, ?, ?, ?, "
                   "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'D', ?, ?, ?, ?, " +
                       stamp + ")");
    Query partRow(database_, "INSERT INTO DAVKYR (posldavka, typdav, pocdokl, body, matkc, cena, cenbod, id_hlava, "
                             "id, opravil, datopr) VALUES (?, '98', ?, ?, ?, ?, ?, ?, ?, " +
                                 stamp + ")");
    Query invoiceRow(database_, "INSERT INTO FAKTURY (doklad, mes, rok, kcs, vystavena, splatnost, icoodb, id, "
                                "opravil, datopr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, " +
                                    stamp + ")");
    const auto dateNumber = [](QDate day) { return qint64(day.year() * 10'000 + day.month() * 100 + day.day()); };
    for (const Output& out : outputs_) {
        const PlainBatchInput::Invoice invoice = in_.invoices.value(out.insurer);
        batchRow.run(in_.month, in_.year, in_.character, out.insurer, in_.icz,
                     out.batchFile.isEmpty() ? QByteArray() : QDir::toNativeSeparators(invoice.batchFile).toUtf8(),
                     QDir::toNativeSeparators(invoice.invoiceFile).toUtf8(), out.units, out.capitation * 100,
                     qint64(out.batches.size()), qint64(out.documents), out.sums.points, out.sums.material,
                     out.sums.drugs, out.sums.priceOfPoints, out.total, out.sums.inBatches(), invoice.number,
                     dateNumber(invoice.issued), dateNumber(invoice.due), ++id);
        for (const auto& [number, contents] : out.batches) {
            const Sums& sums = contents.second;
            partRow.run(qint64(number), qint64(contents.first), sums.points, sums.material, sums.drugs,
                        sums.priceOfPoints, id, ++partId);
        }
        invoiceRow.run(invoice.number, in_.month, in_.year, out.total, dateNumber(invoice.issued),
                       dateNumber(invoice.due), out.insurer, ++invoiceId);
    }
    const auto closeLines = [&](const char* table, const char* mark) {
        execute(database_, QByteArray("UPDATE ") + table + " SET " + mark +
                               " = 'X', opravil = 'Bench', datopr = "
                               "20250405100000 WHERE _recno IN (SELECT l._recno FROM UCTY AS u INDEXED BY plain_open "
                               "CROSS JOIN " +
                               table + " AS l INDEXED BY \"" + table + ".hciv\" WHERE " + kOpen +
                               " AND l._key_hciv = u._key_hciv AND l." + mark + " <> 'X')");
    };
    closeLines("UCTYVYK", "vukl");
    closeLines("UCTYLEKY", "lukl");
    execute(database_, "UPDATE UCTY INDEXED BY plain_open SET hukl = 'X', opravil = 'Bench', datopr = 20250405100000 "
                       "WHERE hukl = '' AND _deleted = 0");
    execute(database_, "COMMIT");
}

} // namespace

sqlite3* openPlainBatch(const QString& path)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READWRITE, nullptr);
    waitAsTheProjectDoes(database);
    execute(database, "PRAGMA synchronous = FULL; PRAGMA cache_size = -16000");
    // The schema, which the project's open connection has read long before its run.
    execute(database, "SELECT count(*) FROM sqlite_schema");
    return database;
}

std::map<QByteArray, std::pair<QByteArray, QByteArray>> runPlainBatch(sqlite3* database, const PlainBatchInput& input)
{
    return PlainRun(database, input).run();
}

} // namespace zepir
