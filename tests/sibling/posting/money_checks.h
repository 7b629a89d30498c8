#pragma once

#include "framework/context/aplikace.h"
#include "platform/table/database.h"
#include "sibling/documents/line_amounts.h"
#include "support/driver/driver.h"
#include "tables/uct1.h"
#include "tables/uct2r.h"

#include <QTableView>

#include <gtest/gtest.h>

#include <map>

namespace zepir::sibling {

/// Each account's totals hold what the journal's lines post to it, on each side; every account posted to has totals.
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

/// Each desk holds its documents, in crowns and in its own currency; each bank account what its statements move.
inline void expectBalancesEqualTheDocuments()
{
    for (const Record& desk : oApp.database->rows("POKLADNY")) {
        Decimal in, out, inOwn, outOwn;
        for (const char* table : {"POKLAD", "POKLAD_Z"}) {
            for (const Record& document :
                 oApp.database->rows(table).matching("pokladna", desk.get<QString>("pokladna"))) {
                const bool income = document.get<QString>("pv").trimmed() == "P";
                (income ? in : out) += document.get<Decimal>("kcs");
                (income ? inOwn : outOwn) += document.get<Decimal>(QString(table) == "POKLAD_Z" ? "castka" : "kcs");
            }
        }
        const QString code = desk.get<QString>("pokladna").trimmed();
        EXPECT_EQ(desk.get<Decimal>("stav"), desk.get<Decimal>("pocstav") + in - out) << code.toStdString();
        EXPECT_EQ(desk.get<Decimal>("stavc"), desk.get<Decimal>("pocstavc") + inOwn - outOwn) << code.toStdString();
    }
    for (const Record& account : oApp.database->rows("BANUCTY")) {
        Decimal in, out;
        for (const Record& statement :
             oApp.database->rows("BANKA").matching("banucet", account.get<QString>("banucet"))) {
            const BankMoves moves = bankMoves(
                *oApp.database, statement, oApp.database->rows("BANKAR").matching("id_hlava", statement.value("id")));
            in += moves.in;
            out += moves.out;
        }
        EXPECT_EQ(account.get<Decimal>("stav"), account.get<Decimal>("pocstav") + in - out)
            << account.get<QString>("banucet").trimmed().toStdString();
    }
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
