#include "framework/calc/income_tax.h"
#include "framework/calc/tax_forms.h"
#include "support/base/testing.h"

namespace zepir {
namespace {

Taxpayer legalPerson()
{
    Taxpayer firm;
    firm.cZibFirma = "Ukázková účetní s.r.o. ";
    firm.cZibMisto = "Brno";
    firm.cZibSupForma = " 112";
    firm.cZibSuHlCin1 = "Účetnictví";
    firm.cZibIco = "27074358";
    firm.cZibFuZastJm = "Jana";
    firm.cZibFuZastPrij = "Veselá";
    firm.cZibFuPostav = "jednatelka";
    return firm;
}

TEST(TaxForms, RepresentativeBlock)
{
    Taxpayer alone = legalPerson();
    EXPECT_EQ(DanPrizZast(alone, 1), "");
    EXPECT_EQ(DanPrizZast(alone, 2), "");
    EXPECT_EQ(DanPrizZast(alone, 3), "Jana Veselá / jednatelka");
    EXPECT_EQ(DanPrizZast(alone, 4), "");
    alone.cZibFuZastJm = alone.cZibFuZastPrij = alone.cZibFuPostav = "";
    EXPECT_EQ(DanPrizZast(alone, 3), " ");

    Taxpayer byFirm = legalPerson();
    byFirm.lZibFyzOsoba = true;
    byFirm.cZibFuZastKod = "2";
    byFirm.cZibFuZastNaz = " Daně s.r.o. ";
    byFirm.cZibFuZastIc = "12345678";
    EXPECT_EQ(DanPrizZast(byFirm, 1), "Daně s.r.o.");
    EXPECT_EQ(DanPrizZast(byFirm, 2), "12345678");
    EXPECT_EQ(DanPrizZast(byFirm, 3), "Jana Veselá / jednatelka");

    Taxpayer byPerson = legalPerson();
    byPerson.lZibFyzOsoba = true;
    byPerson.cZibFuZastKod = "1";
    byPerson.cZibFuZastJm2 = "Petr ";
    byPerson.cZibFuZastPrij2 = "Novák";
    byPerson.dZibFuZastNar = QDate(1970, 5, 4);
    EXPECT_EQ(DanPrizZast(byPerson, 1), "Petr Novák");
    EXPECT_EQ(DanPrizZast(byPerson, 2), "04.05.1970");
    EXPECT_EQ(DanPrizZast(byPerson, 3), "");
    byPerson.cZibFuZastEvCis = "123";
    EXPECT_EQ(DanPrizZast(byPerson, 2), "04.05.1970 / 123");
    byPerson.dZibFuZastNar = {};
    EXPECT_EQ(DanPrizZast(byPerson, 2), "123");
}

TEST(TaxForms, TaxpayersAddressByTheYearOfTheReturn)
{
    Taxpayer firm = legalPerson();
    firm.cZibUlice = " Dlouhá ";
    firm.cZibCis_pop = "12";
    firm.cZibFuosMisto = "Praha";
    firm.cZibFuosUlice = "Krátká";
    firm.cZibFuosCis_pop = "5 ";
    firm.cZibFuosCis_ori = " 7a";
    firm.cZibFuosTelefon = "123 456 789";
    struct Case {
        const char* item;
        int year;
        const char* text;
    };
    const Case cases[] = {
        {"mesto", 2009, "Brno"},          {" MESTO ", 2010, "Praha"},  {"ULICE", 2009, "Dlouhá"},
        {"cislopopori", 2024, "5 / 7a"},  {"CISLOPOPORI", 2009, "12"}, {"CISLOORI", 2024, "7a"},
        {"TELEFON", 2009, "123 456 789"}, {"FAX", 2024, ""},
    };
    for (const Case& one : cases)
        EXPECT_EQ(SHAdresa(firm, one.item, one.year), one.text) << one.item << " " << one.year;
    firm.cZibFuosCis_pop = "";
    EXPECT_EQ(SHAdresa(firm, "CISLOPOPORI", 2024), "7a");
}

TEST(TaxForms, StatementFirmLineKeepsTheLegalFormsBlanks)
{
    EXPECT_EQ(DejNadRopo(legalPerson()), "Ukázková účetní s.r.o., Brno,  Společnost s ručením omezeným , Účetnictví, "
                                         "27074358");
    EXPECT_EQ(DejNadRopo(legalPerson(), 1), "");
    EXPECT_EQ(DejNazevPravniFormy("111"), " Veřejná obchodní společnost  ");
    EXPECT_EQ(DejNazevPravniFormy("442"), " Üčelová zahraniční obchodní organizace ");
    EXPECT_EQ(DejNazevPravniFormy(" 921 "), " Mezinárodní organizace a sdružení ");
    EXPECT_EQ(DejNazevPravniFormy(" 999 "), "999");
}

TEST(TaxForms, AmountsInAStatementsUnits)
{
    struct Case {
        Decimal amount;
        int mode;
        Decimal result;
    };
    const Case cases[] = {
        {2500, 1, 3},
        {-2500, 1, -3},
        {2499, 1, 2},
        {2500, 2, "2.5"_d},
        {"987.5"_d, 3, 988},
        {"-987.5"_d, 3, -988},
        {"1.005"_d, 4, "1.01"_d},
        {"1234.5678"_d, 7, "1234.5678"_d},
        {"1234.5678"_d, 0, "1234.5678"_d},
    };
    for (const Case& one : cases)
        EXPECT_EQ(DejZaokr(one.amount, one.mode), one.result) << one.amount.toString().toStdString() << " " << one.mode;
    EXPECT_EQ(dej_zpet_koef_dan(21), Decimal(21) / 121);
    EXPECT_EQ(dej_zpet_koef_dan(0), 0);
    EXPECT_EQ(dej_zpet_koef_zaklad(21), Decimal(100) / 121);
    EXPECT_EQ(dej_zpet_koef_zaklad(0), 1);
}

TEST(TaxForms, SmallTextTests)
{
    EXPECT_TRUE(Dej_Test_VS("0123456789  "));
    EXPECT_TRUE(Dej_Test_VS(""));
    EXPECT_FALSE(Dej_Test_VS(" 123"));
    EXPECT_FALSE(Dej_Test_VS("12a"));
    EXPECT_EQ(dej_zkratku_zdroje("pokladní deník"), "P.");
    EXPECT_EQ(dej_zkratku_zdroje("VŠEOBECNÉ ÚČETNÍ DOKLADY"), "VUD");
    EXPECT_EQ(dej_zkratku_zdroje("Měsíční závěrky mezd"), "MZD");
    EXPECT_EQ(dej_zkratku_zdroje("Ostatní"), "Ost");
    EXPECT_EQ(UprRodCis(" 736028/5163 "), "7360285163");
    EXPECT_EQ(UprRodCis("73-60-28/5163"), "7360285163");
    EXPECT_EQ(UprRodCis(""), "");
    EXPECT_EQ(XCtoD("5.3.2024"), QDate(2024, 3, 5));
    EXPECT_EQ(XCtoD("2024-03-05"), QDate(2024, 3, 5));
    EXPECT_EQ(XCtoD("nic"), QDate());
    const std::pair<const char*, const char*> toLetters[] = {{"5", "5"},    {"12", "C"}, {"10", "A"},
                                                             {" 35 ", "Z"}, {"9", "9"},  {"100", "100"}};
    for (const auto& [code, letter] : toLetters)
        EXPECT_EQ(CNpdpToC(code), letter) << code;
    const std::pair<const char*, const char*> toNumbers[] = {{"C", "12"},  {"5", "5"}, {"A", "10"},
                                                             {" Z", "35"}, {"", ""},   {"@", "@"}};
    for (const auto& [code, number] : toNumbers)
        EXPECT_EQ(CpdpToCN(code), number) << code;
    EXPECT_EQ(CpdpToCN(CNpdpToC("99")), "99");
}

TEST(TaxForms, TextsBecomeTypedValuesWithoutEvaluation)
{
    struct Case {
        const char* text;
        const char* type;
        Value value;
    };
    const Case cases[] = {
        {"12", "N", 12},
        {" 12 ", "", 12},
        {"12,5", "N", "12.5"_d},
        {"12.5", "", "12.5"_d},
        {"12.5", "I", false},
        {"7", "Y", Decimal(7)},
        {"\"Novák\"", "C", QString("Novák")},
        {"'a' + 'b'", "M", QString("a + b")},
        {".T.", "L", true},
        {".F.", "L", false},
        {".f.", "", false},
        {"ano", "L", true},
        {"", "L", false},
        {"05.03.2024", "D", QDate(2024, 3, 5)},
        {"{^2024-03-05}", "", QDate(2024, 3, 5)},
        {"{^2024-03-05 14:30}", "", DateTime(QDate(2024, 3, 5), QTime(14, 30))},
        {"05.03.2024 14:30", "t", DateTime(QDate(2024, 3, 5), QTime(14, 30))},
        {"DATE()", "", false},
        {"12", "X", false},
    };
    for (const Case& one : cases)
        EXPECT_EQ(Str2Exp(one.text, one.type), one.value) << one.text << " as " << one.type;
}

TEST(TaxForms, ValuesBecomeConstants)
{
    struct Case {
        Value value;
        const char* type;
        Value text;
    };
    const Case cases[] = {
        {true, "", QString(".T.")},
        {false, "L", QString(".F.")},
        {12, "", QString("12")},
        {"12.50"_d, "", QString("12.5")},
        {Decimal(3), "N", QString("3")},
        {QString(" Novák "), "", QString("\"Novák\"")},
        {QDate(2024, 3, 5), "", QString("\"05.03.2024\"")},
        {DateTime(QDate(2024, 3, 5), QTime(14, 30)), "", QString("\"05.03.2024 14:30:00\"")},
        {QString("x"), "N", false},
        {12, "Q", false},
    };
    for (const Case& one : cases)
        EXPECT_EQ(Exp2Str(one.value, one.type), one.text) << toDisplay(one.value).toStdString();
    for (const char* text : {"12", "-3.25", ".T."})
        EXPECT_EQ(Exp2Str(Str2Exp(text)), Value(QString(text))) << text;
}

TEST(TaxForms, ATextIsMeasuredInItsFont)
{
    const int narrow = _get_txt_width("iii", "Arial", 10);
    const int wide = _get_txt_width("WWW", "Arial", 10);
    EXPECT_GT(wide, narrow);
    EXPECT_GT(_get_txt_width("WWW", "Arial", 20), wide);
    EXPECT_EQ(_get_txt_width("", "Arial", 10), 0);
}

TEST(IncomeTax, SchedulesOfTheYears)
{
    struct Case {
        Decimal base;
        const char* year;
        Decimal tax;
        Value rate;
    };
    const Case cases[] = {
        {120'050, "1993", 21'000, Decimal(20)},
        {50'000, "2006", 6'000, Decimal(12)},
        {60'000, "1993", 9'000, Decimal(15)},
        {2'000'000, "1994", 772'000, Decimal(44)},
        {1'701'199, "2021", 255'165, QString("15 + 23")},
        {2'000'000, "2021", 323'907, QString("15 + 23")},
        {2'000'000, "9999", 325'916, QString("15 + 23")},
        {100'000, "2015", 15'000, Decimal(15)},
        {100'000, "1980", 15'000, QString("15 + 23")},
        {0, "2021", 0, QString("15 + 23")},
        {-5, "2006", 0, Decimal(12)},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(danfyzo(one.base, one.year), Value(one.tax)) << one.year << " " << one.base.toString().toStdString();
        EXPECT_EQ(danfyzo(one.base, one.year, true), one.rate) << one.year;
    }
}

TEST(IncomeTax, TheTwoRateRulesLeaveTheirLimit)
{
    TwoRateLimit limit{1, 2, 3};
    danfyzo(2'000'000, "2006", false, &limit);
    EXPECT_EQ(limit.lnRes1, 1);
    danfyzo(2'000'000, "2021", false, &limit);
    EXPECT_EQ(limit.lnRes1, 1'701'168);
    EXPECT_EQ(limit.lnRes2, 15);
    EXPECT_EQ(limit.lnRes3, 23);
    danfyzo(10, "2024", false, &limit);
    EXPECT_EQ(limit.lnRes1, 1'582'812);
    danfyzo(10, "2022", false, &limit);
    EXPECT_EQ(limit.lnRes1, 1'867'728);
    danfyzo(10, "2023", false, &limit);
    EXPECT_EQ(limit.lnRes1, 1'935'552);
}

TEST(IncomeTax, MonthlyAndLegalPersons)
{
    struct Case {
        Decimal base;
        const char* year;
        Decimal tax;
    };
    const Case monthly[] = {
        {"10000.50"_d, "2006", 1'200}, {10'001, "2006", 1'212}, {30'000, "2025", 5'869},
        {5'000, "1993", 750},          {0, "2006", 0},          {30'000, "9999", 5'869},
    };
    for (const Case& one : monthly)
        EXPECT_EQ(danmes(one.base, one.year), one.tax) << one.year << " " << one.base.toString().toStdString();
    const Case legal[] = {
        {1'999, "2015", 190},      {100'999, "2024", 21'000}, {100'000, "1993", 42'000},
        {100'000, "2009", 20'000}, {100'000, "2023", 19'000}, {0, "2015", 0},
    };
    for (const Case& one : legal)
        EXPECT_EQ(danprav(one.base, one.year), Value(one.tax)) << one.year;
    EXPECT_EQ(danprav(0, "2024", true), Value(Decimal(21)));
    EXPECT_EQ(danprav(0, "2005", true), Value(Decimal(26)));
    EXPECT_EQ(danprav(5, "1998", true), Value(Decimal(35)));
}

} // namespace
} // namespace zepir
