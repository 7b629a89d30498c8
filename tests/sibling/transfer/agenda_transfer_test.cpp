#include "framework/config/id_service.h"
#include "framework/config/zumpa.h"
#include "platform/table/xbase_writer.h"
#include "sibling/schema/schema.h"
#include "sibling/transfer/agenda_transfer.h"
#include "support/base/accidents.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/sibling/seed.h"
#include "support/xbase/xbase_writer.h"
#include "tables/cisico.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"

#include <QDir>

namespace zepir::sibling {
namespace {

TEST(XBaseTableWriter, WritesWhatTheReaderReadsInCodePage1250)
{
    const TempFolder folder;
    const QList<XBaseField> fields = {{"NAZEV", 'C', 12}, {"CENA", 'N', 9, 2}, {"ID", 'I', 4},  {"ZALOHA", 'L', 1},
                                      {"DATUM", 'D', 8},  {"KDY", 'T', 8},     {"POZN", 'M', 4}};
    XBaseTableWriter writer(fields);
    const DateTime stamp(QDate(2026, 3, 1), QTime(8, 30, 15));
    writer.append({QString("Žluťoučký kůň úpěl"), "-1234.5"_d, 7, true, QDate(2026, 2, 28), stamp,
                   QString("Poznámka\r\nna dva řádky")});
    writer.append({QString("Druhý"), Decimal(0), -3, false, QDate(), DateTime(), QString()}, true);
    writer.append({QString("Krátký")});
    ASSERT_OK(writer.write(folder / "poh1r.dbf"));

    const QByteArray header = folder.read("poh1r.dbf");
    EXPECT_EQ(uchar(header[29]), 0xC8) << "the code page's mark";
    const XBaseTable table = XBaseTable::open(folder / "poh1r.dbf").orThrow();
    EXPECT_EQ(table.codePage(), CodePage::Windows1250);
    ASSERT_EQ(table.rowCount(), 3);
    const QList<Value> first = {
        QString("Žluťoučký ků"), "-1234.50"_d, 7, true, QDate(2026, 2, 28), stamp, QString("Poznámka\r\nna dva řádky")};
    for (int field = 0; field < fields.size(); ++field)
        EXPECT_EQ(table.value(0, field), first[field]) << field;
    EXPECT_FALSE(table.isDeleted(0));
    EXPECT_TRUE(table.isDeleted(1));
    EXPECT_EQ(table.value(1, 2), Value(-3));
    EXPECT_EQ(table.value(2, 1), Value(Decimal()));
    EXPECT_EQ(table.value(2, 6), Value(QString()));

    XBaseTableWriter tooWide({{"CENA", 'N', 4, 1}});
    tooWide.append({"123.4"_d});
    EXPECT_FALSE(tooWide.write(folder / "wide.dbf"));
    EXPECT_FALSE(QFile::exists(folder / "wide.dbf"));
}

/// Two firms of the same product, each with its own id service.
class TwoFirms : public testing::Test {
protected:
    TwoFirms()
    {
        for (const QString& name : {"a", "b"}) {
            QDir().mkpath(folder / name);
            zumpa::create(folder / (name + "/ZIB_USER.DBF"), zumpa::Table::Firm).orThrow();
        }
        source = gen_sibling_db(folder / "a/zibhost.dbc").orThrow();
        {
            // The seeded firm, but the invoices are each test's own.
            Database seeded = gen_sibling_db(folder / "b/zibhost.dbc", OpenMode::Exclusive).orThrow();
            fillSiblingSeed(seeded, Bookkeeping::DoubleEntry);
            for (const char* table : {"POH1R", "POH1"}) {
                seeded.rows(table).remove();
                seeded.pack(table).orThrow();
            }
        }
        target = Database::open(folder / "b/zibhost.dbc").orThrow();
        QDir().mkpath(folder / "davka");
    }

    static TransferList invoices() { return {{.soub = "POH1"}, {.soub = "POH1R", .nadriz = "POH1"}}; }

    /// An invoice with its lines, under ids of its own choosing.
    static void addInvoice(const Database& firm, int id, const QString& number, const QStringList& lines)
    {
        firm.append(RecordOf<POH1>()
                        .set(POH1::id, id)
                        .set(POH1::doklad, number)
                        .set(POH1::nazev, "Odběratel " + number)
                        .set(POH1::datum, QDate(2026, 1, 15)));
        int line = id * 10;
        for (const QString& text : lines)
            firm.append(RecordOf<POH1R>().set(POH1R::id, ++line).set(POH1R::id_hlava, id).set(POH1R::nazev, text));
    }

