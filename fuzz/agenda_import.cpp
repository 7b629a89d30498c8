#include "counters.h"
#include "harness.h"
#include "platform/os/temp.h"
#include "sibling/schema/schema.h"
#include "sibling/transfer/hand_overs.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"

#include <QDir>
#include <QFile>

namespace zepir {
namespace {

std::vector<qint64> countsOf(const Database& firm)
{
    return {firm.rows("POH1").count(), firm.rows("POH1R").count()};
}

} // namespace

// The invoices' hand-over folder: the input is the headers' table, their memo file and the lines' table, split by
// a separator line; a part left out is a file missing.
void fuzz(const QByteArray& bytes)
{
    static const Database firm = [] {
        const QString folder = privateTempFolder() + "firm";
        QDir().mkpath(folder);
        const Database created = gen_sibling_db(folder + "/zibhost.dbc").orThrow();
        // An invoice of the seeds' number, for an import to keep or to replace.
        created.append(RecordOf<POH1>().set(POH1::id, 900).set(POH1::doklad, "250077").set(POH1::nazev, "Stará"));
        created.append(RecordOf<POH1R>().set(POH1R::id, 901).set(POH1R::id_hlava, 900).set(POH1R::nazev, "Stůl"));
        return created;
    }();
    const QString folder = privateTempFolder() + "handover/";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    static const QByteArray separator = "\n--zepir-file--\n";
    QByteArrayList files;
    qsizetype from = 0;
    for (qsizetype at = 0; files.size() < 2 && (at = bytes.indexOf(separator, from)) >= 0; from = at + separator.size())
        files << bytes.mid(from, at - from);
    files << bytes.mid(from);
    const char* names[] = {"POH1.DBF", "POH1.FPT", "poh1r.dbf"};
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (files[i].isEmpty())
            continue;
        QFile file(folder + names[i]);
        require(file.open(QIODevice::WriteOnly) && file.write(files[i]) == files[i].size(), "the file can be written");
    }

    // The invoices with their lines only, as the seeds' firm has no journal for them to bring.
    sibling::AgendaHandOver invoices = *sibling::handOverOf(firm, "POH1");
    invoices.tables = invoices.tables.mid(0, 2);
    for (const bool keepPresent : {true, false}) {
        Transaction undo(firm);
        Counters ids;
        const std::vector<qint64> before = countsOf(firm);
        const auto loaded = sibling::importTables(firm, ids, invoices.tables, folder,
                                                  {.replaceAll = !keepPresent,
                                                   .keyTable = invoices.keyTable,
                                                   .keyFields = invoices.keyFields,
                                                   .keepPresent = keepPresent,
                                                   .keepDates = keepPresent,
                                                   .workingDate = QDate(2026, 3, 1)});
        require(loaded || countsOf(firm) == before, "an import that fails changes nothing");
        if (loaded) {
            std::set<int> headers;
            for (const Record& row : firm.rows("POH1"))
                headers.insert(row.get<int>("id"));
            for (const Record& row : firm.rows("POH1R"))
                require(headers.contains(row.get<int>("id_hlava")), "every line imported has its invoice");
        }
        undo.rollback();
    }
}

} // namespace zepir
