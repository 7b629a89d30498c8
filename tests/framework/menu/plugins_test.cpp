#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/menu/plugins.h"
#include "support/base/testing.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

namespace zepir {
namespace {

TEST(Plugins, AllThatFitAreAttachedAndEachFormHasItsOwn)
{
    const TempFolder program;
    oApp.sys_projpath = program.path();
    oApp.oMojeAplikace->cNazevProduktu = "ZEPIR";
    oApp.oMojeAplikace->cVerzeProduktu = "2026.2.21";
    program.write("plugins/broken.so", "no library");
    for (const QString name : {"OTHER_2026_vratit", "ZEPIR_2025_vratit", "ZEPIR_2026_save", "ZEPIR__zmena_dokladu"})
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/probe_plugin.so",
                                program / "plugins/" + name + ".so"));

    const plugins service;
    QWidget form;
    form.setObjectName("frmUcty");
    const PluginEvents events = agendaServices().load_plugins(form);

    EXPECT_TRUE(events("VRATIT") && events("ACTIVATE"));
    EXPECT_EQ(form.windowTitle(), "");
    EXPECT_TRUE(events("ZMENA_DOKLADU"));
    EXPECT_EQ(form.windowTitle(), "ZEPIR__zmena_dokladu:sign");
    EXPECT_TRUE(events("SAVE"));
    EXPECT_TRUE(service.load_plugins(form)("SAVE"));
    EXPECT_FALSE(events("SAVE"));
}

} // namespace
} // namespace zepir
