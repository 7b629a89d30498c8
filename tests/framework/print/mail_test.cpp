#include "fixture.h"

#include "framework/print/dlgrepout.h"
#include "framework/print/mail/channels.h"
#include "framework/print/mail/mail_texts.h"
#include "framework/sys/passwords.h"
#include "platform/table/database.h"
#include "support/server/smtp_server.h"

#include <QMessageAuthenticationCode>

namespace zepir {
namespace {

class Mailing : public PrintTest {
protected:
    Mailing()
    {
        server.trust();
        uziconfig.lZibInternet.set(true);
        uziconfig.iZibMailing.set(int(MailChannel::Smtp));
        uziconfig.cZibEmail.set("mala@ordinace.cz");
        aplconfig.cZibSmtpServer.set("127.0.0.1");
        aplconfig.iZibSmtpPort.set(server.port());
        aplconfig.iZibSmtpConn.set(2);
        aplconfig.iZibSmtpAuth.set(3);
        aplconfig.cZibSmtpUser.set("ordinace");
        aplconfig.cZibSmtpPwd.set(sys_encrypt_string("heslo"));
        oApp.oPub.set(publics::lEmailSent, false);
    }

    void exportToMail(const QString& address)
    {
        openDiagnoses();
        turnTo(Qt::Key_E);
        ui.choose("Zibcmbexports", "Acrobat (PDF)");
        ui.press("do emailu");
        ui.keys(address);
        ui.press("Export");
    }

    SmtpServer::Delivery draft() const
    {
        return {.message = readFile(QUrl(desktop.opened.value(0)).toLocalFile()).orThrow()};
    }

