#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/zurnal.h"
#include "platform/core/codepage.h"
#include "platform/table/data_session.h"
#include "platform/table/database.h"
#include "platform/table/declaration.h"
#include "support/base/accidents.h"
#include "support/base/testing.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace zepir {
namespace {

using namespace std::chrono_literals;

/// Another station keeps the first row of a table locked while it edits it.
class LockConflict : public testing::Test {
protected:
    LockConflict()
    {
        oApp.nFirma = 2;
        oApp.cUzivatel = " Správce";
        oApp.oZurnal = std::make_shared<zurnal>(folder.path());
        errorHooks().showDialog = [](const ErrorReport& error) {
            ADD_FAILURE() << "a lock never reaches the error dialog: " << error.message;
            return ErrorAnswer::Ignore;
        };
        errorHooks().quit = [] { ADD_FAILURE() << "nothing ends the program"; };
        setRetryHandler(retryAfterConflict);

        Database::create(path, {table}).orThrow().cursor().append(Record(table).set("jmeno", "Adam"));
        other.emplace([this](const auto& signal) {
            Cursor theirs = Database::open(path).orThrow().cursor();
            theirs.setBuffering(Buffering::PessimisticTable);
            theirs.set("jmeno", "Alois");
            signal();
            ChildProcess::hang();
        });
        EXPECT_TRUE(other->waitForSignal());
    }

    ~LockConflict() override
    {
        setRetryHandler({});
        errorHooks() = {};
        oApp.oZurnal.reset();
    }

    /// Edits the row that the other station holds, as a user's action.
    bool edit()
    {
        Cursor ours = Database::open(path).orThrow().cursor();
        ours.setLockWait(0ms);
        ours.setBuffering(Buffering::PessimisticTable);
        return guarded([&] { ours.set("jmeno", "Bára"); });
    }

    /// Does something with each lock question as it is shown, and counts them.
    void onEveryQuestion(std::function<void(QMessageBox&)> act)
    {
        watcher.callOnTimeout([this, act = std::move(act)] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == seen)
                return;
            seen = box;
            EXPECT_EQ(box->windowTitle(), "Nepodařilo se zamknout záznam!");
            EXPECT_EQ(box->text(),
                      "Jiná stanice na počítačové síti již blokuje tento záznam.\n     Pokusit se o zápis znovu?");
            ++questions;
            act(*box);
        });
        watcher.start(5);
    }

    QStringList journalLines() const { return decode(folder.read("zurnal.log")).split("\r\n", Qt::SkipEmptyParts); }

    FakeClock clock;
    TempFolder folder;
    const TableDef table = parseTable("table OSOBY\n    id I\n    jmeno C(12)\n    tag id").orThrow();
    const QString path = folder / "test.dbc";
    std::optional<ChildProcess> other;
    QTimer watcher;
    QPointer<QMessageBox> seen;
    int questions = 0;
};

TEST_F(LockConflict, EachAttemptIsJournalledAndNoAnswersTheQuestionOnce)
{
    std::vector<const char*> answers = {"cmdNe", "cmdAno", "cmdAno"};
    onEveryQuestion([&](QMessageBox& box) {
        ASSERT_FALSE(answers.empty()) << "a question too many";
        const char* button = answers.back();
        answers.pop_back();
        QTimer::singleShot(0, box.findChild<QPushButton*>(button), &QPushButton::click);
    });

    EXPECT_FALSE(edit()) << "Ne abandons the edit";
    EXPECT_EQ(questions, 3);
    const QStringList lines = journalLines();
    EXPECT_EQ(lines.size(), 3);
    for (const QString& line : lines)
        EXPECT_THAT(line, HasText(";CHYB=(109) Záznam tabulky OSOBY používá jiný uživatel."));
}

TEST_F(LockConflict, UnattendedItIsTriedEveryFiveSecondsUntilTheRecordIsFree)
{
    // Nobody answers: five seconds pass over each question, and the third time the other station lets go.
    onEveryQuestion([&](QMessageBox&) {
        clock.advance(5s);
        if (questions == 3)
            other->kill();
    });

    EXPECT_TRUE(edit());
    EXPECT_EQ(questions, 3);
    const QStringList lines = journalLines();
    ASSERT_EQ(lines.size(), 3);
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_TRUE(lines[attempt].startsWith(QString("05.04.2025 10:00:%1;").arg(attempt * 5, 2, 10, QChar('0'))))
            << lines[attempt];
        EXPECT_THAT(lines[attempt], HasText(";CHYB=(109) "));
    }
}

TEST_F(LockConflict, AConflictThatReachesTheHandlerIsAskedAboutOnceAndNeverJournalledTwice)
{
    // Inside a transaction the table layer does not ask, so the guard does.
    onEveryQuestion(
        [](QMessageBox& box) { QTimer::singleShot(0, box.findChild<QPushButton*>("cmdNe"), &QPushButton::click); });
    int runs = 0;
    EXPECT_FALSE(guarded([&] {
        ++runs;
        throw Failure(109, "Záznam je zamčen.");
    }));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(journalLines().size(), 1);

    for (const int exempt : {1, 114, 1558, 1705, 1707}) {
        errorHooks().showDialog = [](const ErrorReport&) { return ErrorAnswer::Ignore; };
        guarded([&] { throw Failure(exempt, "Nevadí."); });
    }
    EXPECT_EQ(journalLines().size(), 1) << "these are the station's trouble";
}

} // namespace
} // namespace zepir
