#include "counters.h"
#include "harness.h"
#include "platform/os/temp.h"
#include "platform/zip/zip_reader.h"
#include "sibling/core/settings.h"
#include "sibling/schema/schema.h"
#include "sibling/transfer/batch.h"

#include <QDir>

namespace zepir {
namespace {

/// Row counts of the tables that a batch loads.
std::vector<qint64> countsOf(const Database& firm)
{
    return {firm.rows("CISICO").count(), firm.rows("POH1").count(), firm.rows("POH1R").count(),
            firm.rows("DZURNAL").count()};
}

} // namespace

// A received batch, as the head office reads it from branch 3: unpacked, its journal copy checked, its tables loaded.
void fuzz(const QByteArray& bytes)
{
    static const Database firm = [] {
        sibling::fconfig.cZibIco.set("12345678");
        sibling::fconfig.cZibRok.set("2026");
        const QString folder = privateTempFolder() + "firm";
        QDir().mkpath(folder);
        return gen_sibling_db(folder + "/zibhost.dbc").orThrow();
    }();
    const Result<ZipReader> archive = ZipReader::open(fileWith(bytes));
    if (!archive)
        return;
    sibling::BatchImport batch(firm);
    if (!archive->extractAll(batch.ctemp()) || !batch.idav3(3))
        return;
    require(batch.batch() && batch.batch()->pobocka == 3, "only the named branch's batch is taken");
    require(batch.batch()->ico.trimmed() == "12345678", "only this firm's batch is taken");
    (void)batch.batchNumberText(); // the wizard names the batch by it

    // Every input loads into the same empty firm.
    Transaction undo(firm);
    Counters ids;
    const std::vector<qint64> before = countsOf(firm);
    const auto loaded = batch.idav6(ids);
    require(loaded || countsOf(firm) == before, "a batch that fails to load changes nothing");
    if (loaded) {
        std::set<int> invoices;
        for (const Record& row : firm.rows("POH1"))
            invoices.insert(row.get<int>("id"));
        for (const Record& row : firm.rows("POH1R"))
            require(invoices.contains(row.get<int>("id_hlava")), "every line loaded has its invoice");
        // The next receiving expects the batch after this one.
        const auto last = sibling::lastReceived(firm);
        require(last && last->first == 3 && last->second == batch.batch()->iddavka, "the journal names the batch");
        (void)sibling::batchFileName(last->second + 1, last->first);
    }
    undo.rollback();
}

} // namespace zepir
