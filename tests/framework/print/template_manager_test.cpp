#include "fixture.h"

#include "framework/config/repoconfig.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "framework/context/guard.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/print/template_designer.h"
#include "framework/print/template_package.h"
#include "framework/print/templates.h"
#include "platform/os/folders.h"
#include "platform/os/temp.h"
#include "platform/report/layout.h"
#include "platform/report/template_parser.h"
#include "platform/table/xbase.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace zepir {
namespace {

using TemplateManager = PrintTest;

QStringList sideFiles()
{
    return QDir(oApp.vedlejsi_sablony).entryList(QDir::Files, QDir::Name);
}

std::vector<TemplateVariant> stored()
{
    return repoconfig(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, "CISEL.FRX", oApp.vedlejsi_sablony)
        .dej_reporty();
}

/// The designer's text, with one line changed as a user would.
void edit(Driver& ui, const QString& from, const QString& to)
{
    auto& text = ui.find<QPlainTextEdit>("edtSablona");
    text.setPlainText(text.toPlainText().replace(from, to));
}

Status packageOf(const QString& archive, std::vector<std::pair<QString, QByteArray>> entries)
{
    std::vector<ZipSource> sources;
    for (auto& [name, bytes] : entries) {
        const QByteArray kept = bytes;
        sources.push_back({{},
                           name,
                           [kept](char* data, qint64 size, qint64 offset) {
                               std::memcpy(data, kept.constData() + offset, size_t(size));
                               return true;
                           },
                           kept.size()});
    }
    return writeZip(archive, sources);
}

const QByteArray kOwnText = "@Nazev Vlastní\nband title\nrow \"vlastní šablona\"\n";

TEST_F(TemplateManager, ACreatedTemplateIsDesignedPrintedAndPreselected)
{
    openDiagnoses();
    EXPECT_EQ(ui.items("Zibcmbtemplate"), QStringList{"Výpis diagnóz"});
    ui.press("Cmbsettings");
    ui.menu("Upravit");
    ui.answer("Není možné modifikovat výchozí šablonu!");
    ui.press("Cmbsettings");
    ui.menu("Založit");
    ui.answer("Opravdu chcete vytvořit novou šablonu na základě výchozí šablony?", "Ano");
    EXPECT_EQ(ui.title(), "Určete název nové tiskové šablony");
    ui.press("OK");
    EXPECT_EQ(ui.notice(), "Musíte určit název šablony!");
    ui.enter("ZibtxtNazev", QString(81, 'x'));
    EXPECT_EQ(ui.text("ZibtxtNazev").size(), 80);
    ui.enter("ZibtxtNazev", "Moje");
    ui.press("OK");

    EXPECT_EQ(ui.title(), "Návrhář šablony 'Moje' pro sestavu 'Výpis diagnóz'");
    ui.picture("designer");
    edit(ui, "@Nazev Výpis číselníku", "@Nazev Jiný");
    EXPECT_EQ(ui.notice(), "Řádky tabulek a katalogu nelze v návrháři měnit.");
    edit(ui, "Počet položek:", "Položek celkem:");
    edit(ui, "column 26", "column x26");
    ui.press("Uložit");
    ui.answer("Šablonu nelze uložit.\nŘádek 11");
    edit(ui, "column x26", "column 26");
    ui.press("Uložit");
    ui.press("Zavřít");

    EXPECT_EQ(ui.title(), "Zvolte způsob práce s tiskovým dokumentem :");
    EXPECT_TRUE(ui.hasFocus("cmdPreview"));
    EXPECT_THAT(print(), HasText("Položek celkem: 120"));
    EXPECT_EQ(ui.items("Zibcmbtemplate"), (QStringList{"Výpis diagnóz", "", "Moje"}));
    EXPECT_EQ(ui.text("Zibcmbtemplate"), "Moje");
    ui.press("Konec");

    openDiagnoses();
    EXPECT_EQ(ui.text("Zibcmbtemplate"), "Moje");
    ui.press("Cmbsettings");
    ui.menu("Založit");
    ui.answer("Opravdu chcete vytvořit novou šablonu podle \"Moje\"?", "Ano");
    ui.enter("ZibtxtNazev", "moje ");
    ui.press("OK");
    ui.answer("Šablona s uvedeným názvem již existuje!");
    ui.press("Storno");
    EXPECT_EQ(stored().size(), 1U);
    EXPECT_EQ(sideFiles().size(), 1);
}

TEST_F(TemplateManager, DeletingReturnsToTheDefaultOrPreparesTheOnlyOneLeft)
{
    for (const char* name : {"prvni", "druha"})
        writeFile(sideTemplatePath(QString(name) + ".FRX"), "band title\nrow \"šablona " + QByteArray(name) + '"')
            .orThrow();
    repoconfig(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, "CISEL.FRX", oApp.vedlejsi_sablony)
        .uloz_reporty({{"prvni.FRX", "první"}, {"druha.FRX", "druhá"}});
    openDiagnoses();
    ui.choose("Zibcmbtemplate", "druhá");
    ui.press("Cmbsettings");
    ui.menu("Vymazat");
    ui.answer("Opravdu zahodit šablonu \"druhá\"?", "Ano");
    EXPECT_EQ(sideFiles(), QStringList{"prvni.FRX"});
    EXPECT_EQ(ui.text("Zibcmbtemplate"), "první");
    EXPECT_EQ(print(), "šablona prvni\n\f") << "what the list shows is what prints";
    ui.press("Cmbsettings");
    ui.menu("Vymazat");
    ui.answer("Opravdu zahodit", "Ano");
    EXPECT_EQ(ui.items("Zibcmbtemplate"), QStringList{"Výpis diagnóz"});
    EXPECT_THAT(print(), HasText(kCzech));
    EXPECT_TRUE(stored().empty());
    ui.press("Cmbsettings");
    ui.menu("Vymazat");
    ui.answer("Není možné vymazat výchozí šablonu!");
}

TEST_F(TemplateManager, EveryItemAsksForTheRightToModifyTemplates)
{
    writeFile(sideTemplatePath("prvni.FRX"), "band title\nrow \"šablona prvni\"").orThrow();
    repoconfig(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, "CISEL.FRX", oApp.vedlejsi_sablony)
        .uloz_reporty({{"prvni.FRX", "první"}});
    uziprava.lZibModiRepo.set(false);
    openDiagnoses();
    EXPECT_FALSE(ui.isEnabled("Cmbsettings"));
    ui.press("Konec");

    uziprava.lZibModiRepo.set(true);
    openDiagnoses();
    ui.choose("Zibcmbtemplate", "první");
    // The button asks for the right when the window is drawn; the item chosen asks again as it runs.
    for (const char* item : {"Založit", "Upravit", "Vymazat", "Import", "Export"}) {
        ui.press("Cmbsettings");
        uziprava.lZibModiRepo.set(false);
        ui.menu(item);
        ui.answer("Nemáte přiděleno právo modifikovat šablonu tiskové sestavy!");
        EXPECT_FALSE(ui.isEnabled("Cmbsettings")) << item;
        uziprava.lZibModiRepo.set(true);
        ui.choose("Zibcmbtemplate", "první");
    }
    EXPECT_EQ(sideFiles(), QStringList{"prvni.FRX"});
    EXPECT_EQ(stored().size(), 1U);
    EXPECT_EQ(print(), "šablona prvni\n\f");
    ui.press("Cmbsettings");
    ui.menu("Upravit");
    ui.answer("Opravdu modifikovat šablonu \"první\"?", "Ne");
}

TEST_F(TemplateManager, TheMenuAsksTheRightAndTheStandingAsTheyStandWhenItRuns)
{
    station.logInAs("sestra");
    int quits = 0;
    errorHooks().quit = [&quits] { ++quits; };
    const auto unhooked = qScopeGuard([] { errorHooks().quit = {}; });
    // The administrator's station.
    const std::shared_ptr<zumpa> administrators = zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm).orThrow();
    const auto storeHerRight = [&](bool may) {
        config rights = loadConfig(Level::Rights, administrators, "sestra").orThrow();
        rights.set(uziprava.lZibModiRepo, may);
        uloz_prava(rights, administrators, "sestra").orThrow();
    };
    openDiagnoses();
    ui.press("Cmbsettings");
    storeHerRight(false);
    ui.menu("Založit");
    ui.answer("Nemáte přiděleno právo modifikovat šablonu tiskové sestavy!");
    EXPECT_TRUE(sideFiles().isEmpty());
    ui.press("Konec");

