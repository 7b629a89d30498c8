#include "practice/accounts/module.h"
#include "practice/billing/checks.h"
#include "practice/billing/file_calls.h"
#include "practice/billing/format/file_reader.h"
#include "practice/billing/run.h"
#include "practice/billing/windows/account_dialogs.h"
#include "practice/billing/windows/batch_dialogs.h"
#include "practice/billing/windows/recapitulations.h"
#include "practice/billing/windows/windows_test.h"
#include "tables/davky.h"
#include "tables/doleva.h"
#include "tables/doprava.h"
#include "tables/faktury.h"
#include "tables/karta.h"
#include "tables/pojistov.h"
#include "tables/ravarodi.h"
#include "tables/vykony.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QCursor>
#include <QDir>
#include <QEnterEvent>

namespace zepir {
namespace {

using Runs = BillingWindows;

TEST_F(Runs, TheMonthlyBatchClosesItsAccountsAndRemembersTheAnswers)
{
    addBillable(account(2));
    startBatch();
    EXPECT_EQ(ui.text("Počet dávek:"), "1");
    EXPECT_EQ(ui.text("Kč celkem za dávky:"), "220,00");
    confirmBatch();
    ui.answer("Soubory dávek a faktur byly úspěšně vytvořeny.");

    EXPECT_EQ(openAccounts(), 0);
    EXPECT_EQ(station.db().rows<RAVARODI>().count(), 4);
    EXPECT_FALSE(uconfig.lZibDavKapAno());

    startBatch();
    ui.answer("neexistuje žádný otevřený účet. Vytváření dávky bude přerušeno!");
    EXPECT_TRUE(ui.hasReturned());
}

TEST_F(Runs, AHandedOverMonthReopenedInTheAccountsIsBilledAgainOnlyByACorrectiveBatch)
{
    registerAccounts();
    addBillable(account(2));
    addBillable(account(4, "211"));
    billMonth();
    station.db().update(station.db().rows<DAVKY>().first()->set(DAVKY::odeslana, QDate(2025, 4, 7)));

    open("ucty");
    const auto reopenMarch = [&](const QString& answer) {
        ui.key(Qt::Key_F10);
        ui.press("OK");
        EXPECT_THAT(ui.windowText(),
                    testing::AllOf(HasText("Účet 0000002 (Novák Jan): dávka č. 2 pojišťovny 111 za 03/2025, předána "
                                           "07.04.2025"),
                                   HasText("Účet 0000004 (Novák Jan): dávka č. 3 pojišťovny 211 za 03/2025, dosud "
                                           "nepředána")));
        ui.answer("Přejete si účty přesto otevřít?", answer);
    };
    reopenMarch("Ne");
    EXPECT_EQ(openAccounts(), 0);
    // One account, by F9, is spoken of alone.
    ui.key(Qt::Key_F9);
    EXPECT_THAT(ui.windowText(),
                testing::AllOf(HasText("Tento účet již vyúčtovala původní dávka"), testing::Not(HasText("Tyto účty"))));
    ui.answer("Přejete si účet přesto otevřít?", "Ne");
    EXPECT_EQ(openAccounts(), 0);
    reopenMarch("Ano");
    ui.answer("Počet otevřených účtů: 2");
    ui.closeWindow();

    startBatch();
    ui.answer("Do této dávky se nezahrnou a zůstanou otevřené");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(station.db().rows<DAVKY>().count(), 2);
    EXPECT_EQ(openAccounts(), 2);

    // A new account beside them goes into an original batch, and they stay open.
    addBillable(account(6));
    startBatch();
    EXPECT_THAT(ui.windowText(), HasText("Účet 0000002"));
    ui.answer("Přejete si vytvořit dávku bez nich?");
    confirmBatch();
    ui.answer("Soubory dávek a faktur byly úspěšně vytvořeny.");
    EXPECT_TRUE(file("KDAVKA.111", "D_2025_03_P_2").contains("A0000006"));
    EXPECT_FALSE(file("KDAVKA.111", "D_2025_03_P_2").contains("A0000002"));
    EXPECT_EQ(openAccounts(), 2);
}

TEST_F(Runs, ASecondRunOfAMonthLeavesTheFirstFilesAndWritesItsOwn)
{
    addBillable(account(2));
    billMonth();
    const QByteArray first = file("KDAVKA.111") + file("FDAVKA.111");

    addBillable(account(4));
    billMonth();
    EXPECT_EQ(file("KDAVKA.111") + file("FDAVKA.111"), first);
    EXPECT_TRUE(file("KDAVKA.111", "D_2025_03_P_2").contains("A0000004"));
    EXPECT_EQ(uconfig.cZibPoslFakt(), "0000000002");
    EXPECT_EQ(openAccounts(), 0);
}

TEST_F(Runs, PointsAtARateOfNothingStopTheRunBeforeAnythingIsWritten)
{
    station.db().update(station.db().find(POJISTOV::kod, "211")->set(POJISTOV::bod, 0));
    addBillable(account(2));
    addAccount(account(4, "211"));
    station.add(procedure(4).set(UCTYVYK::cenbod, 0));
    // A procedure's own rate is a rate.
    station.add(procedure(4).set(UCTYVYK::vbod, 7).set(UCTYVYK::cenbod, 7));
    // Said before the first question, as no answer can mend it.
    run("davka1");
    EXPECT_THAT(ui.windowText(), HasText("Sazba za bod pojišťovny 211 je nulová, a 200 bodů jejích účtů by tak bylo "
                                         "vyúčtováno za 0,00 Kč."));
    ui.key(Qt::Key_Return);
    ui.answer("Vytváření dávky bude přerušeno!");
    EXPECT_EQ(openAccounts(), 2);
    EXPECT_FALSE(QDir(folder / "SPRAVCE").exists());
    EXPECT_EQ(uconfig.cZibPoslFakt(), "0000000000");
}

TEST_F(Runs, TripsAtARateOfNothingStopTheRunBeforeAnythingIsWrittenAndNameTheInsurer)
{
    station.add(RecordOf<DOPRAVA>().set(DOPRAVA::kod, "10").set(DOPRAVA::dokl, "36").set(DOPRAVA::naz, "Auto"));
    station.add(RecordOf<DOLEVA>()
                    .set(DOLEVA::vdat, kDay)
                    .set(DOLEVA::vrod, "80-01-01/1238")
                    .set(DOLEVA::vpoj, "211")
                    .set(DOLEVA::vkm, 12));
    run("davka1");
    ui.answer("Vytvoření souboru dávek");
    for (const char* box : {"chkAUAno", "chkKapAno"})
        ui.check(box, false);
    ui.check("chkDopAno");
    ui.press("OK");
    // Said once, before the invoices are asked for.
    EXPECT_THAT(ui.windowText(), HasText("Sazba Kč/Km pojišťovny 211 je nulová, a 12 km jejích cest by tak bylo "
                                         "vyúčtováno za 0,00 Kč."));
    ui.key(Qt::Key_Return);
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_FALSE(QDir(folder / "SPRAVCE").exists());
    EXPECT_EQ(uconfig.cZibPoslFakt(), "0000000000");
}

TEST_F(Runs, TheAnswersAreStoredForNextMonthWhetherTheRunEndsOrIsStopped)
{
    addBillable(account(2));
    const auto stored = [](const Setting<bool>& answer) { return oApp.oUConfig.dejhodnotu(answer); };
    // Stopped at the last question, the run stores what was answered before it.
    run("davka1");
    ui.answer("Vytvoření souboru dávek");
    ui.check("chkKapAno", false);
    ui.answer("Obsah souboru dávek");
    ui.check("chkSmazUct");
    ui.answer("Dávka ambulantních účtů");
    ui.answer("Rekapitulace ambulantních účtů");
    ui.answer("Vytvoření faktur", "Storno");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(stored(uconfig.lZibDavKapAno), Value(false));
    EXPECT_EQ(stored(uconfig.lZibDavSmazUct), Value(true));
    EXPECT_EQ(openAccounts(), 1);

    // One that writes its batch stores them with its counters.
    run("davka1");
    ui.answer("Vytvoření souboru dávek");
    ui.answer("Obsah souboru dávek");
    ui.check("chkSmazUct", false);
    ui.answer("Dávka ambulantních účtů");
    confirmBatch();
    ui.answer("Soubory dávek a faktur byly úspěšně vytvořeny.");
    EXPECT_EQ(stored(uconfig.lZibDavSmazUct), Value(false));
    EXPECT_EQ(oApp.oFConfig.dejhodnotu(fconfig.nZibPoslDavka), Value(fconfig.nZibPoslDavka()));
    EXPECT_EQ(openAccounts(), 0);
}

TEST_F(Runs, ADoctorWithALongNameFindsHisAccountsAndBatches)
{
    uconfig.cZibLekar.set("MUDr. Jaroslava Novotná-Dvořáková, CSc.");
    uconfig.nZibDavTypLek.set(2);
    addBillable(account(2));
    billMonth();
    open("Davky");
    ui.page("Karta");
    EXPECT_EQ(ui.text("celkemkc"), "220,00");
}

TEST_F(Runs, AnUnknownDiagnosisIsPrintedAndNothingIsWritten)
{
    addBillable(account(2).set(UCTY::hpridg, "Q999"));
    startBatch();
    EXPECT_THAT(print(), HasText("0000002 Novák Jan 111 Diagnóza nenalezena: Q999"));
    ui.answer("Dávka obsahuje celkem 1chybu!");

    EXPECT_TRUE(ui.hasReturned());
    // The steps that ran are logged, though the run stopped.
    EXPECT_EQ(station.db().rows<RAVARODI>().count(), 2);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(openAccounts(), 1);
    EXPECT_TRUE(station.otherStation().cursor<UCTY>().lock());
}

TEST_F(Runs, AFailedWriteOrClosingShowsNoSuccess)
{
    addBillable(account(2));
    const QString inTheWay = folder.write("SPRAVCE", "");
    startBatch();
    confirmBatch();
    ui.answer("Nemohu vytvořit soubor");
    ui.answer("Vytváření dávky bude přerušeno!");
    EXPECT_FALSE(station.db().rows<DAVKY>().exists());
    EXPECT_FALSE(station.db().rows<RAVARODI>().exists());
    // An invoice number is spent only with the rows that record its invoice.
    EXPECT_EQ(uconfig.cZibPoslFakt(), "0000000000");

    QFile::remove(inTheWay);
    auto line = station.otherStation().cursor<UCTYVYK>();
    ASSERT_TRUE(line.lock());
    startBatch();
    confirmBatch();
    // The accounts close with the batch's rows, so neither is stored.
    ui.answer("Nepodařilo se uložit změny!");
    ui.answer("Vytváření dávky bude přerušeno!");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(openAccounts(), 1);
    EXPECT_FALSE(station.db().rows<DAVKY>().exists());
    EXPECT_FALSE(station.db().rows<RAVARODI>().exists());
    EXPECT_FALSE(fileExists(folder / "SPRAVCE/D_2025_03_P/KDAVKA.111"));
    EXPECT_EQ(uconfig.cZibPoslFakt(), "0000000000");

    line.unlockAll();
    billMonth();
    EXPECT_EQ(uconfig.cZibPoslFakt(), "0000000001");
    EXPECT_EQ((*station.db().rows<DAVKY>().first())[DAVKY::fakcislo], "0000000001");
}

TEST_F(Runs, AJournalThatCannotBeErasedAfterTheCommitIsSaidAndTheNextRunKeepsTheBatch)
{
    addBillable(account(2));
    const QString journal = folderOf(station.db().path()) + ".~davka.run";
    file_calls::NameTrap& trap = file_calls::nameTrap;
    // The journal written, the two files named, and then both erasures of the journal fail.
    trap = {.armed = true, .folder = QFile::encodeName(folder.path()).toStdString(), .failing = {4, 5}};
    startBatch();
    confirmBatch();
    ui.answer("Dávka byla zaznamenána, ale soubor " + QDir::toNativeSeparators(journal) +
              ", který zapisování dávky hlídá, se nepodařilo vymazat.");
    ui.answer("Soubory dávek a faktur byly úspěšně vytvořeny.");
    trap = {};
    ASSERT_TRUE(fileExists(journal));
    EXPECT_EQ(openAccounts(), 0);
    const QByteArray kdavka = readFile(folder / "SPRAVCE/D_2025_03_P/KDAVKA.111").orThrow();
    const QByteArray fdavka = readFile(folder / "SPRAVCE/D_2025_03_P/FDAVKA.111").orThrow();

    // The next run settles it, keeps what it recorded, and says so before it asks anything.
    run("davka1");
    EXPECT_THAT(ui.windowText(),
                testing::AllOf(HasText("Minulé vytváření dávky za období 03/2025 nedoběhlo do konce"),
                               HasText(QDir::toNativeSeparators(folder / "SPRAVCE/D_2025_03_P/KDAVKA.111")),
                               HasText(QDir::toNativeSeparators(folder / "SPRAVCE/D_2025_03_P/FDAVKA.111"))));
    ui.answer("Dávka byla dokončena a ponechána");
    ui.answer("Vytvoření souboru dávek");
    ui.check("chkKapAno", false);
    ui.answer("Obsah souboru dávek");
    ui.answer("Dávka ambulantních účtů");
    ui.answer("neexistuje žádný otevřený účet. Vytváření dávky bude přerušeno!");
    EXPECT_FALSE(fileExists(journal));
    EXPECT_EQ(readFile(folder / "SPRAVCE/D_2025_03_P/KDAVKA.111").valueOr({}), kdavka);
    EXPECT_EQ(readFile(folder / "SPRAVCE/D_2025_03_P/FDAVKA.111").valueOr({}), fdavka);
    EXPECT_EQ(uconfig.cZibPoslFakt(), "0000000001");
}

TEST_F(Runs, ARunCutOffBeforeItWasRecordedIsSaidToHaveLeftNothingAndItsAccountsAreBilledByTheNext)
{
    addBillable(account(2));
    // As a run cut off while it named its files leaves them: the first named, the second still aside.
    const QString batch = folder / "SPRAVCE/D_2025_03_P";
    ASSERT_TRUE(QDir().mkpath(batch));
    const QByteArray named = "D cut off\r\n";
    ASSERT_OK(writeFile(batch + "/KDAVKA.111", named));
    ASSERT_OK(writeFile(batch + "/.~2b.tmp", "F cut off\r\n"));
    const QString journal = folderOf(station.db().path()) + ".~davka.run";
    ASSERT_OK(
        writeFile(journal, ("DAVKY 999 7\n" + batch + "/.~1a.tmp\t" + batch + "/KDAVKA.111\t" +
                            QString::fromLatin1(QCryptographicHash::hash(named, QCryptographicHash::Sha256).toHex()) +
                            "\n" + batch + "/.~2b.tmp\t" + batch + "/FDAVKA.111\t")
                               .toUtf8()));

    run("davka1");
    EXPECT_THAT(
        ui.windowText(),
        testing::AllOf(HasText("Minulé vytváření dávky bylo přerušeno dříve, než byla dávka zaznamenána. Dávka "
                               "nevznikla, žádný její účet nebyl uzavřen a vyúčtuje je příští dávka."),
                       HasText("Její soubory byly vymazány:\n\n" + QDir::toNativeSeparators(batch + "/KDAVKA.111"))));
    ui.answer("Minulé vytváření dávky bylo přerušeno");
    EXPECT_FALSE(fileExists(journal));
    EXPECT_FALSE(fileExists(batch + "/KDAVKA.111"));
    ui.answer("Vytvoření souboru dávek");
    ui.check("chkKapAno", false);
    ui.answer("Obsah souboru dávek");
    ui.answer("Dávka ambulantních účtů");
    confirmBatch();
    ui.answer("Soubory dávek a faktur byly úspěšně vytvořeny.");
    EXPECT_EQ(openAccounts(), 0);
}

TEST_F(Runs, ASecondStationOrAUserWithoutTheRightIsRefused)
{
    {
        const RunLock elsewhere = *RunLock::take(station.otherStation());
        for (const char* action : {"davka1", "regpac1"}) {
            run(action);
            ui.answer("Dávku právě vytváří jiný uživatel.");
        }
    }
    uprava.iZibDavky.set(int(Access::Print));
    run("davka1");
    ui.answer("nemáte dostatečná přístupová práva");
    EXPECT_TRUE(ui.hasReturned());
}

TEST_F(Runs, TheDialogsRefuseNonsense)
{
    station.add(RecordOf<POJISTOV>().set(POJISTOV::kod, "333"));
    for (const auto& [code, document] : {std::pair{"10", "36"}, {"08", "36"}, {"41", "34"}})
        station.add(RecordOf<DOPRAVA>().set(DOPRAVA::kod, code).set(DOPRAVA::dokl, document).set(DOPRAVA::naz, "Auto"));
    run("davka1");
    EXPECT_EQ(ui.text("txtDavMes") + ui.text("txtDavRok"), "032025");
    EXPECT_FALSE(ui.isEnabled("chkPoj2") || ui.has("chkPoj3"));
    ui.enter("txtDavMes", "13");
    ui.answer("Měsíc se zadává v rozmezí 01 až 12.");
    ui.enter("txtDavMes", "02");
    ui.enter("txtDavRok", "1989");
    ui.press("OK");
    ui.answer("Rok není v rozumném rozmezí!");
    ui.enter("txtDavRok", "2025");
    ui.choose("Zibopg1", "vybrané");
    ui.press("OK");
    ui.answer("Nevybrali jste ani jednu pojišťovnu!");
    ui.check("chkPoj2");
    ui.press("OK");

    ui.check("chkDopAno");
    EXPECT_EQ(ui.items("txtDopKod").size(), 1);
    EXPECT_EQ(ui.text("txtDopDo"), "28.02.2025");
    ui.enter("txtDopDo", "1.3.2025");
    ui.press("OK");
    ui.answer("Datum dopravy přesahuje období dávky!");
    for (const char* box : {"chkDopAno", "chkAUAno", "chkKapAno"})
        ui.check(box, false);
    ui.press("OK");
    ui.answer("Do souboru dávek jste nic nezahrnuli.");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_TRUE(uconfig.lZibDavAUAno());
}

TEST_F(Runs, EveryDialogShowsThePeriodThatTheRunUses)
{
    addBillable(account(2));
    run("davka1");
    ui.enter("txtDavMes", "02");
    ui.press("OK");
    EXPECT_EQ(ui.text("txtNPOd") + " " + ui.text("txtNPDo"), "01.02.2025 28.02.2025");
    ui.press("OK");
    ui.choose("Zibopg1", "jen účty za období");
    EXPECT_EQ(ui.text("txtDavkaOd") + " " + ui.text("txtDavkaDo"), "01.02.2025 28.02.2025");
    ui.press("Storno");
}

TEST_F(Runs, CapitationAloneNeedsNoAccounts)
{
    station.add(card("Novák Jan", "111"));
    run("davka1");
    ui.press("OK");
    ui.check("chkAUAno", false);
    ui.press("OK");
    EXPECT_EQ(ui.text("txtPlatba"), "55,00");
    ui.answer("Rekapitulace registrovaných pojištěnců");
    EXPECT_FALSE(ui.isEnabled("Zibopg2"));
    ui.choose("Zibopg1", "faktury za období");
    ui.choose("Zibopg2", "kapitace");
    ui.press("OK");
    ui.answer("úspěšně vytvořeny");

    const auto row = *station.db().rows<DAVKY>().first();
    EXPECT_EQ(row[DAVKY::celkemkc], 55);
    EXPECT_EQ(uconfig.nZibDavDruhUhr(), 2);
    EXPECT_THAT(reportText({.report = "Fakt_obd"}), HasText("Celkem k úhradě 55,00 Kč"));
}

TEST_F(Runs, ADoctorsOwnRunBillsAndRegistersHerOwnPatientsAlone)
{
    station.add(card("Cizí Petr", "111").set(KARTA::lekar, "MUDr. Jiný"));
    station.add(card("Novák Jan", "211"));
    addBillable(account(2, "211"));
    run("davka1");
    ui.choose("Zibopg2", "jen moje");
    ui.press("OK");
    EXPECT_TRUE(ui.isChecked("chkKapAno"));
    ui.answer("Obsah souboru dávek");
    ui.answer("Dávka ambulantních účtů");
    ui.answer("Rekapitulace ambulantních účtů");
    ui.answer("Rekapitulace registrovaných pojištěnců");
    ui.answer("Vytvoření faktur");
    ui.answer("úspěšně vytvořeny");
    // The other doctor's patient of 111 brings her no invoice of nothing.
    EXPECT_EQ(QDir(folder / "SPRAVCE/D_2025_03_P").entryList(QDir::Files), (QStringList{"FDAVKA.211", "KDAVKA.211"}));
    EXPECT_EQ(station.db().rows<DAVKY>().count(), 1);
    EXPECT_EQ(station.db().rows<FAKTURY>().count(), 1);

    run("regpac1");
    EXPECT_TRUE(ui.isChecked("jen moje pacienty"));
    ui.press("OK");
    ui.answer("Dávka registračních lístků byla úspěšně vytvořena.");
    EXPECT_EQ(QDir(folder / "SPRAVCE/R_2025_03_P").entryList(QDir::Files), QStringList{"KDAVKA.211"});
}

TEST_F(Runs, AnInsurerMissingFromTheListIsNamedWithWhoUsesIt)
{
    // A registered patient's card brings the insurer to the capitation.
    addBillable(account(2));
    station.add(card("Bílá Eva", "213"));
    run("davka1");
    for (const char* window : {"Vytvoření souboru dávek", "Obsah souboru dávek", "Dávka ambulantních účtů",
                               "Rekapitulace ambulantních účtů", "Rekapitulace registrovaných pojištěnců"})
        ui.answer(window);
    ui.answer("Vytvoření faktur");
    EXPECT_THAT(ui.windowText(), HasText("Pojišťovna 213 nebyla nalezena v Číselníku pojišťoven!\nPojišťovnu uvádí:\n"
                                         "karta Bílá Eva 80-01-01/1238\n"));
    ui.answer("Pojišťovna 213 nebyla nalezena");
    ui.answer("Vytváření dávky bude přerušeno!");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(openAccounts(), 1);
}

TEST_F(Runs, TheInvoiceNamesTheInsurerAndWritesEachPostcodeBeforeItsPlace)
{
    station.db().update(station.db()
                            .find(POJISTOV::kod, "111")
                            ->set(POJISTOV::jmeno, "VZP, pobočka Praha")
                            .set(POJISTOV::nazev, "Roškotova 1225/1")
                            .set(POJISTOV::adr1, "Praha 4")
                            .set(POJISTOV::psc, "14000")
                            .set(POJISTOV::adr2, "Michle"));
    uconfig.cZibFakPsc.set("59101");
    uconfig.cZibFakMesto.set("Žďár nad Sázavou");
    station.add(card("Novák Jan", "111"));
    run("davka1");
    ui.press("OK");
    ui.check("chkAUAno", false);
    ui.press("OK");
    ui.answer("Rekapitulace registrovaných pojištěnců");
    ui.choose("Zibopg1", "faktury za období");
    ui.choose("Zibopg2", "kapitace");
    ui.press("OK");
    ui.answer("úspěšně vytvořeny");

    // The cells stand side by side, so a line of the text holds a line of each.
    const QStringList lines = reportText({.report = "Fakt_obd"}).split(u'\n');
    const auto lineWith = [&](const QString& part) {
        const auto found = std::ranges::find_if(lines, [&](const QString& line) { return line.contains(part); });
        return found == lines.end() ? -1 : int(found - lines.begin());
    };
    const int name = lineWith("Všeobecná zdravotní pojišťovna");
    ASSERT_GE(name, 0);
    const QStringList insurer = {"Všeobecná zdravotní pojišťovna", "VZP, pobočka Praha", "Roškotova 1225/1",
                                 "140 00 Praha 4", "Michle"};
    for (int line = 0; line < insurer.size(); ++line)
        EXPECT_TRUE(lines.value(name + line).endsWith(insurer[line])) << lines.value(name + line);
    EXPECT_GE(lineWith("591 01 Žďár nad Sázavou"), name);
    EXPECT_EQ(lineWith("14000"), -1);
}

TEST_F(Runs, TheCapitationRecapShowsWhatTheInvoicesBill)
{
    // Weighed 2.01, 1.10 and 2.54 by the indices of 2025, but 1.65, 1.10 and 2.40 by those of the norm.
    station.add(card("Malá Ema", "111").set(KARTA::dat_nar, QDate(2020, 3, 10)));
    station.add(card("Novák Jan", "111"));
    station.add(card("Stará Marie", "201").set(KARTA::dat_nar, QDate(1950, 1, 1)));
    station.add(RecordOf<POJISTOV>().set(POJISTOV::kod, "201"));
    uconfig.nZibKapPausal.set(60);
    run("davka1");
    ui.press("OK");
    ui.check("chkAUAno", false);
    ui.press("OK");
    // Each figure under a label of its own.
    EXPECT_EQ(ui.text("Počet jednicových pojištěnců:"), "5");
    EXPECT_EQ(ui.text("Jednicových pojištěnců podle indexů období:") + " " + ui.text("txtSazba") + " " +
                  ui.text("txtKoeficient"),
              "5,65 60,00 1,000000");
    const QString recap = ui.text("Předpokládaná kapitační platba:");
    // The sum of the insurers' payments, each rounded as its invoice rounds it, beside what it sums.
    EXPECT_EQ(ui.text("txtJedPoj111") + " " + ui.text("txtPlatba111"), "3,11 187,00");
    EXPECT_EQ(ui.text("txtJedPoj201") + " " + ui.text("txtPlatba201"), "2,54 152,00");
    ui.answer("Rekapitulace registrovaných pojištěnců");
    ui.press("OK");
    ui.answer("V Číselníku pojišťoven chybí adresa pojišťovny 201.");
    ui.answer("úspěšně vytvořeny");

    // 3.11 x 60 and 2.54 x 60, each rounded as its invoice rounds it.
    Decimal billed;
    for (const auto& row : station.db().rows<DAVKY>())
        billed += row[DAVKY::kapcena];
    EXPECT_EQ(billed, 339);
    EXPECT_EQ(recap, "339,00");

    // The invoice names the figure as the recapitulation does, and the insurer with its address.
    open("Davky");
    ui.choose("zibgrd1", "111");
    ui.page("Karta");
    ui.press("cmdFaktur");
    EXPECT_THAT(print(), testing::AllOf(HasText("Kapitační platba (jednicových pojištěnců podle indexů období 3,11)"),
                                        HasText("Pojišťovací 111\n130 00 Praha 3")));
    ui.closeWindow();

    // The month again: its capitation is billed, and nothing else is left. Said in one box, then that nothing is
    // left, before a recapitulation of nothing, the invoices' question or a word of an address.
    run("davka1");
    ui.press("OK");
    ui.check("chkAUAno", false);
    ui.press("OK");
    EXPECT_EQ(ui.title(), "Vytvoření dávky");
    ui.answer("Kapitační platba pojišťovně 111 za období 03/2025 již byla vyúčtována fakturou č. 0000000001.\n"
              "Kapitační platba pojišťovně 201 za období 03/2025 již byla vyúčtována fakturou č. 0000000002.\n\n"
              "Znovu se neúčtuje.");
    // Once, as no fault.
    EXPECT_EQ(ui.title(), "Vytvoření dávky");
    ui.answer("Za období 03/2025 již bylo vše vyúčtováno dřívější dávkou. Nová dávka se nevytváří.");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(station.db().rows<DAVKY>().count(), 2);
    EXPECT_EQ(uconfig.cZibPoslFakt(), "0000000002");
}

TEST_F(Runs, InvoicesWithoutABankAccountOrAnInsurersAddressAreSaidOfBeforeTheRun)
{
    uconfig.cZibFakBankUcet.set("");
    station.db().update(station.db().find(POJISTOV::kod, "211")->set(POJISTOV::adr1, "").set(POJISTOV::adr2, ""));
    addBillable(account(2));
    addBillable(account(4, "211"));
    startBatch();
    confirmBatch();
    EXPECT_THAT(
        ui.windowText(),
        HasText(
            "Faktury nebudou úplné:\n\nV osobní konfiguraci lékaře není zadán bankovní účet nebo kód banky, na který "
            "mají pojišťovny platit.\nV Číselníku pojišťoven chybí adresa pojišťovny 211.\n\nPřejete si přesto "
            "pokračovat?"));
    ui.picture("davka-neuplne-faktury");
    ui.answer("Faktury nebudou úplné", "Storno");
    ui.answer("Vytváření dávky bude přerušeno!");
    EXPECT_EQ(openAccounts(), 2);
    EXPECT_FALSE(QDir(folder / "SPRAVCE").exists());

    uconfig.cZibFakBankUcet.set("19-123457");
    station.db().update(station.db().find(POJISTOV::kod, "211")->set(POJISTOV::adr2, "Praha 3"));
    billMonth();
    EXPECT_EQ(openAccounts(), 0);
}

TEST_F(Runs, ACorrectiveBatchTakesOnlyWhatAnOriginalBatchBilledAndLeavesTheRestForOne)
{
    billedBefore();
    addBillable(account(2));
    addBillable(account(4));
    run("davka1");
    ui.choose("txtDavChar", "O");
    ui.press("OK");
    ui.answer("Obsah souboru dávek");
    ui.answer("Dávka ambulantních účtů");
    EXPECT_THAT(ui.windowText(),
                testing::AllOf(HasText("Tyto účty dosud nevyúčtovala žádná původní dávka"),
                               HasText("Účet 0000004 (Novák Jan)"), testing::Not(HasText("Účet 0000002"))));
    ui.answer("Přejete si vytvořit dávku bez nich?", "OK");
    confirmBatch();
    ui.answer("úspěšně vytvořeny");
    const QByteArray corrective = file("KDAVKA.111", "D_2025_03_O");
    EXPECT_TRUE(corrective.contains("A0000002") && !corrective.contains("A0000004"));

    // The one left open goes to the month's next original batch.
    startBatch();
    confirmBatch();
    ui.answer("úspěšně vytvořeny");
    const QByteArray original = file("KDAVKA.111", "D_2025_03_P_2");
    EXPECT_TRUE(original.contains("A0000004") && !original.contains("A0000002"));
    EXPECT_EQ(openAccounts(), 0);
}

TEST_F(Runs, ACorrectiveDentalBatchLeavesTheProposalsAlone)
{
    fconfig.cZibLicZepir.set("D");
    uconfig.lZibDavNPAno.set(true);
    billedBefore();
    addBillable(account(2));
    run("davka1");
    ui.choose("txtDavChar", "O");
    ui.choose("Zibopg2", "jen moje");
    ui.press("OK");
    EXPECT_FALSE(ui.isChecked("chkNPAno") || ui.has("chkDopAno") || ui.has("chkKapAno"));
    ui.press("OK");
    EXPECT_FALSE(ui.has("chkSmazKap"));
    ui.check("chkSmazUct");
    ui.press("OK");
    confirmBatch();
    ui.answer("úspěšně vytvořeny");

    EXPECT_TRUE(file("KDAVKA.111", "D_2025_03_O").startsWith("DO81"));
    EXPECT_TRUE(uconfig.lZibDavNPAno() && !uconfig.lZibDavSmazUct() && uconfig.nZibDavTypLek() == 2);
}

TEST_F(Runs, ADentalBatchWithoutTheIcpSaysSoBeforeAnyQuestion)
{
    fconfig.cZibLicZepir.set("D");
    uconfig.cZibIcp.set("");
    addBillable(account(2));
    run("davka1");
    ui.answer("V nastavení osobní konfigurace není uvedeno IČP.");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(openAccounts(), 1);
}

TEST_F(Runs, TheCheckOnlyRunChangesNothing)
{
    addBillable(account(2).set(UCTY::hdat, QDate(2030, 1, 1)));
    addAccount(account(4).set(UCTY::lekar, "Jiný").set(UCTY::hodb, ""));
    run("kontrol1");
    ui.press("OK");
    EXPECT_THAT(print(), HasText("Účet neobsahuje žádné výkony ani léky: 0000004"));
    ui.answer("Soubor obsahuje celkem 2 chyby!");
    // The figures end the check: nothing is offered to go on with.
    EXPECT_EQ(ui.title(), "Rekapitulace ambulantních účtů");
    EXPECT_THAT(ui.windowText(), testing::Not(HasText("P o k r a č o v a t ?")));
    EXPECT_FALSE(ui.has("cmdZrus"));
    ui.press("OK");
    EXPECT_TRUE(ui.hasReturned());

    run("kontrol1");
    ui.choose("Zibopg1", "jen moje");
    ui.press("OK");
    ui.answer("Všechny účty jsou v pořádku.");
    ui.answer("Rekapitulace ambulantních účtů");
    EXPECT_EQ(openAccounts(), 2);
}

TEST_F(Runs, TheCheckFindsACodeForAnotherKindOfTooth)
{
    // A line stored before the accounts knew the rule, or brought in by an import.
    fconfig.cZibLicZepir.set("D");
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00922"));
    addBillable(account(2));
    station.add(procedure(2).set(UCTYVYK::vkod, "00922").set(UCTYVYK::lokalita, "36"));
    station.add(procedure(2).set(UCTYVYK::vkod, "00922").set(UCTYVYK::lokalita, "75"));
    run("kontrol1");
    ui.press("OK");
    EXPECT_THAT(print(), testing::AllOf(HasText("Výkon 00922 je určen pro dočasný zub! (lokalizace: 36)"),
                                        testing::Not(HasText("lokalizace: 75"))));
    ui.answer("Soubor obsahuje celkem 1 chybu!");
    ui.answer("Rekapitulace ambulantních účtů");
}

TEST_F(Runs, TheCheckNamesTheAccountOfACodeThatTheTariffNoLongerHolds)
{
    addBillable(account(2));
    addBillable(account(4));
    // Dropped by an update of the tariff, while an open line still bills it.
    station.db().rows<VYKONY>().remove();
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "01021"));
    station.add(procedure(4).set(UCTYVYK::vkod, "01021"));
    run("kontrol1");
    ui.press("OK");
    const QString protocol = print();
    EXPECT_THAT(protocol,
                testing::AllOf(HasText("0000002"), HasText("0000004"), HasText("Výkon 09543 není v sazebníku výkonů!"),
                               testing::Not(HasText("Výkon 01021"))));
    ui.answer("Soubor obsahuje celkem 2 chyby!");
    ui.answer("Rekapitulace ambulantních účtů");
}

