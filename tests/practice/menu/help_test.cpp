#include "platform/os/files.h"
#include "practice/core/settings.h"
#include "support/program/program.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextBrowser>

namespace zepir {
namespace {

QString shipped(const QString& path)
{
    return QString::fromUtf8(readFile(":/data/" + path).valueOr({}));
}

QStringList captured(const QString& pattern, const QString& text)
{
    QStringList found;
    for (const auto& match : QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text))
        found << match.captured(1);
    return found;
}

/// "Pad → Item" of every shipped row.
QStringList menuPaths()
{
    QString rows;
    for (const QString& file : QDir(":/data/menus").entryList({"*.menu"}))
        rows += shipped("menus/" + file).remove("\\<").remove("...");
    const QString caption = R"( *\| *\d+ *\| *(.+?) *\|)";
    QStringList paths;
    for (const QString& pad : captured(R"(^_msysmenu.*\| menu (\w+))", rows)) {
        const QString padCaption = captured("^_msysmenu" + caption + " menu " + pad + "\\b", rows).value(0);
        for (const QString& item : captured('^' + pad + caption, rows))
            paths << padCaption + " → " + item;
    }
    return paths;
}

TEST(Help, EveryLinkTopicAndMenuPathResolves)
{
    const QStringList pages = QDir(":/data/help").entryList({"*.html"});
    const QStringList paths = menuPaths();
    QStringList links;
    for (const QString& page : pages) {
        const QString text = shipped("help/" + page);
        links << captured("href=\"(.*?)\"", text);
        for (const QString& path : captured("<b class=\"menu\">(.*?)</b>", text))
            EXPECT_TRUE(paths.contains(path)) << qPrintable(page + ": " + path);
    }
    for (const QString& page : pages)
        EXPECT_TRUE(links.contains(page) || page.startsWith("napoveda")) << qPrintable(page);

    const QString topics = shipped("help/topics.txt");
    for (const QString& link : links + captured(R"(^([^#\s]\S*))", topics)) {
        const QString page = shipped("help/" + link.section('#', 0, 0));
        const QString target = link.contains('#') ? "name=\"" + link.section('#', 1) + '"' : "<h1>";
        EXPECT_TRUE(page.contains(target)) << qPrintable(link);
    }
    EXPECT_EQ(captured(R"( (\d+))", topics).removeDuplicates(), 0);
}

/// Closes the help again; empty when none opened.
QString topicOfF1(Driver& ui)
{
    ui.key(Qt::Key_F1);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != "frmhelp" || !window->isVisible())
            continue;
        const QUrl source = window->findChild<QTextBrowser*>()->source();
        ui.start([window] { window->close(); });
        return source.toString().section('/', -1);
    }
    return {};
}

TEST(Help, F1OpensThePageOfTheWindowInFront)
{
    Program program;
    Driver& ui = program.ui;
    program.launch();
    EXPECT_EQ(topicOfF1(ui), "napovedapr.html");
    program.createDataSource();
    program.addPractice();
    program.firstLogin();
    // Without it the batch says so before its first dialog.
    uconfig.cZibIcp.set("12345001");

    const std::pair<const char*, const char*> cases[] = {
        {"Kartotéka|Karty pacientů", "karta.html"},
        {"Číselníky|Aktualizace číselníků...", "aktualizace.html"},
        {"Kartotéka|Přehled účtů", "ucty.html"},
        {"Dávky|Vytvoření dávky...", "davky.html#vytvoreni"},
    };
    for (const auto& [item, topic] : cases) {
        ui.menu(item);
        EXPECT_EQ(topicOfF1(ui), topic);
        ui.key(Qt::Key_Escape);
    }
}

TEST(Help, EachDentalWindowOpensItsOwnPage)
{
    Program program("dental");
    Driver& ui = program.ui;
    program.firstStart();
    const std::pair<const char*, const char*> lists[] = {
        {"Laboratoř|Laboratorní štítky", "stitky.html"},
        {"Laboratoř|Pořadník protetických prací", "stitky.html#poradnik"},
        {"Číselníky|Stomatologické značky", "zubni.html#znacky"},
    };
    for (const auto& [item, topic] : lists) {
        ui.menu(item);
        EXPECT_EQ(topicOfF1(ui), topic) << item;
        ui.key(Qt::Key_Escape);
    }

    ui.menu("Kartotéka|Karty pacientů");
    ui.press("pridejh");
    ui.enter("rod_cis", "8001011238");
    ui.enter("jmeno", "Novák Jan");
    ui.press("uloz");
    ui.page("Zubní kříž");
    ui.widget("chartKriz").setFocus();
    EXPECT_EQ(topicOfF1(ui), "zubni.html");
    ui.press("cmdNovyKriz");
    EXPECT_EQ(topicOfF1(ui), "zubni.html#novy");
    ui.press("OK");
    ui.press("cmdTiskKrizeObdobi");
    EXPECT_EQ(topicOfF1(ui), "zubni.html#tisk");
    ui.press("Storno");
    ui.widget("chartKriz").setFocus();
    ui.key(Qt::Key_Return);
    EXPECT_EQ(topicOfF1(ui), "zubni.html#znacky");
    ui.press("cmdZa10");
    // The entry shares its id with the import of older data, whose page it must not open.
    EXPECT_EQ(topicOfF1(ui), "zubni.html#zapis");
    ui.press("Storno");
}

} // namespace
} // namespace zepir