    /// Each invoice's number with its lines' texts, as the firm links them.
    static QStringList invoicesOf(const Database& firm)
    {
        QStringList shown;
        for (const auto& invoice : firm.rows<POH1>().orderedBy(POH1::doklad)) {
            QStringList lines;
            for (const auto& line : firm.rows<POH1R>().matching(POH1R::id_hlava, invoice[POH1::id]).orderedBy("id"))
                lines << line[POH1R::nazev];
            shown << invoice[POH1::doklad] + ": " + lines.join(", ");
        }
        return shown;
    }

    /// The firm's id service, its counters past the rows that were added here under ids of their own.
    IdService idsOf(const QString& name) const
    {
        IdService ids(zumpa::open(folder / (name + "/ZIB_USER.DBF"), zumpa::Table::Firm).orThrow());
        const Database& firm = name == "a" ? source : target;
        for (const QString& table : {"CISICO", "POH1", "POH1R"}) {
            if (const auto last = firm.rows(table).withDeleted().orderedBy("id").last())
                ids.nastav_id(table, std::max(ids.dejlastid(table), last->get<int>("id"))).orThrow();
        }
        return ids;
    }

    TempFolder folder;
    Database source;
    Database target;
};

TEST_F(TwoFirms, ExportWritesOnlyTheItemsOfTheHeadersWritten)
{
    addInvoice(source, 1, "250001", {"Stůl", "Židle"});
    addInvoice(source, 2, "250002", {"Skříň"});
    TransferList list = invoices();
    list[0].filtr = [](const Record& row) { return row.get<QString>("doklad") == "250002"; };
    const auto written = exportTables(source, list, folder / "davka");
    ASSERT_OK(written);
    EXPECT_EQ(written->at("POH1"), 1);
    EXPECT_EQ(written->at("POH1R"), 1);
    const XBaseTable lines = XBaseTable::open(folder / "davka/poh1r.dbf").orThrow();
    ASSERT_EQ(lines.rowCount(), 1);
    EXPECT_EQ(lines.value(0, lines.indexOf("nazev")), Value(QString("Skříň")));

    list[1].nemazznad = true;
    ASSERT_OK(exportTables(source, list, folder / "davka"));
    EXPECT_EQ(XBaseTable::open(folder / "davka/poh1r.dbf")->rowCount(), 3);

    // A file that cannot be written fails the export, and the others are written all the same.
    QDir().mkpath(folder / "jinam/poh1.dbf");
    EXPECT_FALSE(exportTables(source, invoices(), folder / "jinam"));
    EXPECT_EQ(XBaseTable::open(folder / "jinam/poh1r.dbf")->rowCount(), 3);
}

TEST_F(TwoFirms, ImportedRowsTakeFreshIdsAndItemsFollowTheirHeaders)
{
    addInvoice(source, 1, "250001", {"Stůl", "Židle"});
    addInvoice(source, 2, "250002", {"Skříň"});
    ASSERT_OK(exportTables(source, invoices(), folder / "davka"));
    // The target already uses the same ids, and holds the first invoice under its number.
    addInvoice(target, 1, "250001", {"Původní řádek"});
    addInvoice(target, 2, "240009", {"Starší"});
    IdService ids = idsOf("b");
    ASSERT_OK(ids.nastav_id("POH1", 500));
    ASSERT_OK(ids.nastav_id("POH1R", 900));

    const auto kept =
        importTables(target, ids, invoices(), folder / "davka", {.keyTable = "POH1", .keyFields = {"doklad"}});
    ASSERT_OK(kept);
    EXPECT_EQ(kept->appended.at("POH1"), 1);
    EXPECT_EQ(kept->appended.at("POH1R"), 1);
    EXPECT_EQ(invoicesOf(target), QStringList({"240009: Starší", "250001: Původní řádek", "250002: Skříň"}));
    const auto added = target.find(POH1::doklad, "250002");
    ASSERT_TRUE(added);
    // Drawn from the id service above the others' ids, in the file's order: the first invoice's id stays unused.
    EXPECT_EQ((*added)[POH1::id], 502);
    EXPECT_EQ(ids.nove_id("POH1R"), 904) << "each line of the file has drawn its id";

    // Not kept: the incoming document replaces the present one, whose lines go.
    const auto replaced = importTables(target, ids, invoices(), folder / "davka",
                                       {.keyTable = "POH1", .keyFields = {"doklad"}, .keepPresent = false});
    ASSERT_OK(replaced);
    EXPECT_EQ(invoicesOf(target), QStringList({"240009: Starší", "250001: Stůl, Židle", "250002: Skříň"}));
    EXPECT_FALSE(target.rows<POH1R>().matching(POH1R::nazev, "Původní řádek").exists());

    // Replacing everything empties both tables first.
    ASSERT_OK(importTables(target, ids, invoices(), folder / "davka", {.replaceAll = true}));
    EXPECT_EQ(invoicesOf(target), QStringList({"250001: Stůl, Židle", "250002: Skříň"}));
}

TEST_F(TwoFirms, AFileWithoutACodePageMarkIsReadAsCodePage852WithItsMemos)
{
    // As the older programs wrote it: no mark, texts and memos in code page 852.
    XBaseWriter partners({{"ID", 'N', 10}, {"ICO", 'C', 10}, {"NAZEV", 'C', 60}, {"STITKY", 'M', 10}}, CodePage::Ibm852,
                         0);
    partners.row({Decimal(1), "27074358", "Přepsaný název", "Žlutý štítek"});
    partners.row({Decimal(2), "99999999", "Nová firma s.r.o.", "Modrý"});
    partners.row({Decimal(3), "", "Soukromník bez IČO", ""});
    partners.write(folder / "davka/CISICO.DBF");
    target.append(RecordOf<CISICO>().set(CISICO::id, 700).set(CISICO::nazev, "Jiný bez IČO"));
    IdService ids = idsOf("b");
    const auto present = target.find(CISICO::ico, "27074358");
    ASSERT_TRUE(present);

    const TransferList list = {{.soub = "CISICO"}};
    ASSERT_OK(importTables(target, ids, list, folder / "davka",
                           {.keyTable = "CISICO", .keyFields = {"ico"}, .keepPresent = false}));
    const auto replaced = target.find(CISICO::ico, "27074358");
    ASSERT_TRUE(replaced);
    EXPECT_NE((*replaced)[CISICO::id], (*present)[CISICO::id]) << "the present partner was replaced";
    EXPECT_EQ((*replaced)[CISICO::nazev], "Přepsaný název");
    EXPECT_EQ((*replaced)[CISICO::stitky], "Žlutý štítek") << "the memo in code page 852 too";
    EXPECT_EQ(target.find(CISICO::ico, "99999999")->get<QString>("nazev"), "Nová firma s.r.o.");
    // An empty key replaces nothing.
    EXPECT_TRUE(target.find(CISICO::nazev, "Jiný bez IČO"));
    EXPECT_TRUE(target.find(CISICO::nazev, "Soukromník bez IČO"));
}

TEST_F(TwoFirms, TheVatRatesOfAnOlderFileComeInTheirFourCharacters)
{
    XBaseWriter invoice({{"ID", 'N', 10}, {"DOKLAD", 'C', 10}}, CodePage::Ibm852);
    invoice.row({Decimal(1), "259001"});
    invoice.write(folder / "davka/POH1.DBF");
    XBaseWriter lines({{"ID", 'N', 10}, {"ID_HLAVA", 'N', 10}, {"NAZEV", 'C', 20}, {"DAN", 'C', 2}}, CodePage::Ibm852);
    lines.row({Decimal(1), Decimal(1), "Základní", "21"});
    lines.row({Decimal(2), Decimal(1), "Snížená", "5"});
    lines.row({Decimal(3), Decimal(1), "Bez daně", "0"});
    lines.write(folder / "davka/POH1R.DBF");
    IdService ids = idsOf("b");
    ASSERT_OK(importTables(target, ids, invoices(), folder / "davka"));
    QStringList rates;
    for (const auto& line : target.rows<POH1R>().orderedBy("id"))
        rates << line[POH1R::nazev] + "=" + line[POH1R::dan];
    EXPECT_EQ(rates, QStringList({"Základní=21.0", "Snížená= 5.0", "Bez daně=0"}));
}

TEST_F(TwoFirms, ARefusedImportChangesNothing)
{
    addInvoice(source, 1, "250001", {"Stůl"});
    ASSERT_OK(exportTables(source, invoices(), folder / "davka"));
    // An item without a header stays until an import has appended.
    target.append(RecordOf<POH1R>().set(POH1R::id, 990).set(POH1R::id_hlava, 77).set(POH1R::nazev, "Bez hlavičky"));
    IdService ids = idsOf("b");
    const QStringList before = invoicesOf(target);

    TransferList list = invoices();
    list << TransferTable{.soub = "DRUHFA", .netreba = true};
    list << TransferTable{.soub = "CISSKL"};
    const auto missing = importTables(target, ids, list, folder / "davka");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().text, "Cílové místo neobsahuje, nebo se z něj nepovedlo importovat povinný(é) "
                                    "soubor(y): CISSKL.DBF! A také nepovinný(é) soubor(y): DRUHFA.DBF!");
    list.removeLast();
    QString asked;
    const auto declined = importTables(target, ids, list, folder / "davka", {.goOnWithout = [&](const QString& files) {
                                           asked = files;
                                           return false;
                                       }});
    EXPECT_FALSE(declined);
    EXPECT_EQ(asked, "DRUHFA.DBF");
    EXPECT_EQ(invoicesOf(target), before);

