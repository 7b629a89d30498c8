#include "framework/menu/module.h"
#include "framework/menu/zib_toolbars.h"
#include "framework/ui/agenda/frmhlav.h"
#include "platform/core/text.h"
#include "practice/codelists/module.h"
#include "support/figures.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/jdg4.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QRandomGenerator>
#include <QTest>

#include <sqlite3.h>

#include <algorithm>

namespace zepir {
namespace {

constexpr int kFewRows = 1'000;
const int kManyRows = benchSize(1'000'000);
constexpr int kRareEvery = 10'000;

/// Up to the finished paint.
double millisecondsToShow(const std::function<void()>& work)
{
    return millisecondsOf([&] {
        work();
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    });
}

double millisecondsOfKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return millisecondsToShow([=] { QTest::keyClick(QApplication::focusWidget(), key, modifiers); });
}

/// The diagnosis list, a million rows long, in a main window with its toolbars.
class Practice {
public:
    static Practice& instance();

    Practice()
    {
        registerCodeLists();
        registerMenus();
        window_.setCentralWidget(oApp.mdiArea = new QMdiArea);
        window_.resize(1366, 768);
        oApp.mainWindow = &window_;
        oApp.datovy_zdroj = station_.dataSource();
        toolbars_.emplace(window_);
        window_.show();

        growTo(kFewRows);
        std::array<double, 7> openings{};
        std::ranges::generate(openings, [this] { return millisecondsToOpen(); });
        std::ranges::sort(openings);
        shortListOpensIn = openings[openings.size() / 2];
        growTo(kManyRows);
    }

    double millisecondsToOpen()
    {
        if (form)
            form->fkonec();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return millisecondsToShow([this] { form = dynamic_cast<frmhlav*>(oApp.oSession->spustform("Jdg4")); });
    }

    QPointer<frmhlav> form;
    double shortListOpensIn = 0;

private:
    void growTo(int rows)
    {
        const QStringList words{"Akutní", "Chronický", "Částečný", "Jiný", "Novotvar", "Porucha", "Řezná", "Zánět"};
        Cursor diagnoses = station_.db().cursor<JDG4>();
        const int firstId = nove_id("JDG4", rows - rows_) - rows_;
        const auto fill = [&] {
            for (; rows_ < rows; ++rows_) {
                const QString name = words[random_.bounded(words.size())].left(4) + ' ' +
                                     zeroPadded(random_.bounded(100'000), 5) +
                                     (rows_ % kRareEvery == 0 ? " vzácná forma" : " jiná a neurčená forma");
                diagnoses.append(RecordOf<JDG4>()
                                     .set(JDG4::id, firstId + rows_)
                                     .set(JDG4::kod, QString::number(rows_, 36).toUpper().rightJustified(5, 'A'))
                                     .set(JDG4::naz, name));
            }
        };
        station_.db().transact(fill).orThrow();
    }

    Station station_;
    QMainWindow window_;
    std::optional<ZibToolbars> toolbars_;
    QRandomGenerator random_{1};
    int rows_ = 0;
};

Practice& Practice::instance()
{
    // Widgets must go before the application does.
    static auto* practice = [] {
        qAddPostRoutine([] { delete &instance(); });
        return new Practice;
    }();
    return *practice;
}

/// What SQLite itself needs to give the rare rows, in any order.
double millisecondsOfPlainFilter()
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(qPrintable(oApp.database->path()), &database, SQLITE_OPEN_READONLY, nullptr);
    const double milliseconds = millisecondsOf([&] {
        const char* query = "SELECT * FROM JDG4 WHERE naz LIKE '%vzácná%'";
        if (sqlite3_exec(database, query, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw Failure(0, sqlite3_errmsg(database));
    });
    sqlite3_close(database);
    return milliseconds;
}

ZEPIR_FIGURES(browsing)
{
    Practice& practice = Practice::instance();
    for (auto _ : state) {
        const double opening = practice.millisecondsToOpen();
        state.counters["agenda.open_ms"] = opening;
        state.counters["agenda.open_growth"] = opening / practice.shortListOpensIn;

        const double typing = std::max({millisecondsOfKey(Qt::Key_N), millisecondsOfKey(Qt::Key_O)});
        millisecondsOfKey(Qt::Key_Return);
        if (!practice.form->mainTable().get<QString>("naz").startsWith("No"))
            state.SkipWithError("The search found nothing.");
        state.counters["agenda.key_ms"] = std::max(
            {typing, millisecondsOfKey(Qt::Key_PageDown), millisecondsOfKey(Qt::Key_End, Qt::ControlModifier)});

        zibgrd& list = practice.form->Zibgrd1();
        state.counters["agenda.sort_ms"] = millisecondsToShow([&] { list.setrid(*list.findColumn("kod")); });

        practice.form->pressButton("zmena");
        practice.form->mainTable().set("naz", "Zán. " + QString::number(QRandomGenerator::global()->generate()));
        state.counters["agenda.save_ms"] = millisecondsToShow([&] { practice.form->pressButton("uloz"); });
    }
}

ZEPIR_FIGURES(filtering)
{
    Practice& practice = Practice::instance();
    for (auto _ : state) {
        practice.millisecondsToOpen();
        const double filtering =
            millisecondsToShow([&] { practice.form->setUserFilter(contains(JDG4::naz, "vzácná")); });
        const double toLastMatch = filtering + millisecondsOfKey(Qt::Key_End, Qt::ControlModifier);
        state.counters["agenda.filter_ms"] = toLastMatch;
        state.counters["agenda.filter_ratio"] = toLastMatch / millisecondsOfPlainFilter();
    }
}

} // namespace
} // namespace zepir
