#include "framework/context/config.h"
#include "framework/selection/frmfulltext.h"
#include "framework/selection/frmvyber.h"
#include "framework/selection/fulltext_index.h"
#include "framework/selection/module.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/os/files.h"
#include "practice/codelists/module.h"
#include "practice/patients/karta.h"
#include "practice/patients/module.h"
#include "support/base/accidents.h"
#include "support/base/temp_folder.h"
#include "support/driver/driver.h"
#include "support/surgery/surgery.h"
#include "tables/chorob.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace zepir {
namespace {

/// The selection of the card, over the patients and their medical records, by the words of the index.
struct CardSearch : Surgery {
    CardSearch()
    {
        oApp.datovy_zdroj = station.dataSource();
        registerPatients();
        registerCodeLists();
        registerSelection();
        for (const auto& [name, number, text] : {std::tuple("Novák Jan", "80-01-01/1238", "Akutní bronchitida."),
                                                 {"Dvořák Jan", "85-53-12/1236", "Esenciální hypertenze, kontrola."}}) {
            const Patient patient = addPatient(name, number);
            db.append(Record(CHOROB::definition())
                          .set(CHOROB::id, patient[KARTA::id] * 10)
                          .set(CHOROB::id_hlava, patient[KARTA::id])
                          .set(CHOROB::rod_cis, number)
                          .set(CHOROB::datum, DateTime(today, QTime(9, 0)))
                          .set(CHOROB::text, text));
        }
    }

    /// From the patient's medical record, whose entries the selection then searches with the cards, or from the
    /// card list.
    void openSearch(const QString& patient, bool fromRecords = true)
    {
        ui.start([] { oApp.oSession->spustform("Karta"); });
        ui.type("txtHledat", patient);
        ui.key(Qt::Key_Return);
        if (fromRecords)
            ui.key(Qt::Key_F11);
        auto& card = dynamic_cast<frmhlav&>(ui.window());
        ui.start([&] { card.pressButton("vyber"); });
    }
    /// Ticks fields in the field chooser.
    void offer(std::initializer_list<const char*> fields)
    {
        ui.press("Parametry ...");
        zibgrd& chooser = *zibgrd::of(&ui.widget("grdfields_frame"));
        for (const char* field : fields) {
            EXPECT_TRUE(chooser.cursor().locate(chooser.cursor().rows().matching("popis", field))) << field;
            ui.start([&] { chooser.refresh(); });
            ui.key(Qt::Key_Space);
        }
        ui.press("OK");
    }
    /// The names that one criterion finds.
    QStringList search(const QString& field, const QString& text)
    {
        ui.page("Parametry výběru");
        ui.choose("cmbField1", field);
        ui.choose("cmbVztah1", "FullText");
        ui.type("txtValue1", text);
        ui.press("Provést výběr ...");
        QStringList names;
        auto* form = dynamic_cast<frmvyber*>(&ui.window());
        if (form && form->vysledek())
            for (const Record& row : form->vysledek()->rows())
                names << row.get<QString>("jmeno");
        return names;
    }

