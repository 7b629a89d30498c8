#include "framework/ui/kody/calendar.h"
#include "framework/ui/kody/daily_tasks.h"
#include "framework/ui/kody/due_days.h"
#include "framework/ui/kody/file_names.h"
#include "framework/ui/kody/phrases.h"
#include "framework/ui/kody/qr_payment.h"
#include "framework/ui/kody/texts.h"
#include "framework/ui/kody/xml_nodes.h"
#include "support/base/testing.h"
#include "support/station/station.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace zepir {
namespace {

TEST(PaymentString, WritesEachValueAsGiven)
{
    FakeClock clock;
    const QrPaymentOptions always{.always = true};
    const QrPayment example{
        .account = "@@CZ11 2222-3333+ABCDCZPP", .amount = "850.5"_d, .variableSymbol = " 77 ", .dueDate = {2026, 3, 5}};
    EXPECT_EQ(sys_gen_qrpay(example, "CZ99", always), "SPD*1.0*ACC:CZ1122223333*AM:850.50*CC:CZK*DT:20260305*X-VS:77*");

    QrPayment payment{.account = "@@CZ11 2222 3333",
                      .amount = "9999999.98"_d,
                      .currency = " EUR",
                      .variableSymbol = "7*7",
                      .message = " Platba za zubní ošetření a RTG",
                      .complete = true};
    // The message is cut after 25 characters, and keeps the blank that the 25th is; an asterisk, which would end a
    // value, is written as the banks' format says.
    EXPECT_EQ(sys_gen_qrpay(payment, {}, {.instant = true, .phone = " 603 ", .always = true}),
              "SPD*1.0*ACC:CZ1122223333*AM:9999999.98*CC:EUR*DT:20250405*PT:IP*X-VS:7%2A7*"
              "MSG:Platba za zubni osetreni *NT:P*NTA:603*");
    payment.amount = "9999999.99"_d;
    EXPECT_EQ(sys_gen_qrpay(payment, {}, always), "");
}

TEST(Texts, AreParsed)
{
    EXPECT_EQ(normalizuj("  Žluťoučký kůň\r\núpěl ßł "), "ZLUTOUCKY KUN  UPEL ßL");
    const std::pair<const char*, Value> values[] = {
        {"a = \" x=1 \"", QString(" x=1 ")},
        {"b=.T.", true},
        {"c = 0", Decimal(0)},
        {"d=12abc", Decimal(12)},
        {"e=0x", QString("0x")},
        {"=5", QString()},
    };
    for (const auto& [line, value] : values)
        EXPECT_TRUE(parseright(line) == value) << line;
    const std::pair<const char*, Decimal> amounts[] = {
        {"- 3 600,50", "-3600.5"_d}, {"2.500,75", "2.50075"_d}, {"+12", 12}, {"1,5E2", 150}, {"", 0}};
    for (const auto& [text, amount] : amounts)
        EXPECT_EQ(conv_c2n(text), amount) << text;
}

TEST(Texts, PrinterSettingsAreReducedToThePaper)
{
    const QString settings = "DRIVER=x\r\nPAPERSIZE=9\r\nORIENTATION=0\r\nCOPIES=3\r\nORIENTATION=1\r\n";
    EXPECT_EQ(dejprinterparm(settings), "COPIES=1\r\nORIENTATION=1\r\nPAPERSIZE=9\r\n");
    EXPECT_EQ(dej_expr_property(settings, " orientation"), "0");
}

TEST(Texts, Payments)
{
    const std::pair<const char*, const char*> symbols[] = {
        {"vs/ 4567 ks 0308", "4567"}, {"56789xy", "56789"}, {"VS: 123", ""}, {"/1", ""}};
    for (const auto& [text, symbol] : symbols)
        EXPECT_EQ(parse_vs(text), symbol) << text;
    EXPECT_EQ(orez_ucet("019-00205/0800"), "192050800     ");
    EXPECT_EQ(dej_sufix_karty("****123456"), 3456);
    EXPECT_EQ(dej_sufix_karty("****"), 9999);
}

TEST(Calendar, EasterAndVat)
{
    for (const QDate monday :
         {QDate(2024, 4, 1), QDate(2025, 4, 21), QDate(1981, 4, 20), QDate(2049, 4, 19), QDate(2008, 3, 24)})
        EXPECT_EQ(velikonoce(monday.year()), monday);
    EXPECT_EQ(dattodph({2004, 4, 30}), 22);
    EXPECT_EQ(dattodph({2004, 5, 1}), 19);
    EXPECT_EQ(dattodph({2007, 12, 31}, VatKind::Reduced), 5);
}

TEST(DueDays, ComeFromThePaymentFormThenThePartnerOfTheGroupThenTheFirm)
{
    const Station station;
    fconfig.nZibSplatDnu.set(Decimal(21));
    const Database db =
        Database::inMemory({{"CisUhr", {{"foruhr", FieldType::Character, 20}, {"spla_vy", FieldType::Logical}}},
                            {"CisIco",
                             {{"ico", FieldType::Character, 10},
                              {"SplatDnu", FieldType::Numeric, 3},
                              {"Skupina", FieldType::Character, 5}}}});
    db.append(db.cursor("CisUhr").blank().set("foruhr", QString("hotově")).set("spla_vy", true));
    db.append(db.cursor("CisUhr").blank().set("foruhr", QString("převodem")).set("spla_vy", false));
    db.append(db.cursor("CisIco")
                  .blank()
                  .set("ico", QString("111"))
                  .set("SplatDnu", Decimal(14))
                  .set("Skupina", QString("vo")));
    db.append(db.cursor("CisIco").blank().set("ico", QString("222")).set("SplatDnu", Decimal(0)));
    const struct {
        const char* form;
        const char* partner;
        const char* group;
        int days;
    } cases[] = {
        {"hotově", "111", "", 0}, {"převodem", "111", "", 14}, {"neznámá", "111", " VO ", 14},
        {"", "111", "MO", 21},    {"", "222", "", 21},         {"", "333", "", 21},
        {"", "", "", 21},
    };
    for (const auto& one : cases)
        EXPECT_EQ(dejsplatdnu(db, one.form, one.partner, one.group), one.days) << one.form << '/' << one.partner;
    // A product whose tables lack a field of them passes that source over.
    EXPECT_EQ(dejsplatdnu(Database::inMemory({{"CisIco", {{"ico", FieldType::Character, 10}}}}), "", "111"), 21);
    fconfig.nZibSplatDnu.set(Decimal(0));
    EXPECT_EQ(dejsplatdnu(db, "", ""), 0) << "the firm may ask for payment at once";
}

TEST(FileNames, AreMadeAndCleaned)
{
    const FakeClock clock;
    EXPECT_EQ(expand_file_name("%A_%I_%D-%T", "Ucty", "17"), "Ucty_17_20250405-100000");
    EXPECT_EQ(dej_correct_filename("C:\\a\\Faktura 17/05: A?"), "C:\\a\\Faktura 17-05- A-");
    EXPECT_TRUE(dejtemp("html").endsWith(".htm"));
    EXPECT_NE(dejpom(), dejpom());
}

TEST(Phrases, ReplaceTheSelectionWithinTheBoxsLength)
{
    QLineEdit line("abc");
    line.setMaxLength(10);
    line.setSelection(1, 1);
    const PhraseTarget target = phraseTargetOf(line);
    line.selectAll();
    vloz_slofra_text(line, target, "XY");
    EXPECT_EQ(std::pair(line.text(), line.cursorPosition()), std::pair(QString("aXYc"), 3));
    vloz_slofra_text(line, phraseTargetOf(line), "0123456789");
    EXPECT_EQ(std::pair(line.text(), line.cursorPosition()), std::pair(QString("aXY0123456"), 9));

    QPlainTextEdit memo("abc");
    vloz_slofra_text(memo, {1, 0}, "X\nY");
    EXPECT_EQ(memo.toPlainText(), "aX\nYbc");
}

TEST(XmlNodes, EmptyValuesCanBeSkipped)
{
    pugi::xml_document document;
    EXPECT_FALSE(xml_createnode(document, "a", QString(" "), true));
    const pugi::xml_node kept = xml_createnode(document, "a", QString(" "), false);
    ASSERT_TRUE(kept);
    EXPECT_STREQ(kept.child_value(), "");
    EXPECT_STREQ(xml_createnode(document, "d", QDate(2024, 3, 5)).child_value(), "05.03.2024");
    EXPECT_STREQ(xml_createnode(document, "b", false).child_value(), "false");
}

TEST(DailyTasks, RunOnceADayUnlessTheyFail)
{
    FakeClock clock;
    Station station;
    int runs = 0;
    EXPECT_THROW(runOnceADay(1, [] { throw Failure(0, "chyba"); }), Failure);
    for (const int task : {1, 1, 2})
        runOnceADay(task, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    clock.advance(std::chrono::hours(24));
    runOnceADay(1, [&] { ++runs; });
    EXPECT_EQ(runs, 3);
}

} // namespace
} // namespace zepir
