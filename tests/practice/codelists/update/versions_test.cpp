#include "practice/codelists/update/versions.h"

#include "support/base/testing.h"

namespace zepir {
namespace {

QString described(const Result<OfferedVersions>& offered)
{
    if (!offered)
        return offered.error().text;
    QStringList files;
    for (const auto [list, version] : offered->asKeyValueRange())
        files << list + "." + version;
    return files.join(" ");
}

TEST(OfferedVersions, AreTheHighestAmongTheFiles)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"VYKONY.123", "vykony.200", "VYKONY.45"}, "VYKONY.200"},
        {{"JDG4.045", "JDG4.45"}, "JDG4.045"},
        {{"AMBULEKY.010"}, "AMBULEKY.010"},
        {{"AMBULEKY.060", "LEKY.050", "STOMAGVY.7"}, "AMBULEKY.060 LEKY.050 STOMAGVY.7"},
        {{"JDG4.000"}, "JDG4.000"},
        {{"JDG4.TXT", "PZT.DBF", "JINY.100"}, "V zadaném adresáři není žádný použitelný číselník!"},
        {{}, "Zadaný adresář je prázdný!"},
    };
    for (const auto& [files, expected] : cases)
        EXPECT_EQ(described(zjistiver(files)), expected);
}

TEST(OfferedVersions, OnTheWebAreThoseOfTheEdition)
{
    const auto entries = dej_zib_ciselniky(R"(<data>
        <zib_ciselniky><NAZEV>JDG4 </NAZEV><Verze>045</Verze><typ>VOLTIS</typ></zib_ciselniky>
        <deeper><zib_ciselniky><nazev>JDG4</nazev><verze>9</verze><typ>VOLTIS</typ></zib_ciselniky></deeper>
        <zib_ciselniky><nazev>JINY</nazev><verze>99</verze><typ>KORVI</typ></zib_ciselniky>
        <zib_ciselniky/></data>)");
    ASSERT_EQ(entries.value().size(), 3);
    EXPECT_EQ(described(zjistiweb(*entries, "VOLTIS")), "JDG4.45");
    EXPECT_EQ(described(zjistiweb(*entries, "KORVI")), "Na webu není žádný použitelný číselník!");
    EXPECT_EQ(described(zjistiweb({entries->front()}, "KORVI")), "Seznam použitelných číselníků je prázdný!");
    EXPECT_FALSE(dej_zib_ciselniky("<data><zib_ciselniky></data>"));
}

} // namespace
} // namespace zepir
