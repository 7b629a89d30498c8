#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/picker.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "support/base/testing.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace zepir {
namespace {

struct List : QWidget, SessionForm {
    List() { setObjectName("frmVykony"); }

    explicit List(prenosy* transfer) : List()
    {
        EXPECT_EQ(oApp.oSession->WindowType, 1);
        setWindowModality(Qt::ApplicationModal);
        QTimer::singleShot(0, this, [=, this] {
            EXPECT_TRUE(oApp.oSession->synchform("frmJiny", {})) << "nothing may open behind a modal window";
            transfer->lRet = !transfer->cKod.isEmpty();
            transfer->row["bod"] = 120;
            close();
        });
    }

    bool luloz() const override { return editing; }
    void vratit() override { editing = false; }
    bool fkonec() override { return !editing && frameOf(this)->close(); }
    bool zibsynch(const SynchRequest&) override { return synchronised = true; }

    bool editing = false;
    bool synchronised = false;
};

class Session : public testing::Test {
protected:
    Session()
    {
        forms().add<List, prenosy*>("Vykony");
        area.show();
        oApp.mdiArea = &area;
        oApp.oSession = std::make_shared<sezeni>();
    }

    static List& open() { return dynamic_cast<List&>(*oApp.oSession->spustform("vykony")); }

    QMdiArea area;
};

TEST_F(Session, ReusesTheLowestFreeSlot)
{
    List& first = open();
    open();
    first.fkonec();
    List& third = open();

    const auto open = oApp.oSession->openForms();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].sys_sessname, "FRMvykony2");
    EXPECT_EQ(open[1].sys_sessname, "FRMvykony1");
    EXPECT_EQ(oApp.oSession->get_last_form("VYKONY"), &third);
    EXPECT_EQ(oApp.oSession->is_form("Vykony"), nullptr);
    EXPECT_EQ(oApp.oSession->astats["Vykony"], 3);
    EXPECT_THROW(oApp.oSession->spustform("neni"), Failure);
}

TEST_F(Session, ToolWindowExistsOnceAndIsNotCounted)
{
    forms().add<QWidget>("frmDiary", FormRegistry::Kind::ToolWindow);
    QWidget* diary = oApp.oSession->spustoform("frmDiary");
    frameOf(diary)->showMinimized();
    EXPECT_EQ(oApp.oSession->spustoform("FRMDIARY"), diary);
    EXPECT_FALSE(frameOf(diary)->isMinimized());
    EXPECT_EQ(oApp.oSession->dej_pocforms(), 0);
}

TEST_F(Session, SynchronisesNeitherTheAskingFormNorAnEditedOne)
{
    List& edited = open();
    edited.editing = true;
    List& asking = open();
    const auto request = SynchRequest::one("id", 7);
    EXPECT_FALSE(oApp.oSession->synchform("frmVykony", request));
    List& opened = open();
    EXPECT_TRUE(oApp.oSession->synchform("frmVykony", request));
    EXPECT_TRUE(opened.synchronised);
    EXPECT_FALSE(asking.synchronised || edited.synchronised);
}

TEST_F(Session, AnotherRelationIsANewQuestionAskedByTheActiveForm)
{
    List& first = open();
    EXPECT_FALSE(oApp.oSession->synchform("frmVykony", SynchRequest::one("rod_cis", QString("1"))));
    List& second = open();
    // The same key asked as a list is another question, so it comes from the form now active.
    EXPECT_TRUE(oApp.oSession->synchform("frmVykony", SynchRequest::all("rod_cis", QString("1"))));
    EXPECT_TRUE(first.synchronised);
    EXPECT_FALSE(second.synchronised);
}

TEST_F(Session, AnEditStopsClosingButNotTheRelease)
{
    open().editing = true;
    EXPECT_FALSE(oApp.oSession->closeForms());
    oApp.oSession->uvolni_vsechny_forms();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(Session, PickWaitsForTheChoice)
{
    EXPECT_EQ(pick("VYKONY", "01021").value().get<Decimal>("BOD"), 120);
    EXPECT_FALSE(pick("vykony", ""));
    EXPECT_EQ(oApp.oSession->dej_pocforms(), 0);
}

} // namespace
} // namespace zepir
