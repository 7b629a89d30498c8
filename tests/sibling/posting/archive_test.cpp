#include "framework/context/aplikace.h"
#include "framework/ui/agenda/frmjed.h"
#include "sibling/core/settings.h"
#include "sibling/posting/older_path.h"
#include "sibling/posting/zibuct.h"
#include "support/sibling/seeded_host.h"
#include "tables/uct2.h"
#include "tables/uct2c.h"
#include "tables/uct2r.h"
#include "tables/uct2rc.h"
#include "tables/uct5.h"
#include "tables/uct5c.h"

namespace zepir::sibling {
namespace {

/// An agenda form of the journal that carries the engine, as a document form would.
class Journal : public frmjed {
public:
    Journal() : frmjed("uct2", "Účetní deník") {}
};

class JournalArchive : public SeededHost {
protected:
    JournalArchive()
    {
        // Its journal documents are written by hand, and copied into the archive while they stay in the journal.
        checkBooks = false;
        Transaction transaction(*oApp.database);
        oApp.database->append(
            RecordOf<UCT2>().set(UCT2::id, 9601).set(UCT2::druh, "FV").set(UCT2::doklad, "A1").set(UCT2::obdobi, "03"));
        for (int line = 1; line <= 3; ++line)
            oApp.database->append(RecordOf<UCT2R>()
                                      .set(UCT2R::id, 9600 + line)
                                      .set(UCT2R::id_hlava, 9601)
                                      .set(UCT2R::kcs, Decimal(line))
                                      .set(UCT2R::text, "Řádek"));
        oApp.database->append(RecordOf<UCT2>().set(UCT2::id, 9602).set(UCT2::druh, "FV").set(UCT2::doklad, "A2"));
        oApp.database->append(RecordOf<UCT5>().set(UCT5::id, 9603).set(UCT5::doklad, "I1").set(UCT5::id_denik, 9601));
        transaction.commit().orThrow();
    }

    static QStringList archived()
    {
        QStringList found;
        for (const RecordOf<UCT2C>& header : oApp.database->rows<UCT2C>())
            found << header[UCT2C::doklad].trimmed();
        for (const RecordOf<UCT2RC>& line : oApp.database->rows<UCT2RC>())
            found << QString::number(line[UCT2RC::id]) + ">" + QString::number(line[UCT2RC::id_hlava]);
        return found;
    }
};

TEST_F(JournalArchive, CopiesADocumentWithItsLinesAndLeavesTheOriginals)
{
    Journal form;
    zibuct engine(form, *oApp.database, "UCT2");
    engine.zkopiruj("ARCHIV", 9601);
    EXPECT_TRUE(engine.lautouct2c);
    EXPECT_TRUE(engine.lautouct2rc);
    // Twice is once; a header without lines goes alone; an id that the journal lacks copies nothing.
    engine.zkopiruj("ARCHIV", 9601);
    engine.zkopiruj("ARCHIV", 9602);
    engine.zkopiruj("ARCHIV", 4242);
    engine.zkopiruj("KOPIE", 9602);
    // An evidence's own archive takes its record alone, marked as old there and in the evidence.
    form.open(*oApp.database, "UCT5");
    engine.zkopiruj("ARCHIV", 9603, "UCT5", "UCT5C");
    EXPECT_TRUE(archived().isEmpty()) << "nothing is written before the owner saves";
    ASSERT_TRUE(form.tblupdate());
    EXPECT_EQ(archived(), QStringList({"A1", "A2", "9601>9601", "9602>9601", "9603>9601"}));
    EXPECT_EQ(oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, 9601).count(), 3);
    EXPECT_TRUE(oApp.database->rows<UCT2>().matching(UCT2::id, 9601).exists());
    const RecordOf<UCT5C> kept = *oApp.database->rows<UCT5C>().matching(UCT5C::id, 9603).first();
    EXPECT_EQ(kept[UCT5C::id], 9603);
    EXPECT_EQ(kept[UCT5C::id_denik], 9601);
    EXPECT_TRUE(kept[UCT5C::stara]);
    EXPECT_TRUE((*oApp.database->rows<UCT5>().matching(UCT5::id, 9603).first())[UCT5::stara]);

