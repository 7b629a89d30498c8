#include "framework/ui/grid/personal_data.h"
#include "practice/core/birth_number.h"
#include "practice/core/personal_data.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "practice/core/text_formats.h"
#include "practice/schema/schema.h"
#include "support/base/testing.h"

#include <QScopeGuard>

namespace zepir {
namespace {

TEST(BirthNumber, PassesTheFormalCheck)
{
    for (const char* good : {"85-03-12/1231", "85-53-12/1236", "04-23-12/1006", "85-03-12/9999", "50-01-15/123 ",
                             "85-02-31/1004", "80-01-01/1238", "50-71-51/123", "78-01-01/1230"})
        EXPECT_TRUE(lrod(good)) << good;
    for (const char* bad : {"85-03-12/1232", "85-03-12/1100", "60-01-15/123", "50-13-15/123", "50-01-32/123",
                            "50-33-15/123", "50-70-15/123", "50-83-15/123", "50-01-50/123", "50-01-15/12", "",
                            // A check digit 0 for a remainder 10 ended with 1985, and never stood for another digit.
                            "78-01-01/1231", "04-01-01/1150"})
        EXPECT_FALSE(lrod(bad)) << bad;
}

TEST(BirthNumber, SpellsTheDateOfBirth)
{
    EXPECT_EQ(birthDateOf("85-53-12/1236"), QDate(1985, 3, 12));
    EXPECT_EQ(birthDateOf("04-23-12/1006"), QDate(2004, 3, 12));
    EXPECT_EQ(birthDateOf("04-01-15/123"), QDate(1904, 1, 15));
    EXPECT_EQ(birthDateOf("85-02-31/1004"), QDate());
}

TEST(PersonalData, TheTablesThatNamePatientsAskTheLevelOfPersonalDataAndTheCardHidesHealthFromOutsideTheSurgery)
{
    std::map<QString, TableDef> tables;
    for (const TableDef& table : practiceTables())
        tables[table.name] = table;
    for (const char* named : {"KARTA", "CHOROB", "RECEPTY", "OCKOVANI", "PLATBY", "POKLAD", "UCTY", "VYKAZA", "HPN",
                              "LABUCTY", "PORADNIK", "DIAR", "NADS", "VAKCIN"})
        EXPECT_TRUE(holdsPatientsData(tables.at(named))) << named;
    for (const char* unnamed : {"VYKONY", "POJISTOV", "ADRESAR", "UKOLY", "DAVKY", "FAKTURY", "ETRZBY", "MAGISTR"})
        EXPECT_FALSE(holdsPatientsData(tables.at(unnamed))) << unnamed;
    // A working copy of the cards under another name is still the cards.
    TableDef copy = tables.at("KARTA");
    copy.name = "c_maintab";
    EXPECT_TRUE(holdsPatientsData(copy));

    registerPersonalDataRules();
    const auto reset = qScopeGuard([] { personalDataRules() = {}; });
    for (const bool protectedData : {false, true}) {
        aplconfig.lZibGdpr.set(protectedData);
        EXPECT_EQ(printLevelOf(tables.at("RECEPTY")), protectedData ? 85 : 30);
        EXPECT_EQ(printLevelOf(tables.at("VYKONY")), 30);
    }
    aplconfig.lZibGdpr.set(false);

    uprava.iZibOrdin.set(10);
    const QStringList withheld = withheldFieldsOf(tables.at("KARTA"));
    for (const char* health : {"choroba1", "choroba5", "leky1", "leky5", "uraz1", "krevskup", "disp_pece", "parodont",
                               "dutina", "anomalie2"})
        EXPECT_TRUE(withheld.contains(health)) << health;
    for (const char* identity : {"jmeno", "rod_cis", "adr2", "hpoj", "telefon"})
        EXPECT_FALSE(withheld.contains(identity)) << identity;
    EXPECT_TRUE(withheldFieldsOf(tables.at("VYKONY")).isEmpty());
    uprava.iZibOrdin.set(20);
    EXPECT_TRUE(withheldFieldsOf(tables.at("KARTA")).isEmpty());
    uprava.iZibOrdin.set(90);
}

TEST(PracticeType, XIsEveryTypeAndNoneIsNone)
{
    const std::tuple<const char*, bool, bool> cases[] = {
        {"P", false, true}, {"D", true, false}, {"X", true, true}, {"", false, false}};
    for (const auto& [type, dental, general] : cases) {
        fconfig.cZibLicZepir.set(type);
        EXPECT_EQ(LicZepir("D"), dental) << type;
        EXPECT_EQ(LicZepir("PX"), general) << type;
    }
}

TEST(InsurerSlots, TheLastOneDecides)
{
    uconfig.cZibSazPoj[2].set("111");
    uconfig.cZibSazPoj[4].set(" 111");
    EXPECT_EQ(slotOf(uconfig.cZibSazPoj, "111"), 4);
    EXPECT_EQ(slotOf(uconfig.cZibSazPoj, "201"), 0);
    EXPECT_EQ(slotOf(uconfig.cZibSazPoj, ""), 0);
}

TEST(TextFormats, EscapeWhatWouldChangeTheirMeaning)
{
    EXPECT_EQ(rtf_preloz("Žák\\", true), R"(\'8e\'e1k\\)");
    EXPECT_EQ(rtf_preloz("{1}a", true), R"(\lang1033\f1\{\lang1029\f0 1\lang1033\f1\} \lang1029\f0a)");
    EXPECT_TRUE(rtf_preloz("Čas").endsWith(R"(\uc1\pard \f0\fs18\b0\i0\ulnone\cf0 \'c8as \par })"));
    // Only blanks and commas are encoded, and what would break the query; Czech letters stay.
    EXPECT_EQ(mapSearch("Ordinace, s.r.o.", "Dlouhá 12", "110 00 Praha 1"),
              "#st=s@sss=1@ssq=Ordinace%20%20s.r.o.%2CDlouhá%2012%2CPraha");
    EXPECT_EQ(mapSearch("A&B", "", ""), "#st=s@sss=1@ssq=A%26B");
}

} // namespace
} // namespace zepir
