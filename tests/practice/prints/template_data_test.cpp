#include "framework/config/repoconfig.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/print/module.h"
#include "framework/print/template_package.h"
#include "framework/print/templates.h"
#include "platform/os/files.h"
#include "platform/zip/zip_writer.h"
#include "practice/core/settings.h"
#include "practice/prints/module.h"
#include "support/driver/driver.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/surgery/surgery.h"
#include "tables/chorob.h"
#include "tables/platby.h"

#include <QDir>

namespace zepir {
namespace {

using testing::Not;

// The unpaid treatments' report reads the payments; this reads every patient's diagnoses in its place.
const QByteArray kForeign = "@Nazev Nezaplacená ošetření\n@zurnal\n\ntable chorob\nuse list\n"
                            "column 30 \"Rodné číslo\" {rod_cis}\ncolumn * \"Diagnóza\" {text}\n";

/// A user who may print nothing but what the payments agenda shows.
struct TemplateData : Surgery {
    TemplateData()
    {
        registerPrint();
        registerPrints();
        const Patient patient = addPatient();
        station.add(RecordOf<CHOROB>()
                        .set(CHOROB::rod_cis, patient[KARTA::rod_cis])
                        .set(CHOROB::datum, DateTime(QDateTime(today, QTime(9, 0))))
                        .set(CHOROB::text, "tajná diagnóza"));
        station.add(RecordOf<PLATBY>()
                        .set(PLATBY::cislo, "P000901")
                        .set(PLATBY::datum1, today)
                        .set(PLATBY::hrod, patient[KARTA::rod_cis])
                        .set(PLATBY::jmeno, patient[KARTA::jmeno])
                        .set(PLATBY::cena1, Decimal(500))
                        .set(PLATBY::cena2, Decimal(200)));
        for (const Right* area : {&uprava.iZibKartot, &uprava.iZibOrdin, &uprava.iZibVykaz, &uprava.iZibDavky,
                                  &uprava.iZibHromad, &uprava.iZibEvid, &uprava.iZibObsluha, &uprava.iZibCisel,
                                  &uprava.iZibDiar, &uprava.iZibUkoly, &uprava.iZibUkoly_hl})
            area->set(int(Access::None));
        uprava.iZibPlatby.set(int(Access::PrintPersonalData));
    }

    void openReport()
    {
        ui.start([] { menuActions().run("nezaplac"); });
    }

    QStringList sideFiles() const { return QDir(oApp.vedlejsi_sablony).entryList(QDir::Files); }

    QString print()
    {
        ui.press("cmdTisk");
        return pdfText(printers.jobs.back().pdf);
    }

    QString printed() const
    {
        QString all;
        for (const auto& job : printers.jobs)
            all += pdfText(job.pdf);
        return all;
    }

    TempFolder folder;
    FakePrinters printers;
    Driver ui;
};

TEST_F(TemplateData, APackageOrAFolderTemplateReadsOnlyItsReportsOwnData)
{
    folder.write("A.FRX", kForeign);
    folder.write("A.DBF", descriptionTable({"NEZAPLAC.FRX", "R", "Cizí"}));
    const QString archive = folder / "cizi.zip";
    ASSERT_OK(writeZip(archive, {{folder / "A.FRX", "A.FRX"}, {folder / "A.DBF", "A.DBF"}}));

    openReport();
    ASSERT_EQ(ui.window().objectName(), "dlgtisk");
    ui.press("Cmbsettings");
    ui.menu("Import");
    ui.choosePath(archive);
    ui.answer("Šablonu z tohoto ZIP archívu nelze importovat.\nŠablona mění řádky tabulek nebo katalogu výchozí "
              "šablony sestavy NEZAPLAC");
    EXPECT_TRUE(sideFiles().isEmpty());
    EXPECT_EQ(ui.items("Zibcmbtemplate"), QStringList{"Nezaplacená ošetření"});
    EXPECT_THAT(print(), HasText("P000901"));
    ui.press("Konec");

    // The same template put in the shared folder by hand, as the report's only variant or in its shipped one's place.
    const auto registerVariants = [](std::vector<TemplateVariant> variants) {
        repoconfig(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, "NEZAPLAC.FRX", oApp.vedlejsi_sablony)
            .uloz_reporty(std::move(variants));
    };
    for (const char* file : {"_CIZI.FRX", "NEZAPLAC.FRX"}) {
        writeFile(sideTemplatePath(file), kForeign).orThrow();
        registerVariants(file == QString("_CIZI.FRX") ? std::vector<TemplateVariant>{{file, "Cizí"}}
                                                      : std::vector<TemplateVariant>{});
        openReport();
        ui.answer(QString("Šablonu %1 nelze přečíst.\nŠablona mění řádky tabulek nebo katalogu").arg(file));
        ui.answer("Chyba při přípravě šablony Nezaplac");
        EXPECT_TRUE(ui.hasReturned()) << file;
        ASSERT_OK(eraseFile(sideTemplatePath(file)));
    }
    EXPECT_EQ(printers.jobs.size(), 1u);
    EXPECT_THAT(printed(), Not(HasText("tajná diagnóza")));
}

} // namespace
} // namespace zepir
