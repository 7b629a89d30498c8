#include "fixture.h"

#include "framework/config/repoconfig.h"
#include "framework/context/product.h"
#include "framework/data/frmsuma.h"
#include "framework/print/print_job.h"
#include "framework/print/templates.h"
#include "framework/ui/dialogs/operation_result.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "platform/report/template_parser.h"

#include <QImage>

namespace zepir {
namespace {

using Templates = PrintTest;

void addOwnTemplates(const QStringList& names)
{
    std::vector<TemplateVariant> variants;
    for (const QString& name : names) {
        variants.push_back({name + ".FRX", name});
        writeFile(sideTemplatePath(name + ".FRX"), "band title\nrow \"šablona " + name.toUtf8() + '"').orThrow();
    }
    repoconfig(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, "CISEL.FRX", oApp.vedlejsi_sablony)
        .uloz_reporty(variants);
}

TEST(ShippedTemplates, AllAreReadableAndCatalogued)
{
    const TemplateContainer& shipped = shippedTemplates();
    EXPECT_THAT(shipped.names(), testing::Contains("cisel"));
    for (const QString& name : shipped.names()) {
        EXPECT_OK(parseTemplate(*shipped.text(name, *shipped.typeOf(name)), [&](const QString& style) {
            return shipped.style(style);
        })) << name;
        EXPECT_TRUE(shipped.zjistinazev(name)) << name;
    }
}

TEST_F(Templates, TheOnlyOwnTemplateIsOfferedThenTheFavourite)
{
    addOwnTemplates({"prvni"});
    openDiagnoses();
    EXPECT_EQ(print(), "šablona prvni\n\f");
    ui.press("Konec");

    addOwnTemplates({"prvni", "druha"});
    openDiagnoses();
    EXPECT_EQ(ui.text("Zibcmbtemplate"), "Výpis diagnóz");
    ui.choose("Zibcmbtemplate", "druha");
    ui.press("Konec");

    openDiagnoses();
    EXPECT_EQ(print(), "šablona druha\n\f");
    EXPECT_EQ(custemplates::create("cisel")->dejreport()->detail.parts.size(), 0U);
    ASSERT_OK(eraseFile(sideTemplatePath("prvni.FRX")));
    ui.choose("Zibcmbtemplate", "prvni");
    ui.answer("už neexistuje");
    EXPECT_EQ(ui.text("Zibcmbtemplate"), "Výpis diagnóz");
    EXPECT_THAT(print(), HasText(kCzech));
}

TEST_F(Templates, TheSmallestTypeOfABoxGrowsOnlyInAnExport)
{
    ship(
        {{"box.report", "row | \"a\" size=4 comment=\"<dynbox>\" | \"b\" size=5 comment=\"<dynbox>\" | \"c\" size=4"}});
    const auto job = PrintJob::create({"box"});
    const auto sizes = [&](PrintJob::Purpose purpose) {
        const auto document = job->prepare_document(purpose);
        std::vector<double> found;
        for (const auto& item : document->pages.at(0).texts)
            found.push_back(document->looks.at(item.look).typeface.size);
        return found;
    };
    EXPECT_THAT(sizes(PrintJob::Purpose::Export), testing::ElementsAre(5, 5, 4));
    EXPECT_THAT(sizes(PrintJob::Purpose::Output), testing::ElementsAre(4, 5, 4));
}

TEST_F(Templates, CustomisingAppliesTheUsersColoursAndPictures)
{
    ship({{"a.report", "row | \"a\" color=red fill=blue | {'pole'} fill=blue | box fill=blue | \"b\" | "
                       "picture \"x/LOGO.BMP\" | picture \"RAZITKO\" | picture \"POJIST\""}});
    const QString stamp = folder.write("moje.bmp", "");
    fconfig.cZibLogo.set("BITMAPY\\neni.bmp");
    fconfig.cZibPojistovna.set("/take/neni.bmp");
    uconfig.cZibRazitko.set(stamp);
    uziconfig.lZibPenOff.set(true);
    uziconfig.lZibBgOff.set(true);
    uziconfig.iZibBgColor.set(0x030201);

    std::optional<ReportTemplate> report;
    ui.start([&] { report = extract_template("A", TemplateType::Report); });
    ui.answer("Nebyly nalezeny rastrové obrázky určené v konfiguraci!");

    ASSERT_TRUE(ui.hasReturned()) << "one notice for both";
    const std::vector<ReportObject>& objects = std::get<ReportRow>(report->detail.parts[0]).objects;
    EXPECT_EQ(objects[0].text.colour, QColor(Qt::black));
    EXPECT_EQ(objects[0].shape.fill, QColor(Qt::blue)) << "a text keeps its background";
    EXPECT_EQ(objects[1].shape.fill, QColor(1, 2, 3)) << "a field takes the user's colour";
    EXPECT_EQ(objects[2].shape.fill, QColor(1, 2, 3)) << "so does a rectangle";
    EXPECT_FALSE(objects[3].shape.fill.isValid());
    EXPECT_EQ(objects[4].content[0].words, "");
    EXPECT_EQ(objects[5].content[0].words, stamp);
}

TEST_F(Templates, TheCodeListCarriesTheLetterheadAndItsPublicTitle)
{
    QImage logo(300, 120, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    logo.save(oApp.sys_datapath1 + "BITMAPY/logo.bmp");
    fconfig.cZibLogo.set("BITMAPY\\LOGO.BMP");
    fconfig.cZibFirma.set("MUDr. Jana Malá");
    fconfig.cZibUlice.set("Dlouhá");
    fconfig.cZibPopCis.set("12");
    fconfig.cZibMesto.set("Žďár");
    fconfig.cZibIco.set("12345678");
    oApp.oPub.set(publics::cTitulek, "Výpis MKN-10");

    EXPECT_THAT(reportText({"cisel", "Jiný", &diagnoses}),
                HasText("MUDr. Jana Malá\nDlouhá 12, Žďár, IČO 12345678\nVýpis MKN-10\nKód Název\nA100 " + kCzech));
}

TEST_F(Templates, TheErrorListOfOneRunIsPrintedFromItsWindow)
{
    OperationLogRow("Jiná operace").addLine("cizí chyba");
    OperationLogRow run("Přecenění účtů", 90);
    for (int i = 1; i <= 90; ++i)
        run.addLine(QString("Účet %1 nemá diagnózu.").arg(i));

    ui.start([&] { showOperationResult(run.read()); });
    ui.press("Podrobnosti");
    ui.press("Tisk");
    const QString printed = print();

    EXPECT_THAT(printed, HasText("Seznam chyb\nOperace: Přecenění účtů"));
    EXPECT_EQ(printed.count("nemá diagnózu."), 90);
    EXPECT_THAT(printed, HasText("Strana 2 z 2"));
    EXPECT_FALSE(printed.contains("cizí"));
}

TEST_F(Templates, TheSumsWindowPrintsEachOfItsWidths)
{
    const std::vector<std::optional<Value>> cells{"1234.5"_d, std::nullopt, QString("nelze"), 0};
    const QStringList headings{"VZP", "ČPZP", "OZP", "ZPMV"};
    const QStringList expected{"VZP\nBody 1 234,50\n", "VZP ČPZP\nBody 1 234,50\n", "OZP\nBody 1 234,50 nelze\n",
                               "ZPMV\nBody 1 234,50 nelze 0\n"};
    for (int columns = 1; columns <= frmsuma::kMostColumns; ++columns) {
        const std::vector<SumRow> rows{{"Body", {cells.begin(), cells.begin() + columns}, true},
                                       {"Celkem Kč", {"7"_d}}};
        ui.open<frmsuma>("Účty", rows, headings.first(columns));
        ui.press("Tisk");
        EXPECT_THAT(print(), HasText(expected[columns - 1] + "Celkem Kč 7,00"));
        ui.press("Konec");
    }
}

} // namespace
} // namespace zepir