    Driver ui;
};

TEST_F(CardSearch, FindsTheWordsOfTheMedicalRecordsAndOfANewName)
{
    ui.start(ind_full);
    ui.answer("Fulltextový index dosud nebyl vytvořen.\nPřejete si spustit fulltextové indexování?", "Ano");
    ui.answer("Fulltextový index byl vytvořen.");

    openSearch("novak");
    EXPECT_THAT(ui.items("cmbField1").join('\n'), HasText("Datum   Chorobopis"));
    // The field chooser names the fields as the user knows them, and offers the memo and all tables.
    ui.press("Parametry ...");
    zibgrd& chooser = *zibgrd::of(&ui.widget("grdfields_frame"));
    QStringList shown;
    for (const Record& field : chooser.cursor().rows())
        shown << field.get<QString>("popis");
    for (const char* caption : {"Příjmení", "Křestní jméno", "Titul", "Denní záznam"})
        EXPECT_TRUE(shown.contains(caption)) << caption;
    for (const char* raw : {"prij", "jm", "titul", "text"})
        EXPECT_FALSE(shown.contains(raw)) << raw;
    for (const char* field : {"Denní záznam", "*"}) {
        ASSERT_TRUE(chooser.cursor().locate(chooser.cursor().rows().matching("popis", field)));
        ui.start([&] { chooser.refresh(); });
        ui.key(Qt::Key_Space);
    }
    ui.picture("frmvybflds-parametry");
    ui.press("OK");
    ui.choose("cmbField1", "*");
    EXPECT_EQ(ui.items("cmbVztah1"), (QStringList{"FullText", "~FullText~"}));
    ui.picture("frmvyber-vsechny-tabulky");
    EXPECT_EQ(search("*", "bronchitida"), QStringList{"Novák Jan"});
    EXPECT_EQ(search("*", "hypertenze"), QStringList{"Dvořák Jan"});
    EXPECT_EQ(search("Denní záznam", "kontrola"), QStringList{"Dvořák Jan"});

    ui.closeWindow();
    ui.closeWindow();

    // A name changed on the card is found by its new words at once, and no more by the old ones.
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.type("txtHledat", "dvorak");
    ui.key(Qt::Key_Return);
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    ui.enter("jmeno", "Černý Jan");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ASSERT_EQ(db.rows<KARTA>().matching(KARTA::jmeno, "Černý Jan").count(), 1);
    ui.closeWindow();
    openSearch("cerny");
    EXPECT_EQ(search("Jméno", "cerny"), QStringList{"Černý Jan"});
    search("Jméno", "dvorak");
    ui.answer("Výběr neobsahuje žádný výsledek, patrně příliš přísné výběrové kritérium.");
    EXPECT_EQ(search("*", "hypertenze"), QStringList{"Černý Jan"});
}

TEST_F(CardSearch, OnlyWhoMayRebuildThePracticesIndexesRebuildsItsWordIndex)
{
    const auto reset = qScopeGuard([] { uziprava.lZibIndexovani.set(true); });
    uziprava.lZibIndexovani.set(false);
    ui.start(ind_full);
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_FALSE(firconfig.dZibFullTextDatum().isValid());

    uziprava.lZibIndexovani.set(true);
    ui.start(ind_full);
    ui.answer("Fulltextový index dosud nebyl vytvořen.\nPřejete si spustit fulltextové indexování?", "Ano");
    ui.answer("Fulltextový index byl vytvořen.");
    EXPECT_EQ(firconfig.dZibFullTextDatum(), Clock::today());
}

// A rebuild that cannot make its work file, or whose database cannot grow, says why in Czech and the program goes on;
// one that would need more room than the temporary folder has says how much before it begins, and leaves the index.
TEST_F(CardSearch, ARebuildThatCannotWriteSaysWhyAndTheProgramGoesOn)
{
    const auto rebuild = [&](const QString& said, qint64 room = -1) {
        SCOPED_TRACE(said.toStdString());
        ui.start(ind_full);
        std::optional<FullDisk> full;
        if (room >= 0)
            full.emplace(room);
        ui.answer("Přejete si spustit fulltextové indexování?", "Ano");
        ui.answer(said);
        full.reset();
        EXPECT_TRUE(ui.hasReturned());
        EXPECT_FALSE(firconfig.dZibFullTextDatum().isValid());
    };
    {
        // A temporary folder where no file can be made: here a file stands in its place.
        const TempFolder outside;
        const QString blocked = outside.path() + "/tmp";
        ASSERT_OK(writeFile(blocked, "x"));
        const QByteArray before = qgetenv("TMPDIR");
        const auto reset = qScopeGuard([&] { qputenv("TMPDIR", before); });
        qputenv("TMPDIR", blocked.toLocal8Bit());
        rebuild("Nelze vytvořit pracovní soubor fulltextového indexu ve složce " + blocked + '.');
    }
    rebuild("Fulltextový index se nepodařilo vytvořit.", 4096);
    // Left as the build left it: unfinished, for the next rebuild or search to make again.
    EXPECT_EQ(fullTextState(db), FullTextState::Unfinished);

    // As if the index that stands held some two trillion occurrences.
    db.rows(kFullTextWords).remove();
    for (int word = 1; word <= 1000; ++word)
        db.append(Record(db.storedDefinition(kFullTextWords)).set("id", word).set("pocet", 2'000'000'000));
    rebuild("není dost místa na tvorbu fulltextového indexu: je potřeba asi 17");
    EXPECT_EQ(db.rows(kFullTextWords).count(), 1000);
}

TEST_F(CardSearch, FindsFromTheCardListTheWordsOfEveryTableOfThePatient)
{
    ui.start(ind_full);
    ui.answer("Fulltextový index dosud nebyl vytvořen.\nPřejete si spustit fulltextové indexování?", "Ano");
    ui.answer("Fulltextový index byl vytvořen.");

    // From the list the criteria are the card's, and the field over all tables is offered once ticked.
    openSearch("novak", false);
    EXPECT_THAT(ui.items("cmbField1").join('\n'), testing::Not(HasText("Chorobopis")));
    EXPECT_FALSE(ui.items("cmbField1").contains("*"));
    offer({"*"});
    ui.choose("cmbField1", "*");
    EXPECT_EQ(search("*", "bronchitida"), QStringList{"Novák Jan"});
    EXPECT_EQ(search("*", "hypertenze"), QStringList{"Dvořák Jan"});
    EXPECT_EQ(search("*", "dvorak"), QStringList{"Dvořák Jan"});
    EXPECT_EQ(search("*", "jan"), (QStringList{"Novák Jan", "Dvořák Jan"}));
    search("*", "chripka");
    ui.answer("Výběr neobsahuje žádný výsledek, patrně příliš přísné výběrové kritérium.");
}

} // namespace
} // namespace zepir
