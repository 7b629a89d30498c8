#include "framework/ui/kody/words.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"

namespace zepir {
namespace {

TEST(Words, CzechFollowTheGrammarOfEachGroup)
{
    const std::vector<std::pair<Decimal, QString>> cases{
        {0, "Nula"},
        {"-1234.99"_d, "Jedentisícdvěstětřicetčtyři"},
        {100, "Jednosto"},
        {1000, "Jedentisíc"},
        {1100, "Jedentisícsto"},
        {1'001'000, "Jedenmiliontisíc"},
        {2'000'000'000, "Dvamiliardy"},
        {1'000'000'000, "Jednamiliarda"},
        {5'000'000, "Pětmilionů"},
        {12'000, "Dvanácttisíc"},
        {21'000, "Dvacetjednatisíc"},
        {2'003, "Dvatisícetři"},
        {102'000, "Jednostodvatisíce"},
        {214, "Dvěstěčtrnáct"},
        {315, "Třistapatnáct"},
        {999, "Devětsetdevadesátdevět"},
        {"0.99"_d, "Nula"},
        {999'999'999'999,
         "Devětsetdevadesátdevětmiliarddevětsetdevadesátdevětmilionůdevětsetdevadesátdevěttisícdevětsetdevadesátdevět"},
    };
    for (const auto& [number, words] : cases)
        EXPECT_EQ(slovy(number), words) << number.toString().toStdString();
    EXPECT_EQ(stovky("   "), "");
    EXPECT_EQ(stovky(" 1 "), "deset");
}

TEST(Words, EnglishHaveOneScaleWordAndTheirOwnSpelling)
{
    const std::vector<std::pair<Decimal, QString>> cases{
        {0, "Zero"},
        {115, "Onehundredandfifteen"},
        {40, "Fourty"},
        {2000, "Twothousand"},
        {1000, "Onethousand"},
        {1'000'000, "Onemillion"},
        {1'001'000, "Onemillionthousand"},
        {"-21.7"_d, "Twentyone"},
    };
    for (const auto& [number, words] : cases)
        EXPECT_EQ(saynumb(number), words) << number.toString().toStdString();
}

TEST(Words, TooLargeANumberIsToldAndGivesNothing)
{
    Driver ui;
    QString czech = "x";
    QString english = "x";
    ui.start([&] { czech = slovy(1'000'000'000'000); });
    ui.answer("Příliš velké číslo pro zápis slovy!");
    ui.start([&] { english = saynumb(Decimal(-1'000'000'000'000)); });
    ui.answer("Zápis čísla slovy");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(czech, "");
    EXPECT_EQ(english, "");
    EXPECT_EQ(czechWords(1'000'000'000'000), std::nullopt);
}

TEST(Words, MonthsAndWeekdaysAnswerOutOfRangeWithABlank)
{
    EXPECT_EQ(reknimes(1), "Leden");
    EXPECT_EQ(reknimes(12), "Prosinec");
    EXPECT_EQ(reknimes(13), " ");
    EXPECT_EQ(reknimes(0), " ");
    EXPECT_EQ(rekniden(1), "Neděle");
    EXPECT_EQ(rekniden(7), "Sobota");
    EXPECT_EQ(rekniden(0), " ");
    EXPECT_EQ(rekniden(8), " ");
}

} // namespace
} // namespace zepir
