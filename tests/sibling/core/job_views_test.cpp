#include "framework/context/aplikace.h"
#include "platform/expr/parser.h"
#include "sibling/core/job_views.h"
#include "sibling/core/tax_records.h"
#include "sibling/schema/schema.h"
#include "support/base/testing.h"
#include "support/sibling/seed.h"
#include "tables/mzd6.h"
#include "tables/mzd6r.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"
#include "tables/sklkarta.h"
#include "tables/uct5.h"
#include "tables/uct5r.h"
#include "tables/uct8.h"
#include "tables/uct8r.h"
#include "tables/uctosn1.h"
#include "tables/zav1.h"
#include "tables/zav1r.h"

namespace zepir::sibling {
namespace {

class Books : public testing::Test {
protected:
    Books() : firm(gen_sibling_db(folder / "zibhost.dbc").orThrow()) {}

    /// A row of any table, with a fresh id.
    Record add(const QString& table, std::initializer_list<std::pair<const char*, AnyValue>> values)
    {
        Record row(firm.storedDefinition(table));
        row.set("id", ++nextId);
        for (const auto& [field, value] : values)
            row.set(field, value);
        firm.append(row);
        return row;
    }

    /// The values of a field, a row each.
    static QList<Value> column(const Cursor& view, const char* field)
    {
        QList<Value> values;
        for (const Record& row : view.rows())
            values << row.value(field);
        return values;
    }

