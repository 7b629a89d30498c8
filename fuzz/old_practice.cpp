#include "harness.h"
#include "platform/os/temp.h"
#include "practice/import/import_run.h"
#include "practice/schema/schema.h"

#include <QDir>
#include <QFile>

#include <map>

namespace zepir {
namespace {

// The files that the parts of an input become, in turn: the tables that the import links, and their memos.
constexpr const char* kNames[] = {
    "KARTA.DBF",  "KARTA.FPT",   "UCTY.DBF",     "UCTYVYK.DBF",  "UCTYLEKY.DBF", "CHOROB.DBF", "CHOROB.DBT",
    "PLATBY.DBF", "PLATBYR.DBF", "CENIKVYK.DBF", "POJISTOV.DBF", "ZIVOT.DBF",    "VYKONY.DBF", "RECEPTY.DBF",
    "KRIZW.DBF",  "LEKY.DBF",    "SAZVYK.DBF",   "NADS.DBF",     "NADSV.DBF",
};

/// What a failed import must leave as it was.
std::vector<qint64> countsOf(const Database& practice)
{
    std::vector<qint64> counts;
    for (const char* table : {"KARTA", "UCTY", "UCTYVYK", "CHOROB", "ZIVOT", "VYKONY", "PLATBYP"})
        counts.push_back(practice.rows(table).count());
    return counts;
}

} // namespace

// An old practice's data folder: the input is its files split by a separator line, a part left empty being a file
// missing; an input that begins with "KORVI" is read as the dental edition's.
void fuzz(const QByteArray& bytes)
{
    static const Database practice = [] {
        const QString folder = privateTempFolder() + "practice";
        QDir().mkpath(folder);
        return gen_db(folder + "/zepir.dbc", OpenMode::Exclusive).orThrow();
    }();
    const QString folder = privateTempFolder() + "old/";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    static const QByteArray separator = "\n--zepir-file--\n";
    const bool dental = bytes.startsWith("KORVI");
    QByteArrayList files;
    qsizetype from = dental ? 5 : 0;
    for (qsizetype at = 0;
         files.size() < qsizetype(std::size(kNames)) - 1 && (at = bytes.indexOf(separator, from)) >= 0;
         from = at + separator.size())
        files << bytes.mid(from, at - from);
    files << bytes.mid(from);
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (files[i].isEmpty())
            continue;
        QFile file(folder + kNames[i]);
        require(file.open(QIODevice::WriteOnly) && file.write(files[i]) == files[i].size(), "the file can be written");
    }

    static std::map<QString, int> ids;
    const std::vector<qint64> before = countsOf(practice);
    const auto imported = importPractice({
        .db = practice,
        .folder = folder,
        .edition = dental ? Edition::Korvi : Edition::Voltis,
        .doctor = "MUDr. Jan Novák",
        .workingDate = QDate(2025, 6, 1),
        .today = QDate(2025, 6, 1),
        .prescriptionLists = {"111", "", "201", ""},
        .newIds =
            [](const QString& table, int count) {
                const int first = ids[table] + 1;
                ids[table] += count;
                return first;
            },
        .draw =
            [](const QString&, const Decimal& whole, const QString&, const Decimal& table) {
                require(whole >= 0 && whole <= 100 && table >= 0 && table <= 100, "no bar passes 100 %");
            },
    });
    if (!imported) {
        require(!imported.error().text.isEmpty(), "a failure says why");
        require(countsOf(practice) == before, "an import that fails changes nothing");
    }
}

} // namespace zepir
