#include "fixture.h"

#include "framework/context/pub.h"
#include "framework/print/mail/channels.h"
#include "framework/print/report_mail.h"
#include "framework/sys/passwords.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "platform/zip/zip_reader.h"
#include "support/server/smtp_server.h"
#include "tables/ravarodi.h"

namespace zepir {
namespace {

using testing::ElementsAre;

class ReportMail : public PrintTest {
protected:
    ReportMail()
    {
        ship({{"zprava.report", "@Nazev Zpráva\n@zurnal\nrow \"Zpráva pro pacienta {cZibFirma}\""},
              {"seznam.report", "@Nazev Seznam\nrow \"{kod} {naz}\""}});
        server.trust();
        uziconfig.lZibInternet.set(true);
        uziconfig.iZibMailing.set(int(MailChannel::Smtp));
        uziconfig.cZibEmail.set("mala@ordinace.cz");
        aplconfig.cZibSmtpServer.set("127.0.0.1");
        aplconfig.iZibSmtpPort.set(server.port());
        aplconfig.iZibSmtpConn.set(2);
    }

    QStringList logged() const
    {
        QStringList actions;
        for (const auto& row : station.db().rows<RAVARODI>())
            actions << row[RAVARODI::akce];
        return actions;
    }

    SmtpServer server;
};

TEST_F(ReportMail, OnlyThePdfGoesToTheExportFolderAndTheJournal)
{
    aplconfig.lZibGdprMoniUsr.set(true);
    firconfig.cZibRepExpAdr.set("");
    uziconfig.lZibInternet.set(false);
    dlg_sendemail dialog("COPY", {}, true, "zprava");
    dialog.cSestava = "zprava";
    dialog.cKomentar = "Zpráva";
    bool ran = false;
    ui.start([&] { ran = dialog.vypocet(); });
    EXPECT_TRUE(ran);
    const QString folder = oApp.sys_datapath1 + "exporty/";
    EXPECT_EQ(dialog.PDFFile, folder + "zprava_20250405-100000.PDF");
    EXPECT_THAT(pdfText(dialog.PDFFile), HasText("Zpráva pro pacienta"));
    EXPECT_EQ(firconfig.cZibRepExpAdr(), folder);
    EXPECT_FALSE(dialog.odeslano);
    EXPECT_THAT(logged(), ElementsAre("Zpráva - odeslání emailem"));
}

TEST_F(ReportMail, APasswordSendsOneArchiveOfEveryFile)
{
    oApp.oPub.set(publics::cExportEmailAddress, "novak@x.cz");
    const QString extra = folder.write("nalez.txt", "nález");
    dlg_sendemail dialog("COPY", extra + "\n\n");
    dialog.cSestava = "zprava";
    dialog.cKomentar = "Zpráva";
    dialog.lcEncPwd = "tajne";
    ui.start([&] { dialog.vypocet(); });
    EXPECT_EQ(ui.title(), "Nový email");
    ui.press("Odeslat");
    ui.answer("E-mail úspěšně odeslán.");
    EXPECT_TRUE(dialog.odeslano);
    EXPECT_EQ(oApp.oPub.get(publics::cExportEmailAddress), "") << "the address serves one run";

    const SmtpServer::Delivery got = server.deliveries().at(0);
    EXPECT_THAT(got.part("text/plain"), HasText("Doklad je připojen k tomuto emailu jako příloha."));
    const Result<ZipReader> archive = ZipReader::open(folder.write("got.zip", got.part("zib_20250405-100000.zip")));
    ASSERT_OK(archive);
    EXPECT_THAT(archive->entries(), ElementsAre("20250405-100000.PDF", "nalez.txt"));
    EXPECT_TRUE(archive->isEncrypted());
    EXPECT_EQ(archive->read("nalez.txt", "tajne").valueOr({}), "nález");
    EXPECT_FALSE(got.message.contains("filename=\"nalez.txt\"")) << "nothing goes out in the clear";
}

TEST_F(ReportMail, WithoutInternetARecipientOrATemplateNothingIsRendered)
{
    uziconfig.lZibInternet.set(false);
    dlg_sendemail refused("COPY");
    refused.cSestava = "zprava";
    bool ran = true;
    ui.start([&] { ran = refused.vypocet(); });
    ui.answer("Nemáte v konfiguraci povolen přístup na Internet!");
    EXPECT_FALSE(ran);

    uziconfig.lZibInternet.set(true);
    dlg_sendemail cancelled("COPY");
    cancelled.cSestava = "zprava";
    ui.start([&] { ran = cancelled.vypocet(); });
    EXPECT_EQ(ui.title(), "Určení cílového emailu");
    ui.press("Storno");
    EXPECT_FALSE(ran);
    EXPECT_TRUE(cancelled.PDFFile.isEmpty());

    oApp.oPub.set(publics::cExportEmailAddress, "novak@x.cz");
    dlg_sendemail unknown("COPY");
    unknown.cSestava = "chybi";
    ui.start([&] { ran = unknown.vypocet(); });
    ui.answer("Šablona CHYBI nebyla nalezena v kontejneru TISKY.DBF!");
    EXPECT_FALSE(ran);
    EXPECT_EQ(oApp.oPub.get(publics::cExportEmailAddress), "novak@x.cz") << "no run got past its template";
}

TEST_F(ReportMail, TheExportRendersOverTheCallersCursor)
{
    dlg_export_report dialog("DELETE");
    dialog.cSestava = "seznam";
    dialog.cPodminka = "kod = 'A101'";
    dialog.cursor = &diagnoses;
    ASSERT_TRUE(dialog.vypocet());
    EXPECT_EQ(fileNameOf(dialog.cExportFileName), "20250405-100000.PDF");
    EXPECT_EQ(pdfText(dialog.cExportFileName), "A101 " + kCzech + "\n\f");

    EXPECT_EQ(as<QString>(zjistinazev("ZPRAVA", 1)), "Zpráva");
    EXPECT_TRUE(as<bool>(zjistinazev("zprava", 9)));
    EXPECT_EQ(as<int>(zjistinazev("nikde", 4)), 0);
    EXPECT_EQ(as<QString>(zjistinazev("nikde", 8)), "");
}

} // namespace
} // namespace zepir
