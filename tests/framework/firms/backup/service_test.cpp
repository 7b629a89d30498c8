#include "framework/config/version_marks.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/firms/backup/fixture.h"
#include "platform/os/files.h"
#include "platform/zip/zip_reader.h"
#include "support/os/desktop.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/server/smtp_server.h"

#include <QStringEncoder>

namespace zepir {
namespace {

using namespace testing;

class Service : public BackupTest {
protected:
    void configureMail()
    {
        setInstallation("makers/analysisMailbox", "analyza@example.org");
        setInstallation("makers/noReplyAddress", "program@example.org");
        server.trust();
        ASSERT_OK(aplconfig.cZibSmtpServer.save("127.0.0.1"));
        ASSERT_OK(aplconfig.iZibSmtpConn.save(2));
        ASSERT_OK(aplconfig.iZibSmtpPort.save(server.port()));
    }

    ZipReader sentArchive()
    {
        ui.answer("Email úspěšně odešel!");
        return ZipReader::open(outside.write("sent.zip", server.deliveries().back().part(".ZIP"))).orThrow();
    }

    SmtpServer server;
};

TEST_F(Service, AProtectedPracticeIsMailedOnlyToASetMailboxAndUnderAPassword)
{
    ASSERT_OK(aplconfig.lZibGdpr.save(true));
    const auto ask = [&] {
        ui.menu("Nápověda|Odeslat data k analýze...");
        ui.enter("Zibtxtcontact", "Novak 777123456");
        ui.press("OK");
    };
    ask();
    ui.answer("není nastavena adresa");
    configureMail();
    ask();
    ui.press("Storno");
    EXPECT_THAT(server.deliveries(), IsEmpty());

    ask();
    EXPECT_TRUE(staysHidden("Heslo") && staysHidden("Potvrzení hesla"));
    EXPECT_EQ(offerOneTimePassword("jednou", "jedno"), "Uvedená hesla si neodpovídají!");
    EXPECT_EQ(offerOneTimePassword("1", "1"), "Uvedené hesla není dlouhé alespoň 4 znaky!");
    EXPECT_EQ(offerOneTimePassword("jednou", "jednou"), "");
    const ZipReader sent = sentArchive();
    EXPECT_FALSE(sent.read("MEDIA/2025/snímek.jpg"));
    EXPECT_EQ(*sent.read("MEDIA/2025/snímek.jpg", "jednou"), "rentgen");
    EXPECT_THAT(server.deliveries()[0].recipients, ElementsAre("analyza@example.org"));
    EXPECT_THAT(server.deliveries()[0].part("text/plain"), HasText("Novak 777123456"));
    EXPECT_EQ(oApp.database->mode(), OpenMode::Shared);
}

TEST_F(Service, ThePracticeLeavesNeitherForAUserWithoutTheRightToBackUpNorWithoutAPasswordNorInTheClear)
{
    configureMail();
    uziprava.lZibArchivace.set(false);
    ui.menu("Nápověda|Odeslat data k analýze...");
    ui.answer("nemáte dostatečné oprávnění");
    uziprava.lZibArchivace.set(true);

    // Without personal-data protection too, no password sends nothing.
    ASSERT_FALSE(aplconfig.lZibGdpr());
    ui.menu("Nápověda|Odeslat data k analýze...");
    ui.press("OK");
    EXPECT_EQ(offerOneTimePassword("", ""), "Uvedené hesla není dlouhé alespoň 4 znaky!");
    ui.press("Storno");

    // A server that offers no STARTTLS gets no practice: that a stripped offer looks the same is the point.
    const SmtpServer plain(SmtpServer::Security::Plain);
    ASSERT_OK(aplconfig.iZibSmtpConn.save(1));
    ASSERT_OK(aplconfig.iZibSmtpPort.save(plain.port()));
    ui.menu("Nápověda|Odeslat data k analýze...");
    ui.press("OK");
    EXPECT_EQ(offerOneTimePassword("jednou", "jednou"), "");
    ui.answer("Došlo k chybě při odesílání emailu!");
    EXPECT_THAT(plain.deliveries(), IsEmpty());
    EXPECT_THAT(server.deliveries(), IsEmpty());
}

TEST_F(Service, TheToolMailsEvenADamagedPracticeAndADiagnosis)
{
    configureMail();
    openManager(FirmChoice::ServiceTool);
    ui.picture("service-tool");
    const QByteArray damaged = readFile(practice + "zepir.dbc")->left(200'000);
    put("zepir.dbc", damaged);
    for (const char* answer : {"Ne", "Ano"}) {
        EXPECT_THAT(server.deliveries(), IsEmpty());
        ui.press("Odeslání dat");
        ui.answer("Pozor, čtěte!");
        EXPECT_EQ(offerOneTimePassword("jednou", "jednou"), "");
        ui.answer("na email <analyza@example.org>?", answer);
    }
    EXPECT_TRUE(*sentArchive().read("zepir.dbc", "jednou") == damaged);

    ui.press("DIAG");
    ui.answer("za účelem diagnostiky tohoto počítače?", "Ano");
    EXPECT_THAT(*sentArchive().read("diagnostika.log"), HasText("ZEPIR 2027.1"));
}

TEST_F(Service, OnlyAProgramOfTheFamilyIsRegistered)
{
    const auto programNamed = [&](const QString& product) {
        QByteArray bytes = "MZ..";
        for (const QString& text : QStringList{"VS_VERSION_INFO", "FileVersion", "2027.1.0", "ProductName", product}) {
            bytes += QStringEncoder(QStringEncoder::Utf16LE)(QString(text + QChar()));
            bytes += QByteArray(bytes.size() % 4, '\0');
        }
        return outside.write(product.trimmed() + ".exe", bytes);
    };
    openManager(FirmChoice::ServiceTool);
    ui.press("Registrace apl.");
    ui.choosePath(programNamed("Jiny"));
    ui.answer("Tento EXE nepatří mezi programy systému NEXO");
    ui.press("Registrace apl.");
    ui.choosePath(programNamed(" Nexo"));
    EXPECT_THAT(dejprogs(*oApp.oAZumpa), ElementsAre(FieldsAre("NEXO", "2027.1", outside / "Nexo.exe")));
}

TEST_F(Service, TheListOfPracticesIsPrintedAndTheirSettingsCleaned)
{
    const RowKey twin{"CHODNOTA", "NIKDO", "CTEXT"};
    for (int i = 0; i < 2; ++i)
        oApp.oZumpa->add(twin);
    FakePrinters printers;
    openManager(FirmChoice::ServiceTool);
    ui.press("Soupis firem");
    ui.press("cmdTisk");
    EXPECT_THAT(pdfText(printers.jobs.at(0).pdf),
                AllOf(HasText("NEXO VOLTIS"), HasText("Ordinace"), HasText("2027.1")));
    ui.key(Qt::Key_Escape);

    ui.press("Zibcmdsettings");
    for (const char* question : {"údržbu aplikační", "duplicity v aplikační", "údržbu konfigurace firmy Ordinace?",
                                 "duplicity konfigurace firmy Ordinace?"})
        ui.answer(question, "Ano");
    EXPECT_EQ((*zumpa::open(practice + "ZIB_USER.DBF", zumpa::Table::Firm))->rows(twin).count(), 1);
}

TEST_F(Service, AnotherDataSourceComesWithItsOwnSettingsAndTemplates)
{
    ASSERT_OK(aplconfig.iZibBKPocet.save(99));
    setInstallation("security/serviceSecret", "tajemstvi");
    program.leavePractice();
    ui.rightClick("Supersprávce");
    ui.type("Zibtxtodpoved", serviceCodeFor(ui.text("Zibtxtdotaz"), "tajemstvi"));
    ui.press("OK");
    ui.press("Změna dat.zdroje");
    ui.press("cmdOk");
    ui.press("cCesta_pick");
    ui.choosePath(outside.path());
    ui.press("cmdOk");
    ui.press("Dokončit");
    EXPECT_TRUE(ui.has("Supersprávce"));
    EXPECT_THAT(registeredFolders(), IsEmpty());
    EXPECT_EQ(aplconfig.iZibBKPocet(), 5);
    EXPECT_EQ(oApp.vedlejsi_sablony, outside / "Data/TISKY/ZEPIR271/");
}

} // namespace
} // namespace zepir