TEST_F(Runs, TheCheckListsTheRepeatsBeyondACodesLifetimeAndStopsNothing)
{
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00946").set(VYKONY::zivotkra, 2).set(VYKONY::zivot, 12));
    const int patient = station.add(card("Novák Jan", "111"))[KARTA::id];
    for (const int number : {2, 4}) {
        addAccount(account(number).set(UCTY::id_hlava, patient));
        for (const QDate day : {kDay.addDays(-1), kDay})
            station.add(
                procedure(number).set(UCTYVYK::id_hlava, patient).set(UCTYVYK::vkod, "00946").set(UCTYVYK::vdat, day));
    }
    // An earlier batch's line counts as well.
    station.db().update(station.db().find(UCTY::hciv, "0000002")->set(UCTY::hukl, "X"));
    station.db().matching(UCTYVYK::hciv, "0000002").set(UCTYVYK::vukl, "X");
    run("kontrol1");
    ui.press("OK");
    EXPECT_TRUE(ui.hasFocus("cmdPreview"));
    const QString protocol = print();
    // The line of the open account, and the fewest most recent lines before it that it is one too many for.
    EXPECT_THAT(protocol,
                testing::AllOf(HasText("0000004 Novák Jan 111 Životnost kódu 00946 (2 krát za 12 měs) překročena "
                                       "10.03.2025,\ndříve 09.03.2025 (0000004), 10.03.2025 (0000002)"),
                               HasText("Počet chyb: 1")));
    ui.answer("Počet výkonů, které překračují životnost kódu: 1.");
    ui.answer("Rekapitulace ambulantních účtů");

    // The protocol of errors closed by "Konec" leaves the pointer there, and the second opens under it on its preview,
    // so that Enter does not close it unseen.
    addAccount(account(6).set(UCTY::hpridg, "Q999"));
    station.add(procedure(6));
    run("kontrol1");
    ui.press("OK");
    EXPECT_TRUE(ui.hasFocus("cmdPreview"));
    ui.press("Konec");
    const QPointF resting = QCursor::pos();
    QEnterEvent underThePointer(resting, resting, resting);
    ui.start([&] { QApplication::sendEvent(&ui.widget("cmdZrus"), &underThePointer); });
    EXPECT_TRUE(ui.hasFocus("cmdPreview"));
    EXPECT_THAT(print(), HasText("Životnost kódu 00946"));
    ui.answer("Soubor obsahuje celkem 1 chybu!");
    ui.answer("Počet výkonů, které překračují životnost kódu: 1.");
    ui.answer("Rekapitulace ambulantních účtů");
}

