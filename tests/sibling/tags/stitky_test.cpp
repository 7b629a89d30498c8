#include "platform/table/database.h"
#include "sibling/schema/schema.h"
#include "sibling/tags/stitky.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/sibling/seed.h"
#include "tables/cisico.h"
#include "tables/cisstit.h"
#include "tables/stitky.h"

namespace zepir::sibling {
namespace {

/// The seeded firm: Novák carries VIP (main), DLUH and NOVY; the pharmacy VIP; the surgery DLUH (main) and NOVY;
/// Dvořák none.
class Tags : public testing::Test {
protected:
    Tags() : firm(gen_sibling_db(folder / "zibhost.dbc").orThrow())
    {
        fillSiblingSeed(firm, Bookkeeping::DoubleEntry);
        assignments.setBuffering(Buffering::OptimisticTable);
        partners.setOrder(CISICO::tags::nazev);
        tags.cAgendaStit = "cisico";
    }
    int idOf(const char* name) const { return firm.find(CISICO::nazev, name).value()[CISICO::id]; }
    int tagOf(const char* code) const { return firm.find(CISSTIT::kod, code).value()[CISSTIT::id]; }
    QString list(std::initializer_list<const char*> codes) const
    {
        std::vector<int> ids;
        for (const char* code : codes)
            ids.push_back(tagOf(code));
        return tagIdList(ids);
    }

    TempFolder folder;
    Database firm;
    Cursor assignments = firm.cursor("STITKY");
    Cursor partners = firm.cursor("CISICO");
    stitky tags{assignments, &partners, false};
};

TEST_F(Tags, CodesNamesAndColoursPutTheMainTagFirst)
{
    struct Case {
        const char* partner;
        QString codes;
        int text;
    };
    const Case cases[] = {
        {"Zdravotnické potřeby Novák s.r.o.", "VIP, DLUH, NOVY", 0xFF0000},
        {"Lékárna U Zlatého lva", "VIP", 0xFF0000},
        {"Ordinace praktického lékaře", "DLUH, NOVY", 0x0000FF},
        {"Jan Dvořák", "", kBlackText},
    };
    for (const Case& one : cases) {
        ASSERT_TRUE(partners.seek({QString(one.partner)}));
        const int id = idOf(one.partner);
        EXPECT_EQ(tags.dej_kodyproid(id), one.codes) << one.partner;
        EXPECT_EQ(tags.dej_barvu(id, "T"), one.text) << one.partner;
        EXPECT_EQ(tags.dej_barvu(id, "P"), kWhiteBackground) << one.partner;
    }
    EXPECT_EQ(tags.dej_nazvyproid(idOf("Jan Dvořák")), "(žádné štítky)");
    EXPECT_EQ(tags.dej_nazvyproid(idOf("Lékárna U Zlatého lva")), "Významný zákazník");
    EXPECT_EQ(tags.dej_kodyproseznam(list({"VIP", "DLUH"})), "DLUH, VIP");
    EXPECT_EQ(tags.dej_nazvyproseznam(list({"NOVY", "DLUH"})), "Neuhrazené faktury\r\nNový zákazník");
    EXPECT_EQ(tags.dej_kodyproseznam(""), "");
    EXPECT_EQ(tags.dej_nazvyproseznam(""), "(žádné štítky)");
}

TEST_F(Tags, PendingAssignmentsCountAndOfTwoMainTagsTheLowerCodeWins)
{
    const int dvorak = idOf("Jan Dvořák");
    for (const char* code : {"VIP", "NOVY"}) {
        assignments.append(assignments.blank()
                               .set("id", 900 + tagOf(code))
                               .set("id_stitku", tagOf(code))
                               .set("agenda", "CISICO")
                               .set("id_hlava", dvorak)
                               .set("hlavni", true));
    }
    EXPECT_EQ(tags.dej_kodyproid(dvorak), "NOVY, VIP");
    // Its own field still empty: the colours are the defaults without a look at the tags.
    ASSERT_TRUE(partners.seek({QString("Jan Dvořák")}));
    EXPECT_EQ(tags.dej_barvu(dvorak, "T"), kBlackText);
    EXPECT_EQ(firm.rows("STITKY").matching("id_hlava", dvorak).count(), 0);
}

TEST_F(Tags, RecordsWithAnyOrAllOfTheTags)
{
    const QString all = list({"VIP", "DLUH", "NOVY"});
    const auto ids = [&](bool together) {
        std::vector<int> found;
        for (const Value& id : tags.recordsWith(all, together))
            found.push_back(as<int>(id));
        std::ranges::sort(found);
        return found;
    };
    EXPECT_EQ(ids(true), std::vector<int>{idOf("Zdravotnické potřeby Novák s.r.o.")});
    std::vector<int> any{idOf("Zdravotnické potřeby Novák s.r.o."), idOf("Lékárna U Zlatého lva"),
                         idOf("Ordinace praktického lékaře")};
    std::ranges::sort(any);
    EXPECT_EQ(ids(false), any);
    EXPECT_TRUE(tags.recordsWith("", false).empty());
    EXPECT_EQ(tagIds("3, x, 12"), (std::vector<int>{3, 12}));
}

} // namespace
} // namespace zepir::sibling
