#include "walk/walk.h"

#include "framework/config/bezp.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/setting.h"
#include "framework/ui/agenda/frmapp.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/core/settings.h"
#include "support/base/accidents.h"
#include "support/print/report_text.h"
#include "support/sample/code_list_files.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>

#include <filesystem>

namespace zepir {
namespace {

/// Each test has a folder of its own. Empty when nothing is to be left.
QString outputFolder()
{
    const QString root = qEnvironmentVariable("ZEPIR_WALK");
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return root.isEmpty() ? root : root + u'/' + test.test_suite_name() + u'.' + test.name() + u'/';
}

void leave(const QString& path, const QString& name)
{
    if (outputFolder().isEmpty())
        return;
    QDir().mkpath(outputFolder());
    std::filesystem::copy(path.toStdString(), (outputFolder() + name).toStdString(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

/// Of the open practice.
QString batchFolder()
{
    return withSlash(batchFolderPath()) + "SPRAVCE/";
}

} // namespace

Walk::Walk(const QString& edition) : clock_(QDate(2025, 3, 10)), program(edition)
{
    if (!outputFolder().isEmpty())
        QDir(outputFolder()).removeRecursively();
    program.firstStart();
}

Walk::Walk(const QString& edition, QDate day) : clock_(day), program(edition)
{
    program.launch();
    enterPractice();
}

void Walk::firstDay(const QString& edition, const std::function<void(Walk&)>& work)
{
    ChildProcess day([&](const auto&) {
        Walk walk(edition);
        work(walk);
        walk.program.leavePractice();
        walk.program.quit();
        if (testing::Test::HasFailure())
            throw std::runtime_error("An expectation has failed.");
    });
    if (!day.waitForEnd())
        throw std::runtime_error("The first day went wrong.");
}

void Walk::addUser(const QString& login, int level, const QStringList& switches)
{
    ulozuziv(*oApp.oZumpa, login, "Jan", "Nikdo");
    lowestRights(oApp.oZumpa, login).orThrow();
    config rights = loadConfig(Level::Rights, oApp.oZumpa, login).orThrow();
    for (const auto& [name, key] : SettingList::of(Level::Rights).keys()) {
        if (std::holds_alternative<int>(key->defaultValue()))
            rights.setValue(*key, level);
        else if (switches.contains(name, Qt::CaseInsensitive))
            rights.setValue(*key, true);
    }
    uloz_prava(rights, oApp.oZumpa, login).orThrow();
    ulozheslo(*oApp.oZumpa, login, bezp::dej_hash_string(Program::kPassword));
}

void Walk::actAfterAChangeElsewhere(const QString& menuPath, bool removes)
{
    const QString login = oApp.cUzivatel;
    const std::shared_ptr<zumpa> administrators = zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm).orThrow();
    const config before = loadConfig(Level::Rights, administrators, login).orThrow();
    int quits = 0;
    const auto quit = std::exchange(errorHooks().quit, [&quits] { ++quits; });
    ui.menu(menuPath);
    const QPointer<frmapp> agenda = dynamic_cast<frmapp*>(&ui.window());
    EXPECT_TRUE(agenda) << menuPath.toStdString();
    if (removes)
        EXPECT_TRUE(zrusuziv(*administrators, login));
    else
        lowestRights(administrators, login).orThrow();
    if (agenda) {
        ui.start([agenda] { agenda->pressButton("recinfo"); });
        ui.answer(removes ? QString("Uživatel %1 byl mezitím zrušen. Program bude ukončen.").arg(login)
                          : QString("Pro uskutečnění této operace nemáte dostatečné oprávnění!"));
    }
    EXPECT_EQ(quits, removes ? 1 : 0);
    errorHooks().quit = quit;

    if (removes) {
        ulozuziv(*administrators, login, "Jan", "Nikdo");
        ulozheslo(*administrators, login, bezp::dej_hash_string(Program::kPassword));
    }
    config again = loadConfig(Level::Rights, administrators, login).orThrow();
    again.prenes_hodnoty(before);
    uloz_prava(again, administrators, login).orThrow();
    if (agenda)
        ui.closeWindow();
}

void Walk::logInAs(const QString& login)
{
    program.leavePractice();
    ui.press("O K");
    ui.type("Jméno", login);
    ui.type("Heslo", Program::kPassword);
    ui.press("OK");
    // His first start greets him.
    ui.waitUntil([&] { return ui.title().startsWith("Vítejte"); });
    ui.key(Qt::Key_Space);
    ui.waitUntil([] { return oApp.oScheduler != nullptr; });
}

void Walk::fill(const Entries& entries)
{
    for (const auto& [control, text] : entries)
        ui.enter(control, text);
}

void Walk::configure(const QString& item, const Entries& entries)
{
    ui.menu(item);
    fill(entries);
    ui.press("OK");
}

void Walk::introducePractice()
{
    // The name given when the practice was made, and a field that takes no more than it keeps.
    ui.menu("Nastavení|Zdravotnické zařízení...");
    EXPECT_EQ(ui.text("Název"), "Ordinace");
    ui.type("Adresa", "");
    QApplication::clipboard()->setText("Žižkova, vchod ze dvora, druhé patro vlevo, u výtahu");
    ui.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui.notice(), "Vkládaný text je delší. Pole pojme nejvýše 40 znaků. Text nebyl vložen.");
    EXPECT_EQ(ui.text("Adresa"), "");
    ui.press("Storno");
    configure("Nastavení|Zdravotnické zařízení...", {{"Název", "Ordinace U Zeleného stromu s.r.o."},
                                                     {"IČO", "87654321"},
                                                     {"IČZ", "12345678"},
                                                     {"Adresa", "Žižkova"},
                                                     {"Č.popisné", "1248"},
                                                     {"Místo", "Ústí nad Orlicí"},
                                                     {"PSČ", "562 01"}});
    configure("Nastavení|Osobní konfigurace...", {{"Jméno", "MUDr. Růžena Šťastná"},
                                                  {"IČP", "12345001"},
                                                  {"cZibFakBankUcet", "19-123457"},
                                                  {"cZibFakBankKod", "0100"},
                                                  {"Banka", "Komerční banka"},
                                                  {"Fax", "465 521 300"},
                                                  {"Poslední faktura", "2025000"}});
}

void Walk::updateCodeLists(const QStringList& questions, const QString& deviceScope)
{
    const TempFolder files;
    writeSampleCodeLists(files.path());
    ui.menu("Číselníky|Aktualizace číselníků...");
    ui.choose("Zibopg1", "aktualizace z počítače");
    ui.press("txtAdresar_pick");
    ui.choosePath(files.path());
    ui.press("OK");
    ui.press("OK");
    for (const QString& question : questions) {
        if (question == "Do číselníku nahrát:" && !deviceScope.isEmpty()) {
            ui.waitUntil([&] { return ui.hasWindow() && ui.window().objectName() == "dlg_aktpzt"; });
            ui.choose("opgTyp", deviceScope);
        }
        ui.answer(question);
    }
    ui.answer("Aktualizace číselníků byla provedena.");
}

void Walk::addRecord(const QString& agenda, const Entries& entries)
{
    ui.menu(agenda);
    ui.press("pridejh");
    fill(entries);
    ui.press("uloz");
    ui.press("fkonec");
}

void Walk::setPointValue(const QString& insurer, const QString& value)
{
    ui.menu("Obsluha|Pojišťovny");
    ui.choose("zibgrd1", insurer);
    ui.press("zmena");
    ui.enter("Sazba za bod", value);
    ui.press("uloz");
    ui.press("fkonec");
}

void Walk::addPatient(const QString& birthNumber, const QString& name, const Entries& more)
{
    ui.menu("Kartotéka|Karty pacientů");
    ui.press("pridejh");
    fill({{"rod_cis", birthNumber}, {"jmeno", name}});
    fill(more);
    ui.press("uloz");
}

void Walk::editAccount(const Entries& header)
{
    ui.key(Qt::Key_F9);
    ui.press("Hlavička...");
    fill(header);
    ui.press("OK");
}

void Walk::writeProcedure(const QString& code, const Entries& more)
{
    ui.key(Qt::Key_F9);
    ui.enter("vkod", code);
    fill(more);
    ui.press("cmdVykony");
}

void Walk::writeDrug(const QString& code, const Entries& more)
{
    ui.key(Qt::Key_F10);
    ui.enter("lkod", code);
    fill(more);
    ui.press("cmdLeky");
}

void Walk::enterPractice()
{
    ui.press("O K");
    program.logIn();
}

void Walk::confirm(const QStringList& windows)
{
    for (const QString& window : windows)
        ui.answer(window);
}

QString Walk::print(const QString& name)
{
    const size_t before = printers_.jobs.size();
    ui.press("cmdTisk");
    ui.press("cmdZrus");
    if (printers_.jobs.size() == before) {
        ADD_FAILURE() << name << " was not printed";
        return {};
    }
    leave(printers_.jobs.back().pdf, name + ".pdf");
    return pdfText(printers_.jobs.back().pdf);
}

QString Walk::printForInsurer(const QString& insurer, const QString& page, const QString& button)
{
    ui.menu("Dávky|Přehled vytvořených dávek");
    ui.choose("zibgrd1", insurer);
    ui.page(page);
    ui.press(button);
    const QString paper = print(withoutAccents(QStringList{insurer, page, button}.join(u'-')).replace(u' ', u'_'));
    ui.closeWindow();
    return paper;
}

QStringList Walk::batchFile(const QString& path)
{
    return QString::fromLatin1(readFile(batchFolder() + path).orThrow()).replace(" ", "·").split("\r\n");
}

void Walk::leaveBatches()
{
    leave(batchFolder(), "DAVKY");
}

} // namespace zepir
