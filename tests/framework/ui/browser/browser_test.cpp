#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/sezeni.h"
#include "framework/sys/updates.h"
#include "framework/sys/web.h"
#include "framework/ui/browser/frmwebview.h"
#include "framework/ui/browser/module.h"
#include "platform/os/workstation.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/server/http_server.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QWebEnginePage>
#include <QWebEngineView>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The engine's own code frees some objects by a size other than that of their allocation, and keeps what it and the
// font library allocate until its process ends: no finding of ours. Each sanitized program keeps its own options.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16:malloc_context_size=12:handle_abort=1:new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}
#endif
#endif

namespace zepir {
namespace {

// The engine refuses to start under the administrator's account, as the tests may run, without its own sandbox.
[[maybe_unused]] const bool sandboxOff = qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

TEST(Browser, TheNewsOpenInTheEmbeddedBrowserOnTheRightThirdOfTheWindow)
{
    HttpServer site(HttpServer::Security::Plain);
    site.answer("/novinky", "<html><head><title>Novinky</title></head><body>Co je nového</body></html>", 200,
                {"Content-Type: text/html; charset=utf-8"});
    const QByteArray address = site.url("/novinky").toUtf8();
    HttpServer server;
    server.answer("/api/news/updates", R"({"success":true,"data":[{"productVersion":"2026.3.1","externalUrl":")" +
                                           address + R"(","publishedAt":"2026-03-01T10:00:00Z"}]})");
    setInstallation("hosts/news", server.host());
    oApp.oMojeAplikace->cNazevProduktu = "ZEPIR";
    oApp.oMojeAplikace->cVerzeProduktu = "2026.2.21";
    registerBrowser();
    QMainWindow window;
    window.resize(1200, 700);
    window.setCentralWidget(oApp.mdiArea = new QMdiArea);
    window.show();
    oApp.oSession = std::make_shared<sezeni>();
    const auto reset = qScopeGuard([] {
        oApp.oSession->uvolni_vsechny_forms();
        oApp.oSession.reset();
        oApp.mdiArea = nullptr;
    });

    Driver ui;
    ui.start([] { sys_show_updates(); });
    ui.answer("Výrobce vydal aktualizaci programu.");
    auto* browser = dynamic_cast<frmwebview*>(oApp.oSession->is_form("frmwebview"));
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->windowTitle(), "Webový prohlížeč");
    const QRect area = oApp.mdiArea->viewport()->rect();
    const QRect frame = browser->parentWidget()->geometry();
    EXPECT_EQ(frame.right(), area.right());
    EXPECT_EQ(frame.top(), 0);
    EXPECT_EQ(frame.height(), area.height());
    EXPECT_NEAR(frame.width(), area.width() / 3, 12);

    ui.waitUntil([&] { return browser->view() && browser->view()->title() == "Novinky"; });
    EXPECT_EQ(browser->view()->url().toString(), site.url("/novinky"));
    bool read = false;
    QString text;
    browser->view()->page()->toPlainText([&](const QString& plain) {
        text = plain;
        read = true;
    });
    ui.waitUntil([&] { return read; });
    EXPECT_EQ(text.trimmed(), "Co je nového");
    ui.picture("frmwebview");
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

TEST(Browser, TheAdministratorsPageOpensInTheSystemsBrowserAsTheEngineWouldEndTheProgram)
{
    if (!runsAsAdministrator())
        GTEST_SKIP() << "only the administrator's engine refuses to start with its sandbox";
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const auto reset = qScopeGuard([] { qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); });
    FakeDesktop desktop;
    registerBrowser();
    oApp.oSession = std::make_shared<sezeni>();
    EXPECT_TRUE(sys_gobrowser("http://novinky.test/"));
    EXPECT_FALSE(oApp.oSession->is_form("frmwebview"));
    EXPECT_EQ(desktop.opened, QStringList{"http://novinky.test/"});
    oApp.oSession.reset();
}

} // namespace
} // namespace zepir
