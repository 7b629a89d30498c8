#include "walk/filled_practice.h"

#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "platform/expr/expr.h"
#include "platform/table/database.h"
#include "platform/table/internal/packed_rows.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "support/sample/sample.h"
#include "tables/karta.h"
#include "tables/ucty.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zepir {
namespace {

void add(const QString& table, const Entries& texts, const std::vector<std::pair<QString, Value>>& others = {})
{
    Record row = oApp.database->cursor(table).blank().set("id", nove_id(table));
    for (const auto& [field, text] : texts)
        row.set(field, text);
    for (const auto& [field, value] : others)
        row.set(field, value);
    oApp.database->append(row);
}

/// The names are as long as the real ones, so that the prints show how they wrap.
void fillSmallLists()
{
    const QString crown = "Korunka plášťová celokovová na zub s vitální dření, včetně provizorního ošetření";
    const QString filling = "Ošetření stálého zubu fotokompozitní výplní";
    add("STOMAGDO", {{"kod", "0081111"}, {"naz", crown}, {"pvk", "A"}, {"pvz", "A"}},
        {{"max", "1250.50"_d}, {"kal", 830}});
    add("STOMAGVY", {{"kod", "00920"}, {"naz", filling}, {"pvk", "A"}, {"pvz", "A"}});
    add("LABOR", {{"kod", "L1"},
                  {"naz", "Zubní laboratoř Křišťál s.r.o."},
                  {"adr1", "Českobratrská 2227/7"},
                  {"psc", "562 01"},
                  {"adr2", "Ústí nad Orlicí"},
                  {"telefon", "465 123 456"}});
    add("CENLAB", {{"kod", "0081111"}, {"naz", crown}, {"laborator", "L1"}}, {{"kal", 830}});
    add("CENIKVYK", {{"kod", "P001"}, {"naz", "Prohlídka pro řidičský průkaz"}}, {{"mfc", 600}});
    add("VYKONYDG", {{"kod", "09543"}, {"dia", "Z000"}});
    add("IVLP", {{"kod", "0002100"}, {"naz", "Mast s kyselinou salicylovou"}});
    add("SZM", {{"kod", "0080234"}, {"naz", "Obinadlo elastické fixační"}, {"typ", "01"}});
    add("ADRESAR", {{"jmeno", "Dentálie Praha s.r.o."},
                    {"ulice", "Vinohradská"},
                    {"cis_pop", "1511"},
                    {"cis_ori", "230"},
                    {"misto", "Praha"},
                    {"psc", "100 00"},
                    {"stat", "Česká republika"},
                    {"kod2", "CZ"},
                    {"telefon", "+420/222 111 333"}});
    add("RESERSE", {{"kod", "KARD"}, {"naz", "Novák: Srdeční selhání u seniorů"}, {"text", "Čas. lék. čes. 2024"}});
    add("RECEPTY",
        {{"rod_cis", "80-01-01/1238"},
         {"jmeno", "Novák Jan"},
         {"ltyp", "1"},
         {"kod", "0012345"},
         {"rad1", "ALBEFEN 400"},
         {"doplnek", "TBL 30"},
         {"rad3", "1-0-1"}},
        {{"datum", QDate(2025, 3, 12)}, {"cena", "100"_d}, {"max", "80"_d}, {"exporig", "3"_d}});

    add("PLATBY",
        {{"cislo", "0000001"},
         {"hrod", "80-01-01/1238"},
         {"jmeno", "Novák Jan"},
         {"zp_platby", "H"},
         {"lekar", uconfig.cZibLekar()}},
        {{"datum1", QDate(2025, 3, 12)}, {"datum2", QDate(2025, 3, 12)}, {"cena1", "600"_d}, {"cena2", "200"_d}});

    add("ETRZBY", {{"porad_cis", "0000001"}, {"id_pokl", "P1"}, {"zdr_evid", "POK"}, {"uuid_zpr", "u-1"}},
        {{"dat_trzby", DateTime(QDate(2025, 3, 12), QTime(9, 0))}, {"celk_trzba", "600"_d}, {"id_provoz", 11}});

    add("POKLAD", {{"doklad", "0000001"}, {"jmeno", "Novák Jan"}, {"obsah", "Platba ošetření č.0000001"}},
        {{"datum", QDate(2025, 4, 2)}, {"castkakc", "200"_d}, {"hotkar", 1}});
    add("HPN", {{"rod_cis", "80-01-01/1238"}, {"jmeno", "Novák Jan"}, {"dia", "J069"}, {"zamest", "Stavby s.r.o."}},
        {{"neschod", QDate(2025, 4, 1)}});
    add("PORADNIK", {{"jmeno", "Horák Karel"}, {"adresa", "Brno"}, {"text", "Můstek tříčlenný"}},
        {{"datum", QDate(2025, 4, 2)}});
    add("UKOLY", {{"ukol", "Objednat výplňový materiál"}, {"komu", "Správce"}, {"jmeno", "Správce"}},
        {{"zadano", QDate(2025, 3, 1)}, {"termin", QDate(2025, 3, 15)}});
    add("KARTA", {{"jmeno", "Veselá Marie"}, {"rod_cis", "85-51-02/1234"}, {"adr2", "Brno"}, {"hpoj", "111"}},
        {{"dat_nar", QDate(1985, 1, 2)}, {"dat_reg", QDate(2020, 1, 1)}});

    const Entries visit = {{"vrod", "80-01-01/1238"}, {"vpoj", "111"}, {"provedl", uconfig.cZibLekar()}};
    for (const char* table : {"VYKAZA", "DOLEVA"})
        add(table, visit, {{"vdat", QDate(2025, 3, 12)}});
}

} // namespace

