#include "framework/context/aplikace.h"
#include "platform/os/files.h"
#include "platform/table/database.h"
#include "support/program/program.h"

namespace zepir {
namespace {

// A database that does not open names the way out: its backups, and for one cut short the copy that reads what it
// still holds.
TEST(DamagedPractice, TheRefusalNamesTheWayOut)
{
    Program program;
    program.firstStart();
    const QString database = oApp.database->path();
    program.leavePractice();
    const QByteArray whole = readFile(database).orThrow();
    ASSERT_GT(whole.size(), 300'000);

    const std::pair<QByteArray, QString> cases[] = {
        {whole.left(200'000),
         " je poškozen.\rObnovte data ze zálohy nebo z archivu (Supersprávce, Import), nebo je zachraňte kopií firmy "
         "do jiného adresáře (Supersprávce, Kopie): kopie převezme všechny nepoškozené záznamy."},
        {QByteArray(),
         " není databází tohoto programu.\rObnovte data ze zálohy nebo z archivu (Supersprávce, Import)."},
    };
    for (const auto& [bytes, message] : cases) {
        ASSERT_OK(writeFile(database, bytes));
        program.ui.press("O K");
        program.ui.answer("Soubor " + database + message);
        EXPECT_TRUE(program.ui.has("Supersprávce")) << "back in the chooser";
    }
    program.quit();
}

} // namespace
} // namespace zepir
