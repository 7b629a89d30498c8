#include "framework/context/aplikace.h"
#include "sibling/core/fiscal.h"
#include "sibling/documents/document_form.h"
#include "support/sibling/seeded_host.h"
#include "tables/poh2.h"
#include "tables/poh2p.h"
#include "tables/zav2.h"
#include "tables/zav2p.h"
#include "tables/zav_jcd.h"
#include "tables/zavp_jcd.h"

namespace zepir::sibling {
namespace {

/// Other receivables, other liabilities and customs documents carry their old marks too, so that one of an earlier
/// year, shown among archived documents, can go.
class ArchivedOtherDocuments : public SeededHost {
protected:
    static QDate before(int days) { return fiscalYear().current().first.addDays(-days); }
};

TEST_F(ArchivedOtherDocuments, OneOfAnEarlierYearMarkedOldIsDeleted)
{
    struct Case {
        const char* menu;
        const TableDef& table;
        const TableDef& payments;
        std::vector<std::pair<const char*, Value>> dates;
    };
    const Case cases[] = {
        {"Ostatní pohledávky", POH2::definition(), POH2P::definition(), {{"pripad", before(40)}}},
        {"Ostatní závazky", ZAV2::definition(), ZAV2P::definition(), {{"pripad", before(40)}}},
        {"Jednotné celní doklady",
         ZAV_JCD::definition(),
         ZAVP_JCD::definition(),
         {{"uskut", before(40)}, {"uplat", before(35)}}},
    };
    int id = 9900;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.menu);
        const int document = ++id;
        const QString number = "AO" + QString::number(document);
        Record header(each.table);
        header.set("id", document).set("doklad", number);
        for (const auto& [field, value] : each.dates)
            header.set(field, value);
        oApp.database->append(header);
        oApp.database->append(
            Record(each.payments).set("id", ++id).set("id_hlava", document).set("zapldatum", before(10)));

        // Not marked old, it stays.
        ui.menu(QString("Doklady|") + each.menu);
        dynamic_cast<DocumentForm&>(ui.window()).ArchivData = true;
        ui.choose("zibgrd1", number);
        ui.press("vymazh");
        ui.answer("Záznam nelze vymazat!\rNení označen jako stará.");
        EXPECT_TRUE(oApp.database->rows(each.table.name).matching("id", document).exists());
        ui.closeWindow();

        // Marked old, it goes after the usual question.
        oApp.database->rows(each.table.name).matching("id", document).update([](Record& row) {
            row.set("stara", true);
        });
        ui.menu(QString("Doklady|") + each.menu);
        dynamic_cast<DocumentForm&>(ui.window()).ArchivData = true;
        ui.choose("zibgrd1", number);
        ui.press("vymazh");
        ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
        EXPECT_FALSE(oApp.database->rows(each.table.name).matching("id", document).exists());
        ui.closeWindow();
    }
}

} // namespace
} // namespace zepir::sibling
