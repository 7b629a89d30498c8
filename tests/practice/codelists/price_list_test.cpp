#include "practice/codelists/price_list.h"

#include "lists_fixture.h"
#include "platform/office/sheet_writer.h"
#include "practice/codelists/price_dialogs.h"
#include "support/driver/inspection.h"
#include "tables/cenikvyk.h"

#include <QFile>

namespace zepir {
namespace {

class PriceList : public CodeLists {
protected:
    PriceList()
    {
        add("CENIKVYK", "00012", "Výplň kompozitní B", {{"ctn", 30}, {"pma1", "100.40"_d}, {"mfc2", "250.50"_d}});
        add("CENIKVYK", "A1", "Výplň kompozitní A", {{"ctn", 10}, {"kodvyk", QString("00921")}});
    }

    RecordOf<CENIKVYK> stored(const QString& code) const
    {
        return station.otherStation().find(CENIKVYK::kod, code).value();
    }

    QString sheetOf(const std::vector<std::vector<Value>>& rows) const
    {
        const auto sheet = SheetWriter::create(SheetFormat::Excel5, "List", {{"Kód"}, {"Výkon"}, {"Popis"}, {"Cena"}});
        for (const auto& row : rows)
            sheet->addRow({{row[0]}, {row[1]}, {row[2]}, {row[3], 2}});
        EXPECT_OK(sheet->save(folder / "ceny.xls"));
        return folder / "ceny.xls";
    }

    void repriceAt(const QString& rate)
    {
        press("buton2");
        ui.enter("Zadejte sazbu Kč/min.", rate);
        ui.press("OK");
        ui.answer("Přejete si přecenit výkony sazbou " + rate, "Ano");
    }

