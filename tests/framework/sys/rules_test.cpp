#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/sys/passwords.h"
#include "framework/sys/programs.h"
#include "framework/sys/roles.h"
#include "framework/sys/text.h"
#include "framework/sys/versions.h"
#include "platform/expr/evaluator.h"
#include "platform/expr/parser.h"
#include "platform/os/registry.h"
#include "platform/os/workstation.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"

namespace zepir {
namespace {

TEST(Versions, AreComparedAsNumbers)
{
    const std::tuple<const char*, const char*, Novelty> cases[] = {
        {"2026.1.5", "2026.2.0", Novelty::Upgrade},   {"", "2026.2.21", Novelty::Upgrade},
        {"2026.2.21", "2026.10.1", Novelty::Upgrade}, {"2026.2", "2026.2.21", Novelty::Upgrade},
        {"2026.2.5", "2026.2.21", Novelty::Update},   {"2026.2.21", "2026.2.21", Novelty::None},
        {"2027.1.1", "2026.2.21", Novelty::None},     {"99999999999999.1.1", "2026.2.21", Novelty::None},
    };
    for (const auto& [stored, current, novelty] : cases)
        EXPECT_EQ(sys_vertest(stored, current), novelty) << stored << " " << current;
    EXPECT_EQ(sys_getprodver("2026.2.21"), "20262");
}

TEST(Versions, TheRuleDecidesWhichDataCanBeUpgraded)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2026.1", "2026.1", true},  {"2026.2", "2026.1", false}, {"2025.4", "2026.1", false},
        {"2027.0", "2026.1", false}, {"", "2026.1", false},       {"2025.4", "2025.3", true},
        {"2025.4", "*.*", true},     {"2026.3", "*.*", true},     {"2027.1", "*.*", false},
        {"2026.1", "2026.*", true},  {"2026.2", "2026.*", false},
    };
    for (const auto& [data, rule, allowed] : cases)
        EXPECT_EQ(sys_upgtest(data, rule, "2026.2.21"), allowed) << data << " " << rule;
}

TEST(Versions, PlugInsFitByProductYearAndMajor)
{
    oApp.oMojeAplikace->cNazevProduktu = "ZEPIR";
    oApp.oMojeAplikace->cVerzeProduktu = "2026.2.21";
    for (const char* version : {"", "*", "*.*", "2026", "2026.*", "2026.2"})
        EXPECT_TRUE(sys_plutest("ZEPIR", version)) << version;
    EXPECT_FALSE(sys_plutest("ZEPIR", "2026.1") || sys_plutest("ZEPIR", "2025.2") || sys_plutest("JINY", "*"));
    EXPECT_TRUE(sys_is_minver("2007.9"));
    EXPECT_FALSE(sys_is_minver("2026.10"));
}

TEST(Passwords, TheFirstBrokenRuleIsReported)
{
    const std::pair<const char*, int> cases[] = {{"aB!", -1},  {"abc1!", -2}, {"abCd!", -3}, {"abCd1", -4},
                                                 {"čČ1\\", 0}, {"áB1\\", -2}, {"bÁ1\\", -2}};
    for (const auto& [password, number] : cases) {
        const Status checked = sys_is_good_pwd(password, {4, true, true, true});
        EXPECT_EQ(checked ? 0 : checked.error().number, number) << password;
    }
    EXPECT_EQ(sys_is_good_pwd("ab", {3}).error().text, "Heslo je příliš krátké (alespoň 3) znaků!");
    EXPECT_NE(sys_get_random_string(12), sys_get_random_string(12));
}

TEST(Passwords, OneStoredUnderAnotherDataSourceCountsAsUnset)
{
    oApp.lcenckey = "první";
    const QString stored = sys_encrypt_string("Žluťoučký kůň");
    EXPECT_EQ(sys_decrypt_string(stored), "Žluťoučký kůň");
    oApp.lcenckey = "druhý";
    EXPECT_EQ(sys_decrypt_string(stored), "");
}

TEST(Roles, OnlyTheSitesFilesMakeABetaTesterOrATestInstallation)
{
    // What a practice's OS user writes into his own file counts for none of them.
    setOwnInstallation("makers/computers", computerName());
    setOwnInstallation("makers/users", osUserName());
    setOwnInstallation("product/testInstallation", "true");
    EXPECT_FALSE(sys_isbetauser() || sys_istestinstallation());
    setInstallation("makers/computers", computerName());
    setInstallation("makers/users", osUserName());
    setInstallation("product/testInstallation", "true");
    EXPECT_TRUE(sys_isbetauser() && sys_istestinstallation());
}

