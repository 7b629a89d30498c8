// What several stations do at once.

#include "framework/config/id_service.h"
#include "framework/config/users.h"
#include "framework/config/zumpa.h"
#include "support/driver/driver.h"
#include "support/station/station.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace zepir {
namespace {

const NumberSeries& series()
{
    static const NumberSeries accounts{fconfig.cZibPoslAmb, 7, 2};
    return accounts;
}

/// The user of a station, asked to try again while the others hold the series, says yes. Any other box ends the
/// station with a failure rather than waiting for an answer that never comes.
class StationUser : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Show)
            return false;
        auto* yes = box->findChild<QAbstractButton*>("cmdAno");
        if (!box->text().endsWith("Zkusit znova?") || !yes)
            _exit(2);
        QTimer::singleShot(0, yes, &QAbstractButton::click);
        return false;
    }
};

/// The child must open its own files: those of the parent share its locks.
pid_t inAnotherProcess(const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        StationUser user;
        qApp->installEventFilter(&user);
        work();
        _exit(0);
    }
    return child;
}

/// True when every child has ended well.
bool allEndedWell()
{
    bool well = true;
    for (int status = 0; wait(&status) > 0;)
        well = well && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return well;
}

TEST(NumberSeries, AdvancesAndStartsAgainAfterItsHighest)
{
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"", 2, "0000000", "0000002"},        {"00023", 1, "0000023", "0000024"},
        {"abc", 1, "0000000", "0000001"},     {"9999998", 2, "9999998", "0000002"},
        {"9999999", 2, "9999999", "0000001"}, {"9999999", 1, "9999999", "0000001"},
    };
    for (const auto& [last, step, previous, number] : cases)
        EXPECT_THAT(advanced(last, 7, step), testing::FieldsAre(previous, number)) << last;
}

TEST(NumberSeries, AStationsBlockOfIdsYieldsToACounterSetAnew)
{
    const TempFolder folder;
    const auto store = zumpa::create(folder / "ZIB_USER.DBF", zumpa::Table::Firm).orThrow();
    IdService ids(store);
    EXPECT_EQ(ids.nove_id("UCTY"), 1);
    EXPECT_EQ(ids.nove_id("ucty", 3), 2);
    EXPECT_EQ(ids.nove_id("UCTY"), 5);
    // Another station draws beyond the block that this one holds.
    IdService other(zumpa::open(folder / "ZIB_USER.DBF", zumpa::Table::Firm).orThrow());
    EXPECT_EQ(other.nove_id("UCTY"), 33);
    EXPECT_EQ(ids.nove_id("UCTY"), 6);
    // Set anew, by the service or straight in the store, as a code list refilled is: the next id follows it.
    ASSERT_OK(ids.nastav_id("UCTY", 500));
    EXPECT_EQ(ids.dejlastid("UCTY"), 500);
    EXPECT_EQ(ids.nove_id("UCTY"), 501);
    ASSERT_OK(store->ulozuniq("UCTY", 40));
    EXPECT_EQ(ids.nove_id("UCTY"), 41);
    // Set anew by another station, as after an import there: this one's block gives way too.
    ASSERT_OK(other.nastav_id("UCTY", 100));
    EXPECT_EQ(ids.nove_id("UCTY"), 101);
}

TEST(NumberSeries, IdsDrawnAheadCommitWithTheirWorkOrNotAtAll)
{
    const TempFolder folder;
    const auto store = zumpa::create(folder / "ZIB_USER.DBF", zumpa::Table::Firm).orThrow();
    const auto otherStore = zumpa::open(folder / "ZIB_USER.DBF", zumpa::Table::Firm).orThrow();
    IdService ids(store);
    IdService other(otherStore);
    const RowKey remembered{"CHODNOTA", "MUDR", "NZIBDAVTYP"};

    // A failed work draws nothing: this station holds no block that the other may draw too.
    EXPECT_FALSE(ids.drawAhead({{"UCTY", 3}, {"FAKTURY", 1}}, [&] {
        store->write(remembered, "hodn_chr", QString("2"));
        throw Failure(1, "Nelze uložit.");
    }));
    EXPECT_EQ(store->read<QString>(remembered, "hodn_chr"), "");
    EXPECT_EQ(other.nove_id("UCTY"), 1);
    EXPECT_EQ(ids.nove_id("UCTY"), 33);

    ASSERT_OK(
        ids.drawAhead({{"FAKTURY", 40}, {"DAVKY", 1}}, [&] { store->write(remembered, "hodn_chr", QString("2")); }));
    EXPECT_EQ(otherStore->read<QString>(remembered, "hodn_chr"), "2");
    // What was drawn ahead is handed out without a commit, which the other opening would see.
    const qint64 seen = otherStore->database().dataVersion();
    EXPECT_EQ(ids.nove_id("FAKTURY", 40), 1);
    EXPECT_EQ(ids.nove_id("DAVKY"), 1);
    EXPECT_EQ(otherStore->database().dataVersion(), seen);
    EXPECT_EQ(other.nove_id("FAKTURY"), 41);
}

