#include "framework/ui/dialogs/calculator.h"
#include "framework/ui/dialogs/zibcalc.h"
#include "support/base/testing.h"

#include <QApplication>
#include <QLabel>

namespace zepir {
namespace {

/// Blanks separate the keys; a number stands for its digits.
Calculator after(const QString& keys)
{
    Calculator calculator;
    for (const QString& word : keys.split(u' ')) {
        if (!Decimal::parse(word))
            calculator.typechar(word);
        else
            for (const QChar digit : word)
                calculator.typechar(digit);
    }
    return calculator;
}

TEST(Calculator, ShowsWhatItsKeysCompute)
{
    const std::pair<const char*, const char*> cases[] = {
        {"5 + +", "10,00"},
        {"2 + 3 = =", "5,00"},
        {"2 + 3 × 4 =", "20,00"},
        {"1000000000000.01 - 1000000000000 =", "0,01"},
        {"1 ÷ 3 =", "0,33333333"},
        {"3 1/×", "0,333333333333333"},
        {"3 1/× +/-", "-0,333333333333333"},
        {"1521 √", "39,00"},
        {"200 + 10 % =", "220,00"},
        {"50 × 20 % =", "500,00"},
        {"7 ÷ 0 =", "Error"},
        {"7 ÷ 0 = 2 =", "3,50"},
        {"0 1/×", "Error"},
        {"4 +/- √", "Error"},
        {"12345678901234567", "1 234 567 890 123 456"},
        {"9999999999999999 + 1 =", "1,00"},
        {"1.500", "1,500"},
        {"0.500 =", "0,50"},
        {"12. ←", "1,00"},
        {"8 + 5 CE 1 =", "9,00"},
        {"8 + 5 C 1 =", "1,00"},
        {"12 MS 5 M+ 2 M- C MR", "15,00"},
        {"12 MS MR 3", "3,00"},
    };
    for (const auto& [keys, shown] : cases)
        EXPECT_EQ(after(keys).shown().disp, shown) << keys;
    EXPECT_EQ(after("1200 MS MC +").shown().memory, "M   0,00");
    EXPECT_FALSE(after("1.5").typechar("."));
    EXPECT_FALSE(after("1234567890123456").typechar("7"));
}

TEST(Calculator, HandsOverTwelveCharactersAndKeepsTheZerosOfAWholeNumber)
{
    const std::pair<const char*, const char*> cases[] = {
        {"100000000000", "100000000000"},    {"0", "0"},           {"12.50", "12,5"},
        {"12345 + 2 ÷ 3 =", "4115,6666667"}, {"7 + 1 ÷ 0 =", "0"},
    };
    for (const auto& [keys, text] : cases)
        EXPECT_EQ(after(keys).shortValue().toCzech(), text) << keys;
}

TEST(CalculatorWindow, ItsKeysGrowWithTheSmallerRatioAndIgnoreTheKeyboardOverTheDisplay)
{
    zibcalc window;
    window.show();
    const QSize least = window.minimumSize();
    const auto key = [&](const char* caption) {
        for (auto* button : window.findChildren<calcbutton*>())
            if (button->text() == caption)
                return button;
        return static_cast<calcbutton*>(nullptr);
    };
    ASSERT_TRUE(key("C"));
    EXPECT_EQ(key("C")->font().pointSize(), 9);
    window.resize(least * 1.5);
    QApplication::processEvents();
    EXPECT_EQ(key("C")->font().pointSize(), 13);
    EXPECT_EQ(window.findChild<QLabel*>("disp")->font().pointSize(), 18);
    window.resize(least.width() * 2, least.height());
    QApplication::processEvents();
    EXPECT_EQ(key("7")->font().pointSize(), 9);

    key("C")->setText("c");
    key("5")->click();
    key("c")->click();
    EXPECT_EQ(window.calculator().shown().disp, "0,00") << "a caption in small letters is the command in capitals";
    key("5")->setEnabled(false);
    key("5")->click();
    EXPECT_EQ(window.calculator().shown().disp, "0,00");
}

} // namespace
} // namespace zepir
