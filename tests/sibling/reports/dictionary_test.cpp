#include "fixture.h"
#include "framework/context/settings.h"
#include "platform/os/registry.h"
#include "platform/table/database.h"
#include "sibling/reports/dictionary.h"
#include "tables/sl_log.h"
#include "tables/slovnik.h"
#include "tables/slovnik2.h"
#include "tables/uctosn.h"

#include <QDir>

namespace zepir::sibling {
namespace {

/// The data source's shared dictionary with the users' translations.
class Dictionary : public HostFirm {
protected:
    Dictionary()
    {
        oApp.datovy_zdroj = folder.path() + "/";
        oApp.cfUsrAplDir = folder.path() + "/user/";
        QDir().mkpath(oApp.cfUsrAplDir);
        QDir().mkpath(folder / "SPOLECNE");
        Database shared = Database::create(folder / "SPOLECNE/slovnik.dbf", {SLOVNIK::definition()}).orThrow();
        for (const auto& [czech, english] :
             {std::pair{"Celkem", "Total"}, {"sestavená k", "drawn up as of"}, {"Bez překladu", ""}}) {
            shared.append(RecordOf<SLOVNIK>().set(SLOVNIK::cesky, czech).set(SLOVNIK::ang, english));
        }
    }
    ~Dictionary() override
    {
        firconfig.nZibMutace.set(1);
        oApp.datovy_zdroj.clear();
        oApp.cfUsrAplDir.clear();
    }

    QStringList logged() const
    {
        const QString path = oApp.cfUsrAplDir + "sl_log.dbf";
        if (!QFile::exists(path))
            return {};
        QStringList rows;
        for (const Record& row : Database::open(path).orThrow().cursor(SL_LOG::definition()).allRows())
            rows << row.get<QString>("lang") + ":" + row.get<QString>("sentence");
        return rows;
    }
};

TEST_F(Dictionary, TranslatesWholeTextsBlindToCaseAndTrailingBlanks)
{
    EXPECT_EQ(SL("Celkem bez DPH"), "Celkem bez DPH");
    EXPECT_EQ(SL("Celkem"), "Celkem"); // Czech print
    const std::pair<const char*, const char*> cases[] = {
        {"sestavená k ", "drawn up as of "},
        {"CELKEM  ", "Total "},
        {"celkem", "Total"},
        {" Celkem", " Celkem"},
        {"Celk", "Celk"},
        {"Bez překladu", "Bez překladu"},
    };
    for (const auto& [czech, english] : cases)
        EXPECT_EQ(SL(czech, "A"), english) << czech;
    firconfig.nZibMutace.set(2);
    EXPECT_EQ(SL("Celkem"), "Total");
    EXPECT_EQ(SL("Celkem", "N"), "Celkem");
    EXPECT_EQ(logged(), QStringList()); // only beta testers keep the log
}

TEST_F(Dictionary, BetaTestersLogEachMissingTextOncePerLanguage)
{
    ASSERT_OK(setRegistryValue("Software\\ORMELA a.s.", "Typ uzivatele", "BETA"));
    EXPECT_EQ(SL("Chybí ", "N"), "Chybí ");
    sl_log("chybí", "N");
    EXPECT_EQ(SL("Bez překladu", "A"), "Bez překladu");
    EXPECT_EQ(logged(), QStringList({"N:CHYBÍ", "A:BEZ PŘEKLADU"}));
    sl_log("Chybí", "A");
    EXPECT_EQ(logged().size(), 3);
}

TEST_F(Dictionary, FieldsAndAccountsInThePrintLanguage)
{
    Cursor map = Cursor::temporary(SLOVNIK2::definition());
    map.setAlias("Slovnik2");
    map.append(RecordOf<SLOVNIK2>()
                   .set(SLOVNIK2::soubor, "SKLMK")
                   .set(SLOVNIK2::pole, "NAZEV")
                   .set(SLOVNIK2::c, "NAZEV")
                   .set(SLOVNIK2::a, "NAZEV_A"));
    Cursor cards = Cursor::temporary(
        TableDef{"SKLMK", {{"nazev", FieldType::Character, 40}, {"nazev_a", FieldType::Character, 40}}});
    cards.append(cards.blank().set("nazev", " Rukavice ").set("nazev_a", "Gloves"));
    cards.append(cards.blank().set("nazev", "Teploměr"));
    CursorOf<UCTOSN> accounts = CursorOf<UCTOSN>::temporary();
    accounts.setAlias("uctosn");
    accounts.append(RecordOf<UCTOSN>().set(UCTOSN::ucet, "211000").set(UCTOSN::ang, "Cash"));

    FakeReport report(cards, map, accounts);
    report.show("SKLMK", 1);
    firconfig.nZibMutace.set(2);
    EXPECT_EQ(SL2(), "Gloves");
    EXPECT_EQ(SL2("NAZEV", "SKLMK", "C"), "Rukavice");
    EXPECT_EQ(SL2("POPIS"), "");
    report.show("SKLMK", 2);
    EXPECT_EQ(SL2(), "Teploměr"); // no English name

    EXPECT_EQ(SLOSNOVA("Pokladna"), "Cash");
    EXPECT_EQ(SLOSNOVA("Pokladna", "N"), ""); // as stored, even blank
    firconfig.nZibMutace.set(4);
    EXPECT_EQ(SLOSNOVA("Pokladna"), "Pokladna");
}

} // namespace
} // namespace zepir::sibling