    storeHerRight(true);
    openDiagnoses();
    ui.press("Cmbsettings");
    ASSERT_TRUE(zrusuziv(*administrators, "sestra"));
    ui.menu("Upravit");
    ui.answer("Uživatel sestra byl mezitím zrušen. Program bude ukončen.");
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(sideFiles().isEmpty());
}

TEST_F(TemplateManager, AnExportImportedAgainMustBeRenamed)
{
    writeFile(sideTemplatePath("_VLASTNI.FRX"), kOwnText).orThrow();
    repoconfig(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, "CISEL.FRX", oApp.vedlejsi_sablony)
        .uloz_reporty({{"_VLASTNI.FRX", "Vlastní"}});
    openDiagnoses();
    ui.press("Cmbsettings");
    ui.menu("Export");
    ui.answer("Opravdu chcete exportovat šablonu \"Vlastní\"?", "Ano");
    const QString archive = folder / "vlastni.zip";
    ui.choosePath(archive);

    const Result<ZipReader> zip = ZipReader::open(archive);
    ASSERT_OK(zip);
    EXPECT_EQ(zip->entries(), (QStringList{"_VLASTNI.FRX", "_VLASTNI.DBF"}));
    ASSERT_OK(writeFile(folder / "desc.dbf", *zip->read("_VLASTNI.DBF")));
    const Result<XBaseTable> table = XBaseTable::open(folder / "desc.dbf");
    ASSERT_OK(table);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->codePage(), CodePage::Windows1250);
    EXPECT_EQ(table->fields().size(), 3);
    EXPECT_EQ(table->fields()[2].width, 80);
    EXPECT_EQ(as<QString>(*table->value(0, 0)), "CISEL.FRX");
    EXPECT_EQ(as<QString>(*table->value(0, 2)), "Vlastní");

    ui.press("Cmbsettings");
    ui.menu("Import");
    ui.choosePath(archive);
    ui.answer("Importovanou šablonu je nutno přejmenovat!");
    EXPECT_EQ(ui.title(), "Zde můžete změnit název tiskové šablony");
    EXPECT_EQ(ui.text("ZibtxtNazev"), "Vlastní");
    ui.press("OK");
    ui.answer("Šablona s uvedeným názvem již existuje!");
    ui.enter("ZibtxtNazev", "Dovezená");
    ui.press("OK");
    ui.answer("Opravdu chcete importovat šablonu \"Dovezená\" ?", "Ano");
    EXPECT_EQ(ui.items("Zibcmbtemplate"), (QStringList{"Výpis diagnóz", "", "Vlastní", "Dovezená"}));
    EXPECT_EQ(sideFiles().size(), 2);
    const auto imported = stored().back();
    EXPECT_NE(imported.file, "_VLASTNI.FRX");
    EXPECT_EQ(readFile(sideTemplatePath(imported.file)).valueOr({}), kOwnText);
}

