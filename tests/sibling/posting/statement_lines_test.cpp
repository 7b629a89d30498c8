#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"

#include <QMessageBox>

namespace zepir::sibling {
namespace {

/// A statement of the account B1 with a line that pays no document, typed into its window of a firm that posts it.
class StatementLines : public SeededHost {
protected:
    explicit StatementLines(const char* firm = kDoubleEntryFirm) : SeededHost(firm) { fconfig.lZibAutoBan.set(true); }

    /// A new statement of 21 May with the line "Poplatek" of 45 on the accounts given, typed up to its save; its
    /// number.
    QString typeFee(const char* md, const char* d, const char* column = nullptr)
    {
        ui.menu("Doklady|Bankovní výpisy");
        const QString statement = startStatement(ui, "B1", "21.05.2025");
        ui.page("Položky");
        typeLine(ui, {{"variabil", nullptr},
                      {"", nullptr},
                      {"", nullptr},
                      {"text", "Poplatek"},
                      {"md", md},
                      {"d", d},
                      {"kcs", "45"}});
        if (column)
            ui.enter("sloupec", column);
        ui.press("uloz");
        return statement;
    }

    static Decimal balance()
    {
        return oApp.database->rows("BANUCTY").matching("banucet", "B1").first()->get<Decimal>("stav");
    }

    void expectSaved(const QString& statement)
    {
        EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "saved without a word";
        ui.closeWindow();
        EXPECT_TRUE(oApp.database->rows("BANKA").matching("doklad", statement).exists());
    }
};

class TaxRecordsStatementLines : public StatementLines {
protected:
    TaxRecordsStatementLines() : StatementLines(kTaxRecordsFirm) {}
};

// A fee on an expense account alone is money out of the bank: the bank's own account takes the other side.
TEST_F(StatementLines, ALineOfOneAccountMovesTheBanksMoneyAgainstIt)
{
    const Decimal before = balance();
    const QString fee = typeFee("518000", nullptr);
    expectSaved(fee);
    const std::optional<PostedDocument> posted = postedDocument("BANKA", fee);
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->lines, QStringList({"Základ (0% DPH) 518000/221000 45.00"}));
    EXPECT_EQ(balance(), before - Decimal(45));
}

// A line's side is its column's: an expense column is money out of the bank.
TEST_F(TaxRecordsStatementLines, ALinesSideFollowsItsColumn)
{
    const Decimal before = balance();
    const QString fee = typeFee(nullptr, nullptr, "V03");
    expectSaved(fee);
    const Record statement = *oApp.database->rows("BANKA").matching("doklad", fee).first();
    QStringList journal;
    for (const Record& line : oApp.database->rows("UCT8R").matching("id_hlava", statement.value("id_denik")))
        journal << line.get<QString>("pv").trimmed() + " " + line.get<QString>("sloupec").trimmed() + " " +
                       line.get<Decimal>("kcs").toString(2);
    EXPECT_EQ(journal, QStringList({"V V03 45.00"}));
    EXPECT_EQ(balance(), before - Decimal(45));
}

} // namespace
} // namespace zepir::sibling
