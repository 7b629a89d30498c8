#include "framework/context/aplikace.h"
#include "framework/context/pub.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/net/sendemail2.h"
#include "framework/print/catalogue.h"
#include "framework/print/mail/channels.h"
#include "framework/print/module.h"
#include "framework/print/report_mail.h"
#include "framework/ui/grid/personal_data.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/temp.h"
#include "practice/addressbook/module.h"
#include "practice/core/personal_data.h"
#include "practice/core/settings.h"
#include "support/base/temp_folder.h"
#include "support/driver/driver.h"
#include "support/print/report_text.h"
#include "support/server/smtp_server.h"
#include "support/surgery/surgery.h"

namespace zepir {
namespace {

const QString kGdpr = "Vaše přístupová práva nepovolují provádět tisky a exporty v souvislosti s nařízením o ochraně "
                      "osobních údajů (GDPR).";

struct TakingOut;

/// The ways in which a report leaves the practice without the print dialog. Each gives the text of what went out,
/// empty when nothing did, and answers the refusal when one is expected.
struct WayOut {
    const char* name;
    std::function<QString(TakingOut&, const QString& report, bool refused)> take;
};

struct TakingOut : Surgery {
    TakingOut()
    {
        patient = addPatient();
        registerPrint();
        registerPersonalDataRules();
        shippedTemplates() = TemplateContainer(":/data/reports", shipped.path());
        aplconfig.lZibGdpr.set(true);
        // The product's level for prints of no area lets him out: it is the card index's that holds for the cards.
        uprava.iZibOrdin.set(int(Access::Unlimited));
        uprava.iZibKartot.set(int(Access::Print));
        uziconfig.lZibInternet.set(true);
        uziconfig.iZibMailing.set(int(MailChannel::Smtp));
        uziconfig.cZibEmail.set("mala@ordinace.cz");
        aplconfig.cZibSmtpServer.set("127.0.0.1");
        aplconfig.iZibSmtpPort.set(server.port());
        aplconfig.iZibSmtpConn.set(2);
        server.trust();
    }

    void TearDown() override
    {
        personalDataRules() = {};
        aplconfig.lZibGdpr.set(false);
        uprava.iZibKartot.set(int(Access::Unlimited));
        shippedTemplates() = TemplateContainer(":/data/reports");
        Surgery::TearDown();
    }

    /// The PDFs that are left where the export and the mail put them.
    QStringList pdfsLeft() const
    {
        QStringList found;
        for (const QString& folder : {privateTempFolder(), oApp.sys_datapath1 + "exporty/"}) {
            for (const QString& name : listFiles(folder)) {
                if (name.endsWith(".PDF", Qt::CaseInsensitive))
                    found << folder + name;
            }
        }
        return found;
    }

