#include "framework/context/aplikace.h"
#include "framework/ui/agenda/frmjed.h"
#include "sibling/core/fiscal.h"
#include "sibling/documents/document_form.h"
#include "sibling/posting/zibvymazh.h"
#include "support/sibling/seeded_host.h"
#include "tables/bankac.h"
#include "tables/bankarc.h"
#include "tables/poh1.h"
#include "tables/poh1p.h"
#include "tables/poh1r.h"
#include "tables/pokladc.h"
#include "tables/uct5c.h"
#include "tables/zak1.h"
#include "tables/zapoc1c.h"
#include "tables/zapoc1rc.h"
#include "tables/zav1.h"
#include "tables/zav_jcd.h"

namespace zepir::sibling {
namespace {

constexpr int kInvoice = 9701;

/// An issued invoice of an earlier year, with its payments and orders, deleted from the invoices' form.
class ArchiveDeletion : public SeededHost {
protected:
    ArchiveDeletion()
    {
        Transaction transaction(*oApp.database);
        oApp.database->append(RecordOf<ZAK1>().set(ZAK1::id, 9711).set(ZAK1::zakazka, "Z-OPEN"));
        oApp.database->append(
            RecordOf<ZAK1>().set(ZAK1::id, 9712).set(ZAK1::zakazka, "Z-DONE").set(ZAK1::splneno, before(30)));
        oApp.database->append(RecordOf<POH1>()
                                  .set(POH1::id, kInvoice)
                                  .set(POH1::doklad, "AR0001")
                                  .set(POH1::stara, true)
                                  .set(POH1::uskut, before(40))
                                  .set(POH1::zakazka, "Z-DONE"));
        transaction.commit().orThrow();
    }

    static QDate yearStart() { return fiscalYear().current().first; }
    static QDate before(int days) { return yearStart().addDays(-days); }

    static void change(const std::function<void(Record&)>& edit)
    {
        oApp.database->rows<POH1>().matching(POH1::id, kInvoice).update(edit);
    }
    static void pay(int id, QDate day)
    {
        oApp.database->append(
            RecordOf<POH1P>().set(POH1P::id, id).set(POH1P::id_hlava, kInvoice).set(POH1P::zapldatum, day));
    }
    static void line(int id, const QString& order)
    {
        oApp.database->append(
            RecordOf<POH1R>().set(POH1R::id, id).set(POH1R::id_hlava, kInvoice).set(POH1R::zakazka, order));
    }
    static bool kept() { return oApp.database->rows<POH1>().matching(POH1::id, kInvoice).exists(); }

