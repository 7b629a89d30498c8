#include "sibling/documents/zibkurzor.h"

#include "platform/table/data_session.h"
#include "support/base/testing.h"
#include "tables/poh1r.h"

#include <QWidget>

namespace zepir {
namespace {

class WorkingCopy : public testing::Test {
protected:
    WorkingCopy()
    {
        database.setRowRulesEnabled(false);
        line(1, 10, "Rukavice", 2);
        line(2, 10, "Dezinfekce", 1);
        line(3, 11, "Teploměr", 1);
        lines.setOrder("id");
        lines.first();
    }

    void line(int id, int header, const char* name, int count)
    {
        database.append(RecordOf<POH1R>()
                            .set(POH1R::id, id)
                            .set(POH1R::id_hlava, header)
                            .set(POH1R::nazev, name)
                            .set(POH1R::pocet, Decimal(count)));
    }
    /// What another station stores meanwhile.
    void elsewhere(int id, AnyField field, const Value& value)
    {
        Record row = *database.rows<POH1R>().matching(POH1R::id, id).first();
        row.set(field, value);
        database.update(row);
    }
    std::optional<RecordOf<POH1R>> stored(int id) const { return database.find(POH1R::id, id); }
    bool go(int id) { return lines.locate(lines.allRows().matching("id", id)); }
    /// Both lines of header 10 changed in the copy, and the second deleted meanwhile by another station.
    void changeBothAndLoseTheSecond()
    {
        ASSERT_TRUE(kurzor->vymen_source("KURZOR", &page, true, "id_hlava", 10));
        ASSERT_TRUE(go(2));
        lines.set(POH1R::pocet, Decimal(3));
        ASSERT_TRUE(go(1));
        lines.set(POH1R::nazev, "Rukavice nitrilové");
        database
            .transact([&] {
                Record gone = *database.rows<POH1R>().matching(POH1R::id, 2).first();
                gone.setDeleted(true);
                database.update(gone);
            })
            .orThrow();
    }

