#include "fixture.h"

#include "framework/context/registry.h"
#include "framework/ui/agenda/toolbar_client.h"
#include "framework/ui/grid/zibgrd.h"
#include "framework/ui/kody/attachments.h"
#include "platform/widgets/icons.h"
#include "practice/patients/karta.h"
#include "practice/patients/module.h"
#include "tables/chorob.h"
#include "tables/reserse.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QTableView>
#include <QTest>

namespace zepir {
namespace {

struct CardAttachments : Attachments {
    CardAttachments() { registerPatients(); }

    frmKarta& openCard()
    {
        ui.start([] { oApp.oSession->spustform("Karta"); });
        return dynamic_cast<frmKarta&>(ui.window());
    }
    void pressAttachments()
    {
        ui.start([] { activeToolbarClient()->pressButton("mmedia"); });
    }
};

TEST_F(CardAttachments, TheDialogIsToldTheCaptionThatTheAgendaOpenedWith)
{
    AttachmentsRequest asked;
    forms().add("dlg_medi", [&](const std::any& parameter) -> std::unique_ptr<QWidget> {
        asked = std::any_cast<AttachmentsRequest>(parameter);
        return nullptr;
    });
    frmKarta& card = openCard();
    const QString loaded = card.windowTitle();
    ui.start([&] { card.setWindowTitle(loaded + " - Novák Jan"); });
    pressAttachments();
    EXPECT_EQ(asked.caption, loaded);
    EXPECT_EQ(asked.table.toUpper(), "KARTA");
}

TEST_F(CardAttachments, TheCardAndItsRecordsHaveAttachmentsOfTheirOwn)
{
    station.add(
        RecordOf<CHOROB>().set(CHOROB::id, 77).set(CHOROB::id_hlava, patient[KARTA::id]).set(CHOROB::text, "Kontrola"));
    const QString file = folder.write("nalez.pdf", "pdf");
    frmKarta& card = openCard();
    EXPECT_TRUE(activeToolbarClient()->buttonState("mmedia").isAvailable());

    pressAttachments();
    EXPECT_EQ(ui.title(), "Přílohy ke kartě pacienta");
    addFile(file, "Nález");
    ui.press("cmdZavrit");
    ui.page("Karta");
    pressAttachments();
    EXPECT_EQ(ui.title(), "Přílohy ke kartě pacienta");
    EXPECT_EQ(ui.items("lstPrilohy").size(), 1);
    ui.press("cmdZavrit");

    ui.key(Qt::Key_F11);
    pressAttachments();
    EXPECT_EQ(ui.title(), "Přílohy k dennímu záznamu");
    EXPECT_TRUE(ui.items("lstPrilohy").isEmpty());
    addFile(file, "K záznamu");
    ui.press("cmdZavrit");

    EXPECT_EQ(rowsOf("KARTA", patient[KARTA::id]).size(), 1u);
    ASSERT_EQ(rowsOf("CHOROB", 77).size(), 1u);
    EXPECT_EQ(rowsOf("CHOROB", 77).front()[MEDIA::descript], "K záznamu");
    EXPECT_EQ(rowsOf("KARTA", patient[KARTA::id]).front()[MEDIA::form], "frmKarta");

    // The list marks the patient with the paper clip, which opens the file.
    ui.page("Seznam");
    const GridColumn* clip = card.Zibgrd1().findColumn("sponka");
    ASSERT_TRUE(clip);
    EXPECT_EQ(card.Zibgrd1().shownColumns().front(), clip);
    EXPECT_NE(card.Zibgrd1().get_activecolumn(), clip);
    ui.picture("card_list");
}

TEST_F(CardAttachments, TheRecordsPageMarksAnEntryWithItsPaperClipWhichOpensIt)
{
    station.add(
        RecordOf<CHOROB>().set(CHOROB::id, 77).set(CHOROB::id_hlava, patient[KARTA::id]).set(CHOROB::text, "Kontrola"));
    attach("CHOROB", 77, folder.write("MEDIA/ekg.pdf", "%PDF"));
    // A task link, another user's too, is a paper clip in this mark.
    station.add(
        RecordOf<CHOROB>().set(CHOROB::id, 78).set(CHOROB::id_hlava, patient[KARTA::id]).set(CHOROB::text, "Úkol"));
    station.add(RecordOf<MEDIA>()
                    .set(MEDIA::id, 502)
                    .set(MEDIA::table, "CHOROB")
                    .set(MEDIA::id_table, 78)
                    .set(MEDIA::address, "14")
                    .set(MEDIA::addr_typ, 5)
                    .set(MEDIA::visible, true)
                    .set(MEDIA::user, "jiny"));
    openCard();
    ui.page("Chorobopis (F11)");
    auto* view = qobject_cast<QTableView*>(&ui.widget("grdChorob"));
    ASSERT_TRUE(view);
    for (int line = 0; line < view->model()->rowCount(); ++line)
        EXPECT_EQ(view->model()->index(line, 0).data(Qt::DecorationRole).value<QIcon>().name(), icon("sponka").name())
            << line;
    // The clip leads the columns.
    int entry = 0;
    while (entry + 1 < view->model()->rowCount() && view->model()->index(entry, 2).data().toString() != "Kontrola")
        ++entry;
    const QModelIndex clip = view->model()->index(entry, 0);
    EXPECT_EQ(clip.data(Qt::DecorationRole).value<QIcon>().name(), icon("sponka").name());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(clip).center());
    EXPECT_THAT(desktop.opened, testing::ElementsAre(HasText("ekg.pdf")));
}

TEST_F(CardAttachments, TheMarkShowsTheUsersOwnTasksAndTheAttachments)
{
    const Patient other = addPatient("Bílá Eva", "85-53-12/1236");
    const Patient third = addPatient("Černý Petr", "70-01-01/1230");
    attach("KARTA", patient[KARTA::id], media("a.pdf"));
    station.add(RecordOf<MEDIA>()
                    .set(MEDIA::id, 500)
                    .set(MEDIA::table, "KARTA")
                    .set(MEDIA::id_table, other[KARTA::id])
                    .set(MEDIA::address, "12")
                    .set(MEDIA::addr_typ, 5)
                    .set(MEDIA::visible, true)
                    .set(MEDIA::user, oApp.cUzivatel));
    station.add(RecordOf<MEDIA>()
                    .set(MEDIA::id, 501)
                    .set(MEDIA::table, "KARTA")
                    .set(MEDIA::id_table, third[KARTA::id])
                    .set(MEDIA::address, "13")
                    .set(MEDIA::addr_typ, 5)
                    .set(MEDIA::visible, true)
                    .set(MEDIA::user, "jiny"));
    frmKarta& card = openCard();
    zibgrd& list = card.Zibgrd1();
    const std::vector<GridColumn*> columns = list.columns();
    const int clip = int(std::ranges::find(columns, list.findColumn("sponka")) - columns.begin());
    const int name = int(std::ranges::find(columns, list.findColumn("jmeno")) - columns.begin());
    const QAbstractItemModel& model = *list.view().model();
    const auto markOf = [&](const QString& patient) {
        for (int line = 0; line < model.rowCount(); ++line)
            if (model.index(line, name).data().toString().startsWith(patient))
                return model.index(line, clip).data(Qt::DecorationRole).value<QIcon>().name();
        return QString("?");
    };
    EXPECT_EQ(markOf("Novák"), icon("sponka").name());
    EXPECT_EQ(markOf("Bílá"), icon("ukol").name());
    EXPECT_EQ(markOf("Černý"), QString());
    ui.picture("card_marks");
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

/// An agenda whose deletions may take the files of the record's attachments along.
class Literature : public frmhlav {
public:
    explicit Literature(bool eraseFiles) : frmhlav("frmLiteratura", "Literatura")
    {
        lanomazatmmprilohy = eraseFiles;
        Zibgrd1().column(RESERSE::kod);
    }

    CursorOf<RESERSE>& entries = open<RESERSE>();
};

TEST_F(CardAttachments, ADeletedRecordTakesOnlyTheFilesThatItsFormAttachedWhenItSaysSo)
{
    for (const bool eraseFiles : {false, true}) {
        db.cursor<RESERSE>().zap();
        db.cursor<MEDIA>().zap();
        const int id = station.add(RecordOf<RESERSE>().set(RESERSE::id, 5).set(RESERSE::kod, "A"))[RESERSE::id];
        for (const auto& [form, table, owner, name] : {std::tuple("frmLiteratura", "RESERSE", id, "vlastni.pdf"),
                                                       {"frmJina", "RESERSE", id, "cizi.pdf"},
                                                       {"frmLiteratura", "RESERSE", id + 1, "jiny_zaznam.pdf"}}) {
            folder.write(QString("MEDIA/") + name, "x");
            station.add(RecordOf<MEDIA>()
                            .set(MEDIA::id, int(db.rows<MEDIA>().count()) + 1)
                            .set(MEDIA::form, form)
                            .set(MEDIA::table, table)
                            .set(MEDIA::id_table, owner)
                            .set(MEDIA::address, "C:\\jinde\\" + QString(name)));
        }
        Literature& form = ui.open<Literature>(eraseFiles);
        ui.start([&form] { form.pressButton("vymazh"); });
        ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
        EXPECT_FALSE(db.find(RESERSE::id, id));
        EXPECT_EQ(QFileInfo::exists(media("vlastni.pdf")), !eraseFiles);
        EXPECT_TRUE(QFileInfo::exists(media("cizi.pdf")));
        EXPECT_TRUE(QFileInfo::exists(media("jiny_zaznam.pdf")));
        EXPECT_EQ(db.rows<MEDIA>().count(), 3);
        ui.closeWindow();
    }
}

} // namespace
} // namespace zepir
