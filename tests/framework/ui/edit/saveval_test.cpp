#include "framework/context/product.h"
#include "framework/print/dlgimpformat.h"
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