    // A line whose number does not fit refuses the whole folder.
    XBaseWriter bad({{"ID", 'N', 10}, {"DOKLAD", 'C', 10}, {"KURZ", 'C', 5}}, CodePage::Ibm852);
    bad.row({Decimal(1), "250009", "abc"});
    bad.write(folder / "davka/POH1.DBF");
    const auto wrong = importTables(target, ids, invoices(), folder / "davka");
    ASSERT_FALSE(wrong);
    EXPECT_THAT(wrong.error().text.toStdString(), testing::HasSubstr("pole KURZ v 1. záznamu má chybnou hodnotu"));
    EXPECT_EQ(invoicesOf(target), before);
    EXPECT_TRUE(target.find(POH1R::id, 990));
}

TEST_F(TwoFirms, AFailedWriteSaysWhatFailedAndLeavesTheVerdictToTheEnd)
{
    addInvoice(source, 1, "250001", {"Stůl"});
    ASSERT_OK(exportTables(source, invoices(), folder / "davka"));
    const QStringList before = invoicesOf(target);
    IdService ids = idsOf("b");
    const auto failed = importTables(target, ids, invoices(), folder / "davka",
                                     {.indik = [] { throw Failure(0, "Na disku není místo."); }});
    ASSERT_FALSE(failed);
    // The import's end says "Import souborů nebyl úspěšný." once; this text says only why.
    EXPECT_EQ(failed.error().text, "Na disku není místo.");
    EXPECT_EQ(invoicesOf(target), before);
}

TEST_F(TwoFirms, AKillMidImportChangesNothing)
{
    for (int invoice = 1; invoice <= 20; ++invoice)
        addInvoice(source, invoice, QString("2500%1").arg(invoice, 2, 10, QChar('0')), {"Řádek A", "Řádek B"});
    ASSERT_OK(exportTables(source, invoices(), folder / "davka"));
    addInvoice(target, 1, "240001", {"Starší"});
    const QStringList before = invoicesOf(target);
    (void)idsOf("b");
    target.close();

    ChildProcess importing([&](const std::function<void()>& signal) {
        const Database firm = Database::open(folder / "b/zibhost.dbc").orThrow();
        IdService ids(zumpa::open(folder / "b/ZIB_USER.DBF", zumpa::Table::Firm).orThrow());
        int rows = 0;
        const auto imported = importTables(firm, ids, invoices(), folder / "davka", {.replaceAll = true, .indik = [&] {
                                                                                         if (++rows == 30) {
                                                                                             signal();
                                                                                             ChildProcess::hang();
                                                                                         }
                                                                                     }});
        (void)imported;
    });
    ASSERT_TRUE(importing.waitForSignal());
    ASSERT_TRUE(importing.kill());

    const Database firm = Database::open(folder / "b/zibhost.dbc").orThrow();
    EXPECT_EQ(invoicesOf(firm), before);
    EXPECT_EQ(firm.rows("POH1").withDeleted().count(), 1);
}

} // namespace
} // namespace zepir::sibling
