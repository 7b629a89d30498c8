#include "framework/calc/fiscal_year.h"
#include "support/base/testing.h"

namespace zepir {
namespace {

/// A register that counts how often it is asked.
struct Register {
    std::vector<YearBounds> rows;
    mutable int asked = 0;

    YearRegister lookUp() const
    {
        return [this](QDate day) -> std::optional<YearBounds> {
            ++asked;
            for (const YearBounds& row : rows) {
                if (row.first <= day && day <= row.second)
                    return row;
            }
            return std::nullopt;
        };
    }
};

FiscalSettings calendarYear(const char* year, int shift = 0)
{
    return {.cZibRok = year, .nZibObdobiPosun = shift};
}

FiscalSettings businessYear(QDate from, QDate to, int shift = 0)
{
    return {
        .lZibHospRok = true, .dZibHospRokOd = from, .dZibHospRokDo = to, .cZibRok = "2024", .nZibObdobiPosun = shift};
}

const QDate kToday(2024, 6, 15);

TEST(FiscalYear, ADayOutsideTheYearIsReachedByTwelveMonthSteps)
{
    Register none;
    const FiscalYear calendar(calendarYear("2024"), none.lookUp(), kToday);
    EXPECT_EQ(calendar.DejHRdo(QDate(2019, 3, 15)), QDate(2019, 12, 31));
    EXPECT_EQ(calendar.DejHROd(QDate(2019, 3, 15)), QDate(2019, 1, 1));
    EXPECT_EQ(calendar.DejHRdo(QDate(2031, 1, 1), true), QDate(2031, 1, 1));

    const FiscalYear business(businessYear(QDate(2023, 7, 1), QDate(2024, 6, 30)), none.lookUp(), kToday);
    EXPECT_EQ(business.DejHROd(QDate(2025, 8, 10)), QDate(2025, 7, 1));
    EXPECT_EQ(business.DejHRdo(QDate(2025, 8, 10)), QDate(2026, 6, 30));
    EXPECT_EQ(business.DejHROd(QDate(2023, 6, 30)), QDate(2022, 7, 1));

    // A transitional year of eighteen months, then a neighbour that ends on the last day of February.
    const FiscalYear longer(businessYear(QDate(2023, 1, 1), QDate(2024, 6, 30)), none.lookUp(), kToday);
    EXPECT_EQ(longer.DejHRdo(QDate(2024, 7, 1)), QDate(2025, 6, 30));
    const FiscalYear february(businessYear(QDate(2023, 3, 1), QDate(2024, 2, 29)), none.lookUp(), kToday);
    EXPECT_EQ(february.DejHRdo(QDate(2025, 4, 1)), QDate(2026, 2, 28));
    EXPECT_EQ(february.DejHROd(QDate(2025, 4, 1)), QDate(2025, 3, 1));
}

TEST(FiscalYear, TheRegisterIsAskedOnlyOutsideTheYearAndComesFirst)
{
    Register listed{{{QDate(2021, 4, 1), QDate(2022, 9, 30)}}};
    const FiscalYear year(calendarYear("2024"), listed.lookUp(), kToday);
    EXPECT_EQ(year.DejHRdo({}), QDate(2024, 12, 31));
    EXPECT_EQ(year.DejHRdo(QDate(2024, 2, 29)), QDate(2024, 12, 31));
    EXPECT_EQ(listed.asked, 0);
    EXPECT_EQ(year.DejHROd(QDate(2022, 1, 5)), QDate(2021, 4, 1));
    EXPECT_EQ(year.DejHRdo(QDate(2022, 1, 5)), QDate(2022, 9, 30));
    EXPECT_EQ(year.DejHRdo(QDate(2020, 1, 5)), QDate(2020, 12, 31));
    EXPECT_EQ(listed.asked, 3);
}

TEST(FiscalYear, ADayTooFarAwayGetsItsCalendarYear)
{
    Register none;
    const FiscalYear year(businessYear(QDate(2023, 7, 1), QDate(2024, 6, 30)), none.lookUp(), kToday);
    EXPECT_EQ(year.DejHROd(QDate(2145, 5, 1)), QDate(2144, 7, 1));
    EXPECT_EQ(year.DejHROd(QDate(2146, 5, 1)), QDate(2146, 1, 1));
    EXPECT_EQ(year.DejHRdo(QDate(1850, 5, 1)), QDate(1850, 12, 31));
}

TEST(FiscalYear, PositionsAgainstTheCurrentYear)
{
    const FiscalYear calendar(calendarYear("2024"), {}, kToday);
    const FiscalYear business(businessYear(QDate(2023, 7, 1), QDate(2024, 6, 30)), {}, kToday);
    const FiscalYear lastDayOnly(businessYear({}, QDate(2024, 6, 30)), {}, kToday);
    struct Case {
        const FiscalYear& year;
        QDate day;
        bool in, inOrBefore, inOrAfter, before, after;
    };
    const Case cases[] = {
        {calendar, QDate(2024, 1, 1), true, true, true, false, false},
        {calendar, QDate(2023, 12, 31), false, true, false, true, false},
        {calendar, QDate(2025, 1, 1), false, false, true, false, true},
        {calendar, {}, true, true, true, false, false},
        {business, QDate(2023, 7, 1), true, true, true, false, false},
        {business, QDate(2023, 6, 30), false, true, false, true, false},
        {business, QDate(2024, 7, 1), false, false, true, false, true},
        // Without its first day the business year is known by its end; its start by the processing year.
        {lastDayOnly, QDate(2024, 3, 1), true, true, true, false, false},
        {lastDayOnly, QDate(2023, 8, 1), false, true, false, true, false},
    };
    for (const Case& one : cases) {
        const std::string day = one.day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(one.year.PatriDoHR(one.day), one.in) << day;
        EXPECT_EQ(one.year.PatriNeboPredHR(one.day), one.inOrBefore) << day;
        EXPECT_EQ(one.year.PatriNeboPoHR(one.day), one.inOrAfter) << day;
        EXPECT_EQ(one.year.PredHR(one.day), one.before) << day;
        EXPECT_EQ(one.year.PoHR(one.day), one.after) << day;
    }
}

TEST(FiscalYear, YearsAsTextOrNumber)
{
    const FiscalYear calendar(calendarYear("2024 "), {}, kToday);
    EXPECT_EQ(calendar.DejRokHRdo(), Value(QString("2024 ")));
    EXPECT_EQ(calendar.DejRokHRdo(true), Value(2024));
    EXPECT_EQ(calendar.DejRokHRod(true), Value(2024));
    const FiscalYear business(businessYear(QDate(2023, 7, 1), QDate(2024, 6, 30), 6), {}, kToday);
    EXPECT_EQ(business.DejRokHRdo(), Value(QString("2024")));
    EXPECT_EQ(business.DejRokHRod(true), Value(2023));
    EXPECT_EQ(business.DejHROdDo(), "01.07.2023-30.06.2024");
    EXPECT_EQ(business.DejHRMROdDo(), "07.2023-06.2024");
    EXPECT_EQ(business.DejHRMROdDo(QDate(2024, 1, 31)), "01.2024-06.2024");
    EXPECT_EQ(business.DejHrRokObdobi("06"), "2023");
    EXPECT_EQ(business.DejHrRokObdobi("7"), "2024");
}

TEST(FiscalYear, PeriodNames)
{
    const FiscalYear plain(calendarYear("2024"), {}, kToday);
    const FiscalYear shifted(calendarYear("2024", 6), {}, kToday);
    struct Case {
        const FiscalYear& year;
        Value period, gap, shift;
        QString name;
    };
    const Case cases[] = {
        {plain, QString("03"), 1, 0, "03 Březen"},
        {plain, 3, 0, 0, "Březen"},
        {plain, "12.7"_d, 2, 0, "12  Prosinec"},
        {plain, 0, 0, 0, "Otevírací účetní zápisy"},
        {plain, 13, 1, 0, "13 Uzavírací účetní zápisy"},
        {plain, 14, 1, 0, ""},
        {plain, -1, 0, 0, ""},
        {plain, true, 0, 0, ""},
        {plain, QDate(2024, 1, 1), 0, 0, ""},
        {plain, 1, 0, 3, "Duben"},
        {shifted, 1, 0, 0, "Červenec"},
        {shifted, 7, 0, 0, "Leden"},
        {shifted, 6, 0, 0, "Prosinec"},
        {shifted, 1, 0, 1, "Únor"},
    };
    for (const Case& one : cases)
        EXPECT_EQ(one.year.DejNazObd(one.period, one.gap, one.shift), one.name) << toDisplay(one.period).toStdString();
}

TEST(FiscalYear, PeriodTextsOfStatements)
{
    const auto texts = [](const FiscalSettings& settings, int mode, const Value& first, const Value& second) {
        const FiscalYear::PeriodTexts got = FiscalYear(settings, {}, kToday).DejObdOdDo(mode, first, second);
        return QStringList{got.cOdDo, got.cDatum, got.cMesic};
    };
    const FiscalSettings czech = calendarYear("2024");
    FiscalSettings english = czech;
    english.nZibMutace = 2;
    FiscalSettings german = czech;
    german.nZibMutace = 3;
    const FiscalSettings shifted = businessYear(QDate(2023, 4, 1), QDate(2024, 3, 31), 3);
    FiscalSettings backwards = czech;
    backwards.nZibObdobiPosun = -1;

    const QDate march(2024, 3, 5);
    const QDate october(2024, 10, 31);
    EXPECT_EQ(texts(czech, 1, march, false), QStringList({"Do 05.03.2024", "Dat. úč. případu", " 3"}));
    EXPECT_EQ(texts(english, 2, march, october), QStringList({"From 05.03.2024 till 31.10.2024", "Date", "10"}));
    EXPECT_EQ(texts(german, 2, march, october), QStringList({"Seit 05.03.2024 bis 31.10.2024", "Datum", "10"}));
    EXPECT_EQ(texts(czech, 3, QString("05"), QString("05")), QStringList({"za 05/2024", "Dat. úč. období", "05"}));
    EXPECT_EQ(texts(czech, 3, QString("01"), QString("05")),
              QStringList({"Od 01/2024 do 05/2024", "Dat. úč. období", "05"}));
    EXPECT_EQ(texts(shifted, 3, QString("05"), QString("05")),
              QStringList({"za 05 (2023-2024)", "Dat. úč. období", "05"}));
    EXPECT_EQ(texts(english, 3, QString("02"), QString("04")),
              QStringList({"From 02/2024 till 04/2024", "Period", "04"}));
    EXPECT_EQ(texts(german, 3, QString("04"), QString("04")), QStringList({"fur 04/2024", "Periode", "04"}));
    const QStringList nothing{"", "", ""};
    EXPECT_EQ(texts(backwards, 3, QString("05"), QString("05")), nothing);
    EXPECT_EQ(texts(czech, 1, QDate(), false), nothing);
    EXPECT_EQ(texts(czech, 2, march, QDate()), nothing);
    EXPECT_EQ(texts(czech, 3, QString(" "), QString("05")), nothing);
    EXPECT_EQ(texts(czech, 4, march, october), nothing);
}

TEST(FiscalYear, MonthCounts)
{
    const FiscalYear business(businessYear(QDate(2023, 7, 1), QDate(2024, 12, 31)), {}, kToday);
    EXPECT_EQ(business.PocMesDD(), 18);
    EXPECT_EQ(business.PocMesDD(QDate(2024, 8, 3)), 14);
    EXPECT_EQ(business.PocMesDD(QDate(2024, 8, 3), QDate(2024, 8, 1)), 1);

    const QDate from(2023, 11, 10);
    const QDate to(2024, 6, 20);
    EXPECT_EQ(DejPocMesDo(QDate(2024, 2, 1), from, to), 3);
    EXPECT_EQ(DejPocMesOd(QDate(2024, 2, 1), from, to), 4);
    EXPECT_EQ(DejPocMesDo(QDate(2024, 6, 21), from, to), 0);
    EXPECT_EQ(DejPocMesOd(QDate(2023, 11, 9), from, to), 0);
    EXPECT_EQ(Dto12RM(QDate(2024, 3, 1)), 12 * 2024 + 3);
}

TEST(FiscalYear, SamePeriodWantsDates)
{
    const FiscalYear year(calendarYear("2024"), {}, kToday);
    const Value inMarch = QDate(2024, 3, 1);
    const Value inMay = QDate(2024, 5, 1);
    const Value lastYear = QDate(2023, 5, 1);
    EXPECT_TRUE(StejneObdobi(year, inMarch, inMay));
    EXPECT_FALSE(StejneObdobi(year, inMarch, lastYear));
    EXPECT_TRUE(StejneObdobi(year, QDate(), QDate()));
    EXPECT_FALSE(StejneObdobi(year, DateTime(QDate(2024, 3, 1)), inMay));
    EXPECT_FALSE(StejneObdobi(year, QString("01.03.2024"), inMay));
    EXPECT_TRUE(StejneObdobi(year, inMarch, lastYear, QDate(2023, 1, 1), QDate(2024, 12, 31)));
    EXPECT_FALSE(StejneObdobi(year, inMarch, inMay, QDate(2024, 4, 1), QDate(2024, 12, 31)));
    EXPECT_FALSE(StejneObdobi(year, inMarch, inMay, QDate(), QDate())) << "an empty range, not none";
}

} // namespace
} // namespace zepir
