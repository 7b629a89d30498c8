#include "framework/context/aplikace.h"
#include "framework/context/pub.h"
#include "framework/context/settings.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/office/xls_reader.h"
#include "platform/os/folders.h"
#include "platform/table/cursor.h"
#include "platform/table/data_session.h"
#include "sibling/accounting/cntcerts.h"
#include "sibling/accounting/dlgexpdat.h"
#include "sibling/accounting/job_evaluation.h"
#include "sibling/accounting/period_dialog.h"
#include "sibling/accounting/pick_forms.h"
#include "sibling/accounting/uctvyb.h"
#include "sibling/accounting/vat_sums.h"
#include "sibling/core/publics.h"
#include "sibling/core/settings.h"
#include "support/base/testing.h"
#include "support/print/report_text.h"
#include "support/sibling/seeded_host.h"

#include <QDir>
#include <QFile>

#include <QScopeGuard>

namespace zepir::sibling {
namespace {

constexpr char kCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIICSjCCAbOgAwIBAgIUaAQb6LLhtsxqCxCszCMEYaHYY60wDQYJKoZIhvcNAQEL
BQAwNzEdMBsGA1UEAwwUT3JkaW5hY2UgVGVzdCBzLnIuby4xFjAUBgNVBAoMDU9y
ZGluYWNlIFRlc3QwHhcNMjYxMjI5MDUwODE5WhcNMzYxMjI2MDUwODE5WjA3MR0w
GwYDVQQDDBRPcmRpbmFjZSBUZXN0IHMuci5vLjEWMBQGA1UECgwNT3JkaW5hY2Ug
VGVzdDCBnzANBgkqhkiG9w0BAQEFAAOBjQAwgYkCgYEAqnHPRGdA+C5vJJU+eR9Z
UFmJBbGJtrDEfAh4mJnVfyTklZaVpEU1+wnAWmhgdhLto4dFuSfoLwfOMd7s8jei
8brI+aF1c488yNIshPscnqXcZsWo86CLhLKWUd4+UGqQWajZJzmnJ6c9IfFmtIRO
Hrm0c36bhVKTKdivkRgkLiUCAwEAAaNTMFEwHQYDVR0OBBYEFJF1NM95lNO+GBG2
tFDgFttPm61UMB8GA1UdIwQYMBaAFJF1NM95lNO+GBG2tFDgFttPm61UMA8GA1Ud
EwEB/wQFMAMBAf8wDQYJKoZIhvcNAQELBQADgYEATANJcA9whd1WAXPh5E4Hzan9
LBgISkkABqMUo+5B9vYvg0H87D7xcK+ufYJL+5eaUThW0P31fDOcj8tlyq1ofRv0
a1YTaAI9CZtuOFbjCrcL0ZuDAbFXYQb4r7Pb0RVqDni9rJ39kVS0iwcCIKcd4zRm
7j32ruGdoVQx6ju/UtA=
-----END CERTIFICATE-----
)";

/// The host in its seeded double-entry firm.
class Accounting : public SeededHost {
protected:
    ~Accounting() override
    {
        firconfig.nZibMutace.set(1);
        firconfig.cZibPrenosAdr.set("");
    }

    Record add(const QString& table, std::initializer_list<std::pair<const char*, AnyValue>> values)
    {
        Record row(oApp.database->storedDefinition(table));
        row.set("id", 900000 + ++added_);
        for (const auto& [field, value] : values)
            row.set(field, value);
        oApp.database->append(row);
        return row;
    }

