#include "framework/context/pub.h"
#include "framework/context/settings.h"
#include "framework/net/sendemail2.h"
#include "framework/print/catalogue.h"
#include "framework/print/mail/channels.h"
#include "framework/ui/base/progress_bar.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/temp.h"
#include "platform/table/cursor.h"
#include "platform/zip/zip_reader.h"
#include "support/base/fake_clock.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"
#include "support/driver/inspection.h"
#include "support/print/report_text.h"
#include "support/server/smtp_server.h"
#include "support/station/station.h"

#include <QApplication>
#include <QLabel>
#include <QScopedValueRollback>

namespace zepir {
namespace {

Cursor listOf(const QString& name, bool marks)
{
    TableDef definition{.name = name, .tags = {TagDef{.name = "Id"}}};
    if (marks)
        definition.fields << FieldDef{"Mark", FieldType::Logical};
    definition.fields << FieldDef{"Id", FieldType::Integer} << FieldDef{"adresa", FieldType::Character, 40};
    Cursor cursor = Cursor::temporary(definition);
    for (int i = 1; i <= 5; ++i) {
        cursor.appendBlank();
        cursor.set("Id", i);
        cursor.set("adresa", QString("pacient%1@example.cz").arg(i));
        if (marks)
            cursor.set("Mark", i % 2 == 1);
    }
    cursor.first();
    return cursor;
}

/// What the progress window shows while a document is prepared.
QString progressShown()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != "dlgprubeh" || !window->isVisible())
            continue;
        savePicture(*window, "dlgprubeh_bulk");
        return window->findChild<QLabel*>("ZibZprava")->text() + " " +
               QString::number(window->findChild<s_therm*>("dz_status")->value());
    }
    return {};
}

class BulkMail : public testing::Test {
protected:
    BulkMail()
    {
        uziconfig.iZibMailing.set(int(MailChannel::Smtp));
        uziconfig.lZibInternet.set(true);
        uziconfig.cZibEmail.set("ordinace@example.cz");
        aplconfig.cZibSmtpServer.set("127.0.0.1");
        aplconfig.iZibSmtpPort.set(server.port());
        server.trust();
        aplconfig.iZibSmtpConn.set(2);
        aplconfig.iZibSmtpAuth.set(1);
        firconfig.cZibFirma.set("Ordinace Zdraví");
        firconfig.cZibFirma2.set("Dlouhá 12, Praha");
    }

    sendemail2::Method method(std::function<void(sendemail2&)> extra = {})
    {
        return [this, extra](sendemail2& sender) {
            shown << progressShown();
            sender.cSestava = "faktura";
            sender.cKomentar = "Faktura";
            oApp.oPub.set(publics::cExportEmailAddress, documents.get<QString>("adresa"));
            if (extra)
                extra(sender);
            results << sender.vypocet();
        };
    }

    FakeClock clock;
    Station station;
    SmtpServer server;
    TempFolder reports;
    QString report = reports.write("faktura.report", "row {faktury.adresa}\n");
    QScopedValueRollback<TemplateContainer> shipped{shippedTemplates(), TemplateContainer(reports.path())};
    Cursor documents = listOf("faktury", false);
    Cursor candidates = listOf("kandidati", true);
    sendemail2 sender;
    QStringList shown;
    QList<bool> results;
    Driver ui;
};

