#pragma once

#include "framework/context/aplikace.h"
#include "platform/table/database.h"
#include "sibling/accounting/payment_candidates.h"
#include "sibling/core/settings.h"
#include "sibling/documents/line_amounts.h"
#include "support/driver/driver.h"
#include "tables/uct1.h"
#include "tables/uct2r.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QTableView>

#include <map>

namespace zepir::sibling {

/// Each account's totals hold what the journal's lines post to it, on each side; every account posted to has
/// totals.
inline void expectTotalsEqualTheJournal()
{
    std::map<QString, std::pair<Decimal, Decimal>> journal, totals;
    for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>()) {
        journal[line[UCT2R::md].trimmed()].first += line[UCT2R::kcs];
        journal[line[UCT2R::d].trimmed()].second += line[UCT2R::kcs];
    }
    journal.erase(QString());
    for (const RecordOf<UCT1>& row : oApp.database->rows<UCT1>()) {
        auto& [debit, credit] = totals[row[UCT1::ucet].trimmed()];
        debit += row[UCT1::mdote] + row[UCT1::mdkon] + row[UCT1::mdzav];
        credit += row[UCT1::dote] + row[UCT1::dkon] + row[UCT1::dzav];
    }
    for (const auto& [account, sides] : journal) {
        const auto found = totals.find(account);
        ASSERT_NE(found, totals.end()) << account.toStdString() << " has no totals";
        EXPECT_EQ(found->second.first, sides.first) << account.toStdString() << " debit";
        EXPECT_EQ(found->second.second, sides.second) << account.toStdString() << " credit";
    }
}

/// The same, field by field of each period: every account of the chart has its row, each row sums its periods, and
/// the debits equal the credits over the whole file as over the journal.
inline void expectAccountsFileFollowsTheJournal()
{
    QHash<int, QString> periods;
    for (const Record& header : oApp.database->rows("UCT2"))
        periods.insert(header.get<int>("id"), header.get<QString>("obdobi"));
    const auto fieldOf = [](const QString& side, const QString& period) {
        const int month = period.toInt();
        return period == "00" ? side + "ote" : month >= 1 && month <= 12 ? side + period : side + "zav";
    };
    std::map<std::pair<QString, QString>, Decimal> journal, totals;
    Decimal journalDebits, journalCredits, debits, credits;
    for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>()) {
        const QString period = periods.value(line[UCT2R::id_hlava]);
        if (const QString md = line[UCT2R::md].trimmed(); !md.isEmpty()) {
            journal[{md, fieldOf("md", period)}] += line[UCT2R::kcs];
            journalDebits += line[UCT2R::kcs];
        }
        if (const QString d = line[UCT2R::d].trimmed(); !d.isEmpty()) {
            journal[{d, fieldOf("d", period)}] += line[UCT2R::kcs];
            journalCredits += line[UCT2R::kcs];
        }
    }
    QSet<QString> accounts;
    for (const Record& row : oApp.database->rows("UCT1")) {
        const QString account = row.get<QString>("ucet").trimmed();
        accounts.insert(account);
        Decimal mdKon, dKon;
        for (const QString& side : {"md", "d"}) {
            for (const char* period :
                 {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13"}) {
                const QString field = fieldOf(side, period);
                const Decimal amount = row.get<Decimal>(field);
                totals[{account, field}] += amount;
                (side == "md" ? debits : credits) += amount;
                if (QString(period) != "00" && QString(period) != "13")
                    (side == "md" ? mdKon : dKon) += amount;
            }
        }
        EXPECT_EQ(row.get<Decimal>("mdkon"), mdKon) << account.toStdString();
        EXPECT_EQ(row.get<Decimal>("dkon"), dKon) << account.toStdString();
        const Decimal opening = fconfig.nZibZpusobOte() == 2 ? row.get<Decimal>("mdpoc") - row.get<Decimal>("dpoc")
                                                             : row.get<Decimal>("mdote") - row.get<Decimal>("dote");
        EXPECT_EQ(row.get<Decimal>("zustatek"),
                  opening + mdKon - dKon + row.get<Decimal>("mdzav") - row.get<Decimal>("dzav"))
            << account.toStdString();
    }
    std::erase_if(totals, [](const auto& entry) { return entry.second.isZero(); });
    EXPECT_EQ(totals, journal);
    EXPECT_EQ(debits, credits);
    EXPECT_EQ(journalDebits, journalCredits);
    EXPECT_EQ(debits, journalDebits);
    for (const Record& entry : oApp.database->rows("UCTOSN"))
        EXPECT_TRUE(accounts.contains(entry.get<QString>("ucet").trimmed()))
            << entry.get<QString>("ucet").trimmed().toStdString() << " has no totals";
}

