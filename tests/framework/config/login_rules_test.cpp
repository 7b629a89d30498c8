#include "framework/config/bezp.h"
#include "framework/config/login_rules.h"
#include "framework/config/password_policy.h"
#include "support/base/testing.h"

namespace zepir {
namespace {

const OfferedUsers kUsers({{"novak"}, {"chalupa"}, {" Správce", "", "", "", 9}, {"Nováček"}, {"cizi", "", "", "", 2}},
                          0);

TEST(OfferedUsers, AreThoseOfTheBranchAndTheSystems)
{
    EXPECT_TRUE(kUsers.find(" SPRÁVCE "));
    EXPECT_FALSE(kUsers.find("nova"));
    EXPECT_FALSE(kUsers.find("cizi"));
    EXPECT_EQ(kUsers.suggestion("NOVAK"), "novak");
    EXPECT_EQ(kUsers.suggestion("cizi"), " Správce");
    EXPECT_EQ(OfferedUsers({{"chalupa"}, {"horak"}}, 0).suggestion({}), "horak");
}

TEST(OfferedUsers, CompleteWhatIsTyped)
{
    const std::tuple<const char*, const char*, int> cases[] = {
        {"n", "Nováček", 1},  {"nova", "novak", 4}, {"novác", "Nováček", 4}, {"c", "chalupa", 1},
        {"ch", "chalupa", 2}, {"x", " Správce", 0}, {"novakx", "novak", 5},
    };
    for (const auto& [typed, login, kept] : cases)
        EXPECT_THAT(kUsers.complete(typed), testing::FieldsAre(login, kept)) << typed;
}

TEST(Passwords, CaseCountsUnlessItIsSwitchedOff)
{
    const QString small = bezp::dej_hash_string(" kůň ");
    EXPECT_TRUE(bezp::verify("kůň", small));
    EXPECT_FALSE(bezp::verify("KŮŇ", small));
    EXPECT_TRUE(bezp::verify("KŮŇ", small, false));
    EXPECT_FALSE(bezp::verify("kůň", bezp::dej_hash_string("Kůň"), false));
    EXPECT_FALSE(bezp::verify("", small));
    EXPECT_FALSE(bezp::verify("kůň", ""));
    // A digest emptied by hand has no password, not even an empty one.
    EXPECT_FALSE(bezp::verify(" ", bezp::dej_hash_string("")));
}

TEST(Passwords, AChangeIsRefusedByTheFirstRuleThatItBreaks)
{
    const QString stored = bezp::dej_hash_string("Stare1");
    const std::tuple<PasswordChange, QString, const char*> cases[] = {
        {{"Qvk", "abab", "abab"}, "", "Výchozí heslo je nesprávné!"},
        {{"stare1", "abab", "abab"}, stored, "Staré heslo je nesprávné!"},
        {{"QVK", " ", ""}, "", "Nové heslo nemůže být prázdné!"},
        {{"qvk", "abab", "abaB"}, "", "není potvrzeno"},
        {{"Stare1", "Stare1", "Stare1"}, stored, "rozdílné od starého"},
        {{"qvk", "aaaa", "aaaa"}, "", "příliš jednoduché"},
        {{"qvk", "HeSlo", "HeSlo"}, "", "příliš jednoduché"},
        {{"qvk", "Qvk", "Qvk"}, "", "příliš jednoduché"},
        {{"qvk", "abc", "abc"}, "", "příliš krátké"},
    };
    for (const auto& [change, digest, text] : cases)
        EXPECT_THAT(refusalOf(change, digest, {4}).value_or(PasswordRefusal()).text, HasText(text));
    EXPECT_FALSE(refusalOf({"qvk", "abab", "abab "}, "", {4}));
    EXPECT_THAT(refusalOf({"", "Nove12", "Nove12"}, stored, {4}).value_or(PasswordRefusal()).text,
                HasText("Staré heslo je nesprávné!"));
}

} // namespace
} // namespace zepir
