#include "framework/context/aplikace.h"
#include "framework/ui/agenda/frmjed.h"
#include "sibling/core/settings.h"
#include "sibling/posting/auto_posting.h"
#include "sibling/posting/older_path.h"
#include "support/sibling/seeded_host.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"
#include "tables/uct5.h"

namespace zepir::sibling {
namespace {

/// A form of internal documents that posts what it saves by itself.
class InternalDocuments : public frmjed {
public:
    InternalDocuments() : frmjed("uct5", "Interní doklady") { open(*oApp.database, "UCT5"); }
};

class AutoPosting : public SeededHost {
protected:
    AutoPosting()
    {
        Transaction transaction(*oApp.database);
        oApp.database->append(RecordOf<UCT5>().set(UCT5::id, 9803).set(UCT5::doklad, "I9"));
        transaction.commit().orThrow();
    }

    /// Internal document I9: base 1000 and VAT 210 at the basic rate.
    static std::vector<Value> values(bool added)
    {
        return olderPathValues(
            {QDate(2025, 3, 5), "I9", "250999", "11", Decimal(1000), Decimal(), Decimal(210), added});
    }
};

TEST_F(AutoPosting, AskOnlyAboutChangedDocumentsWithNoAsTheDefault)
{
    InternalDocuments form;
    form.lZauctuj = true;
    autouct0(form, "Interní doklady", true);
    EXPECT_FALSE(form.lZauctuj);

    ui.start([&] { autouct0(form, "Interní doklady", false); });
    EXPECT_EQ(ui.title(), "Interní doklady");
    ui.answer("Přejete si provést znovu automatické zaúčtování dokladu ?", "Ano");
    EXPECT_TRUE(form.lZauctuj);
    ui.start([&] { autouct0(form, "Interní doklady", false); });
    ui.key(Qt::Key_Return);
    EXPECT_FALSE(form.lZauctuj);
}

TEST_F(AutoPosting, ANewDocumentGetsItsEntryAndAChangedOneOnlyComparesUnlessAgreed)
{
    // The bookkeeper declines to post a changed invoice again: its journal keeps the old amount.
    checkBooks = false;
    InternalDocuments form;
    form.session().find("UCT5")->seek(UCT5::tags::id, {9803});
    std::vector<Value> short_ = values(true);
    short_.pop_back();
    autouct(form, short_);
    EXPECT_EQ(form.cZauctStat, "000000000000001");
    ui.start([&] { autouct1(form); });
    ui.answer("Chybný počet parametrů funkce AUTOUCT(). Chybné použití funkce.");

    autouct(form, values(true));
    EXPECT_EQ(form.cZauctStat, "000000000000000");
    ASSERT_TRUE(form.tblupdate());
    const int id = (*oApp.database->rows<UCT5>().matching(UCT5::id, 9803).first())[UCT5::id_denik];
    ASSERT_NE(id, 0);
    const RecordOf<UCT2> header = *oApp.database->rows<UCT2>().matching(UCT2::id, id).first();
    EXPECT_EQ(header[UCT2::kcs], Decimal(1210));
    EXPECT_EQ(header[UCT2::doklad].trimmed(), "I9");
    // The utility object's path names the rate as a whole number, unlike the engine's own.
    QStringList texts;
    for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, id))
        texts << line[UCT2R::text].trimmed();
    EXPECT_EQ(texts, QStringList({"základ", "DPH 21%"}));

    // Declined, a correction writes nothing and tells that the amount differs.
    form.lZauctuj = false;
    std::vector<Value> changed = values(false);
    changed[13] = Decimal(900);
    autouct(form, changed);
    EXPECT_EQ(form.cZauctStat, "000100000000000");
    ui.start([&] { autouct1(form); });
    ui.answer("Zaúčtovaná částka neodpovídá částce z dokladu!");
    ASSERT_TRUE(form.tblupdate());
    EXPECT_EQ((*oApp.database->rows<UCT2>().matching(UCT2::id, id).first())[UCT2::kcs], Decimal(1210));

    // Agreed, it is posted again into the same entry.
    form.lZauctuj = true;
    autouct(form, changed);
    ASSERT_TRUE(form.tblupdate());
    const auto reposted = oApp.database->rows<UCT2>().matching(UCT2::id, id).first();
    ASSERT_TRUE(reposted);
    EXPECT_EQ((*reposted)[UCT2::kcs], Decimal(1110));
    EXPECT_EQ(oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, id).count(), 2);
}

TEST_F(AutoPosting, ANewEntryTakesTheMonthOfTheCaseAsItsPeriodWhenTheFirmDerivesPeriods)
{
    InternalDocuments form;
    form.session().find("UCT5")->seek(UCT5::tags::id, {9803});
    const auto periodPosted = [&](bool derived) {
        fconfig.lZibAutoObdobi.set(derived);
        form.session().find("UCT5")->set("id_denik", 0);
        autouct(form, values(true));
        const int id = form.session().find("UCT5")->get<int>("id_denik");
        return form.session().find("UCT2")->allRows().matching(UCT2::id, id).first()->get<QString>(UCT2::obdobi);
    };
    EXPECT_EQ(periodPosted(false), "11");
    EXPECT_EQ(periodPosted(true), "03");
}

} // namespace
} // namespace zepir::sibling
