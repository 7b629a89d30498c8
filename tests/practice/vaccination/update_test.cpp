#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "practice/core/settings.h"
#include "practice/vaccination/list_update.h"
#include "practice/vaccination/module.h"
#include "support/base/temp_folder.h"
#include "support/driver/driver.h"
#include "support/surgery/surgery.h"
#include "tables/eo_latka.h"
#include "tables/eo_nemoc.h"
#include "tables/ockovani.h"
#include "tables/uzis_ces.h"

#include <QLineEdit>

namespace zepir {
namespace {

struct VaccinationUpdate : Surgery {
    VaccinationUpdate() { registerVaccination(); }

    void write(const char* name, const QString& text)
    {
        ASSERT_OK(writeFile(files / name, encode(text, CodePage::Ibm852)));
    }
    void start(const char* action)
    {
        ui.start([action] { menuActions().run(action); });
        ui.choosePath(files.path());
    }

    TempFolder files;
    Driver ui;
};

TEST_F(VaccinationUpdate, ANewerVersionIsTickedInRedAndAListWithoutOneIsDisabled)
{
    fconfig.cZibVerEoLatka.set("120");
    write("EO_LATKA.00121", "kod,naz,nemoci\r\n0212345,TETAVAX,A35\r\n");
    write("EO_NEMOC.00004", "kod,zkratka,naz\r\nA35,TETAN,\"Tetanus, jiný");
    start("aktocko");
    EXPECT_TRUE(ui.isChecked("chkAkt1"));
    EXPECT_EQ(ui.text("txtNova1"), "00121");
    QWidget& offered = ui.widget("txtNova1");
    auto* box =
        qobject_cast<QLineEdit*>(&offered) ? qobject_cast<QLineEdit*>(&offered) : offered.findChild<QLineEdit*>();
    ASSERT_TRUE(box);
    EXPECT_THAT(box->styleSheet().toStdString(), testing::HasSubstr("red"));
    EXPECT_FALSE(ui.isEnabled("chkAkt3"));
    ui.check("chkAkt2");
    ui.picture("dlg_akteo");
    ui.press("OK");
    ui.answer("Číselník nemocí");
    EXPECT_EQ(db.rows<EO_LATKA>().count(), 1);
    EXPECT_EQ(fconfig.cZibVerEoLatka(), "00121");
    // The file that ends inside a quoted text leaves its list and its version as they were.
    EXPECT_EQ(db.rows<EO_NEMOC>().count(), 0);
    EXPECT_EQ(fconfig.cZibVerEoNemoc(), "000");
}

TEST_F(VaccinationUpdate, TheInstitutesListsAreTickedWhileEmptyAndTheRecordsAreConverted)
{
    write("UZIS_CES.3", "kod,suklkod,nazev\r\nIM,INTRAMUSKULÁRNÍ,intramuskulárně\r\nPO,PERORÁLNÍ,perorálně\r\n");
    const Patient patient = addPatient();
    for (const char* route : {"INTRAMUSKULÁRNÍ", "PERORÁLNÍ", "JINÁ"})
        station.add(RecordOf<OCKOVANI>().set(OCKOVANI::id_hlava, patient[KARTA::id]).set(OCKOVANI::cesta, route));
    // Sent without a route, ISIN holds the dose so; the central store got no route, and its dose may yet go to ISIN.
    station.add(RecordOf<OCKOVANI>()
                    .set(OCKOVANI::id_hlava, patient[KARTA::id])
                    .set(OCKOVANI::cesta, "PERORÁLNÍ")
                    .set(OCKOVANI::euzis, true));
    station.add(RecordOf<OCKOVANI>()
                    .set(OCKOVANI::id_hlava, patient[KARTA::id])
                    .set(OCKOVANI::cesta, "INTRAMUSKULÁRNÍ")
                    .set(OCKOVANI::ecuzo, true));
    start("aktuzis");
    for (const char* box : {"chkAktLatka", "chkAktCesta", "chkAktMisto", "chkAktTyp", "chkAktPrevod"})
        EXPECT_TRUE(ui.isChecked(box)) << box;
    ui.picture("dlg_aktuzis");
    for (const char* box : {"chkAktLatka", "chkAktCesta", "chkAktMisto", "chkAktTyp"})
        ui.check(box, false);
    ui.press("OK");
    ui.answer("Nevybrali jste ani jeden číselník!");
    ui.check("chkAktCesta");
    ui.press("OK");
    ui.answer("Převedeno záznamů očkování: 3\rOčkování odeslaná do ISIN ÚZIS zůstávají tak, jak byla odeslána (1).");
    ui.answer("Aktualizace číselníků byla provedena.");
    QStringList routes;
    for (const auto& record : db.rows<OCKOVANI>())
        routes << record[OCKOVANI::aplcesta];
    EXPECT_EQ(routes.join(','), "IM,PO,,,IM");
}

TEST_F(VaccinationUpdate, AFileOfAnotherListLeavesItsListAsItWas)
{
    station.add(RecordOf<EO_NEMOC>().set(EO_NEMOC::kod, "A35"));
    write("EO_NEMOC.00004", "zkratka,naz\r\nTETAN,Tetanus\r\n");
    start("aktocko");
    ui.check("chkAkt2");
    ui.press("OK");
    ui.answer("Číselník nemocí: Řádek 1: V záhlaví souboru chybí údaj \"kod\"");
    ASSERT_EQ(db.rows<EO_NEMOC>().count(), 1);
    EXPECT_EQ(db.rows<EO_NEMOC>().first().value()[EO_NEMOC::kod], "A35");
    EXPECT_EQ(fconfig.cZibVerEoNemoc(), "000");
}

TEST_F(VaccinationUpdate, WithTheOfferedVersionNoneTheListCannotBeChosen)
{
    dlg_akteo dialog;
    oApp.oPub.AddProperty("cNovLatka", QString("000"));
    ui.start([&] { dialog.run(); });
    EXPECT_FALSE(ui.isEnabled("chkAkt1"));
    EXPECT_FALSE(ui.isChecked("chkAkt1"));
    ui.press("Storno");
    EXPECT_FALSE(dialog.lRetVal || dialog.llAktLatka);
}

} // namespace
} // namespace zepir