void fillEveryAgenda(Walk& walk)
{
    walk.introducePractice();
    const Database database = *oApp.database;
    fillSample(database, SampleSize::of(40));
    database.rows<UCTY>().set(UCTY::lekar, uconfig.cZibLekar());
    database.rows<KARTA>().where(KARTA::id <= 12).set(KARTA::dat_reg, QDate(2025, 3, 3));
    fillSmallLists();

    Driver& ui = walk.ui;
    walk.configure("Agendy|Pracovní datum...", {{"Nové datum", "5.4.2025"}});
    ui.menu("Dávky|Vytvoření dávky...");
    walk.confirm(
        {"Vytvoření souboru dávek", "Obsah souboru dávek", "Dávka ambulantních účtů", "Rekapitulace ambulantních"});
    if (!LicZepir("D"))
        ui.answer("Rekapitulace registrovaných");
    walk.confirm({"Vytvoření faktur", "byly úspěšně vytvořeny"});
    ui.menu("Dávky|Dávka registračních lístků...");
    walk.confirm({"Vytvoření dávky registračních lístků", "byla úspěšně vytvořena"});
}

QStringList storedRows()
{
    sqlite3* file = nullptr;
    const QByteArray path = QFile::encodeName(oApp.database->path());
    EXPECT_EQ(sqlite3_open_v2(path.constData(), &file, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // The word index's occurrences are read through our module, and their chunks as any table.
    registerPackedRows(file);
    QStringList tables;
    QStringList rows;
    const auto each = [&](const QString& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(file, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            ADD_FAILURE() << sqlite3_errmsg(file);
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            row(statement);
        sqlite3_finalize(statement);
    };
    each("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' AND name <> 'SYS_ZUR'",
         [&](sqlite3_stmt* row) {
             tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
         });
    for (const QString& table : tables) {
        each("SELECT * FROM \"" + table + "\"", [&](sqlite3_stmt* row) {
            QStringList values{table};
            for (int column = 0; column < sqlite3_column_count(row); ++column)
                values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
            rows << values.join(u'|');
        });
    }
    sqlite3_close(file);
    return rows;
}

} // namespace zepir
