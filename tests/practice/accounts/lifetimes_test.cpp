#include "practice/accounts/lifetimes.h"
#include "support/surgery/surgery.h"

namespace zepir {
namespace {

struct Lifetimes : Surgery {
    Lifetimes()
    {
        station.add(RecordOf<VYKONY>()
                        .set(VYKONY::kod, "00949")
                        .set(VYKONY::bod, 300)
                        .set(VYKONY::zivotkra, 1)
                        .set(VYKONY::zivot, 12));
        station.add(RecordOf<VYKONY>()
                        .set(VYKONY::kod, "00946")
                        .set(VYKONY::bod, 100)
                        .set(VYKONY::zivotkra, 2)
                        .set(VYKONY::zivot, 12));
        // The insurer's own row of the code goes before the common one.
        station.add(RecordOf<VYKONY>()
                        .set(VYKONY::kod, "00946")
                        .set(VYKONY::pojistov, "201")
                        .set(VYKONY::bod, 100)
                        .set(VYKONY::zivotkra, 1)
                        .set(VYKONY::zivotdny, 14));
    }
};

QStringList daysOf(const std::optional<std::vector<RecordedProcedure>>& lines)
{
    if (!lines)
        return {"-"};
    QStringList days;
    for (const RecordedProcedure& line : *lines)
        days << line.day.toString("d.M.yyyy");
    return days;
}

TEST(Lifetime, CountsEverySpanThatHoldsTheLineAndOnlyWhatCameBefore)
{
    const Lifetime once{1, 12, 0};
    const Lifetime twice{2, 12, 0};
    const Lifetime fortnight{1, 0, 14};
    const auto on = [](int id, int day, int month, int year, int count = 1) {
        return RecordedProcedure{id, QDate(year, month, day), count, "000000" + QString::number(id)};
    };
    const std::vector<RecordedProcedure> history{on(1, 10, 3, 2025), on(2, 20, 9, 2025), on(3, 5, 6, 2026)};
    struct Case {
        Lifetime lifetime;
        RecordedProcedure line;
        std::vector<RecordedProcedure> others;
        QStringList earlier;
    };
    const Case cases[] = {
        {once, on(0, 9, 3, 2026), {history[0]}, {"10.3.2025"}},
        {once, on(0, 10, 3, 2026), {history[0]}, {"-"}},
        {once, on(0, 10, 3, 2025), {history[0]}, {"10.3.2025"}},
        {once, on(0, 10, 3, 2025, 2), {}, {}},
        // A stored line is not its own repeat, nor is one of a later day.
        {once, on(1, 10, 3, 2025), {history[0], history[1]}, {"-"}},
        {twice, on(0, 1, 3, 2026), history, {"10.3.2025", "20.9.2025"}},
        {twice, on(0, 11, 3, 2026), history, {"-"}},
        // Of 20.9.2025, 5.6.2026 and this one, no span of 12 months holds three.
        {twice, on(4, 1, 10, 2026), {history[1], history[2]}, {"-"}},
        {twice, on(4, 1, 9, 2026), {history[1], history[2]}, {"20.9.2025", "5.6.2026"}},
        {fortnight, on(0, 23, 3, 2025), {history[0]}, {"10.3.2025"}},
        {fortnight, on(0, 24, 3, 2025), {history[0]}, {"-"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line.day.toString().toStdString() + " " + test.lifetime.text().toStdString());
        EXPECT_EQ(daysOf(beyondLifetime(test.lifetime, test.line, test.others)), test.earlier);
    }
    const Lifetime both{3, 6, 10};
    EXPECT_EQ(once.text() + ", " + fortnight.text() + ", " + both.text(),
              "1 krát za 12 měs, 1 krát za 14 dnů, 3 krát za 6 měs a 10 dnů");
}

TEST_F(Lifetimes, ALineIsWeighedAgainstThePatientsLinesOnAllHisAccounts)
{
    const Patient patient = addPatient();
    const Account march = addAccount(patient, QDate(2025, 3, 10));
    ASSERT_OK(accounts.write(march, ProcedureEntry{.vdat = QDate(2025, 3, 10), .vkod = "00949"}));
    accounts.setClosed(march[UCTY::hciv], true).orThrow();
    const Account april = addAccount(patient, QDate(2025, 4, 5));
    // Another patient's line does not count.
    const Account other = addAccount(addPatient("Nová Eva", "85-51-01/1233"), QDate(2025, 4, 5));

    const auto breach = accounts.lifetimeBreach(april, ProcedureEntry{.vdat = QDate(2025, 4, 5), .vkod = "00949"});
    ASSERT_TRUE(breach);
    EXPECT_EQ(breach->message(), "Výkon 00949 ze dne 05.04.2025 překračuje životnost kódu 1 krát za 12 měs. Pacient "
                                 "jej už má: 10.03.2025 na účtu " +
                                     march[UCTY::hciv] + ".\n\nPojišťovna takové opakování neuhradí.");
    EXPECT_FALSE(accounts.lifetimeBreach(other, ProcedureEntry{.vdat = QDate(2025, 4, 5), .vkod = "00949"}));
    EXPECT_FALSE(accounts.lifetimeBreach(april, ProcedureEntry{.vdat = QDate(2025, 4, 5), .vkod = "00946"}));
    EXPECT_FALSE(accounts.lifetimeBreach(april, ProcedureEntry{.vdat = QDate(2025, 4, 5), .vkod = "09543"}));

    ASSERT_OK(accounts.write(april, ProcedureEntry{.vdat = QDate(2025, 4, 5), .vkod = "00946"}));
    EXPECT_FALSE(accounts.lifetimeBreach(april, ProcedureEntry{.vdat = QDate(2025, 4, 6), .vkod = "00946"}));
    ASSERT_OK(accounts.changeHeader(Account(april).set(UCTY::hpoj, "201")));
    const auto ofTheInsurer =
        accounts.lifetimeBreach(stored(april), ProcedureEntry{.vdat = QDate(2025, 4, 6), .vkod = "00946"});
    ASSERT_TRUE(ofTheInsurer);
    EXPECT_EQ(ofTheInsurer->brief(),
              "Životnost kódu 00946 (1 krát za 14 dnů) překročena 06.04.2025, dříve 05.04.2025 (" + april[UCTY::hciv] +
                  ")");
}

} // namespace
} // namespace zepir
