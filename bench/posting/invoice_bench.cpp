#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "framework/firms/datzdroj.h"
#include "sibling/core/settings.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "support/figures.h"
#include "support/plain_wait.h"
#include "support/program/program.h"
#include "support/sample/sample.h"
#include "support/sibling/seed.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

#include <QTest>

#include <sqlite3.h>

#include <algorithm>

// The save of an issued invoice from the click on its OK to the end of the click's handling, as the user waits for it:
// the button's repaint, the save's own phases, the posting with the journal document, its lines and the accounts'
// totals, the commit, and the form's return to browsing. The plain side is the writes alone, from their BEGIN to their
// COMMIT. The journal grows first to 200,000 lines, then to ten times as many.

namespace zepir {
namespace {

constexpr int kLines = 50;
const int kJournal = benchSize(200'000);
constexpr int kLinesPerDocument = 4;
constexpr int kSavesPerRun = 5;

/// The host in its double-entry firm, whose issued invoices post.
Program& host()
{
    static Program* program = [] {
        auto* started = new Program(sibling::hostProduct);
        const QString folder = Program::dataSourceOf(sibling::app());
        createSiblingSource(folder);
        datzdroj().regdatovyzdroj(folder);
        started->launch();
        started->firstLogin();
        sibling::fconfig.lZibAutoFakVyd.set(true);
        // Whichever figures a filter leaves, the host leaves its firm before the application goes.
        atTheEnd([started] {
            started->leavePractice();
            started->quit();
        });
        return started;
    }();
    return *program;
}

/// Journal documents of other invoices until the journal holds `lines` lines.
void growJournal(int lines)
{
    host();
    const Database& database = *oApp.database;
    const int have = int(database.rows<UCT2R>().count());
    const int documents = (lines - have) / kLinesPerDocument;
    const int firstHeader = oApp.oUniq->nove_id("UCT2", documents);
    const int firstLine = oApp.oUniq->nove_id("UCT2R", documents * kLinesPerDocument);
    Transaction transaction(database);
    for (int document = 0; document < documents; ++document) {
        const int id = firstHeader + document;
        const QDate day = QDate(2025, 1, 1).addDays(document % 360);
        database.append(RecordOf<UCT2>()
                            .set(UCT2::id, id)
                            .set(UCT2::druh, "FV")
                            .set(UCT2::doklad, QString::number(900'000 + document % 99'999))
                            .set(UCT2::datum, day)
                            .set(UCT2::datpripad, day)
                            .set(UCT2::obdobi, QString("%1").arg(day.month(), 2, 10, QChar('0')))
                            .set(UCT2::kcs, Decimal(1210))
                            .set(UCT2::zdroj, "Vydané faktury"));
        for (int line = 0; line < kLinesPerDocument; ++line)
            database.append(RecordOf<UCT2R>()
                                .set(UCT2R::id, firstLine + document * kLinesPerDocument + line)
                                .set(UCT2R::id_hlava, id)
                                .set(UCT2R::md, "311000")
                                .set(UCT2R::d, line % 2 ? "343021" : "604000")
                                .set(UCT2R::kcs, Decimal(line % 2 ? 105 : 500))
                                .set(UCT2R::text, "Základ (21.0% DPH)"));
    }
    transaction.commit().orThrow();
}

/// An issued invoice of May, not posted yet, with its lines of 100 at the basic rate.
QString addInvoice()
{
    static int number = 0;
    const Database& database = *oApp.database;
    const int id = oApp.oUniq->nove_id("POH1");
    const int firstLine = oApp.oUniq->nove_id("POH1R", kLines);
    const QString doklad = QString::number(259'000 + ++number);
    Transaction transaction(database);
    database.append(invoiceOfMay(id, doklad, Decimal(100 * kLines)));
    for (int line = 0; line < kLines; ++line)
        database.append(RecordOf<POH1R>()
                            .set(POH1R::id, firstLine + line)
                            .set(POH1R::id_hlava, id)
                            .set(POH1R::material, QString("M%1").arg(line))
                            .set(POH1R::nazev, "Položka")
                            .set(POH1R::dan, "21.0")
                            .set(POH1R::pocet, Decimal(1))
                            .set(POH1R::cena, Decimal(100))
                            .set(POH1R::kcs, Decimal(100))
                            .set(POH1R::kcraduct, Decimal(100)));
    transaction.commit().orThrow();
    return doklad;
}

/// Milliseconds from the click on OK until the click has been handled: the save has committed and the form browses.
double saveOf(const QString& doklad)
{
    Driver& ui = host().ui;
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", doklad);
    ui.press("zmena");
    ui.page("Doklad");
    ui.enter("txtSplatnost", "30.05.2025");
    // The driver finds the button by its name before the clock starts and looks at the windows after it: its
    // searches of the window are no part of a save.
    QWidget& ok = ui.widget("uloz");
    const double milliseconds =
        millisecondsOf([&] { ui.play([&ok] { QTest::mouseClick(&ok, Qt::LeftButton, {}, ok.rect().center()); }); });
    ui.start([] {});
    const RecordOf<POH1> saved = *oApp.database->rows<POH1>().matching(POH1::doklad, doklad).first();
    if (sibling::fconfig.lZibAutoFakVyd() &&
        (saved[POH1::id_denik] == 0 ||
         oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, saved[POH1::id_denik]).count() < 2))
        ADD_FAILURE() << "The invoice " << doklad.toStdString() << " was not posted.";
    ui.closeWindow();
    return milliseconds;
}

void execute(sqlite3* database, const QByteArray& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(database, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << error << " in " << sql.constData();
    sqlite3_free(error);
}

/// The stored columns of a table but its row number, which SQLite gives a new row.
QByteArray columnsOf(sqlite3* database, const char* table)
{
    QByteArrayList columns;
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database, QByteArray("PRAGMA table_info(") + table + ")", -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW) {
        const QByteArray name = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
        if (name != "_recno")
            columns << '"' + name + '"';
    }
    sqlite3_finalize(query);
    return columns.join(", ");
}

/// The highest row number of a table, or of its rows that a condition picks.
qint64 lastRowOf(sqlite3* database, const QByteArray& table, const QByteArray& condition = "1")
{
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database, "SELECT ifnull(max(rowid), 0) FROM " + table + " WHERE " + condition, -1, &query,
                       nullptr);
    const qint64 last = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int64(query, 0) : 0;
    sqlite3_finalize(query);
    return last;
}

/// Milliseconds of the same writes that the save of `doklad` made, as a plain program makes them in one transaction
/// with the same durability: the row of the change history that logs the save, the invoice's header with its link,
/// the journal document and its lines copied from the ones that the save wrote, and the totals of their accounts. The
/// ids come from blocks drawn ahead, which the project's save draws anew only once in many saves.
double plainSaveOf(const QString& doklad)
{
    const Database& database = *oApp.database;
    const RecordOf<POH1> saved = *database.rows<POH1>().matching(POH1::doklad, doklad).first();
    const int journal = saved[POH1::id_denik];
    QStringList accounts;
    for (const RecordOf<UCT2R>& line : database.rows<UCT2R>().matching(UCT2R::id_hlava, journal))
        accounts << "'" + line[UCT2R::md].trimmed() + "'"
                 << "'" + line[UCT2R::d].trimmed() + "'";
    sqlite3* plain = nullptr;
    sqlite3_open_v2(database.path().toUtf8().constData(), &plain, SQLITE_OPEN_READWRITE, nullptr);
    waitAsTheProjectDoes(plain);
    execute(plain, "PRAGMA synchronous = FULL; PRAGMA cache_size = -16000");
    const QByteArray headers = columnsOf(plain, "UCT2"), lines = columnsOf(plain, "UCT2R");
    const QByteArray id = QByteArray::number(journal), invoice = QByteArray::number(saved[POH1::id]);
    // New ids beyond any that the project draws.
    const QByteArray newId = QByteArray::number(90'000'000 + journal);
    const auto copied = [](QByteArray columns, const QByteArray& from, const QByteArray& to) {
        return columns.replace('"' + from + '"', to + " AS \"" + from + '"');
    };
    // The row that the save logged itself with, where the firm keeps the change history.
    const QByteArray logs = columnsOf(plain, "SYS_ZUR");
    const qint64 logged = lastRowOf(plain, "SYS_ZUR", "tabulka = 'POH1' AND id_tab = " + invoice);
    const qint64 lastLog = lastRowOf(plain, "SYS_ZUR");
    const double milliseconds = millisecondsOf([&] {
        execute(plain, "BEGIN IMMEDIATE");
        if (logged != 0)
            execute(plain, "INSERT INTO SYS_ZUR (" + logs + ") SELECT " + logs +
                               " FROM SYS_ZUR WHERE rowid = " + QByteArray::number(logged));
        execute(plain, "UPDATE POH1 SET splatnost = splatnost, id_denik = " + newId + " WHERE id = " + invoice);
        execute(plain, "INSERT INTO UCT2 (" + headers + ") SELECT " + copied(headers, "id", newId) +
                           " FROM UCT2 WHERE id = " + id);
        execute(plain, "INSERT INTO UCT2R (" + lines + ") SELECT " +
                           copied(copied(lines, "id", "id + 90000000"), "id_hlava", newId) +
                           " FROM UCT2R WHERE id_hlava = " + id);
        execute(plain, "UPDATE UCT1 SET md05 = md05 + 1 WHERE ucet IN (" + accounts.join(", ").toUtf8() + ")");
        execute(plain, "COMMIT");
    });
    // Undone outside the clock, so that the project's next save finds the firm as it left it.
    execute(plain, "BEGIN IMMEDIATE");
    execute(plain, "DELETE FROM SYS_ZUR WHERE rowid > " + QByteArray::number(lastLog));
    execute(plain, "UPDATE POH1 SET id_denik = " + id + " WHERE id = " + invoice);
    execute(plain, "DELETE FROM UCT2 WHERE id = " + newId);
    execute(plain, "DELETE FROM UCT2R WHERE id_hlava = " + newId);
    execute(plain, "UPDATE UCT1 SET md05 = md05 - 1 WHERE ucet IN (" + accounts.join(", ").toUtf8() + ")");
    execute(plain, "COMMIT");
    sqlite3_close(plain);
    return milliseconds;
}

std::vector<double>& atFirstSize()
{
    static std::vector<double> times;
    return times;
}

double medianOf(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

ZEPIR_FIGURES(invoice)
{
    static const bool grown = [] {
        growJournal(kJournal);
        saveOf(addInvoice()); // the first save of a process opens its forms' files
        return true;
    }();
    (void)grown;
    for (auto _ : state) {
        // The same save without posting, for the share that the posting takes.
        sibling::fconfig.lZibAutoFakVyd.set(false);
        state.counters["posting.invoice_unposted_ms"] = saveOf(addInvoice());
        sibling::fconfig.lZibAutoFakVyd.set(true);
        const QString doklad = addInvoice();
        const double milliseconds = saveOf(doklad);
        atFirstSize().push_back(milliseconds);
        state.counters["posting.invoice_ms"] = milliseconds;
        // In pairs in one process: the whole save against the plain writes that it comes to.
        std::vector<double> ratios;
        for (int pair = 0; pair < kSavesPerRun; ++pair) {
            const QString another = addInvoice();
            const double project = saveOf(another);
            ratios.push_back(project / plainSaveOf(another));
        }
        state.counters["posting.save_ratio"] = medianOf(ratios);
    }
}

ZEPIR_FIGURES(growth)
{
    // Each side is the median of several saves, measured alike and close in time: the saves of the runs above and a
    // few more right before the journal grows, against a few right after it. A single save is at the mercy of a
    // busy machine.
    static const bool grown = [] {
        for (int save = 0; save < kSavesPerRun; ++save)
            atFirstSize().push_back(saveOf(addInvoice()));
        growJournal(10 * kJournal);
        saveOf(addInvoice());
        return true;
    }();
    (void)grown;
    for (auto _ : state) {
        std::vector<double> times;
        for (int save = 0; save < kSavesPerRun; ++save)
            times.push_back(saveOf(addInvoice()));
        state.counters["posting.growth"] = medianOf(times) / medianOf(atFirstSize());
    }
}

} // namespace
} // namespace zepir
