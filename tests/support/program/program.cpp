#include "support/program/program.h"

#include "framework/app/leaving.h"
#include "framework/config/bezp.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/sezeni.h"
#include "platform/os/folders.h"
#include "practice/menu/product.h"
#include "support/os/desktop.h"

#include <QTimer>

namespace zepir {

namespace {

void leaveAtOnce()
{
    if (!oApp.oSession)
        return;
    oApp.oSession->uvolni_vsechny_forms();
    konec();
}

} // namespace

Program::Program(const QString& edition) : Program(practiceProduct, edition) {}

Program::Program(std::function<Product()> product, const QString& edition) : product_(std::move(product))
{
    setInstallation("product/edition", edition);
}

Program::~Program()
{
    // The driver dismisses the modal windows, but the loop of an open practice is ours to end.
    QTimer::singleShot(0, leaveAtOnce);
}

void Program::launch(const QStringList& parameters)
{
    ui.start([this, parameters] { start(product_(), parameters); });
}

void Program::firstStart()
{
    launch();
    createDataSource();
    addPractice();
    firstLogin();
}

void Program::createDataSource()
{
    EXPECT_EQ(ui.title(), "Průvodce připojením databáze");
    ui.press("cmdOk");
    ui.press("cmdOk");
    ui.press("Dokončit");
    ui.waitUntil([this] { return ui.has("Supersprávce"); });
}

void Program::addPractice(const QString& name)
{
    ui.press("Supersprávce");
    ui.type("txtHeslo", hasSuperPassword_ ? kPassword : bezp::defaultPassword());
    ui.press("OK");
    if (!std::exchange(hasSuperPassword_, true))
        changePassword();
    ui.press("Přidat");
    ui.enter("Název", name);
    ui.press("OK");
    ui.waitUntil([this] { return ui.has("Přidat"); });
    ui.press("Konec");
}

void Program::firstLogin(const QString& backupQuestion)
{
    ui.press("O K");
    ui.type("Heslo", bezp::defaultPassword());
    ui.press("OK");
    ui.answer("Změna výchozího hesla", "Zavřít");
    changePassword();
    // The first backup offers a password of its own; the tests that need one set it.
    ui.answer(backupQuestion, "Ne");
    ui.waitUntil([this] { return ui.title().startsWith("Vítejte"); });
    ui.key(Qt::Key_Space);
    ui.waitUntil([this] { return ui.title() == "Připraveno na GDPR"; });
    ui.check("příště již tuto zprávu nezobrazovat");
    ui.press("Zavřít");
    ui.waitUntil([] { return oApp.oScheduler != nullptr; });
}

void Program::logIn()
{
    ui.type("Heslo", kPassword);
    ui.press("OK");
    ui.waitUntil([] { return oApp.oScheduler != nullptr; });
}

void Program::leavePractice()
{
    ui.menu("Agendy|Konec práce");
}

void Program::quit()
{
    ui.press("Konec");
    EXPECT_TRUE(hasEnded());
}

QString Program::dataSource()
{
    return documentsFolder() + "ZEPIR/Data/";
}

QString Program::dataSourceOf(const zib2000& product)
{
    return documentsFolder() + product.cImplicDatAdr + "/Data/";
}

void Program::changePassword()
{
    ui.enter("txtStare", bezp::defaultPassword());
    ui.enter("txtNove", kPassword);
    ui.enter("txtKontrola", kPassword);
    ui.press("OK");
}

} // namespace zepir
