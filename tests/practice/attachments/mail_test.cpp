#include "fixture.h"

#include "framework/context/aplikace.h"
#include "framework/context/pub.h"
#include "framework/print/module.h"
#include "platform/os/files.h"
#include "practice/accounts/account_prints.h"
#include "practice/attachments/dlg_med1.h"
#include "practice/core/settings.h"
#include "support/print/fake_printers.h"
#include "tables/uctyvyk.h"

#include <QUrl>

namespace zepir {
namespace {

struct MailAttachments : Attachments {
    /// Opens the dialog for an account and its procedure lines.
    void open(int account, QStringList details = {"UCTYVYK.id_hlava"})
    {
        ui.start([this, account, details] { opened = chooseMailAttachments({"UCTY", account, details, &chosen}); });
    }

    bool opened = false;
    QStringList chosen;
};

TEST_F(MailAttachments, TicksGoFromTodaysFolderAndALargeMailIsAskedAbout)
{
    folder.write("MEDIA/zprava.pdf", QByteArray(3'000'000, 'z'));
    folder.write("MEDIA/snimek.jpg", QByteArray(2'000'000, 's'));
    attach("UCTY", 7, "D:\\stara\\MEDIA\\zprava.pdf");
    station.add(RecordOf<UCTYVYK>().set(UCTYVYK::id, 70).set(UCTYVYK::id_hlava, 7));
    attach("UCTYVYK", 70, media("snimek.jpg"));
    attach("UCTY", 7, media("chybi.pdf"));
    oApp.oPub.set(publics::cExportEmailAddress, QString("lekar@example.cz"));

    open(7);
    EXPECT_THAT(ui.windowText(), HasText("K tomuto záznamu (eventuálně k jeho řádkům) jsou přiřazené nějaké přílohy."));
    EXPECT_EQ(ui.items("lstPrilohy").size(), 2);
    EXPECT_EQ(ui.text("txtAdresa"), "lekar@example.cz");
    ui.press("OK");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(chosen.isEmpty());

    // 5,000,000 bytes go unasked.
    const std::vector<OfferedAttachment> offered = offeredAttachments(db, {"UCTY", 7, {"UCTYVYK.id_hlava"}});
    ASSERT_EQ(offered.size(), 2u);
    std::vector<OfferedAttachment> both = offered;
    for (OfferedAttachment& attachment : both)
        attachment.chosen = true;
    EXPECT_EQ(chosenFiles(both), QStringList({media("zprava.pdf"), media("snimek.jpg")}));

    folder.write("MEDIA/snimek.jpg", QByteArray(2'000'001, 's'));
    std::optional<QStringList> answered;
    ui.start([&] { answered = chosenFiles(both); });
    ui.answer("Velikost vybraných příloh je přes 5,00 MB, což je na posílání e-mailem poměrně dost. Opravdu to tak "
              "chcete?",
              "Ne");
    EXPECT_FALSE(answered);
    ui.start([&] { answered = chosenFiles(both); });
    ui.answer("přes 5,00 MB", "Ano");
    EXPECT_EQ(answered->size(), 2);
}

TEST_F(MailAttachments, WithoutAnAddressOrAnAttachmentNothingIsChosen)
{
    folder.write("MEDIA/zprava.pdf", "pdf");
    station.add(RecordOf<UCTYVYK>().set(UCTYVYK::id, 70).set(UCTYVYK::id_hlava, 7));
    attach("UCTYVYK", 70, media("zprava.pdf"));

    open(7, {});
    EXPECT_FALSE(opened);

    open(7);
    EXPECT_THAT(ui.windowText(), HasText("K tomuto záznamu (eventuálně"));
    ui.choose("lstPrilohy", "Příloha");
    ui.key(Qt::Key_Space);
    ui.enter("txtAdresa", "");
    ui.press("OK");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(chosen.isEmpty());

    open(7);
    ui.choose("lstPrilohy", "Příloha");
    ui.key(Qt::Key_Space);
    ui.enter("txtAdresa", "sestra@example.cz");
    ui.press("OK");
    EXPECT_EQ(chosen, QStringList{media("zprava.pdf")});
    EXPECT_EQ(oApp.oPub.get(publics::cExportEmailAddress), "sestra@example.cz");
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

TEST_F(MailAttachments, AnAccountMailedFromThePrintDialogTakesTheChosenAttachmentsAlong)
{
    registerPrint();
    const FakePrinters printers;
    uziconfig.lZibInternet.set(true);
    // Another patient's account first, so that the account's id is not its card's; a line of the other account
    // whose id is the card's must stay out.
    const Account other = addAccount(addPatient("Druhý Pavel", "80-01-02/0007"));
    const Account account = addAccount(patient);
    ASSERT_NE(account[UCTY::id], patient[KARTA::id]);
    const int line = db.matching(UCTYVYK::hciv, account[UCTY::hciv]).first().value()[UCTYVYK::id];
    const int otherLine = db.matching(UCTYVYK::hciv, other[UCTY::hciv]).first().value()[UCTYVYK::id];
    folder.write("MEDIA/rtg.jpg", "snimek-rentgenu");
    folder.write("MEDIA/cizi.jpg", "cizi-snimek");
    attach("UCTYVYK", line, media("rtg.jpg"));
    attach("UCTYVYK", otherLine, media("cizi.jpg"));

    ui.start([account] { printProcedures(account); });
    ui.key(Qt::Key_E, Qt::ControlModifier);
    ui.choose("Zibcmbexports", "Acrobat (PDF)");
    ui.press("do emailu");
    ui.keys("pojistovna@example.cz");
    ui.press("Export");
    EXPECT_EQ(ui.title(), "Vložit přílohu");
    EXPECT_EQ(ui.text("txtAdresa"), "pojistovna@example.cz");
    EXPECT_EQ(ui.items("lstPrilohy").size(), 1);
    ui.choose("lstPrilohy", "Příloha");
    ui.key(Qt::Key_Space);
    ui.press("OK");
    ui.answer("Email připraven k odeslání.");
    ASSERT_FALSE(desktop.opened.isEmpty());
    const QByteArray draft = readFile(QUrl(desktop.opened.back()).toLocalFile()).orThrow();
    EXPECT_THAT(draft, HasText("pojistovna@example.cz"));
    EXPECT_THAT(draft, HasText(QByteArray("snimek-rentgenu").toBase64()));
}

} // namespace
} // namespace zepir
