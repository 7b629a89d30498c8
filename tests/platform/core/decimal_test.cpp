#include "platform/core/decimal.h"

#include "support/base/testing.h"

namespace zepir {

TEST(Decimal, IsExactAndRoundsHalfAwayFromZero)
{
    EXPECT_EQ("0.1"_d + "0.2"_d, "0.3"_d);
    EXPECT_EQ("1.10"_d * 200, 220);
    EXPECT_EQ((Decimal(-2) / 3).toString(), "-0.6666666667");
    EXPECT_EQ("2.675"_d.rounded(2), "2.68"_d);
    EXPECT_EQ("-2.5"_d.rounded(), -3);
    EXPECT_EQ(Decimal(1250).rounded(-2), 1300);
    EXPECT_EQ("-2.5"_d.floor(), -3);
    EXPECT_EQ("-2.5"_d.ceiling(), -2);
    EXPECT_EQ("-0.005"_d.toScaled(2), -1);
    EXPECT_EQ(Decimal::fromDouble(1234567.1), "1234567.1"_d);
}

TEST(Decimal, ReadsAndWritesText)
{
    EXPECT_EQ(Decimal::parse(u" -1 234,50"), "-1234.5"_d);
    for (const char* bad : {"", "-", ",", "1,2,3", "12a", "1e5", "999999999999999999999999999"})
        EXPECT_FALSE(Decimal::parse(QString(bad))) << bad;
    EXPECT_EQ("-123456.789"_d.toGrouped(2), "-123 456,79");
    EXPECT_EQ("-0.004"_d.toString(2), "0.00");
    EXPECT_TRUE("999.99"_d.fits(6, 2));
    EXPECT_FALSE("999.995"_d.fits(6, 2));
}

TEST(Decimal, NeverWraps)
{
    const Decimal huge = "99999999999999999999"_d;
    EXPECT_THROW(huge * huge, Failure);
    EXPECT_THROW(huge.toScaled(2), Failure);
    EXPECT_THROW(huge.toInt(), Failure);
    EXPECT_THROW(huge / 0, Failure);
}

} // namespace zepir