    TempFolder shipped;
    QString birthNumbers =
        shipped.write("RodCis.report", "@Nazev Rodná čísla\n\ntable karta\nrow \"{rod_cis} {jmeno}\"\n");
    // The insurer's rows read the card's fields that their table lacks.
    QString byInsurer =
        shipped.write("RodCisPoj.report", "@Nazev Rodná čísla\n\ntable karta\ntable pojistov kod={hpoj}\n"
                                          "list pojistov\nrow \"{rod_cis} {pojistov.naz}\"\nend\n");
    SmtpServer server;
    Patient patient;
    Driver ui;
};

const WayOut kWaysOut[] = {
    {"export",
     [](TakingOut& test, const QString& report, bool refused) {
         dlg_export_report dialog("COPY");
         dialog.cSestava = report;
         dialog.cKomentar = "Sestava";
         bool made = false;
         test.ui.start([&] { made = dialog.vypocet(); });
         if (refused)
             test.ui.answer(kGdpr);
         EXPECT_TRUE(test.ui.hasReturned());
         EXPECT_EQ(made, !dialog.cExportFileName.isEmpty());
         return made ? pdfText(dialog.cExportFileName) : QString();
     }},
    {"mail",
     [](TakingOut& test, const QString& report, bool refused) {
         oApp.oPub.set(publics::cExportEmailAddress, "novak@x.cz");
         dlg_sendemail dialog("COPY");
         dialog.cSestava = report;
         dialog.cKomentar = "Sestava";
         test.ui.start([&] { dialog.vypocet(); });
         if (refused) {
             test.ui.answer(kGdpr);
         } else {
             test.ui.press("Odeslat");
             test.ui.answer("E-mail úspěšně odeslán.");
         }
         EXPECT_TRUE(test.ui.hasReturned());
         EXPECT_EQ(dialog.odeslano, !refused);
         return dialog.PDFFile.isEmpty() ? QString() : pdfText(dialog.PDFFile);
     }},
    {"bulk mail",
     [](TakingOut& test, const QString& report, bool refused) {
         Cursor cards = test.db.cursor("karta");
         TableDef marks{.name = "kandidati", .tags = {TagDef{.name = "Id"}}};
         marks.fields << FieldDef{"Mark", FieldType::Logical} << FieldDef{"Id", FieldType::Integer};
         Cursor candidates = Cursor::temporary(marks);
         candidates.appendBlank();
         candidates.set("Mark", true);
         candidates.set("Id", test.patient[KARTA::id]);
         sendemail2 sender;
         QString saved;
         test.ui.start([&] {
             sender.start(cards, candidates, [&](sendemail2& each) {
                 each.cSestava = report;
                 each.cKomentar = "Sestava";
                 oApp.oPub.set(publics::cExportEmailAddress, "novak@x.cz");
                 each.vypocet();
                 saved = each.PDFFile;
             });
         });
         test.ui.press("OK");
         if (refused)
             test.ui.answer(kGdpr);
         test.ui.answer(refused ? "Odesláno 0 z 1 dokladů." : "Odesláno 1 z 1 dokladů.");
         EXPECT_TRUE(test.ui.hasReturned());
         return saved.isEmpty() ? QString() : pdfText(saved);
     }},
};

TEST_F(TakingOut, ABirthNumberIsExportedOrMailedOnlyAtTheLevelOfTheCardIndexWhateverWindowIsInFront)
{
    registerAddressBook();
    for (const bool inFront : {false, true}) {
        // The address book's area allows him everything, and the cards are not its rows.
        if (inFront) {
            ui.start([] { oApp.oSession->spustform("adresar"); });
            ASSERT_EQ(ui.title(), "Adresář firem");
        }
        for (const WayOut& way : kWaysOut)
            for (const char* report : {"RodCis", "RodCisPoj"}) {
                SCOPED_TRACE(
                    QString("%1, %2, %3").arg(way.name, report, inFront ? "a form in front" : "no form").toStdString());
                const size_t sent = server.deliveries().size();
                uprava.iZibKartot.set(int(Access::Print));
                EXPECT_EQ(way.take(*this, report, true), "");
                EXPECT_EQ(pdfsLeft(), QStringList()) << "nothing is written";
                EXPECT_EQ(server.deliveries().size(), sent) << "nothing is sent";

                uprava.iZibKartot.set(int(Access::PrintPersonalData));
                EXPECT_THAT(
                    way.take(*this, report, false),
                    HasText(report == QString("RodCis") ? "80-01-01/1238 Novák Jan" : "80-01-01/1238 Všeobecná"));
                EXPECT_EQ(server.deliveries().size(), sent + (QString(way.name) == "export" ? 0 : 1));
                for (const QString& name : pdfsLeft())
                    std::ignore = eraseFile(name);
            }
    }
}

TEST_F(TakingOut, ACountOfPatientsGoesOutAtThePrintLevel)
{
    for (const WayOut& way : kWaysOut) {
        SCOPED_TRACE(way.name);
        EXPECT_THAT(way.take(*this, "PacPoj", false), HasText("Celkem pacientů 1"));
    }
    EXPECT_EQ(server.deliveries().size(), 2u);
}

} // namespace
} // namespace zepir
