#include "sibling/core/settings.h"
#include "sibling/documents/line_amounts.h"
#include "support/sibling/seeded_host.h"

namespace zepir::sibling {
namespace {

using LineRates = SeededHost;

TEST_F(LineRates, ARateFallsIntoTheClassOfTheFirmsRateInForceOnTheDay)
{
    // The firm has 21 and 12; the reduced rate was 15 before 2024, and the second reduced one, 10, ended with 2023.
    const QDate now(2025, 5, 12), before(2023, 5, 12);
    const struct {
        const char* rate;
        QDate day;
        RateClass expected;
    } cases[] = {
        {"21.0", now, RateClass::Basic},
        {"21", now, RateClass::Basic},
        {"12.0", now, RateClass::Reduced},
        {"10.0", now, RateClass::Unknown},
        {"10.0", before, RateClass::SecondReduced},
        {" 0", now, RateClass::Zero},
        {"", now, RateClass::Zero},
        {"OS", now, RateClass::Exempt},
        {"os", now, RateClass::Exempt},
        {"15.0", now, RateClass::Unknown},
        {"15.0", before, RateClass::Reduced},
        {"12.0", before, RateClass::Unknown},
        // A document without a date takes the rates of today.
        {"12.0", {}, RateClass::Reduced},
    };
    for (const auto& one : cases)
        EXPECT_EQ(rateClassOf(one.rate, one.day), one.expected) << one.rate << " " << one.day.toString().toStdString();

    // Without a second reduced rate, 0 per cent is no such rate.
    fconfig.nZibSazDph3.set(0);
    EXPECT_EQ(rateClassOf("0", before), RateClass::Zero);
    EXPECT_EQ(rateClassOf("10.0", before), RateClass::Unknown);
}

} // namespace
} // namespace zepir::sibling