    TempFolder folder;

private:
    int added_ = 0;
};

/// A window of the test's own that holds the certificate panel.
class CertificateWindow : public dlgwiz {
public:
    explicit CertificateWindow(const QString& dataFolder) : dlgwiz("dlgcerts", "Certifikáty"), panel(body(), dataFolder)
    {
    }
    cntcerts panel;
};

TEST_F(Accounting, ThePeriodDialogOffersTheMonthSoFarAndLeavesTheHeading)
{
    oApp.oMojeAplikace->setDatum(QDate(2024, 5, 17));
    auto& dialog = ui.open<dlgoddo2>();
    EXPECT_EQ(ui.title(), "Zadání období");
    EXPECT_EQ(dialog.ldOd, QDate(2024, 5, 1));
    EXPECT_EQ(dialog.ldDo, QDate(2024, 5, 17));
    EXPECT_EQ(ui.text("lblText"), "Za rozhodující pro zařazení do sestavy považovat:");
    EXPECT_TRUE(ui.isChecked("zápisu"));
    ui.picture("dlgoddo2");
    ui.enter("txtOd", "01.06.2024");
    ui.press("OK");
    ui.answer("Nesmyslně zadané rozmezí!");
    ui.enter("txtOd", "01.05.2024");
    ui.enter("txtDo", "31.05.2024");
    ui.check("zaplacení");
    ui.press("OK");
    EXPECT_TRUE(dialog.lRetVal);
    EXPECT_EQ(dialog.lnDatum, 2);
    EXPECT_EQ(dialog.ldDo, QDate(2024, 5, 31));
    EXPECT_EQ(oApp.oPub.get(publics::cOdDo), "Od 01/05/2024 do 31/05/2024");

    // One calendar year, when asked for; Storno after a refused OK keeps what was there.
    dlgoddo2 year;
    year.ljedenrok = true;
    year.ldOd = QDate(2024, 12, 15);
    year.ldDo = QDate(2025, 1, 15);
    ui.show(year);
    ui.press("OK");
    ui.answer("Nesmyslně zadané rozmezí! Zadejte údaje v rámci kalendářního roku.");
    ui.press("Storno");
    EXPECT_FALSE(year.lRetVal);
    EXPECT_EQ(year.ldOd, QDate(2024, 12, 15));
    EXPECT_EQ(oApp.oPub.get(publics::cOdDo), "Od 01/05/2024 do 31/05/2024");

    const QDate from(2024, 5, 1), to(2024, 5, 31);
    EXPECT_EQ(periodHeading(from, to, 2), "From 01/05/2024 till 31/05/2024");
    EXPECT_EQ(periodHeading(from, to, 3), "Seit 01/05/2024 bis 31/05/2024");
    EXPECT_EQ(periodHeading(from, from, 1), "Od 01/05/2024 do 01/05/2024");
}

TEST_F(Accounting, TheVatSumsOfAPeriodAreShownByRateAndSide)
{
    const QDate paid(2030, 3, 10);
    add("ZAV1",
        {{"doklad", "PF1"}, {"zaplaceno", paid}, {"zaklad22", 1000}, {"dan22", 210}, {"zaklad5", 100}, {"dan5", 15}});
    add("POH1", {{"doklad", "VF1"}, {"zaplaceno", paid}, {"zaklad22", 2000}, {"dan22", 420}});
    add("POKLAD", {{"doklad", "PV1"}, {"pv", "V"}, {"zaplaceno", paid}, {"zaklad3", 50}, {"dan3", 5}});
    add("POKLAD", {{"doklad", "PP1"}, {"pv", "P"}, {"zaplaceno", paid.addMonths(1)}, {"zaklad22", 9}, {"dan22", 1}});

    oApp.oMojeAplikace->setDatum(QDate(2030, 3, 31));
    ui.menu("Doklady|Součty DPH");
    EXPECT_EQ(ui.title(), "Zadání období");
    ui.check("zaplacení");
    ui.press("OK");
    EXPECT_EQ(ui.title(), "Součty Odvodů / Nároků");
    EXPECT_EQ(ui.text("lblSloupec1"), "Základ 12%");
    EXPECT_EQ(ui.text("lblSloupec2"), "Základ 21%");
    EXPECT_EQ(ui.text("lblSloupec7"), "DPH 10%");
    EXPECT_EQ(ui.text("lblSloupec9"), "Počet záznamů");
    ui.picture("frmsumodna");
    EXPECT_EQ(ui.text("txtNsumpzakl2").trimmed(), "1 000,00");
    EXPECT_EQ(ui.text("txtNsump").trimmed(), "1 150,00");
    EXPECT_EQ(ui.text("txtNsumpdan").trimmed(), "230,00");
    EXPECT_EQ(ui.text("txtNsumpPZ").trimmed(), "2");
    EXPECT_EQ(ui.text("txtNsumvdan2").trimmed(), "420,00");
    EXPECT_EQ(ui.text("txtNsumvPZ").trimmed(), "1");
    EXPECT_EQ(ui.text("txtNsumxzakl2").trimmed(), "3 000,00");
    EXPECT_EQ(ui.text("txtNsumxPZ").trimmed(), "3");
    // Escape closes it.
    ui.key(Qt::Key_Escape);
    EXPECT_NE(ui.title(), "Součty Odvodů / Nároků");

    // A rate of 10.4 is captioned 10.
    fconfig.nZibSazDph3.set(Decimal::parse(u"10.4").value());
    auto& window = ui.open<frmsumodna>();
    EXPECT_EQ(ui.text("lblSloupec3"), "Základ 10%");
    EXPECT_EQ(ui.text("txtNsumxPZ").trimmed(), "0");
    (void)window;
    ui.press("OK");
    fconfig.nZibSazDph3.set(10);
}

TEST_F(Accounting, TheExportDialogKeepsAFileNameInCapitalsInAnExistingFolder)
{
    firconfig.cZibPrenosAdr.set(folder.path());
    auto& dialog = ui.open<dlgexpdat>();
    dialog.lcTitulek = "Vyhodnocení zakázek";
    EXPECT_FALSE(ui.isEnabled("txtSoubXls"));
    ui.check(" Microsoft Excel 5.0");
    EXPECT_TRUE(ui.isEnabled("txtSoubXls"));
    ui.enter("txtSoubXls", "");
    ui.press("OK");
    ui.answer("Nebyl zadán název souboru, do něhož mají být data uložena.");
    EXPECT_EQ(ui.text("txtSoubXls"), ".XLS");
    ui.enter("txtSoubXls", folder / "chybi/data");
    ui.press("OK");
    ui.answer("Neexistuje složka, do které mají být exportována data.");
    ui.enter("txtSoubXls", folder / "data");
    ui.picture("dlgexpdat");
    ui.press("OK");
    EXPECT_TRUE(dialog.lRetVal);
    EXPECT_EQ(dialog.lnFormat, 2);
    EXPECT_EQ(dialog.lcSoubXls, QDir::toNativeSeparators(folder / "DATA.XLS"));
    EXPECT_EQ(normalisedXlsName(" vysledky.xls "), "VYSLEDKY.XLS");

    // The printed report checks no file.
    dlgexpdat print;
    print.lcSoubXls = "???";
    print.llSpustExcel = true;
    ui.show(print);
    EXPECT_FALSE(ui.isEnabled("chkSpustExcel"));
    ui.press("OK");
    EXPECT_TRUE(print.lRetVal);
    EXPECT_EQ(print.lcSoubXls, "???");
    EXPECT_TRUE(print.llSpustExcel);
}

TEST_F(Accounting, TheJobEvaluationIsExportedToTheChosenFile)
{
    firconfig.cZibPrenosAdr.set(folder.path());
    add("ZAK1", {{"zakazka", "Z30"}, {"nazev", "Rekonstrukce čekárny"}, {"datvyst", DateTime(QDate(2025, 2, 1))}});
    add("POH1", {{"doklad", "VF30"}, {"pripad", QDate(2025, 3, 1)}, {"zakazka", "Z30"}, {"zaklad22", 5000}});
    add("ZAV1", {{"doklad", "PF30"}, {"pripad", QDate(2025, 3, 2)}, {"zakazka", "Z30"}, {"zaklad22", 1200}});
    oApp.oMojeAplikace->setDatum(QDate(2025, 12, 31));
    ui.menu("Doklady|Vyhodnocení zakázek...");
    EXPECT_EQ(ui.title(), "Vyhodnocení zakázek");
    EXPECT_EQ(ui.text("txtSoubXls"), QDir::toNativeSeparators(folder / "VyhZak"));
    ui.check(" Microsoft Excel 2.0");
    // The job's row is stamped with the day it was written.
    ui.enter("txtDatumZakDo", dtoc(QDate::currentDate()));
    ui.press("OK");
    const auto rows = readXls(folder / "VYHZAK.XLS");
    ASSERT_TRUE(rows) << rows.error().text.toStdString();
    bool found = false;
    for (const auto& row : *rows) {
        if (row.size() == 5 && toDisplay(row[0]) == "Z30") {
            found = true;
            EXPECT_EQ(toDisplay(row[2]), "5000");
            EXPECT_EQ(toDisplay(row[3]), "1200");
            EXPECT_EQ(toDisplay(row[4]), "3800");
        }
    }
    EXPECT_TRUE(found);

    // Printed, it is a list of the jobs with their sums.
    const Cursor evaluation =
        jobEvaluation(*oApp.database, {{}, QDate::currentDate(), QDate(2025, 1, 1), QDate(2025, 12, 31)});
    const QString printed = reportText({.report = "VyhZak", .cursor = &evaluation});
    EXPECT_TRUE(printed.contains("Z30 Rekonstrukce čekárny 5 000,00 1 200,00 3 800,00")) << printed.toStdString();
}

TEST_F(Accounting, AViewerOfTheDocumentsNeitherPrintsNorExportsTheJobEvaluation)
{
    firconfig.cZibPrenosAdr.set(folder.path());
    const auto reset = qScopeGuard([] { uprava.iZibDoklady.set(int(Access::Unlimited)); });
    uprava.iZibDoklady.set(int(Access::View));
    ui.menu("Doklady|Vyhodnocení zakázek...");
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    EXPECT_NE(ui.title(), "Vyhodnocení zakázek");
    EXPECT_TRUE(listFiles(folder.path()).isEmpty());
}

TEST_F(Accounting, TheCertificatePanelAddsAndRemovesTheFirmsCertificates)
{
    fconfig.cZibDic.set("CZ12345678");
    auto& window = ui.open<CertificateWindow>(folder.path());
    EXPECT_TRUE(window.panel.isusedcert);
    EXPECT_TRUE(QFile::exists(folder / "cert/zib_cert.dbf"));
    folder.write("ordinace.pem", kCertificate);
    EXPECT_TRUE(window.panel.import_cert(folder / "ordinace.pem"));
    ASSERT_EQ(window.panel.Lstcerts.ListItems.size(), 1u);
    EXPECT_EQ(window.panel.Lstcerts.ListItems[0].text, "Ordinace Test s.r.o. (platný do 26.12.2036)");
    window.refresh();
    ui.picture("cntcerts");
    // The same certificate again, and a file that holds none, are refused.
    ui.start([&] { window.panel.import_cert(folder / "ordinace.pem"); });
    ui.answer("Tento certifikát už firma má.");
    ui.start([&] { window.panel.import_cert(folder / "cert/zib_cert.dbf"); });
    ui.answer("Soubor '" + QDir::toNativeSeparators(folder / "cert/zib_cert.dbf") +
              "' neobsahuje certifikát ve formátu PEM ani DER.");
    // No: it stays. Yes: it goes from the table and the list.
    ui.press("Odebrat certifikát");
    ui.answer("Opravdu si přejete odstranit certifikát `Ordinace Test s.r.o. (platný do 26.12.2036)`?", "Ne");
    EXPECT_EQ(window.panel.Lstcerts.ListItems.size(), 1u);
    ui.press("Odebrat certifikát");
    ui.answer("Opravdu si přejete odstranit certifikát `Ordinace Test s.r.o. (platný do 26.12.2036)`?", "Ano");
    EXPECT_TRUE(window.panel.Lstcerts.ListItems.empty());
    EXPECT_EQ(Database::open(folder / "cert/zib_cert.dbf").orThrow().rows("FIRMCERT").count(), 0);
    // Another firm's tax id sees none of them.
    EXPECT_TRUE(window.panel.import_cert(folder / "ordinace.pem"));
    // A certificate that cannot leave the table stays in the list, and the user is told.
    {
        DataSession elsewhere;
        Cursor& rows = elsewhere.open(Database::open(folder / "cert/zib_cert.dbf").orThrow(), "FIRMCERT");
        rows.first();
        rows.remove();
        ASSERT_TRUE(rows.save());
    }
    ui.press("Odebrat certifikát");
    ui.answer("Opravdu si přejete odstranit certifikát `Ordinace Test s.r.o. (platný do 26.12.2036)`?", "Ano");
    ui.answer("Certifikát se nepodařilo odstranit.");
    EXPECT_EQ(window.panel.Lstcerts.ListItems.size(), 1u);
    lstcerts other;
    other.load_certs(Database::open(folder / "cert/zib_cert.dbf").orThrow(), "CZ99999999");
    EXPECT_TRUE(other.ListItems.empty());
    ui.press("Storno");
}

TEST_F(Accounting, TheCertificatePanelInAReadOnlyFolderWarnsOnceAndOpensNothing)
{
    // A file where the folder of certificates should be stands for a folder in which none can be made.
    const QString locked = folder / "zamceno";
    folder.write("zamceno/cert", "");
    std::shared_ptr<CertificateWindow> window;
    ui.start([&] { window = std::make_shared<CertificateWindow>(locked); });
    ui.answer("Nepodařilo se založit složku '" + QDir::toNativeSeparators(locked + "/cert/") + "'!");
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->panel.isusedcert);
    EXPECT_FALSE(QFile::exists(locked + "/cert/zib_cert.dbf"));
}

TEST_F(Accounting, TheFirmSettingsHaveAPageOfCertificates)
{
    ui.menu("Nastavení|Nastavení firmy...");
    ui.page("Certifikáty");
    EXPECT_TRUE(ui.has("Lstcerts"));
    EXPECT_TRUE(ui.has("cmdPridat"));
    ui.picture("cfg_firma_certifikaty");
    ui.press("Storno");
}

} // namespace
} // namespace zepir::sibling