TEST_F(BulkMail, EachMarkedDocumentGoesToItsOwnAddress)
{
    ui.start([this] { sender.start(documents, candidates, method([](sendemail2& s) { s.PrefixJmena = "faktura"; })); });
    EXPECT_EQ(ui.title(), "Vyberte záznamy vhodné ke zpracování");
    ui.press("OK");
    ui.answer("Hromadné odesílaní e-mailu bylo dokončeno.\nOdesláno 3 z 3 dokladů.");
    EXPECT_EQ(shown, (QStringList{"1 / 3 15", "2 / 3 31", "3 / 3 47"}));
    EXPECT_EQ(results, (QList<bool>{true, true, true}));
    EXPECT_EQ(
        listFiles(oApp.sys_datapath1 + "exporty"),
        (QStringList{"faktura_20250405-100000.PDF", "faktura_20250405-100000_2.PDF", "faktura_20250405-100000_3.PDF"}));
    const auto deliveries = server.deliveries();
    ASSERT_EQ(deliveries.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(deliveries[i].recipients, QByteArrayList{QString("pacient%1@example.cz").arg(2 * i + 1).toUtf8()});
    EXPECT_EQ(deliveries[0].part("text/plain"), "Doklad je připojen k tomuto emailu jako příloha.\r\n\r\nPřeji pěkný "
                                                "den.\r\n\r\n Správce\r\nOrdinace Zdraví\r\nDlouhá 12, Praha");
    EXPECT_THAT(deliveries[2].message, HasText("faktura_20250405-100000_3.PDF"));
    const QString second = oApp.sys_datapath1 + "exporty/faktura_20250405-100000_2.PDF";
    EXPECT_THAT(pdfText(second), HasText("pacient3@example.cz"));
}

TEST_F(BulkMail, APasswordSendsOneArchiveAndLeavesNoCopies)
{
    int document = 0;
    ui.start([&] {
        sender.start(documents, candidates, method([&](sendemail2& s) {
                         // Only the first document has a password, and the next must not inherit it.
                         if (++document == 1)
                             s.lcEncPwd = "heslo";
                     }));
    });
    ui.press("OK");
    ui.answer("Odesláno 3 z 3 dokladů.");
    const auto deliveries = server.deliveries();
    ASSERT_EQ(deliveries.size(), 3u);
    EXPECT_THAT(deliveries[0].message, HasText("zib_20250405-100000.zip"));
    EXPECT_FALSE(deliveries[0].message.contains(".PDF"));
    const QString archive = reports.write("a.zip", deliveries[0].part("zib_20250405-100000.zip"));
    const ZipReader zip = ZipReader::open(archive).orThrow();
    EXPECT_EQ(zip.entries(), QStringList{"20250405-100000.PDF"});
    EXPECT_TRUE(zip.opensWith("heslo"));
    EXPECT_FALSE(zip.opensWith("jine"));
    EXPECT_THAT(deliveries[1].message, HasText("20250405-100000_2.PDF"));
    EXPECT_FALSE(deliveries[1].message.contains(".zip"));
    for (const QString& name : listFiles(privateTempFolder()))
        EXPECT_FALSE(name.endsWith(".zip") || name.endsWith(".PDF")) << name.toStdString();
}

TEST_F(BulkMail, StopsBeforeThePickerOrSaysThatNothingWasChosen)
{
    uziconfig.iZibMailing.set(int(MailChannel::MailProgram));
    ui.start([this] { sender.start(documents, candidates, method()); });
    ui.answer("Hromadné odesílaní e-mailu je implementováno pouze při použití volby SMTP v nastavení uživatelské "
              "konfigurace!");
    uziconfig.iZibMailing.set(int(MailChannel::Smtp));
    uziconfig.lZibInternet.set(false);
    ui.start([this] { sender.start(documents, candidates, method()); });
    ui.answer("Nemáte v konfiguraci povolen přístup na Internet!");
    uziconfig.lZibInternet.set(true);

    Cursor nothing = Cursor::temporary(candidates.definition());
    ui.start([&] { sender.start(documents, nothing, method()); });
    ui.answer("Nebylo nalezeno nic k odeslání.");

    ui.start([this] { sender.start(documents, candidates, method()); });
    ui.press("cmdNic");
    ui.press("OK");
    ui.answer("Nebylo vybráno nic k odeslání.");
    EXPECT_TRUE(server.deliveries().empty());

    // A document without an address is skipped and counted as not sent.
    candidates.first();
    candidates.set("Mark", true);
    ui.start([this] {
        sender.start(documents, candidates,
                     method([](sendemail2&) { oApp.oPub.set(publics::cExportEmailAddress, {}); }));
    });
    ui.press("OK");
    ui.answer("Odesláno 0 z 1 dokladů.");
    EXPECT_EQ(results.back(), false);

    // A mail that the server refuses was still rendered and tried: the result is true, and nothing counts as sent.
    ui.start([this] {
        sender.start(documents, candidates,
                     method([](sendemail2&) { oApp.oPub.set(publics::cExportEmailAddress, "nikdo@example.cz"); }));
    });
    ui.press("OK");
    ui.answer("Došlo k chybě při odesílání emailu!");
    EXPECT_THAT(ui.text("Zibedtdetail"), HasText("550"));
    ui.press("OK");
    ui.answer("Odesláno 0 z 1 dokladů.");
    EXPECT_EQ(results.back(), true);
    EXPECT_FALSE(sender.Odeslano);
}

} // namespace
} // namespace zepir