TEST(Roles, TheRegistryComesBeforeTheMakersLists)
{
    EXPECT_FALSE(sys_isbetauser() || sys_isdealer() || sys_isdeveloper());
    setInstallation("makers/computers", computerName());
    EXPECT_FALSE(sys_isbetauser());
    setInstallation("makers/users", osUserName());
    ASSERT_OK(setRegistryValue("Software\\ORMELA a.s.", "Typ uzivatele", " dealer "));
    EXPECT_TRUE(sys_isbetauser() && sys_isdealer());
    ASSERT_OK(setRegistryValue("Software\\ORMELA a.s.", "Typ uzivatele", "ENDUSER"));
    EXPECT_FALSE(sys_isbetauser());
}

TEST(Text, AnEscapedLiteralEvaluatesToItself)
{
    const QString text = "a\"b'c] + 1 + [d";
    for (const QString delimiters : {"\"\"", "''"}) {
        const QString literal = delimiters[0] + sys_dej_escaped_string(text, delimiters.left(1)) + delimiters[1];
        EXPECT_EQ(as<QString>(*evaluate(*parseExpr(literal), NamedValues())), text) << literal;
    }
    EXPECT_EQ(sys_dej_escaped_string("a]b", "["), "a] + chr(93) + [b");
}

TEST(Text, LinesKeepWordsWhole)
{
    EXPECT_EQ(sys_cut_string(" aa bb cccc ", 5), QStringList({"aa bb", "cccc"}));
    EXPECT_EQ(sys_cut_string("abcdefghijkl", 5), QStringList({"abcde", "fghij", "kl"}));
    EXPECT_EQ(sys_cut_string("", 5), QStringList{""});
}

TEST(Text, Conversions)
{
    const FakeClock clock;
    EXPECT_EQ(dph2str(5), " 5.0");
    EXPECT_EQ(dph2val(" 21,5%"), "21.5"_d);
    EXPECT_EQ(dph2val(".5"), "0.5"_d);
    EXPECT_EQ(dph2val("OS"), 0);
    // Blanks of every kind first, a sign, at most 18 digits and 10 decimals; what follows them does not count.
    for (const auto& [text, number] : {std::pair{"\t\n +12.50 %", "12.5"_d},
                                       {"-3,25x", "-3.25"_d},
                                       {"7.", "7"_d},
                                       {"7.x", "7"_d},
                                       {",25", "0.25"_d},
                                       {"0000000000000000012", 1},
                                       {"1.123456789012", "1.123456789"_d},
                                       {"+", 0},
                                       {"- 5", 0},
                                       {"", 0},
                                       {"\u00a05", 0}})
        EXPECT_EQ(leadingNumber(QString::fromUtf8(text)), number) << text;
    EXPECT_EQ(sys_odhackuj("ĹĺŁł Příliš żŻ ß"), "LlLł Prilis zZ ß");
    EXPECT_EQ(sys_uprav_hostname(" HTTPS://a.cz:8/x"), "a.cz:8/x");
    EXPECT_EQ(sys_dej_datum("2024-02-30"), QDate());
    EXPECT_EQ(sys_dej_datcas("2024-05-01T10:20:30Z"), DateTime(QDate(2024, 5, 1), QTime(10, 20, 30)));
    EXPECT_EQ(sys_dej_datcas("2024-05-01"), Clock::now());
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(sys_dej_datcas(), "2025-04-05T10:00:00+02:00");
}

TEST(Texts, RecordsAreCountedInCzech)
{
    for (const auto& [count, word] : {std::pair{0, "záznamů"}, {1, "záznam"}, {4, "záznamy"}, {5, "záznamů"}})
        EXPECT_EQ(sklonovani("záznam", count), word);
}

TEST(Programs, TheRunningOneIsFoundByNameOrPath)
{
    const QString own = QCoreApplication::applicationFilePath();
    EXPECT_TRUE(sys_isexerunning(own));
    EXPECT_TRUE(sys_isexerunning(QFileInfo(own).fileName().toUpper()));
    EXPECT_FALSE(sys_isexerunning("no-such-program"));
}

TEST(Programs, OnlyOneThatCannotStartIsAFailureOfRunningToTheEnd)
{
    Driver ui;
    EXPECT_TRUE(sys_runexe_and_wait("/bin/sh", {"-c", "exit 3"}));
    EXPECT_TRUE(sys_runexe_and_wait("/bin/sh", {"-c", "kill -9 $$"}));
    bool ran = true;
    ui.start([&] { ran = sys_runexe_and_wait("/no/such/program"); });
    ui.answer("Nastala chyba při spuštění procesu.");
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace zepir