TEST(NumberSeries, FourProcessesNeverDrawTheSameNumber)
{
    constexpr int kDraws = 1000;
    const TempFolder folder;
    ASSERT_OK(zumpa::create(folder / "ZIB_USER.DBF", zumpa::Table::Firm));
    const QStringList stations{"a", "b", "c", "d"};
    for (const QString& station : stations) {
        inAnotherProcess([&] {
            IdService ids(zumpa::open(folder / "ZIB_USER.DBF", zumpa::Table::Firm).orThrow());
            QStringList drawn;
            for (int draw = 0; draw < kDraws; ++draw)
                drawn << "id" + QString::number(ids.nove_id("UCTY")) << ids.IncCisloDokladu(series())->number;
            folder.write(station, drawn.join(u' ').toLatin1());
        });
    }
    ASSERT_TRUE(allEndedWell());

    QSet<QByteArray> numbers;
    for (const QString& station : stations) {
        for (const QByteArray& number : folder.read(station).split(' '))
            numbers.insert(number);
    }
    EXPECT_EQ(numbers.size(), 2 * 4 * kDraws);
    // The series issues each of its numbers; the ids come in blocks, whose rests stay unused.
    EXPECT_TRUE(numbers.contains("0008000"));
}

TEST(NumberSeries, ALockedSeriesAsksAndStaysAsItWas)
{
    const Station station;
    const auto other = zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm).orThrow();
    Cursor holder = other->database().cursor();
    ASSERT_TRUE(holder.lockRow(other->find({"CHODNOTA", kFirConfig, "CPOSLAMB"})->recno()));

    QString issued;
    const auto draw = [&] { issued = oApp.oUniq->IncCisloDokladu(series()).valueOr({}).number; };
    Driver ui;
    ui.start(draw);
    ui.answer("Nedaří se zjistit číslo posledního dokladu. Zkusit znova?", "Ne");
    ui.answer("Nepodařilo se zjistit číslo posledního dokladu!");
    EXPECT_EQ(issued, "");

    ui.start(draw);
    holder.unlockAll();
    ui.answer("Zkusit znova?", "Ano");
    EXPECT_EQ(issued, "0000002");
    EXPECT_EQ(fconfig.cZibPoslAmb(), "0000002");
}

TEST(NumberSeries, SkipsUsedNumbersAndGivesNoneWhenAllAre)
{
    const Station station;
    const NumberSeries shortSeries{fconfig.cZibPoslNads, 1};
    EXPECT_EQ(nextFreeNumber(
                  shortSeries, [](const QString& number) { return number < "4"; }, "", ""),
              "4");

    std::optional<QString> issued = "";
    Driver ui;
    ui.start([&] {
        issued = nextFreeNumber(
            shortSeries, [](const QString&) { return true; }, "Vše použito.", "Účty");
    });
    ui.answer("Vše použito.");
    EXPECT_EQ(issued, std::nullopt);
}

QStringList activeUsers(users& table)
{
    QStringList names;
    for (const UserLogin& login : table.nactiusers().orThrow()) {
        if (login.active)
            names << login.Uzivatel;
    }
    return names;
}

TEST(ActiveUsers, SeeEachOtherAndAKilledOneDropsOut)
{
    const TempFolder folder;
    oApp.sys_datapath1 = "/data/DATA1/";
    const pid_t other = inAnotherProcess([&] {
        oApp.cUzivatel = "sestra";
        users table(folder.path());
        table.po_loginu().orThrow();
        raise(SIGSTOP);
    });
    waitpid(other, nullptr, WUNTRACED);

    oApp.cUzivatel = "lekar";
    users table(folder.path());
    EXPECT_OK(table.po_loginu());
    EXPECT_EQ(activeUsers(table), QStringList({"lekar", "sestra"}));
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    EXPECT_EQ(activeUsers(table), QStringList{"lekar"});

    users secondProgram(folder.path());
    EXPECT_OK(secondProgram.po_loginu());
    EXPECT_OK(secondProgram.po_exitu());
    EXPECT_EQ(activeUsers(secondProgram), QStringList{"lekar"});
    EXPECT_TRUE(table.nactiusers()->front().T_Exit.isNull());

    EXPECT_OK(table.po_exitu());
    EXPECT_EQ(activeUsers(secondProgram), QStringList{});
    EXPECT_EQ(table.nactiusers()->size(), 2u);
}

TEST(ActiveUsers, ThePracticesNameIsWrittenAtLoginOnly)
{
    const TempFolder folder;
    oApp.sys_datapath1 = "/data/DATA1/";
    oApp.cUzivatel = "lekar";
    oApp.cFirma = "Ordinace Novák";
    users table(folder.path());
    ASSERT_OK(table.po_loginu());
    oApp.cFirma = "Ordinace Nováková";
    ASSERT_OK(table.po_exitu());
    EXPECT_EQ(table.nactiusers()->front().Firma, "Ordinace Novák");
    ASSERT_OK(table.po_loginu());
    EXPECT_EQ(table.nactiusers()->front().Firma, "Ordinace Nováková");
}

} // namespace
} // namespace zepir
