#include "practice/import/import_rules.h"

#include "support/base/testing.h"

namespace zepir {
namespace {

TEST(ImportRules, SplitsTheOldNameByItsFirstTwoBlanks)
{
    const struct {
        QString old, jmeno, prij, jm, titul;
    } cases[] = {
        {"Novák Jan MUDr.", "Novák Jan MUDr.", "Novák", "Jan", "MUDr."},
        {"   Novák Jan MUDr.", "Novák Jan MUDr.", "Novák", "Jan", "MUDr."},
        {"Novák", "Novák", "Novák", "", ""},
        {"Nováková Jana Marie Ing.", "Nováková Jana Marie Ing.", "Nováková", "Jana", "Marie Ing."},
        {"Novák  Jan", "Novák  Jan", "Novák", "", "Jan"},
        {"MUDr. Jan Novák", "MUDr. Jan Novák", "MUDr.", "Jan", "Novák"},
        {"", "", "", "", ""},
    };
    for (const auto& [old, jmeno, prij, jm, titul] : cases) {
        const SplitName name = splitName(old);
        EXPECT_EQ(name.jmeno, jmeno) << qPrintable(old);
        EXPECT_EQ(name.prij, prij) << qPrintable(old);
        EXPECT_EQ(name.jm, jm) << qPrintable(old);
        EXPECT_EQ(name.titul, titul) << qPrintable(old);
    }
}

TEST(ImportRules, TakesHouseNumbersOnlyFromALastWordThatBeginsWithADigit)
{
    const struct {
        QString old, adr1, cisPop, cisOri;
    } cases[] = {
        {"Dlouhá 12/5", "Dlouhá", "12", "5"},
        {" Dlouhá 12 ", "Dlouhá", "12", ""},
        {"Nádražní", "Nádražní", "", ""},
        {"Náměstí Míru", "Náměstí Míru", "", ""},
        {"Na Příkopě 1020/12abcd", "Na Příkopě", "1020", "12abcd"},
    };
    for (const auto& [old, adr1, cisPop, cisOri] : cases) {
        const SplitStreet street = splitStreet(old);
        EXPECT_EQ(street.adr1.trimmed(), adr1) << qPrintable(old);
        EXPECT_EQ(street.cisPop, cisPop) << qPrintable(old);
        EXPECT_EQ(street.cisOri, cisOri) << qPrintable(old);
    }
}

TEST(ImportRules, CarriesNumbersAsTheNewProgramWritesThem)
{
    EXPECT_EQ(facilityNumber("12345678", 5), "12345000");
    EXPECT_EQ(facilityNumber("1234567890", 0), "12345678");
    EXPECT_EQ(facilityNumber("12345678", 8), "12345678");
    EXPECT_EQ(bankAccount(" 19-123457 ", "0100"), "19-123457/0100");
    EXPECT_EQ(longerNumber("04711"), "0004711");
    for (const auto& [old, mark] : {std::pair{"u", ""}, {"U", ""}, {"x", "X"}, {"", ""}})
        EXPECT_EQ(closedMark(old), mark) << old;
    for (const auto& [old, year] : {std::pair{"05", "2005"}, {"19", "2019"}, {"20", "2020"}, {"99", "1999"}})
        EXPECT_EQ(fullInvoiceYear(old, 2025), year) << old;
    EXPECT_EQ(fullInvoiceYear("26", 2025), "1926") << "no invoice comes from the future";
    EXPECT_EQ(orderingMonth(QDate(2004, 3, 17), QDate(2025, 6, 1)), "2004/03");
    EXPECT_EQ(orderingMonth(QDate(), QDate(2025, 6, 1)), "2025/06");
}

TEST(ImportRules, GivesEachInsurerTheFormOfTheFirstListThatNamesIt)
{
    const QStringList none = {"", "", "", ""};
    const QStringList lists = {"111,201", "111 205", "", "211"};
    EXPECT_EQ(prescriptionForm("111", none, ""), "3");
    EXPECT_EQ(prescriptionForm("111", none, "6"), "6");
    EXPECT_EQ(prescriptionForm("111", lists, ""), "1") << "a later list names it too";
    EXPECT_EQ(prescriptionForm("205", lists, ""), "2");
    EXPECT_EQ(prescriptionForm("201", {"111 201", "", "", ""}, ""), "1") << "blanks serve as commas do";
    EXPECT_EQ(prescriptionForm("211", lists, "3"), "4");
    EXPECT_EQ(prescriptionForm("213", lists, "6"), "6");
    EXPECT_EQ(prescriptionForm("", lists, ""), "");
}

} // namespace
} // namespace zepir
