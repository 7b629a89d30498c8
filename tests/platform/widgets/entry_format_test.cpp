#include "platform/widgets/entry_format.h"

#include "support/base/testing.h"

namespace zepir {
namespace {

/// What the box holds after these keys; a key that does not belong is dropped.
QString afterKeys(const EntryFormat& format, const QString& keys)
{
    QString text;
    for (const QChar key : keys)
        text = format.typed(text + key).value_or(text);
    return text;
}

TEST(EntryFormat, DatesAreTypedWithOrWithoutPoints)
{
    const EntryFormat date(ValueType::Date);
    for (const char* keys : {"05042025", "050425", "5.4.2025", "05.042025", "5,4,25", "05.04.2025x"})
        EXPECT_EQ(date.read(afterKeys(date, keys)), Value(QDate(2025, 4, 5))) << keys;
    EXPECT_EQ(afterKeys(date, "05042025"), "05.04.2025");
    EXPECT_EQ(date.read(""), Value(QDate()));
    EXPECT_EQ(date.read("31.02.2025"), std::nullopt);
}

TEST(EntryFormat, NumbersKeepToTheirMask)
{
    EntryFormat number(ValueType::Number);
    number.mask = Mask("9 999.99");
    EXPECT_EQ(afterKeys(number, "12345.678"), "1234,67");
    EXPECT_EQ(afterKeys(number, "-12x34"), "-123");
    EXPECT_EQ(number.read("-"), Value(Decimal()));
    EXPECT_EQ(number.read(",5"), Value("0.5"_d));
    EXPECT_EQ(number.read("5,"), Value("5"_d));
    EXPECT_EQ(number.shown("1234.5"_d, true), "1 234,50");
    EXPECT_EQ(number.shown("1234.5"_d, false), "1234,50");

    const EntryFormat whole(ValueType::Integer);
    EXPECT_EQ(whole.read(afterKeys(whole, "99999999999,9")), Value(999'999'999));
    EXPECT_EQ(EntryFormat(ValueType::Number).shown("0.125"_d, true), "0,125");
}

TEST(EntryFormat, ANumberSaysWhyItRefusesAText)
{
    EntryFormat amount(ValueType::Number);
    amount.mask = Mask("9 999.999");
    const EntryFormat whole(ValueType::Integer);
    const EntryFormat date(ValueType::Date);
    const std::tuple<const EntryFormat*, const char*, const char*> cases[] = {
        {&amount, "abc", "Do pole lze zapsat jen číslo."},
        {&amount, "1,2a", "Do pole lze zapsat jen číslo."},
        {&amount, "1,23456", "Pole pojme nejvýše 3 desetinná místa."},
        {&amount, "12345", "Pole pojme nejvýše 4 číslice před desetinnou čárkou."},
        {&amount, "1 234,567", ""},
        {&amount, "-1.5", ""},
        {&whole, "1,5", "Pole pojme jen celé číslo."},
        {&whole, "1234567890", "Pole pojme nejvýše 9 číslic."},
        {&date, "abc", ""},
    };
    for (const auto& [format, text, fault] : cases)
        EXPECT_EQ(format->numberFault(text), fault) << text;
}

TEST(EntryFormat, AFigureThatKeepsWholeIsTypedAsItIsAndItsExcessNamed)
{
    EntryFormat amount(ValueType::Number);
    amount.mask = Mask("9 999.999");
    amount.keepsWhole = true;
    EXPECT_EQ(afterKeys(amount, "1,23456"), "1,23456");
    EXPECT_EQ(afterKeys(amount, "12x,5"), "12,5");
    EntryFormat whole(ValueType::Integer);
    whole.keepsWhole = true;
    const std::tuple<const EntryFormat*, const char*, const char*> cases[] = {
        {&amount, "1,23456", "Zapsané číslo má 5 desetinných míst. Pole pojme nejvýše 3 desetinná místa."},
        {&amount, "-1,2341", "Zapsané číslo má 4 desetinná místa. Pole pojme nejvýše 3 desetinná místa."},
        {&amount, "12345",
         "Zapsané číslo má 5 číslic před desetinnou čárkou. Pole pojme nejvýše 4 číslice před "
         "desetinnou čárkou."},
        {&amount, "1,2340000", ""},
        {&amount, "-0009 999,999", ""},
        {&amount, "", ""},
        {&whole, "16,5", "Zapsané číslo má 1 desetinné místo. Pole pojme jen celé číslo."},
        {&whole, "1234567890", "Zapsané číslo má 10 číslic. Pole pojme nejvýše 9 číslic."},
        {&whole, "16,0", ""},
    };
    for (const auto& [format, text, fault] : cases) {
        const QString expected = *fault ? QString(fault) + " Takové číslo nelze uložit, opravte je." : QString();
        EXPECT_EQ(format->excessFault(text), expected) << text;
    }
    // A box without a mask holds the places of the value that it shows, two at least.
    const EntryFormat plain(ValueType::Number);
    EXPECT_EQ(plain.excessFault("1,234", "1.234"_d), "");
    EXPECT_THAT(plain.excessFault("1,2345", "1.234"_d), HasText("Pole pojme nejvýše 3 desetinná místa."));
    EXPECT_THAT(plain.excessFault("1,234"), HasText("Pole pojme nejvýše 2 desetinná místa."));
}

TEST(EntryFormat, TextKeepsToItsLengthAndRepertoire)
{
    EntryFormat text(ValueType::Text);
    text.maxLength = 4;
    EXPECT_EQ(afterKeys(text, " kЖůň!"), " kůň");
    EXPECT_EQ(text.read(" a  "), Value(QString(" a")));
}

TEST(EntryFormat, VatRatesAreNormalised)
{
    EntryFormat rate(ValueType::Text);
    rate.vatRate = true;
    for (const auto& [keys, stored] : {std::pair{"21,5", "21.5"}, {"5", " 5.0"}, {"0", " 0"}, {"abc", ""}})
        EXPECT_EQ(rate.read(afterKeys(rate, keys)), Value(QString(stored))) << keys;
}

} // namespace
} // namespace zepir