    /// The invoices' form on the invoice, showing archived documents or not.
    DocumentForm& open(bool archive)
    {
        ui.menu("Doklady|Vydané faktury");
        auto& form = dynamic_cast<DocumentForm&>(ui.window());
        form.ArchivData = archive;
        ui.choose("zibgrd1", "AR0001");
        return form;
    }
    /// Presses delete and expects the refusal with these reasons; the invoice stays.
    void refused(const QStringList& reasons)
    {
        ui.press("vymazh");
        EXPECT_EQ(ui.title(), "Vydané faktury");
        ui.answer((QStringList("Záznam nelze vymazat!") + reasons).join('\r'));
        EXPECT_TRUE(kept());
    }
};

TEST_F(ArchiveDeletion, AnInvoiceOfAnEarlierYearGoesAfterTheUsualQuestion)
{
    pay(9721, before(10));
    line(9731, "Z-DONE");
    open(true);
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_FALSE(kept());
    ui.closeWindow();
}

TEST_F(ArchiveDeletion, CurrentDocumentsAreNotTested)
{
    change([](Record& invoice) { invoice.set(POH1::stara, false); });
    open(false);
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ne");
    EXPECT_TRUE(kept());
    ui.closeWindow();
}

TEST_F(ArchiveDeletion, EveryReasonIsToldInOneWarning)
{
    change([](Record& invoice) {
        invoice.set(POH1::stara, false).set(POH1::uskut, yearStart()).set(POH1::zakazka, "Z-OPEN");
    });
    pay(9721, {});
    pay(9722, yearStart());
    pay(9723, yearStart().addDays(3));
    pay(9724, before(1));
    // Two lines of another open order count each; one of the header's order and one of a closed order do not.
    line(9731, "Z-OPEN");
    line(9732, "Z-DONE");
    line(9733, "Z-NEXT");
    line(9734, "Z-NEXT");
    oApp.database->append(RecordOf<ZAK1>().set(ZAK1::id, 9713).set(ZAK1::zakazka, "Z-NEXT"));
    open(true);
    refused({"Není označen jako stará.",
             "Datum uskutečnění zdanitelného plnění je po začátku aktuálního účetního období.",
             "Zakázka z hlavičky dokladu není uzavřena.", "2x Zakázka z řádku dokladu není uzavřena.",
             "1x není vyplněné datum platby.", "2x je datum platby po začátku aktuálního účetního období."});
    ui.closeWindow();
}

TEST_F(ArchiveDeletion, ACreditNoteIsJudgedByItsCorrectionDate)
{
    change([](Record& invoice) { invoice.set(POH1::dobropis, true).set(POH1::dobrdat, QDate()); });
    open(true);
    refused({"Není vyplněné Datum opr.dokl.."});
    ui.closeWindow();
    change([](Record& invoice) { invoice.set(POH1::dobrdat, before(1)).set(POH1::uskut, QDate()); });
    open(true);
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ne");
    ui.closeWindow();
}

TEST_F(ArchiveDeletion, TaxRecordsAskForTheirOwnOldMark)
{
    open(true).lZibDanEvid = true;
    refused({"Není označen jako stará."});
    ui.closeWindow();
    change([](Record& invoice) { invoice.set(POH1::starde, true); });
    open(true).lZibDanEvid = true;
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ne");
    ui.closeWindow();
}

/// A plain form over another main table, holding the test itself.
class Archived : public frmjed {
public:
    explicit Archived(const QString& table) : frmjed(table.toLower(), "Archiv") { open(*oApp.database, table); }
};

TEST_F(ArchiveDeletion, OtherMainTablesTakeTheirOwnDates)
{
    Transaction transaction(*oApp.database);
    oApp.database->append(RecordOf<ZAV_JCD>().set(ZAV_JCD::id, 9741));
    oApp.database->append(RecordOf<ZAV1>().set(ZAV1::id, 9742).set(ZAV1::stara, true).set(ZAV1::ex, "NE"));
    transaction.commit().orThrow();

    Archived customs("ZAV_JCD");
    customs.ArchivData = true;
    zibvymazh jcd(customs);
    EXPECT_EQ(jcd.cPlatby, "ZAVP_JCD");
    customs.session().find("ZAV_JCD")->seek(ZAV_JCD::tags::id, {9741});
    bool allowed = true;
    ui.start([&] { allowed = jcd.test(); });
    EXPECT_EQ(ui.title(), "Archiv");
    ui.answer("Záznam nelze vymazat!\rNení označen jako stará.\rNení vyplněné Datum uskutečnění zdanitelného "
              "plnění.\rNení vyplněné Datum uplatnění odpočtu.");
    EXPECT_FALSE(allowed);
    EXPECT_EQ(jcd.nID, 9741);

    // A received invoice outside the VAT regime has no date to judge.
    Archived received("ZAV1");
    received.ArchivData = true;
    received.session().find("ZAV1")->seek(ZAV1::tags::id, {9742});
    EXPECT_TRUE(zibvymazh(received).test());
}

/// An archive of the host, opened from its menu row on its one document.
struct ArchiveCase {
    const char* menu;
    const char* caption;
    const TableDef& table;
    std::vector<std::pair<const char*, Value>> fields;
    QStringList reasons;
};

TEST_F(ArchiveDeletion, TheHostsArchivesRefuseDocumentsOfThisYear)
{
    const ArchiveCase cases[] = {
        {"Bankovní výpisy",
         "Archiv bankovních výpisů",
         BANKAC::definition(),
         {{"stara", false}},
         {"Není označen jako stará."}},
        {"Pokladní doklady",
         "Archiv pokladních dokladů",
         POKLADC::definition(),
         {{"stara", true}, {"pv", QString("P")}, {"zaplaceno", yearStart()}},
         {"Datum zaplacení je po začátku aktuálního účetního období."}},
        {"Interní doklady",
         "Archiv interních dokladů",
         UCT5C::definition(),
         {{"stara", true}, {"pv", QString("V")}},
         {"Není vyplněné Datum uplatnění odpočtu."}},
    };
    int id = 9750;
    for (const ArchiveCase& each : cases) {
        SCOPED_TRACE(each.menu);
        Record document(each.table);
        document.set("id", ++id).set("doklad", "AR" + QString::number(id));
        for (const auto& [field, value] : each.fields)
            document.set(field, value);
        oApp.database->append(document);
        ui.menu(QString("Doklady|Archivy|") + each.menu);
        auto& form = dynamic_cast<DocumentForm&>(ui.window());
        EXPECT_TRUE(form.ArchivData);
        // It posts again only a document whose journal still stands in the live journal.
        EXPECT_NE(form.posting(), nullptr);
        ui.choose("zibgrd1", "AR" + QString::number(id));
        ui.press("vymazh");
        EXPECT_EQ(ui.title(), each.caption);
        ui.picture("zibvymazh_" + each.table.name);
        ui.answer((QStringList("Záznam nelze vymazat!") + each.reasons).join('\r'));
        EXPECT_TRUE(oApp.database->rows(each.table.name).matching("id", id).exists());
        ui.closeWindow();
    }
}

TEST_F(ArchiveDeletion, ArchivedDocumentsOfAnEarlierYearGoWithTheirLines)
{
    struct Deleted {
        const char* menu;
        const TableDef& table;
        const TableDef& lines;
        std::vector<std::pair<const char*, Value>> fields;
    };
    // The set-offs' archive keeps no old mark: a document is there only once marked.
    const Deleted cases[] = {
        {"Bankovní výpisy", BANKAC::definition(), BANKARC::definition(), {{"stara", true}}},
        {"Zápočty", ZAPOC1C::definition(), ZAPOC1RC::definition(), {}},
    };
    int id = 9800;
    for (const Deleted& each : cases) {
        SCOPED_TRACE(each.menu);
        const int document = ++id;
        Record header(each.table);
        header.set("id", document).set("doklad", "AB" + QString::number(document)).set("zaplaceno", before(20));
        for (const auto& [field, value] : each.fields)
            header.set(field, value);
        oApp.database->append(header);
        oApp.database->append(Record(each.lines).set("id", ++id).set("id_hlava", document));
        // A line of another document stays.
        oApp.database->append(Record(each.lines).set("id", ++id).set("id_hlava", document + 100));
        ui.menu(QString("Doklady|Archivy|") + each.menu);
        ui.choose("zibgrd1", "AB" + QString::number(document));
        ui.press("vymazh");
        ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
        EXPECT_FALSE(oApp.database->rows(each.table.name).matching("id", document).exists());
        EXPECT_FALSE(oApp.database->rows(each.lines.name).matching("id_hlava", document).exists());
        EXPECT_TRUE(oApp.database->rows(each.lines.name).matching("id_hlava", document + 100).exists());
        ui.closeWindow();
    }
}

} // namespace
} // namespace zepir::sibling