    TempFolder folder;
    Database firm;
    int nextId = 0;
    const QDate yearStart{2025, 1, 1};
    const JobFilter current{.dHrOd = yearStart};
};

TEST_F(Books, AReceivedInvoiceWithoutLinesIsOneRowOfItsHeader)
{
    const Record invoice = add("ZAV1", {{"doklad", "PF1"},
                                        {"pripad", QDate(2025, 2, 3)},
                                        {"zakazka", "Z1"},
                                        {"prijemka", "PR7"},
                                        {"cisobjed", "OB9"},
                                        {"zaklad22", Decimal(1000)},
                                        {"zaklad5", Decimal(100)},
                                        {"zakladosv", Decimal(5)},
                                        {"kcs", Decimal(1320)},
                                        {"zalohakcs", Decimal(80)}});
    const Cursor view = DejZav1View(firm, "cZak", current);
    EXPECT_EQ(view.alias(), "cZak");
    ASSERT_EQ(view.rows().count(), 1);
    const Record row = *view.rows().first();
    EXPECT_EQ(row.value("ID_Hlava"), invoice.value("id"));
    EXPECT_EQ(row.value("Datum"), Value(QDate(2025, 2, 3)));
    EXPECT_EQ(row.value("kcrad"), Value(Decimal(1105)));
    EXPECT_EQ(row.value("kcraddph"), Value(Decimal(1400)));
    EXPECT_EQ(row.value("prijemka"), Value(QString("PR7")));
    EXPECT_EQ(row.value("objednavka"), Value(QString("OB9")));
    EXPECT_EQ(row.value("zakazka"), Value(QString("Z1")));
    for (const char* zero : {"typ", "ID", "idkarta"})
        EXPECT_TRUE(isEmpty(row.value(zero))) << zero;
}

TEST_F(Books, LinesCarryTheirOwnJobAndKeepOnlyTheirTypes)
{
    const Record card = add("SKLKARTA", {{"dphz", "15.0"}});
    const Record invoice = add("ZAV1", {{"pripad", QDate(2025, 2, 3)}, {"zakazka", "Z1"}});
    const auto line = [&](int type, const char* job, int cardId = 0) {
        add("ZAV1R", {{"id_hlava", invoice.value("id")},
                      {"typ", Decimal(type)},
                      {"zakazka", job},
                      {"dan", "21.0"},
                      {"kcrad", Decimal(100)},
                      {"idkarta", cardId}});
    };
    line(0, "A", card.get<int>("id"));
    line(3, "B");
    line(4, "C");
    line(5, "D");
    line(1, "");
    const Cursor view = DejZav1View(firm, "cZak", current);
    EXPECT_EQ(column(view, "zakazka"), QList<Value>({QString("A"), QString("D")}));
    EXPECT_EQ(column(view, "kcraddph"), QList<Value>({Decimal(121), Decimal(121)}));
    EXPECT_EQ(column(view, "dphz"), QList<Value>({QString("15.0"), QString()}));

    // An invoice whose lines carry no job is left out, though its header has one.
    const Record other = add("ZAV1", {{"pripad", QDate(2025, 2, 3)}, {"zakazka", "Z2"}});
    add("ZAV1R", {{"id_hlava", other.value("id")}, {"kcrad", Decimal(5)}});
    EXPECT_EQ(DejZav1View(firm, "cZak", current).rows().count(), 2);
}

TEST_F(Books, OldDocumentsAndThoseBeforeTheYearStayOutUnlessAskedFor)
{
    const QDate dayBefore = yearStart.addDays(-1);
    for (const char* book : {"POKLAD", "POKLADC"}) {
        add(book, {{"doklad", "old"}, {"zaplaceno", yearStart}, {"stara", true}, {"zakazka", "Z"}});
        add(book, {{"doklad", "before"}, {"zaplaceno", dayBefore}, {"zakazka", "Z"}});
        add(book, {{"doklad", "first"}, {"zaplaceno", yearStart}, {"zakazka", "Z"}});
    }
    add("ZAV1", {{"doklad", "old"}, {"pripad", yearStart}, {"stara", true}, {"zakazka", "Z"}});
    add("ZAV1", {{"doklad", "before"}, {"pripad", dayBefore}, {"zakazka", "Z"}});
    add("POH1", {{"doklad", "before"}, {"pripad", dayBefore}, {"zakazka", "Z"}});
    add("POH1", {{"doklad", "first"}, {"pripad", yearStart}, {"zakazka", "Z"}});
    for (const char* book : {"UCT5", "UCT5C"})
        add(book, {{"doklad", "before"}, {"uskut", dayBefore}, {"zakazka", "Z"}});
    add("MZD6", {{"doklad", "old"}, {"datum", yearStart}, {"stara", true}, {"zakazka", "Z"}});

    const JobFilter all{.lZak3Old = true, .dHrOd = yearStart};
    const QString first = "first";
    EXPECT_EQ(column(DejPokladView(firm, "c", current), "doklad"), QList<Value>({first, first}));
    EXPECT_EQ(DejPokladView(firm, "c", all).rows().count(), 6);
    EXPECT_EQ(DejZav1View(firm, "c", current).rows().count(), 0);
    EXPECT_EQ(DejZav1View(firm, "c", all).rows().count(), 2);
    EXPECT_EQ(column(DejPoh1View(firm, "c", current), "doklad"), QList<Value>({first}));
    EXPECT_EQ(DejVUDView(firm, "c", current).rows().count(), 0);
    EXPECT_EQ(DejVUDView(firm, "c", all).rows().count(), 2);
    EXPECT_EQ(DejMzdyView(firm, "c", current).rows().count(), 0);
    EXPECT_EQ(DejMzdyView(firm, "c", all).rows().count(), 1);
}

TEST_F(Books, CashLinesThatArePairedOrReceivedStayOut)
{
    const Record header = add("POKLAD", {{"zaplaceno", yearStart}, {"zakazka", "Z"}});
    const auto line = [&](bool paired, const char* evidence, const char* receipt, const char* note) {
        add("POKLADR", {{"id_hlava", header.value("id")},
                        {"sparovano", paired},
                        {"sparevid", QString(evidence)},
                        {"prijemka", receipt},
                        {"poznamka2", note},
                        {"zakazka", "Z"}});
    };
    line(false, "", "", "volný");
    line(true, "FAK", "", "spárovaný");
    line(true, "", "", "bez evidence");
    line(false, "", "P1", "s příjemkou");
    line(false, "", "", QString(60, 'x').toLatin1().constData());
    const Cursor view = DejPokladView(firm, "c", current);
    EXPECT_EQ(column(view, "poznamka2"), QList<Value>({QString("volný"), QString("bez evidence"), QString(50, 'x')}));
    EXPECT_EQ(column(view, "id_hlava_a"), column(view, "id_hlava_b"));
    EXPECT_EQ(view.rows().first()->value("id_hlava_a"), header.value("id"));
}

TEST_F(Books, IssuedInvoiceLinesTakeTheirCodeOrTheHeaders)
{
    const Record card = add("SKLKARTA", {{"dphz", "21.0"}, {"cenapj0", Decimal(50)}});
    const Record invoice = add("POH1", {{"pripad", yearStart}, {"ex", "EU"}, {"dodlist", "DL1"}, {"zakazka", "Z"}});
    add("POH1R", {{"id_hlava", invoice.value("id")},
                  {"kcraduct", Decimal(10)},
                  {"idkarta", card.value("id")},
                  {"zakazka", "Z"}});
    add("POH1R", {{"id_hlava", invoice.value("id")},
                  {"ex", "ES"},
                  {"vydejka", "V2"},
                  {"dan", "12.0"},
                  {"kcraduct", Decimal(100)},
                  {"zakazka", "Z"}});
    const Cursor view = DejPoh1View(firm, "c", current);
    EXPECT_EQ(column(view, "ex"), QList<Value>({QString("EU"), QString("ES")}));
    EXPECT_EQ(column(view, "vydejka"), QList<Value>({QString(), QString("V2")}));
    EXPECT_EQ(column(view, "kcraddph"), QList<Value>({Decimal(10), Decimal(112)}));
    EXPECT_EQ(column(view, "cenapj0"), QList<Value>({Decimal(50), Decimal()}));
}

TEST_F(Books, AViewCanBeWrittenAsATable)
{
    add("MZD6", {{"doklad", "M1"}, {"datum", yearStart}, {"zakazka", "Z"}});
    const Cursor view = DejMzdyView(firm, "cMzdy", current);
    ASSERT_OK(intoTable(view, folder / "mzdy.dbf"));
    const Database table = Database::open(folder / "mzdy.dbf").orThrow();
    EXPECT_EQ(table.rows("MZDY").first()->value("doklad"), Value(QString("M1")));
    EXPECT_FALSE(intoTable(view, folder / "mzdy.dbf"));
}

TEST(JobFilter, TheSwitchForOldDocumentsIsMadeALogical)
{
    oApp.oPub.AddProperty("lZak3Old", QString("ano"));
    oApp.oPub.AddProperty("dHrOd", QDate(2025, 1, 1));
    const JobFilter filter = JobFilter::fromPublicValues();
    EXPECT_FALSE(filter.lZak3Old);
    EXPECT_EQ(oApp.oPub.find("lZak3Old"), Value(false));
    EXPECT_EQ(filter.dHrOd, QDate(2025, 1, 1));
    oApp.oPub.AddProperty("lZak3Old", true);
    EXPECT_TRUE(JobFilter::fromPublicValues().lZak3Old);
    oApp.oPub.clear();
}

class TaxRecords : public Books {
protected:
    TaxRecords()
    {
        for (const char* code : {"1.01.", "1.05.", "2.01.", "2.02.", "2.05.", "3.01.", "6.01.", "6.02."})
            add("UCTOSN1", {{"ucet", code}, {"nazev", QString("Sloupec ") + code}});
        const auto document = [&](const char* book, const char* direction, Decimal amount,
                                  std::initializer_list<std::pair<const char*, Decimal>> lines) {
            const Record head = add("UCT8", {{"datpripad", QDate(2025, 3, 1)},
                                             {"doklad", book},
                                             {"zdroj", book},
                                             {"pv", direction},
                                             {"kcs", amount}});
            for (const auto& [code, part] : lines)
                add("UCT8R", {{"id_hlava", head.value("id")}, {"sloupec", code}, {"kcs", part}});
        };
        document("Pokladní deník", "P", 300, {{"2.01.", 100}, {"2.05.", 200}, {"6.01.", 7}});
        document("Bankovní výpisy", "V", 50, {{"3.01.", 50}, {"2.02.", 1}, {"6.02.", 3}});
        document("Provedené zápočty", "P", 9, {});
    }
};

TEST_F(TaxRecords, OneGroupHasItsCodesAndItsTotal)
{
    const TaxRecordColumns built = NaplnUct8p2(firm, {}, 2);
    QStringList names;
    for (const FieldDef& field : built.uct8h2.definition().fields)
        names << field.name;
    EXPECT_EQ(names, QStringList({"S201", "S202", "S203", "S204", "suma"}));
    const Record codes = *built.uct8h2.rows().first();
    EXPECT_EQ(codes.value("S203"), Value(QString("2.05.")));
    EXPECT_EQ(codes.value("S204"), Value(QString("2.xx.")));
    EXPECT_EQ(built.uct8h.rows().first()->value("S204"), Value(QString("Zdanitelné příjmy celkem")));
    EXPECT_EQ(built.uct8h.rows().first()->value("S203"), Value(QString("Sloupec 2.05.")));
    EXPECT_FALSE(built.uct8p.definition().hasField("S101"));
    EXPECT_EQ(column(built.uct8p, "S203"), QList<Value>({Decimal(200), Decimal()}));
    EXPECT_EQ(column(built.uct8p, "S204"), QList<Value>({Decimal(300), Decimal(1)}));
}

TEST_F(TaxRecords, AllGroupsWithMoneyColumnsSumsAndATotalRow)
{
    const TaxRecordColumns built = NaplnUct8p2(firm, {}, 0, true, true);
    const Record codes = *built.uct8h2.rows().first();
    const std::pair<const char*, const char*> expected[] = {
        {"S101", "1.01."}, {"S104", "1.04."}, {"S108", "1.08."}, {"S105", "1.01."}, {"S106", "1.05."},
        {"S301", "3.01."}, {"S302", "3.xx."}, {"S601", "6.01."}, {"S602", "6.02."}, {"S603", "6.§8."},
    };
    for (const auto& [name, code] : expected)
        EXPECT_EQ(codes.value(name), Value(QString(code))) << name;
    EXPECT_FALSE(built.uct8h2.definition().hasField("S604"));
    EXPECT_EQ(built.uct8h.rows().first()->value("S603"), Value(QString("Příjem - §8 Celkem")));
    EXPECT_EQ(built.uct8h.rows().first()->value("S302"), Value(QString("Zdanitelné výdaje celkem")));

    ASSERT_EQ(built.uct8p.rows().count(), 3);
    EXPECT_EQ(column(built.uct8p, "S101"), QList<Value>({Decimal(300), Decimal(), Decimal(300)}));
    EXPECT_EQ(column(built.uct8p, "S104"), QList<Value>({Decimal(), Decimal(50), Decimal(50)}));
    EXPECT_EQ(column(built.uct8p, "S603"), QList<Value>({Decimal(7), Decimal(3), Decimal(10)}));
    EXPECT_EQ(column(built.uct8p, "Suma"), QList<Value>({Decimal(307), Decimal(54), Decimal(361)}));
    EXPECT_EQ(column(built.uct8p, "doklad").last(), Value(QString("Celkem")));
    EXPECT_EQ(column(built.uct8p, "tmp"), QList<Value>({true, true, true}));
    EXPECT_EQ(column(built.uct8p, "id_hlava").first(), column(built.uct8p, "id").first());

    const TaxRecordColumns filtered = NaplnUct8p2(firm, parseExpr("pv = 'V'").orThrow(), 0, false, true);
    EXPECT_EQ(column(filtered.uct8p, "zdroj"), QList<Value>({QString("Bankovní výpisy"), QString()}));
    EXPECT_FALSE(filtered.uct8p.definition().hasField("Suma"));
    EXPECT_EQ(NaplnUct8p2(firm, parseExpr("pv = 'X'").orThrow(), 0, false, true).uct8p.rows().count(), 0);
}

} // namespace
} // namespace zepir::sibling
