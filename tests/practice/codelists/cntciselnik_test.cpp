#include "practice/codelists/cntciselnik.h"

#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/codelists/lists_fixture.h"
#include "tables/odborn.h"

namespace zepir {
namespace {

TEST_F(CodeLists, ThePickerContainerTakesAnUnambiguousCodeAndOtherwiseOpensTheList)
{
    for (const QString code : {"01", "011", "025"})
        add("ODBORN", code, "Název " + code);
    int id = 2;
    dlgwiz host("host", "Hostitel");
    new cntciselnik(host.body().row("Odbornost"), id, {ODBORN::definition(), "odborn"});
    ui.show(host);
    EXPECT_EQ(ui.text("txtNaz"), "Název 011");

    for (const auto& [typed, expected] : {std::pair{"01", 1}, {"", 0}, {"02", 3}}) {
        ui.enter("txtKod", typed);
        EXPECT_EQ(id, expected);
    }
    EXPECT_EQ(ui.text("txtKod"), "025");

    ui.enter("txtKod", "012");
    ui.closeWindow();
    EXPECT_EQ(ui.text("txtKod"), "012");
    EXPECT_TRUE(ui.hasFocus("txtKod"));
    EXPECT_EQ(id, 3);

    ui.enter("txtKod", "0");
    ui.press("OK");
    EXPECT_EQ(ui.text("txtNaz"), "Název 01");
    ui.press("OK");
    EXPECT_EQ(id, 1);
}

} // namespace
} // namespace zepir