    TempFolder folder;
};

TEST(Prices, AreRoundedAsAsked)
{
    EXPECT_EQ(priceByTime("12.5"_d, 30, "100.40"_d, PriceRounding::Tens), 480);
    EXPECT_EQ(priceByTime("12.5"_d, 30, "100.40"_d, PriceRounding::Crowns), 475);
    EXPECT_EQ(priceByTime("12.5"_d, 30, "100.45"_d, PriceRounding::Tenths), "475.5"_d);
}

TEST_F(PriceList, RepricesTheListedRowsAllOrNone)
{
    CodeListForm& list = open("CenikVyk");
    auto theirs = station.otherStation().cursor<CENIKVYK>();
    ASSERT_TRUE(theirs.lock());
    list.mainTable().setLockWait({});
    repriceAt("12,5");
    ui.answer("Provedené změny se nepodařilo uložit.");
    EXPECT_EQ(stored("A1")[CENIKVYK::mfc], 0);
    EXPECT_FALSE(list.hasChanges());

    theirs.unlockAll();
    ui.start([&] { list.setUserFilter(CENIKVYK::ctn == 30); });
    repriceAt("12,5");
    ui.answer("Výkony byly přeceněny.");
    EXPECT_EQ(stored("00012")[CENIKVYK::mfc], 475);
    EXPECT_EQ(stored("00012")[CENIKVYK::mfc2], 375);
    EXPECT_EQ(stored("A1")[CENIKVYK::mfc], 0);
}

TEST_F(PriceList, ImportMatchesCodesWhateverTheFilter)
{
    const QString none;
    sheetOf({{12, none, QString("Jiný popis"), 100},
             {none, none, none, 5},
             {QString("B2"), 9543, QString("Nový"), 10},
             {QString("B2"), none, QString("Znovu"), QString("20,50")},
             {9543, none, QString("Číslo"), none}});
    CodeListForm& list = open("CenikVyk");
    ui.start([&] { list.setUserFilter(CENIKVYK::kod == "A1"); });
    press("buton1");
    ui.enter("txtSoubor", folder / "ceny");
    ui.press("OK");
    ui.answer("Nebyl nalezen soubor");
    EXPECT_EQ(ui.text("txtSoubor"), folder / "ceny.XLS");
    ui.choose("opgTyp", "Cena 3");
    ui.press("OK");
    ui.answer("Ceny byly načteny ze zadaného XLS souboru.");

    EXPECT_EQ(station.db().rows<CENIKVYK>().count(), 4);
    EXPECT_EQ(stored("00012")[CENIKVYK::naz], "Výplň kompozitní B");
    EXPECT_EQ(stored("00012")[CENIKVYK::mfc3], 100);
    EXPECT_EQ(stored("B2")[CENIKVYK::kodvyk], "09543");
    EXPECT_EQ(stored("B2")[CENIKVYK::mfc3], "20.5"_d);
    EXPECT_EQ(stored("09543")[CENIKVYK::kodvyk], "");
    EXPECT_EQ(currentCode(), "A1");
}

TEST_F(PriceList, UnreadableSheetIsRefused)
{
    EXPECT_FALSE(readPrices(folder.write("text.xls", "kod;cena")));
    const auto prices = readPrices(sheetOf({{1, 2, QString("x"), QString("zdarma")}}));
    ASSERT_FALSE(prices);
    EXPECT_EQ(prices.error().text, "Cena \"zdarma\" na řádku 2 není číslo.");
}

TEST_F(PriceList, ADamagedSheetLeavesTheListAsItWas)
{
    const QString path = folder / "poskozeny.xls";
    ASSERT_TRUE(QFile::copy(":/damaged/damaged_1.xls", path));
    open("CenikVyk");
    press("buton1");
    ui.enter("txtSoubor", path);
    ui.press("OK");
    ui.answer("Soubor neodpovídá formátu XLS. Operace bude přerušeno.\nSoubor " + path +
              " je poškozený, nelze jej přečíst jako sešit XLS.");
    EXPECT_EQ(station.db().rows<CENIKVYK>().count(), 2);
    EXPECT_EQ(stored("00012")[CENIKVYK::mfc2], "250.50"_d);
}

TEST_F(PriceList, ExportReadsBackInTheOrderOfTheWholeDescription)
{
    Cursor& list = open("CenikVyk").mainTable();
    list.setOrder("naz", Direction::Descending);
    const std::vector<SheetPrice> expected = {{"A1", "00921", "Výplň kompozitní A", 0},
                                              {"00012", "", "Výplň kompozitní B", "250.50"_d}};
    for (const SheetFormat format : {SheetFormat::Excel5, SheetFormat::Excel2}) {
        ASSERT_OK(exportPrices(list, 2, format, folder / "ven.xls"));
        EXPECT_EQ(*readPrices(folder / "ven.xls"), expected);
    }

    const auto prices = [&] {
        QStringList rows;
        for (const auto& row : station.db().rows<CENIKVYK>())
            rows << row[CENIKVYK::kod] + ' ' + row[CENIKVYK::kodvyk] + ' ' + row[CENIKVYK::naz] + ' ' +
                        row[CENIKVYK::mfc].toString(2) + ' ' + row[CENIKVYK::mfc2].toString(2);
        return rows;
    };
    const QStringList before = prices();
    press("buton1");
    ui.enter("txtSoubor", folder / "ven.xls");
    ui.choose("opgTyp", "Cena 2");
    ui.press("OK");
    ui.answer("Ceny byly načteny ze zadaného XLS souboru.");
    EXPECT_EQ(prices(), before);
}

TEST_F(PriceList, CardShowsWhatTheInsurerPaysForTheProcedure)
{
    add("VYKONY", "00921", "Ošetření kazu", {{"bod", 300}});
    add("POJISTOV", "201", "VoZP", {{"bod", 2}});
    add("POJISTOV", "111", "VZP", {{"bod", "1.10"_d}});
    open("CenikVyk");
    press("poslednih");
    ui.page("Karta");
    EXPECT_EQ(ui.text("Úhrada"), "330,00");
    EXPECT_FALSE(form().buttonState("buton2").enabled);
}

TEST_F(PriceList, APriceFollowsItsMaterial)
{
    open("CenikVyk");
    press("prvnih"); // the row of 00012
    ui.page("Karta");
    press("zmena");
    // 00012: 30 min, material 100,40 and no price of its own yet; the second variant priced 250,50 without material.
    ui.enter("pma2", "50");
    EXPECT_EQ(ui.text("mfc2"), "300,50");
    ui.enter("pma2", "20");
    EXPECT_EQ(ui.text("mfc2"), "270,50");
    ui.enter("mfc", "400");
    ui.enter("pma1", "120,40");
    EXPECT_EQ(ui.text("mfc"), "420,00");
    press("uloz");
    EXPECT_EQ(stored("00012")[CENIKVYK::mfc2], "270.50"_d);
    EXPECT_EQ(stored("00012")[CENIKVYK::mfc], 420);
}

TEST_F(PriceList, VariantDialogOffersThePricesOfTheEntry)
{
    const auto& dialog =
        ui.open<dlg_cenikvyk>(stored("00012").set(CENIKVYK::pma3, "1234.50"_d).set(CENIKVYK::mfc3, "12345.50"_d));
    EXPECT_EQ(ui.text("lblCena1"), "0,00 Kč (z toho materiál 100,40 Kč)");
    EXPECT_EQ(ui.text("lblCena2"), "250,50 Kč");
    EXPECT_EQ(ui.text("lblCena3"), "12 345,50 Kč (z toho materiál 1 234,50 Kč)");
    EXPECT_TRUE(showsWhole(ui.widget("lblCena3")));
    ui.choose("opgVarianta", "4 - Převzít");
    ui.key(Qt::Key_Return);
    EXPECT_FALSE(ui.hasReturned()) << "only the first two options confirm";
    ui.choose("opgVarianta", "2 - ");
    ui.key(Qt::Key_Return);
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(dialog.nTypVar, 2);
}

} // namespace
} // namespace zepir
