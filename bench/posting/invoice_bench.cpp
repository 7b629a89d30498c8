#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "framework/firms/datzdroj.h"
#include "sibling/core/settings.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "support/figures.h"
#include "support/program/program.h"
#include "support/sibling/seed.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

#include <algorithm>

// The save of an issued invoice from its OK to its commit, which posts it: its own phases, the journal document with
// its lines and the accounts' totals. The journal grows first to 200,000 lines, then to ten times as many.

namespace zepir {
namespace {

constexpr int kLines = 50;
constexpr int kJournal = 200'000;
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

/// Milliseconds from the press of OK until the save has committed.
double saveOf(const QString& doklad)
{
    Driver& ui = host().ui;
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", doklad);
    ui.press("zmena");
    ui.page("Doklad");
    ui.enter("txtSplatno", "30.05.2025");
    const double milliseconds = millisecondsOf([&] { ui.press("uloz"); });
    const RecordOf<POH1> saved = *oApp.database->rows<POH1>().matching(POH1::doklad, doklad).first();
    if (sibling::fconfig.lZibAutoFakVyd() &&
        (saved[POH1::id_denik] == 0 ||
         oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, saved[POH1::id_denik]).count() < 2))
        ADD_FAILURE() << "The invoice " << doklad.toStdString() << " was not posted.";
    ui.closeWindow();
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
        const double milliseconds = saveOf(addInvoice());
        atFirstSize().push_back(milliseconds);
        state.counters["posting.invoice_ms"] = milliseconds;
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
    // The host leaves its firm before the process ends, after the last of the five runs.
    static int runs = 0;
    if (++runs == 5) {
        host().leavePractice();
        host().quit();
    }
}

} // namespace
} // namespace zepir
