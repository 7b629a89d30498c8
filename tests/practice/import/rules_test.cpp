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

TEST(ImportRules, FormatsBareBirthNumbersAsTheCardStoresThem)
{
    const struct {
        QString old, stored;
    } cases[] = {
        {"5501011234", "55-01-01/1234"},  {" 480101123 ", "48-01-01/123"}, {"55-01-01/1234", "55-01-01/1234"},
        {"55010112345", "55010112345"},   {"AB01011234", "AB01011234"},    {"", ""},
        {"990101/0007", "99-01-01/0007"}, {"480101/123", "48-01-01/123"},  {"990101/00A7", "990101/00A7"},
    };
    for (const auto& [old, stored] : cases)
        EXPECT_EQ(importedBirthNumber(old), stored) << qPrintable(old);
}

TEST(ImportRules, FindsALifetimeAsTheIndexOnItsCodeDoes)
{
    Lifetimes lifetimes;
    for (const auto& [code, months] : {std::pair("095431", 36),
                                       {"09543", 24},
                                       {"0954", 12},
                                       {"0954", 99},
                                       {"12345", 1},
                                       {"123456", 2},
                                       {"2222", 5},
                                       {"22221", 6}})
        lifetimes.add(code, Decimal(months));
    const struct {
        QString code;
        int width;
        std::optional<Decimal> months;
    } cases[] = {
        {"09543", 5, Decimal(24)}, // equal before longer, whatever the file's order
        {"0954", 5, Decimal(12)},  // the first of two equal codes
        {"0954", 7, Decimal(12)},  // a dental product's code, at its seven characters
        {"1234", 4, Decimal(1)},   // no equal code: the first longer one in the index's order
        {"2222", 4, Decimal(5)},   // equal at the looking field's width
        {"22221", 7, Decimal(6)},  {"2222", 7, Decimal(5)}, {"09544", 5, std::nullopt}, {"0954312", 7, std::nullopt},
    };
    for (const auto& [code, width, months] : cases)
        EXPECT_EQ(lifetimes.of(code, width), months) << qPrintable(code) << " " << width;
}

} // namespace
} // namespace zepir
