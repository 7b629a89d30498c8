#include "fixture.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/print/module.h"
#include "practice/attachments/xml_signatures.h"
#include "practice/attachments/xml_verif.h"
#include "practice/core/settings.h"
#include "practice/sickleave/module.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "tables/ukoly.h"

#include <QFile>
#include <QTreeWidget>

namespace zepir {
namespace {

QByteArray signedRecord();

struct MenuActions : Attachments {
    MenuActions() { registerPrint(); }

    void addTask(const QString& task, QDate given, QDate due) const
    {
        station.add(RecordOf<UKOLY>().set(UKOLY::ukol, task).set(UKOLY::zadano, given).set(UKOLY::termin, due));
    }
    /// Runs a task print over the period that it proposes, or over the one given.
    QString printTasks(const QString& action, const QString& from = {}, const QString& to = {})
    {
        ui.start([action] { menuActions().run(action); });
        if (!from.isEmpty()) {
            ui.enter("txtOd", from);
            ui.enter("txtDo", to);
        }
        ui.press("OK");
        const size_t before = printers.jobs.size();
        ui.press("cmdTisk");
        ui.press("Konec");
        return printers.jobs.size() > before ? pdfText(printers.jobs.back().pdf) : QString();
    }

    FakePrinters printers;
};

TEST_F(MenuActions, TaskPrintsProposeTheYearSoFarAndTakeBothEndsOfThePeriod)
{
    oApp.oMojeAplikace->setDatum(QDate(2026, 5, 20));
    addTask("Zadaný dnes", QDate(2026, 5, 20), QDate(2026, 6, 1));
    addTask("Zadaný zítra", QDate(2026, 5, 21), QDate(2026, 5, 21));
    addTask("Zadaný loni", QDate(2025, 12, 31), QDate(2026, 5, 20));

    ui.start([] { menuActions().run("ukol11"); });
    EXPECT_EQ(ui.title(), "Tisk evidence úkolů");
    EXPECT_THAT(ui.windowText(), HasText("Zadejte datum zadání úkolu:"));
    EXPECT_EQ(ui.text("txtOd"), "01.01.2026");
    EXPECT_EQ(ui.text("txtDo"), "20.05.2026");
    ui.press("Storno");

    const QString byGiven = printTasks("ukol11");
    EXPECT_THAT(byGiven, HasText("Evidence úkolů"));
    EXPECT_THAT(byGiven, HasText("Zadaný dnes"));
    EXPECT_THAT(byGiven, testing::Not(HasText("Zadaný zítra")));
    EXPECT_THAT(byGiven, testing::Not(HasText("Zadaný loni")));

    const QString byDeadline = printTasks("ukol12", "20.05.2026", "20.05.2026");
    EXPECT_THAT(byDeadline, HasText("Evidence úkolů podle termínu"));
    EXPECT_THAT(byDeadline, HasText("Zadaný loni"));
    EXPECT_THAT(byDeadline, testing::Not(HasText("Zadaný dnes")));
    EXPECT_THAT(byDeadline, testing::Not(HasText("Zadaný zítra")));
}

TEST_F(MenuActions, TheXmlReaderNeedsThePrintRightAndShowsTheFileAsATree)
{
    uprava.iZibOrdin.set(int(Access::None));
    ui.start([] { menuActions().run("xml_ctidek"); });
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty");
    EXPECT_FALSE(ui.has("trvXml"));
    ui.start([] { menuActions().run("xml_over"); });
    EXPECT_EQ(ui.title(), "Ověření elektronického podpisu");
    dynamic_cast<Xml_verif&>(ui.window()).showFile(folder.write("podepsany.xml", signedRecord()));
    EXPECT_THAT(ui.text("edtVysledek"), HasText("Dokument nebyl od podepsání změněn."));
    ui.picture("xml_verify");
    registerSickLeave();
    ui.press("cmdPodpis");
    EXPECT_EQ(ui.title(), "Elektronický podpis");
    EXPECT_THAT(ui.text("txtSubjekt"), HasText("MUDr. Jan Novák"));
    EXPECT_FALSE(ui.text("txtVydavatel").isEmpty());
    EXPECT_FALSE(ui.text("txtSerial").isEmpty());
    // Not trusted by any authority, so not valid.
    EXPECT_THAT(ui.windowText(), HasText("Podpis se nepodařilo ověřit."));
    ui.press("OK");
    ui.press("cmdZrus");

    uprava.iZibOrdin.set(int(Access::Unlimited));
    const QString file = folder.write("DEKURZY/dekurz.xml", R"(<?xml version="1.0"?>
<!DOCTYPE dekurz [<!ENTITY cizi SYSTEM "file:///etc/passwd">]>
<dekurz datum="2026-05-20"><pacient>Novák Jan</pacient><text>&cizi;Kontrola</text></dekurz>)");
    Xml_verif& reader = ui.open<Xml_verif>(QString(), true);
    ASSERT_TRUE(reader.showFile(file));
    QTreeWidget& tree = ui.find<QTreeWidget>("trvXml");
    const QTreeWidgetItem* root = tree.topLevelItem(0)->child(0);
    EXPECT_EQ(root->text(0), "dekurz datum=\"2026-05-20\"");
    EXPECT_EQ(root->child(0)->child(0)->text(0), "Novák Jan");
    EXPECT_THAT(root->child(1)->child(0)->text(0), testing::Not(HasText("root")));
    ui.picture("xml_reader");
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

QByteArray signedRecord()
{
    QFile file(":/xml/signed.xml");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(XmlSignatures, TellWhetherTheDocumentChangedWhoSignedItAndWhetherHeIsTrusted)
{
    const QByteArray record = signedRecord();
    const Result<std::vector<SignatureCheck>> intact = checkSignatures(record);
    ASSERT_OK(intact);
    ASSERT_EQ(intact->size(), 1u);
    EXPECT_TRUE(intact->front().unchanged);
    EXPECT_THAT(intact->front().signer, HasText("CN=MUDr. Jan Novák"));
    EXPECT_FALSE(intact->front().trusted);
    EXPECT_EQ(intact->front().issuer, intact->front().signer); // it signed its own certificate
    EXPECT_FALSE(intact->front().serial.isEmpty());
    EXPECT_FALSE(intact->front().certificate.isEmpty());
    EXPECT_EQ(signatureReport(record), "Dokument nebyl od podepsání změněn.\nPodepsal: " + intact->front().signer +
                                           "\nCertifikát není důvěryhodný.");

    QByteArray changed = record;
    changed.replace("Kontrola tlaku", "Kontrola cukru");
    const Result<std::vector<SignatureCheck>> tampered = checkSignatures(changed);
    ASSERT_OK(tampered);
    EXPECT_FALSE(tampered->front().unchanged);
    EXPECT_THAT(signatureReport(changed), HasText("Dokument byl od podepsání změněn!"));

    EXPECT_EQ(signatureReport("<dekurz/>"), "Dokument neobsahuje elektronický podpis.");
    EXPECT_EQ(signatureReport("<dekurz>"), "Soubor není platný dokument XML.");
}

} // namespace
} // namespace zepir