TEST_F(TemplateManager, APackageThatIsNotOneTemplateOfThisReportIsRefused)
{
    const auto description = [](const QString& report, const char* typ = "R") {
        return descriptionTable({report, typ, "Cizí"});
    };
    QByteArray twoRecords = description("CISEL.FRX");
    twoRecords[4] = 2;
    twoRecords.insert(twoRecords.size() - 1, twoRecords.mid(129, 98));
    const QByteArray secret = "band title\nrow \"{oAConfig.cZibSmtpPwd}\"\n";
    const std::vector<std::pair<std::vector<std::pair<QString, QByteArray>>, QString>> cases{
        {{{"A.FRX", kOwnText}, {"A.DBF", description("CISEL.FRX")}, {"B.DBF", description("CISEL.FRX")}},
         "Zvolený ZIP archív nelze rozpoznat jako exportovanou šablonu!"},
        {{{"A.FRX", kOwnText}, {"A.DBF", twoRecords}}, "Zvolený ZIP archív nelze rozpoznat"},
        {{{"x/A.FRX", kOwnText}, {"A.DBF", description("CISEL.FRX")}}, "Zvolený ZIP archív nelze rozpoznat"},
        {{{"A.FRX", kOwnText}, {"A.DBF", description("CISEL.FRX")}, {"readme.txt", "?"}},
         "Zvolený ZIP archív nelze rozpoznat"},
        {{{"A.FRX", "row x"}, {"A.DBF", description("CISEL.FRX")}}, "Zvolený ZIP archív nelze rozpoznat"},
        {{{"A.LBX", kOwnText}, {"A.DBF", description("CISEL.FRX")}}, "Zvolený ZIP archív nelze rozpoznat"},
        {{{"A.FRX", kOwnText}, {"A.DBF", description("UCTY.FRX")}},
         "Šablonu z tohoto ZIP archívu nelze importovat, protože je založena\nna jiné výchozí šabloně! (UCTY.FRX) "
         "Její název je :\n\"Cizí\""},
        {{{"A.frx", secret}, {"a.dbf", description("cisel.frx")}}, ""},
    };
    aplconfig.cZibSmtpPwd.set("tajne-heslo");
    openDiagnoses();
    for (const auto& [entries, refusal] : cases) {
        const QString archive = folder / "package.zip";
        ASSERT_OK(packageOf(archive, entries));
        ui.press("Cmbsettings");
        ui.menu("Import");
        ui.choosePath(archive);
        if (!refusal.isEmpty()) {
            ui.answer(refusal);
            EXPECT_TRUE(sideFiles().isEmpty()) << refusal;
            continue;
        }
        ui.answer("Opravdu chcete importovat šablonu \"Cizí\" ?", "Ano");
        ui.choose("Zibcmbtemplate", "Cizí");
        ui.press("cmdTisk");
        ui.answer("Výraz obsahuje neznámé jméno „oAConfig.cZibSmtpPwd“.");
        EXPECT_TRUE(printers->jobs.empty()) << "a secret is no name that a template can read";
    }
    EXPECT_TRUE(QDir(privateTempFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
        << "the working folders are gone";
}

TEST(TemplateDesigner, ShowsEveryBandOnceWithItsExpressions)
{
    const Result<ReportTemplate> report = parseTemplate("table jdg4\nband pageheader\nrow \"Strana {_pageno}\"\n"
                                                        "band title\nrow {naz} if={kod = \"A\"}\n"
                                                        "band detail\nrow \"{kod} {naz}\"\n");
    ASSERT_OK(report);
    const Result<Document> pages = layOut(designView(*report), {});
    ASSERT_OK(pages);
    EXPECT_EQ(pages->pages.size(), 1U);
    EXPECT_EQ(protectedLines("@Nazev X\n table jdg4\nrow \"table\"\n"), (QStringList{"@Nazev X", "table jdg4"}));
}

} // namespace
} // namespace zepir
