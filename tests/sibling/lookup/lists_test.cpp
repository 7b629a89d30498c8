#include "lookup_fixture.h"
#include "platform/core/clock.h"
#include "sibling/forms/form_definition.h"
#include "sibling/lookup/handbacks.h"
#include "sibling/lookup/openings.h"

#include <QPointer>

namespace zepir::sibling {
namespace {

/// Every input that a list's opening reads, with a value that takes its rule's main branch.
prenosy everyInput(const QString& text)
{
    prenosy transfer;
    for (const char* name :
         {"cDejAkt",      "cDejBarvu",    "cDejDoprava",  "cDejGrupa",   "cDejJkpov", "cDejKod",      "cDejKod2",
          "cDejMj",       "cDejMisto",    "cDejPrvek",    "cDejSpz",     "cDejStat",  "cDejStred",    "cDejUmisteni",
          "cDejZdrPoj",   "cDejDoklad",   "cDejVariabil", "cDejIco",     "cDejNazev", "cDejZkrNazev", "cDejJmeno",
          "cDejPrijmeni", "cDejOznaceni", "cDejEAN",      "cDejUcet",    "cDejIBAN",  "cDejOsCislo",  "cDejMaterial",
          "cDejZak",      "cDejPredmet",  "cDejDruh",     "cDejSkupina", "cDejSklad", "cDejRadu",     "cDejMena",
          "cDejPrijemce", "cDejForUhr",   "cDejIcoDod",   "cDejDan"})
        transfer.row[name] = text;
    const bool on = !text.isEmpty();
    for (const char* name :
         {"lDejNezapl", "lDejNezaplpo", "lDejNeDoUhr", "lDejNenulZbyva", "lDejObal", "lDejFinP", "lDejSoucast",
          "lDejSouhrnna", "lDejRadkyCizi", "lFiltrujIco", "lFiltrujNeText", "lFiltrujZrusena", "lKonecna", "lDejCenu"})
        transfer.row[name] = on;
    transfer.row["lFiltrujText"] = on ? Value(QString("2,7")) : Value(false);
    transfer.row["cDejCsk"] = on ? QString("3") : QString();
    transfer.row["nDejPobocka"] = on ? -99 : 0;
    transfer.row["nDejTyp"] = on ? 120 : 0;
    transfer.row["nZapisTyp"] = on ? 56 : 0;
    transfer.row["dzapisdatum"] = on ? Value(QString("1.6.2025")) : Value(QDate());
    transfer.row["lcOdkud"] = on ? QString("SKLPRI") : QString();
    return transfer;
}

TEST_F(FastLookup, SeventyTwoListsOpenFromTheirDeclarationsAndHandBackOnlyWhatTheObjectCarries)
{
    QStringList names;
    for (const ListOpening& opening : listOpenings())
        names += opening.names;
    EXPECT_EQ(names.size(), 72);
    EXPECT_EQ(names.removeDuplicates(), 0);

    for (const ListOpening& opening : listOpenings()) {
        for (const QString& name : opening.names) {
            SCOPED_TRACE(name.toStdString());
            const FormDefinition* form = listFormOf(name);
            if (name == "DLG_ZCG") {
                // A dialog's list whose table nothing describes: it has no full form, so no lookup opens.
                EXPECT_FALSE(form);
                continue;
            }
            ASSERT_TRUE(form);
            EXPECT_EQ(form->table.name.toLower(), opening.table);
            if (const ListHandBack* handBack = listHandBack(name)) {
                for (const auto& [property, field] : handBack->fields)
                    EXPECT_TRUE(form->table.hasField(QString(field))) << property << " <- " << field;
            }
            for (const QString& text : {QString("*A"), QString(), QString("XP")}) {
                prenosy transfer = everyInput(text);
                if (text == "XP") {
                    transfer.row["cDejDruh"] = QString("ODNA");
                    transfer.row["cDejSklad"] = QString("@@001,301");
                    transfer.row["lcOdkud"] = QString();
                }
                if (const ListHandBack* handBack = listHandBack(name)) {
                    for (const auto& [property, field] : handBack->fields)
                        transfer.row[property] = emptyValue(ValueType::Text);
                }
                const QStringList carried = [&] {
                    QStringList keys;
                    for (const auto& [key, value] : transfer.row)
                        keys << key;
                    return keys;
                }();
                ui.start([&] { oApp.oSession->spustform("pedal", LookupRequest{name, &transfer}); });
                const QPointer<pedal> lookup = dynamic_cast<pedal*>(&ui.window());
                ASSERT_TRUE(lookup);
                EXPECT_TRUE(lookup->isModal());
                // A tax advance is handed back only when one is chosen.
                const bool chosen = name != "DANZAL" || lookup->table().get<int>("id") > 0;
                ui.press("cmdOk1");
                ui.waitUntil([&] { return !lookup; });
                QStringList after;
                for (const auto& [key, value] : transfer.row)
                    after << key;
                EXPECT_EQ(after, carried);
                EXPECT_EQ(transfer.lRet, chosen);
            }
        }
    }
}

TEST_F(FastLookup, AUserWhoSeesSomeWarehousesSeesNoMoreInTheLookup)
{
    uprava.nZibSklady.set(2);
    uprava.cZibSklady.set("301");
    ui.start([] { oApp.oSession->spustform("pedal", QString("SklKarta")); });
    auto& plain = dynamic_cast<pedal&>(ui.window());
    EXPECT_FALSE(plain.isModal());
    EXPECT_EQ(listed(plain, "sklad"), QStringList({"301", "301"}));
    ui.closeWindow();

    // A list whose rule sets its filter on the table keeps the access filter joined to it.
    prenosy transfer;
    transfer.row = {{"cDejSklad", QString()}, {"nDejTyp", 0}};
    ui.start([&] { oApp.oSession->spustform("pedal", LookupRequest{"OBJ4", &transfer}); });
    auto& order = dynamic_cast<pedal&>(ui.window());
    EXPECT_EQ(listed(order, "sklad"), QStringList({"301", "301"}));
    ui.press("cmdZrus1");

    uprava.nZibSklady.set(1);
    ui.start([&] { oApp.oSession->spustform("pedal", LookupRequest{"OBJ4", &transfer}); });
    EXPECT_EQ(listed(dynamic_cast<pedal&>(ui.window()), "sklad").size(), 5);
    ui.press("cmdZrus1");
}

TEST_F(FastLookup, HiddenPricesStayHiddenInAPlainListAndAfterTheDefaultLayout)
{
    ui.start([] { oApp.oSession->spustform("pedal", QString("SKLKARTA")); });
    auto& open = dynamic_cast<pedal&>(ui.window());
    EXPECT_TRUE(shownSources(open).contains("sklkarta.cenapj0"));
    EXPECT_TRUE(shownSources(open).contains("sklkarta.cenadod1"));
    ui.closeWindow();

    uprava.lZibUtajeniCen.set(true);
    ui.start([] { oApp.oSession->spustform("pedal", QString("SKLKARTA")); });
    auto& plain = dynamic_cast<pedal&>(ui.window());
    EXPECT_FALSE(plain.isModal());
    EXPECT_FALSE(shownSources(plain).contains("sklkarta.cenapj0"));
    EXPECT_FALSE(shownSources(plain).contains("sklkarta.cenadod1"));
    EXPECT_TRUE(shownSources(plain).contains("sklkarta.nazev"));
    ui.picture("pedal_sklkarta_hidden_prices");
    openHeaderMenu(plain, 0);
    ui.menu("Výchozí rozložení formuláře");
    EXPECT_FALSE(shownSources(plain).contains("sklkarta.cenapj0"));
    EXPECT_FALSE(shownSources(plain).contains("sklkarta.cenadod1"));
    EXPECT_TRUE(shownSources(plain).contains("sklkarta.stavpj"));
    ui.closeWindow();

    prenosy transfer;
    ui.start([&] { oApp.oSession->spustform("pedal", LookupRequest{"SKLKARTA", &transfer}); });
    EXPECT_FALSE(shownSources(dynamic_cast<pedal&>(ui.window())).contains("sklkarta.cenapj0"));
    ui.press("cmdZrus1");
}

} // namespace
} // namespace zepir::sibling