TEST_F(Runs, RegistrationFormsOfOneInsurer)
{
    station.add(card("Novák Jan", "211"));
    run("regpac1");
    ui.choose("Zibopg1", "vybranou");
    ui.press("OK");
    ui.answer("V zadaném období nebyl žádný pacient zaregistrován!");
    ui.answer("Vytváření dávky bude přerušeno!");

    run("regpac1");
    ui.choose("Zibopg1", "vybranou");
    ui.choose("txtPojistov", "211");
    ui.press("OK");
    ui.answer("Dávka registračních lístků byla úspěšně vytvořena.");
    EXPECT_TRUE(file("KDAVKA.211", "R_2025_03_P").startsWith("DP80"));

    const QByteArray first = file("KDAVKA.211", "R_2025_03_P");
    run("regpac1");
    ui.press("OK");
    ui.answer("Dávka registračních lístků byla úspěšně vytvořena.");
    EXPECT_EQ(file("KDAVKA.211", "R_2025_03_P"), first);
    EXPECT_TRUE(file("KDAVKA.211", "R_2025_03_P_2").startsWith("DP80"));
}

TEST_F(Runs, BirthNumbersGoOutAndTheAnswerMendsTheCards)
{
    station.add(card("Novák Jan", "111"));
    run("DavkaRC");
    ui.choosePath(folder / "12345678.I04");
    ui.answer("byl úspěšně vytvořen");
    EXPECT_EQ(folder.read("12345678.I04"), "8001011238\r\n");

    const QString answer = folder.write("12345678.O04", "8001011238 207  01012024\r\n7001010000 201\r\n");
    run("KontroRC");
    ui.choosePath(answer);
    ui.answer("Výsledky kontroly rodných čísel");
    EXPECT_THAT(print(), HasText("80-01-01/1238 Novák Jan 111 207 01.01.2024"));
    std::optional edited = station.otherStation().cursor<KARTA>();
    ASSERT_TRUE(edited->lock());
    ui.answer("Přejete si provést aktualizaci", "Ano");
    ui.answer("Nepodařilo se uložit změny!");
    EXPECT_TRUE(ui.hasReturned());

    edited.reset();
    run("KontroRC");
    ui.choosePath(answer);
    ui.answer("Výsledky kontroly rodných čísel");
    ui.press("Konec");
    ui.answer("Přejete si provést aktualizaci", "Ano");
    ui.answer("byly zaktualizovány");
    EXPECT_TRUE(station.db().matching(KARTA::hpoj, "207").exists());
}