/// Each column's totals are what the money journals' stored lines give: by month of their document's case date (of
/// its date without one), the expected balance by what is still open; every column of the chart and of the journals
/// has its row.
inline void expectColumnsFollowTheJournal()
{
    QHash<int, QDate> days;
    for (const Record& header : oApp.database->rows("UCT8")) {
        const QDate day = header.get<QDate>("datpripad");
        days.insert(header.get<int>("id"), day.isValid() ? day : header.get<QDate>("datum"));
    }
    std::map<std::pair<QString, QString>, Decimal> journal, totals;
    for (const Record& line : oApp.database->rows("UCT8R")) {
        const QDate day = days.value(line.get<int>("id_hlava"));
        if (day.isValid())
            journal[{line.get<QString>("sloupec").trimmed(), QString("sl%1").arg(day.month(), 2, 10, QChar('0'))}] +=
                line.get<Decimal>("kcs");
    }
    for (const Record& line : oApp.database->rows("UCT9R"))
        journal[{line.get<QString>("sloupec").trimmed(), "zusocek"}] +=
            line.get<Decimal>("kcs") - line.get<Decimal>("real_kcs");
    QSet<QString> columns;
    for (const Record& row : oApp.database->rows("UCT10")) {
        const QString column = row.get<QString>("sloupec").trimmed();
        columns.insert(column);
        Decimal year;
        for (int month = 1; month <= 12; ++month) {
            const QString field = QString("sl%1").arg(month, 2, 10, QChar('0'));
            totals[{column, field}] += row.get<Decimal>(field);
            year += row.get<Decimal>(field);
        }
        totals[{column, "zusocek"}] += row.get<Decimal>("zusocek");
        EXPECT_EQ(row.get<Decimal>("slkon"), year) << column.toStdString();
        EXPECT_EQ(row.get<Decimal>("zustatek"), year) << column.toStdString();
    }
    std::erase_if(totals, [](const auto& entry) { return entry.second.isZero(); });
    std::erase_if(journal, [](const auto& entry) { return entry.second.isZero(); });
    EXPECT_EQ(totals, journal);
    for (const auto& [key, amount] : journal)
        EXPECT_TRUE(columns.contains(key.first)) << key.first.toStdString() << " has no totals";
    for (const Record& entry : oApp.database->rows("UCTOSN"))
        EXPECT_TRUE(columns.contains(entry.get<QString>("ucet").trimmed()))
            << entry.get<QString>("ucet").trimmed().toStdString() << " has no totals";
}

/// Each desk holds its documents, live and archived, in crowns and in its own currency; each bank account what its
/// statements move.
inline void expectBalancesEqualTheDocuments()
{
    for (const Record& desk : oApp.database->rows("POKLADNY")) {
        Decimal in, out, inOwn, outOwn;
        for (const QString table : {"POKLAD", "POKLADC", "POKLAD_Z", "POKLADZC"}) {
            for (const Record& document :
                 oApp.database->rows(table).matching("pokladna", desk.get<QString>("pokladna"))) {
                const bool income = document.get<QString>("pv").trimmed() == "P";
                (income ? in : out) += document.get<Decimal>("kcs");
                (income ? inOwn : outOwn) += document.get<Decimal>(table.contains(QChar('Z')) ? "castka" : "kcs");
            }
        }
        const QString code = desk.get<QString>("pokladna").trimmed();
        EXPECT_EQ(desk.get<Decimal>("stav"), desk.get<Decimal>("pocstav") + in - out) << code.toStdString();
        EXPECT_EQ(desk.get<Decimal>("stavc"), desk.get<Decimal>("pocstavc") + inOwn - outOwn) << code.toStdString();
    }
    for (const Record& account : oApp.database->rows("BANUCTY")) {
        Decimal in, out;
        for (const char* table : {"BANKA", "BANKAC"}) {
            for (const Record& statement :
                 oApp.database->rows(table).matching("banucet", account.get<QString>("banucet"))) {
                // An archived statement's lines stay among the live ones, unless the archive's own hold them.
                const Rows live = oApp.database->rows("BANKAR").matching("id_hlava", statement.value("id"));
                const BankMoves moves = bankMoves(
                    *oApp.database, statement,
                    live.exists() ? live : oApp.database->rows("BANKARC").matching("id_hlava", statement.value("id")));
                in += moves.in;
                out += moves.out;
            }
        }
        EXPECT_EQ(account.get<Decimal>("stav"), account.get<Decimal>("pocstav") + in - out)
            << account.get<QString>("banucet").trimmed().toStdString();
    }
}

/// A receivable's or payable's paid amount is what the lines of cash documents, statements and set-offs pay it.
inline void expectPaidAmountEqualsItsLines(const QString& table, const QString& doklad)
{
    const std::optional<Record> document = oApp.database->rows(table).matching("doklad", doklad).first();
    ASSERT_TRUE(document) << doklad.toStdString();
    QStringList kinds;
    for (const PaidEvidence& evidence : paidEvidences())
        if (evidence.table.compare(table, Qt::CaseInsensitive) == 0)
            kinds << evidence.sparevid;
    Decimal paid;
    for (const char* lines : {"POKLADR", "POKLAD_ZR", "BANKAR"}) {
        if (!oApp.database->hasTable(lines) || !oApp.database->storedDefinition(lines).hasField("id_evid"))
            continue;
        for (const Record& line : oApp.database->rows(lines).matching("id_evid", document->value("id")))
            if (kinds.contains(line.get<QString>("sparevid").trimmed()))
                paid += line.get<Decimal>("kcs");
    }
    for (const Record& line : oApp.database->rows("ZAPOC1R").matching("faktura", doklad))
        if (line.get<QString>("variabil").trimmed() == document->get<QString>("variabil").trimmed())
            paid += line.get<Decimal>("kcs");
    EXPECT_EQ(document->get<Decimal>("zaplkcs"), paid) << doklad.toStdString();
}

/// The captions of the open agenda's list columns.
inline QStringList listHeaders(Driver& ui)
{
    const auto& view = dynamic_cast<const QTableView&>(ui.widget("zibgrd1"));
    QStringList captions;
    for (int column = 0; column < view.model()->columnCount(); ++column)
        captions << view.model()->headerData(column, Qt::Horizontal).toString();
    return captions;
}

/// The cells of the open agenda's list row that shows `doklad`, or none.
inline QStringList listedRow(Driver& ui, const QString& doklad)
{
    const auto& view = dynamic_cast<const QTableView&>(ui.widget("zibgrd1"));
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < view.model()->columnCount(); ++column)
            cells << view.model()->index(row, column).data().toString().trimmed();
        if (cells.contains(doklad))
            return cells;
    }
    return {};
}

} // namespace zepir::sibling