    Database database = Database::inMemory({POH1R::definition()});
    DataSession session;
    Cursor& lines = session.open(database, "POH1R", Buffering::PessimisticTable);
    std::unique_ptr<zibkurzor> kurzor = zibkurzor::create(session, "poh1r");
    QWidget page;
};

TEST_F(WorkingCopy, HoldsTheHeadersLinesUnderTheTablesName)
{
    ASSERT_TRUE(kurzor);
    EXPECT_EQ(kurzor->lctab, "POH1R");
    EXPECT_FALSE(zibkurzor::create(session, "POH2R"));
    EXPECT_FALSE(kurzor->vymen_source("STATIC", &page));
    EXPECT_FALSE(kurzor->vymen_source("JINAM", &page));
    EXPECT_FALSE(kurzor->vymen_source("KURZOR", nullptr));
    ASSERT_TRUE(kurzor->vymen_source("KURZOR", &page, true, "id_hlava", 10));
    EXPECT_FALSE(kurzor->vymen_source("KURZOR", &page, true, "id_hlava", 10));
    EXPECT_EQ(kurzor->lcstav, "KURZOR");
    EXPECT_EQ(lines.alias(), "POH1R");
    EXPECT_EQ(lines.count(), 2);
}

TEST_F(WorkingCopy, WritesBackOnlyTheFieldsChangedInTheCopy)
{
    ASSERT_TRUE(kurzor->vymen_source("KURZOR", &page, true, "id_hlava", 10));
    ASSERT_TRUE(go(1));
    lines.set(POH1R::nazev, "Rukavice nitrilové");
    ASSERT_TRUE(go(2));
    lines.remove();
    lines.append(RecordOf<POH1R>().set(POH1R::id, 4).set(POH1R::id_hlava, 10).set(POH1R::nazev, "Obvazy"));
    lines.append(RecordOf<POH1R>().set(POH1R::id, 5).set(POH1R::id_hlava, 10).set(POH1R::nazev, "Omylem"));
    lines.remove();
    // Meanwhile another station changes the quantity of the line being renamed.
    elsewhere(1, POH1R::pocet, Decimal(7));
    EXPECT_FALSE(stored(4));

    ASSERT_TRUE(kurzor->vymen_source("STATIC", &page, true, "id_hlava", 10)) << kurzor->lastError;
    ASSERT_TRUE(session.save());
    EXPECT_EQ((*stored(1))[POH1R::nazev], "Rukavice nitrilové");
    EXPECT_EQ((*stored(1))[POH1R::pocet], Decimal(7));
    EXPECT_FALSE(stored(2));
    EXPECT_EQ((*stored(4))[POH1R::nazev], "Obvazy");
    EXPECT_FALSE(stored(5));
    EXPECT_EQ((*stored(3))[POH1R::nazev], "Teploměr");
}

TEST_F(WorkingCopy, ALineDeletedElsewhereFailsTheWriteBack)
{
    changeBothAndLoseTheSecond();
    EXPECT_FALSE(kurzor->vymen_source("STATIC", &page, true, "id_hlava", 10));
    EXPECT_EQ(kurzor->lastError,
              "Řádek dokladu \"Dezinfekce\" mezitím vymazal jiný uživatel. Doklad nelze uložit, zrušte jeho opravu, "
              "nebo tento řádek z dokladu vymažte a ostatní změny uložte.");
    // The copy stays, and nothing has reached the table.
    EXPECT_EQ(kurzor->lcstav, "KURZOR");
    EXPECT_EQ(lines.count(), 2);
    EXPECT_EQ((*stored(1))[POH1R::nazev], "Rukavice");
    // A cancelled edit gives the table back as it was.
    ASSERT_TRUE(kurzor->vymen_source("STATIC", &page, false));
    EXPECT_FALSE(session.hasChanges());
    EXPECT_EQ(lines.get<int>("id"), 1);
}

TEST_F(WorkingCopy, RemovingALineDeletedElsewhereLetsTheRestBeWrittenBack)
{
    changeBothAndLoseTheSecond();
    EXPECT_FALSE(kurzor->vymen_source("STATIC", &page, true, "id_hlava", 10));

    ASSERT_TRUE(go(2));
    lines.remove();
    ASSERT_TRUE(kurzor->vymen_source("STATIC", &page, true, "id_hlava", 10)) << kurzor->lastError;
    ASSERT_TRUE(session.save());
    EXPECT_EQ((*stored(1))[POH1R::nazev], "Rukavice nitrilové");
    EXPECT_FALSE(stored(2));
}

TEST_F(WorkingCopy, CancellingReturnsToTheTablesPosition)
{
    lines.goTo(0);
    ASSERT_TRUE(kurzor->vymen_source("KURZOR", &page, true, "id_hlava", 11));
    lines.set(POH1R::nazev, "Jiný");
    ASSERT_TRUE(kurzor->vymen_source("STATIC", &page, false));
    EXPECT_TRUE(lines.eof());
    EXPECT_EQ(lines.count(), 3);
    EXPECT_EQ((*stored(3))[POH1R::nazev], "Teploměr");

    // A header without lines gets an empty copy, whose new lines are all added.
    ASSERT_TRUE(kurzor->vymen_source("KURZOR", &page, true, "id_hlava", 12));
    EXPECT_EQ(lines.count(), 0);
    lines.append(RecordOf<POH1R>().set(POH1R::id, 6).set(POH1R::id_hlava, 12).set(POH1R::nazev, "Nový"));
    ASSERT_TRUE(kurzor->vymen_source("STATIC", &page, true, "id_hlava", 12));
    ASSERT_TRUE(session.save());
    EXPECT_EQ((*stored(6))[POH1R::nazev], "Nový");
}

} // namespace
} // namespace zepir