TEST_F(Runs, AnAnswerIsBelievedOnlyOnceRead)
{
    station.add(card("Novák Jan", "111"));
    const QByteArray batch =
        "DP98123456781200202503     2  1        200              0.00101:6.2.33    03:6.2.33     \r\n"
        "A000000200  1111112345001      0018001011238Z000                0                0.00    "
        "200 \r\n";
    for (const auto& [name, bytes] :
         {std::pair{"prazdny.O04", QByteArray()}, {"nuly.O04", QByteArray(300, '\0')}, {"KDAVKA.O04", batch}}) {
        run("KontroRC");
        ui.choosePath(folder.write(name, bytes));
        ui.answer(QString("Soubor %1 neobsahuje žádný řádek odpovědi na dávku rodných čísel").arg(folder / name));
        EXPECT_TRUE(ui.hasReturned()) << name;
    }
    EXPECT_TRUE(station.db().matching(KARTA::hpoj, "111").exists());

    // Two current insurers for one patient: he is named, and his card keeps its own.
    station.add(card("Bílá Eva", "111").set(KARTA::rod_cis, "85-53-12/1236"));
    const QString twice = folder.write("dvakrat.O04", "8001011238 207  01012024\r\n"
                                                      "8553121236 211  01012024\r\n"
                                                      "8001011238 205  01022024\r\n");
    run("KontroRC");
    ui.choosePath(twice);
    ui.answer("Odpověď uvádí u těchto pacientů více současných pojišťoven, a proto jim aktualizace pojišťovnu "
              "nezmění:\r80-01-01/1238 Novák Jan (207, 205)");
    ui.answer("Výsledky kontroly rodných čísel");
    ui.press("Konec");
    ui.answer("Přejete si provést aktualizaci", "Ano");
    ui.answer("byly zaktualizovány");
    EXPECT_EQ(station.db().find(KARTA::rod_cis, "80-01-01/1238")->get<QString>(KARTA::hpoj), "111");
    EXPECT_EQ(station.db().find(KARTA::rod_cis, "85-53-12/1236")->get<QString>(KARTA::hpoj), "211");
}

