#include "platform/net/mail.h"
#include "support/base/testing.h"
#include "support/server/smtp_server.h"

#include <QUrl>

namespace zepir {
namespace {

using Security = SmtpAccount::Security;

SmtpAccount accountAt(const SmtpServer& server, Security security)
{
    return {"127.0.0.1", server.port(), security, "PLAIN", "sestra", "tajné"};
}

TEST(Mail, FindsTheAddressesOfAList)
{
    const std::pair<QString, QStringList> cases[] = {
        {"Jan Novak <a@b.cz>", {"a@b.cz"}},
        {"a@x.cz; b@y.cz,, (c@z.cz)", {"a@x.cz", "b@y.cz", "c@z.cz"}},
        {"\"Novák, Jan\" <a@b.cz>, d@e.cz", {"a@b.cz", "d@e.cz"}},
        {"a@b.cz\r\nDATA", {"a@b.czDATA"}},
        {" ; ", {}},
    };
    for (const auto& [list, addresses] : cases)
        EXPECT_EQ(addressesIn(list), addresses) << list;
}

TEST(Mail, ArrivesWholeUnderEverySecurity)
{
    const TempFolder folder;
    QByteArray bytes;
    for (int i = 0; i < 200'000; ++i)
        bytes += static_cast<char>(i * 7);
    const Mail mail{.sender = "MUDr. Malá <mala@ordinace.cz>",
                    .to = "a@x.cz; b@y.cz",
                    .bcc = "skryta@z.cz",
                    .subject = "Účet\r\nBcc: cizi@z.cz",
                    .body = "Příliš žluťoučký kůň\r.\nkonec",
                    .htmlbody = "<b>kůň</b>",
                    .logo = folder.write("logo.png", "PNG"),
                    .attachments = {folder / "neni.pdf", folder.write("účet.pdf", bytes)}};

    struct Case {
        SmtpServer::Security serving;
        Security asking;
        bool logsIn;
    };
    // A mail with attachments goes over no plain connection; that it is refused there is tested below.
    for (const auto& [serving, asking, logsIn] : {Case{SmtpServer::Security::StartTls, Security::None, false},
                                                  {SmtpServer::Security::StartTls, Security::None, true},
                                                  {SmtpServer::Security::StartTls, Security::StartTls, true},
                                                  {SmtpServer::Security::Tls, Security::Tls, true}}) {
        const SmtpServer server(serving);
        server.trust();
        SmtpAccount account = accountAt(server, asking);
        if (!logsIn)
            account.password.clear();
        ASSERT_OK(sendMail(mail, account, "test"));

        const SmtpServer::Delivery got = server.deliveries().at(0);
        EXPECT_TRUE(got.secured);
        EXPECT_EQ(got.login, logsIn ? "sestra:tajné" : "");
        EXPECT_EQ(got.sender, "mala@ordinace.cz");
        EXPECT_EQ(got.recipients, (QByteArrayList{"a@x.cz", "b@y.cz", "skryta@z.cz"}));
        EXPECT_EQ(got.part("text/plain"), "Příliš žluťoučký kůň\r\n.\r\nkonec");
        EXPECT_EQ(got.part("Content-ID: <logo>"), "PNG");
        EXPECT_TRUE(got.part("filename*=utf-8''%C3%BA%C4%8Det.pdf") == bytes);
        EXPECT_FALSE(got.message.contains("Bcc") || got.message.contains("skryta") || got.message.contains("neni"));
    }
}

TEST(Mail, TakesAlongThePicturesThatItsHtmlShowsFromThisComputer)
{
    const TempFolder folder;
    const QString first = folder.write("a.png", "PNG");
    const QString second = folder.write("b.gif", "GIF");
    const Mail mail{.sender = "a@x.cz",
                    .to = "b@y.cz",
                    .body = "text",
                    .htmlbody = "<img src=\"" + QUrl::fromLocalFile(first).toString() + "\"><IMG alt=x SRC='" + second +
                                "'><img src=\"https://web.test/c.png\"><img src=\"" + folder / "neni.png" +
                                "\"><img src=\"" + first + "\">"};
    const SmtpServer server(SmtpServer::Security::Plain);
    ASSERT_OK(sendMail(mail, {"127.0.0.1", server.port()}, "test"));
    const SmtpServer::Delivery got = server.deliveries().at(0);
    const QByteArray html = got.part("text/html");
    EXPECT_EQ(html.count("\"cid:obrazek1\""), 2);
    EXPECT_TRUE(html.contains("SRC='cid:obrazek2'"));
    EXPECT_TRUE(html.contains("https://web.test/c.png") && html.contains("neni.png"));
    EXPECT_EQ(got.part("Content-ID: <obrazek1>"), "PNG");
    EXPECT_EQ(got.part("Content-ID: <obrazek2>"), "GIF");
}

TEST(Mail, CarriesAnAttachmentOnlyOverAnEncipheredConnectionWhoeverBuiltIt)
{
    const TempFolder folder;
    Mail mail{.sender = "a@x.cz", .to = "b@y.cz", .body = "text", .attachments = {folder.write("karta.pdf", "PDF")}};
    const SmtpServer plain(SmtpServer::Security::Plain);
    EXPECT_FALSE(sendMail(mail, {"127.0.0.1", plain.port()}, "test"));
    EXPECT_TRUE(plain.deliveries().empty());

    const SmtpServer offering;
    offering.trust();
    ASSERT_OK(sendMail(mail, {"127.0.0.1", offering.port()}, "test"));
    EXPECT_TRUE(offering.deliveries().at(0).secured);

    mail.attachments.clear();
    ASSERT_OK(sendMail(mail, {"127.0.0.1", plain.port()}, "test"));
    EXPECT_EQ(plain.deliveries().size(), 1u);
}

TEST(Mail, IsNotSentWhenRefusedOrNotSecure)
{
    const Mail mail{.sender = "a@x.cz", .to = "b@y.cz"};
    const SmtpServer untrusted;
    EXPECT_FALSE(sendMail(mail, accountAt(untrusted, Security::StartTls), "test"));

    const SmtpServer plain(SmtpServer::Security::Plain);
    EXPECT_FALSE(sendMail(mail, accountAt(plain, Security::StartTls), "test"));
    EXPECT_FALSE(sendMail({.sender = "a@x.cz", .to = "b@y.cz, nikdo@y.cz"}, accountAt(plain, Security::None), "test"));
    EXPECT_TRUE(untrusted.deliveries().empty() && plain.deliveries().empty());
}

TEST(Mail, NeverSendsAPasswordInTheClear)
{
    const SmtpServer plain(SmtpServer::Security::Plain);
    const Status sent = sendMail({.sender = "a@x.cz", .to = "b@y.cz"}, accountAt(plain, Security::None), "test");
    ASSERT_FALSE(sent);
    EXPECT_THAT(sent.error().text, HasText("nenabízí šifrované spojení (STARTTLS), a proto mu program heslo nepošle"));
    EXPECT_TRUE(plain.deliveries().empty());
    EXPECT_EQ(plain.logins(), 0);
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

TEST(Mail, TheDialogueLeavesTheLoginOut)
{
    for (const char* method : {"PLAIN", "LOGIN"}) {
        const SmtpServer server(SmtpServer::Security::Tls);
        server.trust();
        SmtpAccount account = accountAt(server, SmtpAccount::Security::Tls);
        account.authentication = method;
        QByteArray dialogue;
        ASSERT_OK(sendMail({.sender = "a@x.cz", .to = "b@y.cz"}, account, "test", {}, &dialogue));
        EXPECT_THAT(dialogue, HasText("> RCPT TO:<b@y.cz>"));
        EXPECT_THAT(dialogue, HasText("> AUTH ..."));
        for (const QByteArray& secret : {QByteArray("sestra"), QByteArray("sestra").toBase64(),
                                         QString("tajné").toUtf8().toBase64(), QString("sestra:tajné").toUtf8()})
            EXPECT_FALSE(dialogue.contains(secret)) << method << " " << secret.toStdString();
    }
}

} // namespace
} // namespace zepir
