#include "framework/print/mail/sendmail.h"
#include "platform/os/files.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/os/desktop.h"
#include "support/server/smtp_server.h"

namespace zepir {
namespace {

TEST(Sendmail, ChecksItsArgumentsInOrder)
{
    sendmail sender("/program");
    EXPECT_TRUE(sender.dllok);
    const auto send = [&](const QString& subject, const QString& file, const QString& to, const QString& from,
                          const QString& server) { return sender.send(subject, file, {}, to, from, server, {}, {}); };
    EXPECT_EQ(send("", "", "", "", ""), sendmail::kNoSubject);
    EXPECT_EQ(send("", "t.txt", "", "a@x.cz", "s"), sendmail::kNoSubject);
    EXPECT_EQ(send("S", "", "", "", ""), sendmail::kNoTextFile);
    EXPECT_EQ(send("S", "t.txt", "", "", ""), sendmail::kNoRecipient);
    EXPECT_EQ(send("S", "t.txt", "b@x.cz", "", ""), sendmail::kNoSender);
    EXPECT_EQ(send("S", "t.txt", "b@x.cz", "a@x.cz", ""), sendmail::kNoServer);
}

TEST(Sendmail, EachValueStaysItsOwnAndTheLogHoldsTheDialogue)
{
    // It carries an attachment, which goes only over an enciphered connection.
    SmtpServer server;
    server.trust();
    TempFolder folder;
    setInstallation("makers/contact", "Výrobce a.s.,Brno,Česko,www.example.cz");
    const QString body = folder.write("telo.txt", "Dobrý den\r\n");
    const QString attachment = folder.write("priloha.txt", "obsah");
    const QString log = folder / "smtp.log";
    sendmail sender(folder / "");
    EXPECT_EQ(sender.send("x -to b@example.cz", body, attachment, "a@example.cz", "ordinace@example.cz",
                          QString("127.0.0.1:%1").arg(server.port()), "ano", log),
              0);
    const auto delivered = server.deliveries();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].recipients, QByteArrayList{"a@example.cz"});
    EXPECT_THAT(delivered[0].message, HasText("Subject: x -to b@example.cz"));
    EXPECT_THAT(delivered[0].message, HasText("X-INFO: Odeslano knihovnou BLAT.DLL"));
    EXPECT_THAT(delivered[0].message, HasText("Organization: =?utf-8?"));
    EXPECT_EQ(delivered[0].part("priloha.txt"), "obsah");
    const QByteArray dialogue = readFile(log).valueOr({});
    EXPECT_THAT(dialogue, HasText("> MAIL FROM:<ordinace@example.cz>"));
    EXPECT_THAT(dialogue, HasText("< 250"));

    EXPECT_EQ(sender.send("S", body, {}, "nikdo@example.cz", "o@example.cz", QString("127.0.0.1:%1").arg(server.port()),
                          {}, log),
              1);
    EXPECT_THAT(readFile(log).valueOr({}), HasText("550"));
}

} // namespace
} // namespace zepir