TEST_F(Runs, ADamagedOrHugeAnswerIsRefusedNamingItsLinesAndNoCardChanges)
{
    station.add(card("Novák Jan", "111"));
    const QByteArray good = "8001011238 207  01012024\r\n";
    QByteArray noise(120, '\0');
    for (int at = 0; at < noise.size(); ++at)
        noise[at] = char(0x21 + (at * 37) % 90);
    const QByteArray many = QByteArray("8001011238 111  01012020\r\n").repeated(200);
    const struct {
        const char* name;
        QByteArray bytes;
        QString said;
    } cases[] = {
        {"sum.O04", good + noise + "\r\n8001011238 20", "řádek 2 není řádkem odpovědi, řádek 3 končí uprostřed"},
        // Cut at a field's end: the record looks whole, but its line has no end.
        {"useknuty.O04", "8001011238 111  01012019\r\n8001011238 207  01012020", "řádek 2 končí uprostřed, není celý"},
        {"dlouhy.O04", good + QByteArray(5000, 'x') + "\r\n", "řádek 2 je příliš dlouhý"},
        {"velky.O04", many,
         "má více řádků, než kolik jich může mít odpověď na dávku rodných čísel (pacientů v "
         "kartotéce: 1)"},
    };
    for (const auto& [name, bytes, said] : cases) {
        SCOPED_TRACE(name);
        run("KontroRC");
        ui.choosePath(folder.write(name, bytes));
        EXPECT_THAT(ui.windowText(), testing::AllOf(HasText(said), HasText("Žádná karta pacienta nebyla změněna.")));
        ui.answer("Operace bude přerušena!");
        EXPECT_TRUE(ui.hasReturned());
    }
    EXPECT_EQ(station.db().find(KARTA::rod_cis, "80-01-01/1238")->get<QString>(KARTA::hpoj), "111");
}