    SmtpServer server;
};

TEST_F(Mailing, AReportArrivesBySmtpWithTheUsersNote)
{
    uziconfig.lZibSelfSend.set(true);
    uziconfig.lZibEmailHtml.set(true);
    exportToMail("Jan Novák <novak@x.cz>");
    EXPECT_EQ(ui.title(), "Nový email");
    ui.type("Poznámka:", "Viz <příloha>");
    ui.press("Odeslat");
    ui.answer("E-mail úspěšně odeslán.");

    const SmtpServer::Delivery got = server.deliveries().at(0);
    EXPECT_TRUE(got.secured);
    EXPECT_EQ(got.login, "ordinace:heslo");
    EXPECT_EQ(got.recipients, (QByteArrayList{"novak@x.cz", "mala@ordinace.cz"}));
    EXPECT_THAT(got.part("text/plain"), HasText("Viz <příloha>"));
    EXPECT_THAT(got.part("text/html"), HasText("Viz &lt;příloha&gt;"));
    EXPECT_EQ(pdfText(folder.write("a.pdf", got.part("20250405-100000.PDF"))).count(kCzech), 120);
    EXPECT_TRUE(oApp.oPub.get(publics::lEmailSent));
}

TEST_F(Mailing, ARefusedMailIsReportedAsFailed)
{
    exportToMail("nikdo@x.cz");
    ui.press("Odeslat");
    ui.answer("Došlo k chybě při odesílání emailu!");
    EXPECT_THAT(ui.text("Zibedtdetail"), HasText("550"));
    ui.press("OK");
    EXPECT_TRUE(ui.has("cmdPreview"));
    EXPECT_FALSE(oApp.oPub.get(publics::lEmailSent));
}

TEST_F(Mailing, ADocumentNeverGoesToAServerWithoutEncipheringEvenWithoutALogin)
{
    // Port 25 without security and without a login: a stripped STARTTLS looks the same as none.
    const SmtpServer plain(SmtpServer::Security::Plain);
    aplconfig.iZibSmtpPort.set(plain.port());
    aplconfig.iZibSmtpConn.set(1);
    aplconfig.iZibSmtpAuth.set(1);
    exportToMail("novak@x.cz");
    ui.press("Odeslat");
    ui.answer("Došlo k chybě při odesílání emailu!");
    EXPECT_THAT(ui.text("Zibedtdetail"), HasText("email s důvěrnými údaji nepošle"));
    ui.press("OK");
    EXPECT_TRUE(plain.deliveries().empty());
    EXPECT_FALSE(oApp.oPub.get(publics::lEmailSent));

    // The same server still takes a mail that carries nothing of a patient.
    ui.start(
        [] { EXPECT_TRUE(sys_sendmail_smtp({.sender = "mala@ordinace.cz", .to = "b@x.cz", .body = "Dobrý den"})); });
    EXPECT_EQ(plain.deliveries().size(), 1U);
}

TEST_F(Mailing, TheMailProgramGetsADraftForThePresetRecipient)
{
    uziconfig.iZibMailing.set(int(MailChannel::MailProgram));
    exportToMail("");
    ui.answer("Nevyplněna cílová adresa!");
    ui.press("Konec");

    oApp.oPub.set(publics::cExportEmailAddress, " vzp@x.cz ");
    exportToMail("");
    ui.answer("Email připraven k odeslání.");
    EXPECT_THAT(draft().message, HasText("To: vzp@x.cz\r\n"));
    EXPECT_THAT(draft().message, HasText("X-Unsent: 1"));
    EXPECT_TRUE(draft().part("application/pdf").startsWith("%PDF"));
}

TEST_F(Mailing, TheComposeWindowInsistsOnItsFieldsAndEditsAttachments)
{
    bool sent = false;
    ui.start([&] { sent = sys_startmail({.to = "a@x.cz", .attachments = {folder.write("stara.txt", "1")}}); });
    ui.press("Odeslat");
    ui.answer("Nemáte vyplněno předmět zprávy!");
    ui.enter("subject", "Dotaz");
    ui.press("Odeslat");
    ui.answer("Nemáte vyplněno tělo zprávy!");
    ui.type("body", "Text");
    ui.choose("attachments", "stara.txt");
    ui.key(Qt::Key_Delete);
    ui.press("cmdAttach");
    ui.choosePath(folder.write("nova.txt", "2"));
    ui.press("Odeslat");
    ui.answer("Email odeslán úspěšně.");

    EXPECT_TRUE(sent);
    EXPECT_EQ(server.deliveries().at(0).part("nova.txt"), "2");
    EXPECT_FALSE(server.deliveries().at(0).message.contains("stara.txt"));
}

TEST_F(Mailing, NothingIsSentWithoutPermissionChannelOrServer)
{
    const Mail mail{.sender = "a@x.cz", .to = "b@x.cz"};
    uziconfig.iZibMailing.set(4);
    EXPECT_FALSE(sys_startmail(mail));

    uziconfig.lZibInternet.set(false);
    ui.start([&] { EXPECT_FALSE(sys_startmail(mail)); });
    ui.answer("Nemáte v konfiguraci povolen přístup na Internet!");

    aplconfig.cZibSmtpServer.set("");
    ui.start([&] { EXPECT_FALSE(sys_sendmail_smtp(mail)); });
    ui.answer("musíte mít nakonfigurován SMTP server.");
}

TEST_F(Mailing, LogsInByTheChosenMethodOnly)
{
    const QByteArray digest =
        QMessageAuthenticationCode::hash(SmtpServer::kChallenge, "heslo", QCryptographicHash::Md5);
    const std::pair<int, QByteArray> cases[] = {
        {1, ""}, {2, "ordinace:heslo"}, {4, "ordinace " + digest.toHex()}, {9, ""}};
    for (const auto& [method, login] : cases) {
        aplconfig.iZibSmtpAuth.set(method);
        ui.start([] { EXPECT_TRUE(sys_sendmail_smtp({.sender = "a@x.cz", .to = "b@x.cz"})); });
        EXPECT_EQ(server.deliveries().back().login, login) << method;
    }
}

TEST_F(Mailing, TheUsersOwnServerTakesNothingFromTheApplications)
{
    uziconfig.cZibSmtpServer.set("127.0.0.1");
    uziconfig.iZibSmtpPort.set(server.port());
    uziconfig.iZibSmtpConn.set(2);
    uziconfig.iZibSmtpAuth.set(3);
    ui.start([] { EXPECT_TRUE(sys_sendmail_smtp({.sender = "a@x.cz", .bcc = "b@x.cz"})); });
    EXPECT_EQ(server.deliveries().at(0).login, "");
}

TEST_F(Mailing, ATypedPortIsUsedWithoutSecurityToo)
{
    aplconfig.iZibSmtpConn.set(1);
    aplconfig.iZibSmtpAuth.set(1);
    ui.start([] { EXPECT_TRUE(sys_sendmail_smtp({.sender = "a@x.cz", .to = "b@x.cz"})); });
    EXPECT_EQ(server.deliveries().size(), 1u);
}

TEST_F(Mailing, AnExportedFileIsMailedToAnAddressThatIsAskedFor)
{
    ui.start([&] { spustodlg("dlgrepout", ExportedReport{folder.write("a.pdf", "%PDF"), "PDF", "Účet"}); });
    ui.press("Odeslat ...");
    ui.enter("txtEmail", "  ");
    ui.press("OK");
    ui.enter("txtEmail", " a@x.cz ");
    ui.press("OK");
    ui.answer("Email s přílohou 'Účet' odeslán úspěšně.");
    EXPECT_THAT(draft().message, HasText("To: a@x.cz\r\n"));
    EXPECT_THAT(draft().part("text/plain"), HasText("příloha.\r\n\r\nPřeji pěkný den.\r\n\r\n"));
}

TEST_F(Mailing, EachUserHasHisOwnTexts)
{
    ASSERT_OK(station.db().createTable({"CISTEXTY",
                                        {{"id", FieldType::Integer},
                                         {"dokl", FieldType::Character, 10},
                                         {"cislo", FieldType::Numeric, 2},
                                         {"text", FieldType::Memo},
                                         {"uzivatel", FieldType::Character, 20}}}));
    zibdlg window("texty", "Texty emailu");
    const cntcfgtextemail panel(window.body());
    ui.show(window);
    ui.type("Záhlaví", "Dobrý den,");
    ui.type("Zibedt3", "Malá");
    ui.press("OK");
    panel.save_texty();
    panel.save_texty();

    EXPECT_EQ(station.db().rows("CISTEXTY").count(), 5);
    EXPECT_EQ(dej_text_email_body(dej_texty_email(), "Poznámka"),
              "Dobrý den,\r\n\r\nDoklad je připojen k tomuto emailu jako příloha.\r\nPřeji pěkný den.\r\n\r\n"
              "Malá\r\n\r\nPoznámka\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    station.logInAs("sestra");
    EXPECT_EQ(dej_texty_email()[0], "");
}

} // namespace
} // namespace zepir
