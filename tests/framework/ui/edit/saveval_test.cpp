#include "framework/context/product.h"
#include "framework/print/dlgimpformat.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/_saveval.h"

#include <QFileInfo>
#include <QPushButton>

namespace zepir {
namespace {

using Format = dlgimpformat::Format;

class RememberedValues : public testing::Test {
protected:
    RememberedValues() { oApp.datovy_zdroj = station.dataSource(); }
    ~RememberedValues() override
    {
        oApp.oMojeAplikace->lSaveVal = false;
        oApp.datovy_zdroj.clear();
    }

    /// Opens the dialog, chooses `format` unless it is empty, and confirms.
    Format reopen(const QString& format = {}, bool defaults = false)
    {
        auto& dialog = ui.open<dlgimpformat>();
        const Format shown = dialog.format;
        if (defaults)
            ui.press("oSaveValButton");
        if (!format.isEmpty())
            ui.choose("Zibopg1", format);
        ui.press("OK");
        return shown;
    }
    QString table() const { return resolvePath(station.commonFolder() + "_SAVEVAL.DBF"); }

    FakeClock clock;
    Station station;
    Driver ui;
};

TEST_F(RememberedValues, AHostDialogShowsTheLastValuesAndItsButtonTheDefaults)
{
    oApp.oMojeAplikace->lSaveVal = true;
    EXPECT_EQ(reopen("XLS"), Format::Dbf) << "the first time, the dialog's own default";
    EXPECT_EQ(reopen(), Format::Xls);

    auto& dialog = ui.open<dlgimpformat>();
    EXPECT_TRUE(ui.widget("oSaveValButton").isVisible());
    EXPECT_EQ(ui.widget("oSaveValButton").toolTip(), saveval::cRestoreText);
    ui.press("oSaveValButton");
    EXPECT_EQ(dialog.format, Format::Dbf) << "the button brings the defaults back";
    EXPECT_EQ(ui.widget("oSaveValButton").toolTip(), saveval::cDefaultText);
    ui.press("OK");
    EXPECT_EQ(reopen(), Format::Dbf) << "and the choice of the defaults lasts";
    EXPECT_EQ(reopen({}, true), Format::Dbf);
    EXPECT_EQ(reopen(), Format::Xls) << "the button has put the last values back for good";

    const Database stored = *Database::open(table());
    const auto rows = stored.rows<_SAVEVAL>().matching(_SAVEVAL::formular, "DLGIMPFORMAT_DLGIMPF");
    EXPECT_EQ(rows.count(), 2) << "a header row and one of the option group";
    EXPECT_TRUE(rows.matching(_SAVEVAL::objekt, "ZIBOPG1").first()->get<QString>(_SAVEVAL::value) == "2");
}

/// A dialog that takes part, with one value of each kind and one box left out.
class Remembering : public zibdlg {
public:
    Remembering() : zibdlg("dlgpamet", "Paměť")
    {
        body().field("Text", text).named("txtText");
        body().date("Datum", date).named("txtDatum");
        body().field("Počet", count).named("txtPocet");
        body().check("Znak", flag).named("chkZnak");
        body().field("Bez paměti", other).named("txtJiny").saveval(false);
        Saveval1->lSaveVal = true;
    }

    QString text;
    QDate date;
    Decimal count;
    bool flag = false;
    QString other;
};

TEST_F(RememberedValues, EachKindComesBackThroughItsTextAndAnOlderTableIsRebuilt)
{
    oApp.oMojeAplikace->lSaveVal = true;
    TableDef older = _SAVEVAL::definition();
    older.fields[older.indexOf("value")].width = 60;
    ASSERT_TRUE(makeFolder(station.commonFolder()));
    Database::create(station.commonFolder() + "_SAVEVAL.DBF", {older})
        .orThrow()
        .append(Record(older).set("uzivatel", "jiný").set("formular", "DLGJINY"));

    const QString longText = QString("abcdefghij").repeated(12);
    ui.open<Remembering>();
    ui.type("txtText", longText);
    ui.type("txtDatum", "5.4.2025");
    ui.type("txtPocet", "12,5");
    ui.check("chkZnak");
    ui.type("txtJiny", "x");
    ui.press("OK");

    auto& again = ui.open<Remembering>();
    EXPECT_EQ(again.text, longText.left(100));
    EXPECT_EQ(again.date, QDate(2025, 4, 5));
    EXPECT_EQ(again.count, "12.5"_d);
    EXPECT_TRUE(again.flag);
    EXPECT_EQ(again.other, "") << "a box left out is not remembered";
    ui.press("Storno");
    const Database stored = *Database::open(table());
    EXPECT_TRUE(stored.storedDefinition("_SAVEVAL").hasStructureOf(_SAVEVAL::definition()));
    EXPECT_TRUE(stored.rows<_SAVEVAL>().matching(_SAVEVAL::formular, "DLGJINY").exists()) << "the rows are kept";
}

TEST_F(RememberedValues, ThePracticeStoresNone)
{
    auto& dialog = ui.open<dlgimpformat>();
    EXPECT_FALSE(dialog.Saveval1);
    EXPECT_FALSE(ui.has("oSaveValButton"));
    ui.choose("Zibopg1", "XLS");
    ui.press("OK");
    EXPECT_EQ(reopen(), Format::Dbf);
    EXPECT_FALSE(QFileInfo::exists(table()));
}

} // namespace
} // namespace zepir