TEST_F(Runs, AnAccountMustBePickedFromTheList)
{
    dlg_ucty dialog;
    ui.show(dialog);
    ui.press("OK");
    ui.answer("Musíte vybrat nějaký existující otevřený účet!");
    dialog.arrOteUcty = {{"0000002", "111", "001"}, {"0000004", "211", "001"}};
    dialog.refresh();
    ui.choose("lstUcty", "0000004");
    ui.key(Qt::Key_Return);
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(dialog.lcUcet, "0000004");
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

TEST_F(Runs, TheRecapCountsTheDocumentsAsTheBatchesDoAndTheOverviewTellsTheRunsApart)
{
    addBillable(account(2));
    station.add(drug(2));
    addBillable(account(4));
    startBatch();
    // The drugs' document of the first account is one of them.
    EXPECT_EQ(ui.text("Počet dokladů:"), "3");
    confirmBatch();
    ui.answer("úspěšně vytvořeny");
    EXPECT_EQ(readKdavka(file("KDAVKA.111"))[0]["Počet dokladů"].toInt(), 3);

    addBillable(account(6));
    billMonth();
    open("Davky");
    const QAbstractItemModel& rows = *ui.find<QAbstractItemView>("zibgrd1").model();
    QStringList shown;
    for (int row = 0; row < rows.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < rows.columnCount(); ++column)
            cells << rows.index(row, column).data().toString().trimmed();
        shown << cells.join('|');
    }
    EXPECT_THAT(shown, testing::ElementsAre(HasText("111|P|D_2025_03_P|0000000001|"),
                                            HasText("111|P|D_2025_03_P_2|0000000002|")));
}

