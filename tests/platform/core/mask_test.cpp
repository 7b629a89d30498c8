#include "platform/core/mask.h"

#include "support/base/testing.h"

namespace zepir {
namespace {

TEST(Mask, FitsTypedText)
{
    const struct {
        const char* mask;
        const char* typed;
        std::optional<QString> fitted;
    } cases[] = {
        {"99-99-99/9999", "85", "85"},
        {"99-99-99/9999", "850", "85-0"},
        {"99-99-99/9999", "85-", "85-"},
        {"99-99-99/9999", "8501011234", "85-01-01/1234"},
        {"99-99-99/9999", "850101/123", "85-01-01/123"},
        {"99-99-99/9999", "8-01-01/1234", "80-10-11/234"},
        {"99-99-99/9999", "85010112345", std::nullopt},
        {"99-99-99/9999", "85a", std::nullopt},
        {"!9999", "č123", "Č123"},
        {"AN#X", "a1-?", "a1-?"},
        {"A", "1", std::nullopt},
        {"", "any text", "any text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mask(c.mask).fit(c.typed), c.fitted) << c.mask << " " << c.typed;
}

TEST(Mask, FormatsNumbers)
{
    EXPECT_EQ(Mask("9 999 999.99").format("-1234.565"_d), "-1 234,57");
    EXPECT_EQ(Mask("9 999 999.99").withoutGroups().format("1234.5"_d), "1234,50");
    EXPECT_EQ(Mask("999 999.9999 Kč ").format(1500), "1 500,0000 Kč");
    EXPECT_EQ(Mask("99").format(12345), "12345");
    EXPECT_EQ(Mask::ofNumber(7, 2).pattern(), "9999.99");
    EXPECT_EQ(Mask::ofDigits(8, 2).pattern(), "99999999.99");
    EXPECT_EQ(Mask::ofDigits(5, 0).pattern(), "99999");
}

} // namespace
} // namespace zepir