    engine.close_archiv();
    engine.close_archiv("UCT5C");
    EXPECT_FALSE(engine.lautouct2c || engine.lautouct2rc);
    EXPECT_EQ(form.session().find("UCT2C"), nullptr);
    EXPECT_EQ(form.session().find("UCT2RC"), nullptr);
    EXPECT_EQ(form.session().find("UCT5C"), nullptr);
    engine.close_archiv();
}

TEST_F(JournalArchive, LeavesWhatTheEngineDidNotOpenAlone)
{
    // The archive opened under the live journal's name is never copied into itself.
    {
        Journal form;
        form.open(*oApp.database, "UCT2C", CursorUse::Buffered, "UCT2");
        zibuct engine(form, *oApp.database, "UCT2");
        engine.zkopiruj("ARCHIV", 9601);
        EXPECT_EQ(form.session().find("UCT2C"), nullptr);
        EXPECT_FALSE(engine.lautouct2c);
    }
    // Tables open already keep their flags down, and are closed all the same.
    Journal form;
    form.open(*oApp.database, "UCT2C");
    form.open(*oApp.database, "UCT2RC");
    zibuct engine(form, *oApp.database, "UCT2");
    engine.open_archiv();
    EXPECT_FALSE(engine.lautouct2c || engine.lautouct2rc);
    engine.close_archiv();
    EXPECT_EQ(form.session().find("UCT2C"), nullptr);
    EXPECT_EQ(form.session().find("UCT2RC"), nullptr);
}

/// Internal document I1 of 9603 as the older path takes it.
std::vector<Value> values(const Decimal& kcs, bool added = true)
{
    return olderPathValues({QDate(2025, 5, 12), "I1", "250777", "07", kcs, Decimal(15), Decimal(210), added});
}

TEST_F(JournalArchive, TheOlderPathPostsStraightFromItsValues)
{
    // The engine posts values handed to it, of no document.
    checkBooks = false;
    Journal form;
    form.open(*oApp.database, "UCT5");
    zibuct engine(form, *oApp.database, "UCT5");
    form.session().find("UCT5")->seek(UCT5::tags::id, {9603});

    std::vector<Value> short_ = values(Decimal(1000));
    short_.pop_back();
    EXPECT_TRUE(engine.autouct(short_));
    EXPECT_EQ(form.cZauctStat, "000000000000001");
    ui.start([&] { engine.autouct1(); });
    ui.answer("Chybný počet parametrů funkce AUTOUCT(). Chybné použití funkce.");

    // The linked document keeps its id and period; its lines are replaced, a base of 0 included.
    ASSERT_TRUE(engine.autouct(values(Decimal())));
    EXPECT_EQ(form.cZauctStat, "000000000000000");
    ASSERT_TRUE(form.tblupdate());
    const RecordOf<UCT2> header = *oApp.database->rows<UCT2>().matching(UCT2::id, 9601).first();
    EXPECT_EQ(header[UCT2::obdobi], "03");
    EXPECT_EQ(header[UCT2::kcs], Decimal(225));
    EXPECT_EQ(header[UCT2::obsah].trimmed(), "Faktury vydané");
    QStringList lines;
    for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, 9601))
        lines << line[UCT2R::text].trimmed() + " " + line[UCT2R::md].trimmed() + "/" + line[UCT2R::d].trimmed() + " " +
                     line[UCT2R::kcs].toString(2);
    EXPECT_EQ(lines, QStringList({"základ 311000/604000 0.00", "DPH 21.0% 311000/343021 210.00",
                                  "DPH 12.0% 311000/343015 15.00"}));
    // The old lines stay deleted, and no longer point to the document.
    EXPECT_EQ(oApp.database->rows<UCT2R>().withDeleted().matching(UCT2R::id_hlava, 9601).count(), 3);

    // A correction that is not to be posted again only compares.
    const qint64 before = oApp.database->rows<UCT2R>().count();
    ASSERT_TRUE(engine.autouct(values(Decimal(1000), false)));
    EXPECT_EQ(form.cZauctStat, "000100000000000");
    EXPECT_EQ(oApp.database->rows<UCT2R>().count(), before);
    ui.start([&] { engine.autouct1(); });
    ui.answer("Zaúčtovaná částka neodpovídá částce z dokladu!");
}

} // namespace
} // namespace zepir::sibling