TEST_F(Runs, TheRecapShowsTheBatchesToBeWrittenAndThePointsUngrouped)
{
    for (const auto& [batches, shown] : {std::pair{0, "0"}, {2, "2"}, {1234, "1 234"}}) {
        ui.open<Dlg_Davkas>(AccountTotals{.batches = batches, .accounts = 999, .sums = {.points = 1234567}});
        EXPECT_EQ(ui.text("Počet dávek:"), shown) << batches;
        EXPECT_EQ(ui.text("Počet bodů:"), "1234567");
        ui.press("Storno");
    }
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

TEST_F(Runs, EnterConfirmsOnlyOnTheFirstTwoOptionsOfTheLongerGroups)
{
    bool answer = false;
    dlg_hukl unlock;
    unlock.lnTypAkt = dlg_hukl::Lines::None;
    ui.start([&] { answer = unlock.run(); });
    ui.choose("Zibopg1", "otevřít všechny léky");
    ui.key(Qt::Key_Return);
    EXPECT_FALSE(ui.hasReturned());
    ui.choose("Zibopg1", "otevřít všechny výkony a léky");
    ui.key(Qt::Key_Return);
    EXPECT_TRUE(ui.hasReturned() && answer);
    EXPECT_EQ(unlock.lnTypAkt, dlg_hukl::Lines::All);

    InvoiceOptions options{.kind = InvoiceKind::ForPeriod};
    Dlg_Davka3 invoices(options);
    ui.start([&] { answer = invoices.run(); });
    for (const auto& [group, third] : {std::pair{"Zibopg2", "paušální úhrada"}, {"Zibopg3", "J - jiné"}}) {
        ui.choose(group, third);
        ui.key(Qt::Key_Return);
        EXPECT_FALSE(ui.hasReturned()) << group;
    }
    ui.choose("Zibopg3", "Q - kvartální");
    ui.key(Qt::Key_Return);
    EXPECT_TRUE(ui.hasReturned() && answer);
    EXPECT_EQ(options.payment, PaymentKind::FlatRate);
}

TEST_F(Runs, ALinePricedWhileTheRateWasNothingIsRefusedByItsAccountOnceTheRateIsSet)
{
    fconfig.cZibLicZepir.set("D");
    addAccount(account(2));
    station.add(procedure(2).set(UCTYVYK::vbod, 580).set(UCTYVYK::cenbod, 0));
    // Said before the first question, as it needs no answer.
    run("davka1");
    ui.answer("Účet 0000002 (Novák Jan): 580 bodů bez ceny\n\nPřeceňte výkony na otevřených účtech za období "
              "01.03.2025 - 31.03.2025 (Hromadně → Přecenění účtů a receptů)");
    ui.answer("Vytváření dávky bude přerušeno!");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(openAccounts(), 1);
    EXPECT_FALSE(station.db().rows<DAVKY>().exists());
    EXPECT_EQ(uconfig.cZibPoslFakt(), "0000000000");

    // The re-pricing proposes the refused period, and the procedures.
    registerAccounts();
    open("Precen");
    EXPECT_EQ(ui.text("od") + " - " + ui.text("do"), "01.03.2025 - 31.03.2025");
    EXPECT_TRUE(ui.isChecked("Výkony na otevřených účtech"));
    ui.press("Storno");
}

TEST_F(Runs, AnInsurerWithOnlyEuAccountsGetsItsNationalInvoiceBeforeTheEuOne)
{
    addBillable(account(2).set(UCTY::htyp, "4"));
    billMonth();

    const auto row = *station.db().rows<DAVKY>().first();
    EXPECT_EQ(row[DAVKY::kdavka], "");
    EXPECT_EQ(row[DAVKY::fakcislo], "0000000001");
    EXPECT_EQ(row[DAVKY::celkemkc], 0);
    EXPECT_TRUE(fileExists(row[DAVKY::fdavka]));
    EXPECT_EQ(row[DAVKY::fakcis_eu], "0000000002");
    EXPECT_TRUE(fileExists(row[DAVKY::fdavka_eu]));
    EXPECT_EQ(station.db().rows<FAKTURY>().count(), 2);
}

TEST_F(Runs, ARegisteredPatientWithoutAnInsurerIsNamedAndStopsTheCapitation)
{
    station.add(card("Novák Jan", "111"));
    const auto lost = station.add(card("Bláhová Eva", ""));
    run("davka1");
    ui.press("OK");
    ui.check("chkAUAno", false);
    ui.press("OK");
    ui.answer("Rekapitulace registrovaných pojištěnců");
    ui.press("OK");
    ui.answer(QString("Registrovaní pacienti bez zdravotní pojišťovny, za které nelze vyúčtovat kapitační "
                      "platbu:\n\nBláhová Eva (karta č. %1)\n\nDoplňte pojišťovnu na kartě pacienta")
                  .arg(lost[KARTA::id]));
    ui.answer("Vytváření dávky bude přerušeno!");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_FALSE(station.db().rows<DAVKY>().exists());
}

TEST_F(Runs, TheFacilitysBankAccountStandsOnTheInvoiceWhereTheDoctorHasNone)
{
    uconfig.cZibFakBankUcet.set("");
    uconfig.cZibFakBankKod.set("");
    fconfig.cZibBankUcet.set("2345678901/0800");
    addBillable(account(2));
    // No word of a missing account.
    billMonth();
    EXPECT_TRUE(file("FDAVKA.111").contains("0800          0000002345678901"));
    open("Davky");
    ui.page("Karta");
    ui.press("cmdFaktur");
    EXPECT_THAT(print(), HasText("2345678901/0800"));
}

TEST_F(Runs, ABatchOfAPeriodThatHasNotEndedIsWarnedOf)
{
    addBillable(account(2).set(UCTY::hdat, QDate(2025, 4, 2)));
    run("davka1");
    ui.enter("txtDavMes", "04");
    ui.press("OK");
    ui.answer("Období 04/2025 ještě neskončilo: končí 30.04.2025, pracovní datum je 05.04.2025.", "Storno");
    EXPECT_TRUE(ui.hasReturned());

    run("davka1");
    ui.enter("txtDavMes", "04");
    ui.press("OK");
    ui.answer("ještě neskončilo", "OK");
    ui.check("chkKapAno", false);
    ui.answer("Obsah souboru dávek");
    ui.answer("Dávka ambulantních účtů");
    confirmBatch();
    ui.answer("Soubory dávek a faktur byly úspěšně vytvořeny.");
    EXPECT_EQ(openAccounts(), 0);
}

} // namespace
} // namespace zepir
