#include "practice/sickleave/sick_leave_card.h"

namespace zepir {
namespace {

TEST_F(CaseRegister, TheCaseListKeepsTheWholeToDayAndSendsTheComputersDate)
{
    oApp.oMojeAplikace->setDatum(QDate(2025, 3, 31));
    answer("VratPripadyDleIcpe", rows("c_pripady", {{{"cisrozhodnuti", "123456782504050001"},
                                                     {"prijmeni", "Novák"},
                                                     {"datvystaveni", "2025-04-05T16:30:00"},
                                                     {"datukonceni", "2025-04-20T00:00:00"},
                                                     {"stavpripadu", "OTV"}},
                                                    {{"cisrozhodnuti", "123456782504060001"},
                                                     {"prijmeni", "Dvořák"},
                                                     {"datvystaveni", "2025-04-06T08:00:00"},
                                                     {"stavpripadu", "OTV"}}}));
    ui.start(ikrpriic);
    ui.choose("opgDleData", " datum vystavení");
    ui.enter("txtVystOd", "01.04.2025");
    ui.enter("txtVystDo", "05.04.2025");
    ui.press("OK");
    const QString printed = print();
    EXPECT_THAT(printed, HasText("123456782504050001"));
    EXPECT_THAT(printed, testing::Not(HasText("Dvořák")));
    EXPECT_THAT(printed, HasText("Datum vystavení od 01.04.2025 do 05.04.2025"));
    const Json sent = lastRequest();
    EXPECT_EQ(sent["document"]["datumVystaveni"], "2025-04-05") << "the computer's date, not the working one";
    EXPECT_EQ(sent["doctor"]["klientId"], "12345678");

    ui.start(ikrpriic);
    ui.choose("opgStav", " UKC - ukončené");
    ui.press("OK");
    ui.answer("Vaší podmínce nevyhovuje žádný případ.");

    ui.start(ikrpriic);
    ui.choose("opgStav", " všechny stavy");
    ui.choose("opgDleData", " datum ukončení");
    ui.enter("txtUkonOd", "20.04.2025");
    ui.enter("txtUkonDo", "30.04.2025");
    ui.press("OK");
    EXPECT_THAT(print(), HasText("Datum ukončení od 20.04.2025 do 30.04.2025"));
}

TEST_F(CaseRegister, AReversedPeriodIsRefusedBeforeAnythingIsSent)
{
    ui.start(ikrpodic);
    ui.choose("opgDleData", " datum vystavení");
    ui.enter("txtDatumOd", "05.04.2025");
    ui.enter("txtDatumDo", "01.04.2025");
    ui.press("OK");
    ui.answer("Nesmyslně zadané období!");
    ui.press("Storno");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CaseRegister, TheFilingListsFilterByStateAndType)
{
    answer("VratPodaniDleIcpeNp",
           rows("c_podani", {{{"cisrozhodnuti", "A"}, {"typpodani", "RDPN1"}, {"stavpodani", "ZPR"}},
                             {{"cisrozhodnuti", "B"}, {"typpodani", "RPOP1"}, {"stavpodani", "VZP"}},
                             {{"cisrozhodnuti", "C"}, {"typpodani", "HOL"}, {"stavpodani", "ZPR"}}}));
    ui.start(ikrnpic);
    EXPECT_FALSE(ui.has("chkBezPripadu"));
    EXPECT_FALSE(ui.has(" ZOLUSU") || ui.has(" MIM - mimo ČSSZ"));
    ui.choose("opgTyp", " RPOP1/RPDP1");
    ui.choose("opgStav", " ZPR - zpracováno");
    ui.press("OK");
    const QString printed = print();
    EXPECT_THAT(printed, HasText("RDPN1"));
    EXPECT_THAT(printed, testing::Not(HasText("RPOP1")));
    EXPECT_THAT(printed, testing::Not(HasText("HOL ")));
    EXPECT_EQ(lastRequest()["podani"]["icpe"], "12345678");
}

TEST_F(CaseRegister, ConfirmingTheOnlyNotificationEmptiesTheList)
{
    answer("VratNotifikace", rows("c_notifikace", {{{"id_notif", "N-1"},
                                                    {"cisrozhodnuti", "123456782504050001"},
                                                    {"typ", "Vznik případu"},
                                                    {"jmeno", "Novák Jan"}}}));
    answer("PotvrdNotifikace", {{"ok", true}});
    ui.start(ikrnotifikace);
    ui.press("cmdDetail");
    EXPECT_EQ(ui.text("lblCas"), "Čas vzniku:");
    ui.press("OK");
    ui.press("cmdPotvrdit");
    ui.answer("Přejete si potvrdit danou notifikaci?", "Ano");
    ui.answer("Potvrzení notifikace bylo provedeno.");
    EXPECT_EQ(lastRequest()["podani"]["idPodani"], "N-1");
    ui.press("cmdPotvrdit");
    ui.answer("Není uvedeno ID notifikace. Potvrzení nelze provést.");
    EXPECT_EQ(server.requests().size(), 2u);
    ui.press("OK");

    // Whoever may not enter the surgery does not read them, however he reaches the action.
    uprava.iZibOrdin.set(10);
    ui.start(ikrnotifikace);
    ui.answer("Vaše přístupová práva nepovolují vstup do této agendy.");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(server.requests().size(), 2u);
    uprava.iZibOrdin.set(90);
}

TEST_F(CaseRegister, PrintsNothingWithoutTheRightOfPersonalData)
{
    aplconfig.lZibGdpr.set(true);
    uprava.iZibOrdin.set(84);
    for (const auto& list : {ikrregic, ikrpriic, ikrpodic, ikrnpic}) {
        oApp.oMojeAplikace->nHelpId = 0;
        ui.start(list);
        EXPECT_EQ(oApp.oMojeAplikace->nHelpId, 514000);
        ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty v souvislosti s nařízením o ochraně "
                  "osobních údajů (GDPR).");
        EXPECT_TRUE(ui.hasReturned());
    }
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(CaseRegister, TheListOfWorkplacesPrintsEvenEmpty)
{
    answer("VratIcpe", rows("c_registry", Json::array()));
    ui.start(ikrregic);
    ui.press("cmdTisk");
    ui.answer("Bohužel, sestava neobsahuje ani jednu stránku.");
    ui.press("cmdZrus");
    EXPECT_EQ(lastRequest()["doctor"]["klientId"], "") << "the workplace is not sent for its own list";
}

TEST_F(CaseRegister, ThePasswordTravelsOnlyInTheAuthenticationAndIsKeptNowhere)
{
    setInstallation("ikr/keepMessages", "true");
    answer("VratIcpe", rows("c_registry", {{{"icpe", "12345678"}, {"nazev", "Ordinace"}}}));
    answer("VratNotifikace", {{"ok", false}, {"chyba", "Neplatné přihlášení"}});
    ui.start(ikrregic);
    print();
    ui.start(ikrnotifikace);
    ui.answer("IKR ČSSZ: Neplatné přihlášení");
    for (const auto& request : server.requests()) {
        EXPECT_FALSE(request.body.contains(kPassword));
        EXPECT_FALSE(request.target.contains(kPassword));
        EXPECT_EQ(QByteArray::fromBase64(request.headers.value("authorization").mid(6)),
                  QByteArray("lekar01:") + kPassword);
    }
    int kept = 0;
    for (QDirIterator files(oApp.cfUsrAplDir, QDir::Files, QDirIterator::Subdirectories); files.hasNext(); ++kept) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(kPassword)) << file.fileName();
    }
    EXPECT_GE(kept, 4);
}

TEST_F(CaseRegister, AMessageKeptInTheSameSecondAsAnotherProgramsTakesANumberOfItsOwn)
{
    setInstallation("ikr/keepMessages", "true");
    answer("VratIcpe", rows("c_registry", Json::array()));
    // As the user's other program, or this one before a restart, kept them at the same moment.
    const QString folder = QDir(oApp.cfUsrAplDir).filePath("IKR");
    const QString first = QDir(folder).filePath(ttos(Clock::now()) + "_0001_VratIcpe");
    QDir().mkpath(folder);
    ASSERT_OK(writeFile(first + "_req.json", "dřívější dotaz"));
    ASSERT_OK(writeFile(first + "_resp.json", "dřívější odpověď"));
    ui.start(ikrregic);
    ui.press("cmdZrus");
    EXPECT_EQ(*readFile(first + "_req.json"), "dřívější dotaz");
    EXPECT_EQ(*readFile(first + "_resp.json"), "dřívější odpověď");
    const QString second = QDir(folder).filePath(ttos(Clock::now()) + "_0002_VratIcpe");
    EXPECT_TRUE(readFile(second + "_req.json")->contains("doctor"));
    EXPECT_TRUE(fileExists(second + "_resp.json"));
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

TEST_F(SickLeaveCard, NewElectronicCasesTakeTheNextNumbersOfTheDay)
{
    // Another patient's case of the day, made at another station.
    ASSERT_EQ(newSickNoteNumber(*oApp.oUniq, "12345678", today).orThrow(), "2504050001");
    newElectronicCase();
    const auto stored = cases();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][HPN::icpe] + stored[0][HPN::porcislo], "123456782504050002");
    EXPECT_EQ(stored[0][HPN::lekicz], "87654321");
    EXPECT_EQ(stored[0][HPN::rod_cis], "80-01-01/1238");
    EXPECT_EQ(stored[0][HPN::neschod], today);
    EXPECT_THAT(ui.windowText(), HasText("123456782504050002"));
}

TEST_F(SickLeaveCard, ASecondCaseIsRefusedWhileOneIsOpenAndTheWalksAndTheEndAreChecked)
{
    newElectronicCase();
    ui.press("cmdNovaHpn");
    ui.press("OK");
    ui.answer("Pacient má neukončenou neschopnost od 05.04.2025 (123456782504050001). Neschopnosti se nesmějí "
              "překrývat: nejprve ji ukončete.");
    EXPECT_EQ(cases().size(), 1u);
    EXPECT_EQ(newSickNoteNumber(*oApp.oUniq, "12345678", today).orThrow(), "2504050002") << "no number was drawn";

    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    ASSERT_FALSE(ui.find<QLineEdit>("zamest").isReadOnly()) << "the card names no employer";
    ui.enter("zamest", "Pekárna Dobrá");
    ui.enter("povolani", "pekař");
    ui.enter("vychod", "04.04.2025");
    ui.enter("vychdop1", "25:70");
    ui.enter("vychdop2", "abc");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Vycházky nemohou začít dříve než neschopnost (05.04.2025).");
    ui.enter("vychod", "06.04.2025");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Čas vycházek \"25:70\" není platný.");
    EXPECT_TRUE(cases()[0][HPN::vychdop1].isEmpty());
    ui.enter("vychdop1", "8:00");
    ui.enter("vychdop2", "10:00");
    ui.enter("vychodp1", "14:00");
    ui.enter("vychodp2", "16:00");
    ui.enter("neschdo", "10.04.2025");
    ui.enter("duvkon", "U");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Konec neschopnosti nelze zadat dopředu.");
    EXPECT_TRUE(cases()[0][HPN::neschdo].isNull());
    ui.enter("neschdo", "");
    ui.enter("duvkon", "");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(cases()[0][HPN::zamest], "Pekárna Dobrá");
    EXPECT_EQ(cases()[0][HPN::vychdop1], "8:00");

    ui.press("cmdTiskHpn");
    ui.check("chkDil2b");
    ui.check("chkDil3");
    ui.press("OK");
    EXPECT_THAT(print().simplified(),
                testing::AllOf(HasText("Vycházky povoleny od 06.04.2025: 8:00-10:00, 14:00-16:00"),
                               HasText("Zaměstnavatel: Pekárna Dobrá")));

    // The paper form prints the walks too, and the end once there is one.
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    ui.enter("neschdo", "05.04.2025");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Vyplňte důvod ukončení neschopnosti.");
    EXPECT_TRUE(cases()[0][HPN::neschdo].isNull());
    ui.enter("vychod", "05.04.2025");
    ui.enter("duvkon", "U");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(cases()[0][HPN::neschdo], today);
    ui.press("cmdNeschop");
    ui.press("OK");
    ui.answer("Diagnóza musí být vyplněna!");
    ui.enter("txtDiagnoza", "i10");
    ui.press("OK");
    EXPECT_THAT(print().simplified(),
                testing::AllOf(HasText("Vycházky povoleny od 05.04.2025: 8:00-10:00, 14:00-16:00"),
                               HasText("Neschopen do 05.04.2025"), HasText("Pekárna Dobrá")));
}

TEST_F(SickLeaveCard, AnAddressWrittenForTheRegistersHostIsExplainedAndNothingIsSent)
{
    newElectronicCase();
    const size_t asked = server.requests().size();
    for (const char* written : {"http://ikr.example.cz", "https://ikr.example.cz/"}) {
        setInstallation("hosts/ikr", written);
        ui.press("cmdDetail");
        ui.answer(QString("Služba je v této instalaci nastavena chybně: \"%1\" není název serveru.").arg(written));
    }
    EXPECT_EQ(server.requests().size(), asked);
}

TEST_F(SickLeaveCard, APaperCaseTakenOverAsksItsStartAndDiagnosisAndMeetsTheOverlapRule)
{
    const auto takeOverPaper = [&] {
        ui.press("cmdNovaHpn");
        ui.choose("opgTyp", "5 - převzetí pacienta s ruční neschopenkou, dále ručně");
        ui.enter("txtICZ", "11223344");
        ui.enter("txtCPN", "B654321");
        ui.press("OK");
    };
    takeOverPaper();
    EXPECT_EQ(ui.title(), "Převzetí neschopenky");
    ui.press("Storno");
    EXPECT_TRUE(cases().empty());

    takeOverPaper();
    ui.enter("txtNeschopenOd", "");
    ui.press("OK");
    ui.answer("Vyplňte, od kdy je pacient neschopen.");
    ui.enter("txtNeschopenOd", "01.04.2025");
    ui.press("OK");
    ui.answer("Diagnóza musí být vyplněna!");
    ui.enter("txtDiagnoza", "i10");
    ui.press("OK");
    ASSERT_EQ(cases().size(), 1u);
    EXPECT_EQ(cases()[0][HPN::typ], "5");
    EXPECT_EQ(cases()[0][HPN::neschod], QDate(2025, 4, 1));
    EXPECT_EQ(cases()[0][HPN::dia], "I10");
    EXPECT_EQ(cases()[0][HPN::icpe], "B654321");

    // A second one beside the open one is refused, however it is begun.
    takeOverPaper();
    ui.enter("txtNeschopenOd", "03.04.2025");
    ui.enter("txtDiagnoza", "i10");
    ui.press("OK");
    ui.answer("Pacient má neukončenou neschopnost od 01.04.2025 (B654321). Neschopnosti se nesmějí překrývat");
    newElectronicCase();
    ui.answer("Pacient má neukončenou neschopnost od 01.04.2025");
    EXPECT_EQ(cases().size(), 1u);

    // Nor does an edit leave it without its diagnosis.
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    ui.enter("dia", "");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Diagnóza musí být vyplněna! Ruční neschopenka bez ní nemůže být uložena.");
}

/// A case that ended on the working day.
struct EndedCase : SickLeaveCard {
    EndedCase()
        : SickLeaveCard([](SickLeaveCard& card) {
              oApp.oMojeAplikace->setDatum(QDate(2025, 4, 14));
              const Patient patient = card.db.find(KARTA::rod_cis, "80-01-01/1238").value();
              card.station.add(
                  RecordOf<HPN>()
                      .set(HPN::id, 900)
                      .set(HPN::id_hlava, patient[KARTA::id])
                      .set(HPN::rod_cis, patient[KARTA::rod_cis])
                      .set(HPN::typ, "1")
                      .set(HPN::icpe, "12345678")
                      .set(HPN::porcislo, newSickNoteNumber(*oApp.oUniq, "12345678", QDate(2025, 4, 11)).orThrow())
                      .set(HPN::datum, QDate(2025, 4, 11))
                      .set(HPN::neschod, QDate(2025, 4, 11))
                      .set(HPN::neschdo, QDate(2025, 4, 14))
                      .set(HPN::duvkon, "U")
                      .set(HPN::adr1, "Dlouhá")
                      .set(HPN::cis_pop, "5")
                      .set(HPN::adr2, "Praha")
                      .set(HPN::zamest, "Pekárna Dobrá")
                      .set(HPN::povolani, "pekař"));
          })
    {
    }
};

TEST_F(EndedCase, CasesDoNotOverlapHoweverTheirDatesAreTyped)
{
    const auto fresh = [&] {
        const auto all = cases();
        return *std::ranges::find_if(all, [](const auto& row) { return row[HPN::id] != 900; });
    };
    const QString covered = "Pacient má neschopnost od 11.04.2025 do 14.04.2025 (123456782504110001). Neschopnosti "
                            "se nesmějí překrývat.";
    // The confirmation is given the case's start, and prints the place of stay and the practice's IČP.
    uconfig.cZibIcp.set("12345001");
    ui.press("cmdLnap");
    ui.enter("txtDatOsetreni", "10.04.2025");
    ui.press("OK");
    ui.answer("Trvání neschopnosti nelze potvrdit ke dni před jejím začátkem (neschopen od 11.04.2025).");
    ui.enter("txtDatOsetreni", "11.04.2025");
    ui.enter("txtDatPravdep", "10.04.2025");
    ui.press("OK");
    ui.answer("Pravděpodobná doba trvání nemůže skončit dříve");
    ui.enter("txtDatPravdep", "20.04.2025");
    // The paper tells the employer that the incapacity still lasts.
    ui.enter("txtDatOsetreni", "15.04.2025");
    ui.press("OK");
    ui.answer("Trvání neschopnosti nelze potvrdit ke dni po jejím ukončení (neschopen do 14.04.2025).");
    EXPECT_TRUE(ui.hasFocus("txtDatOsetreni"));
    ui.enter("txtDatOsetreni", "11.04.2025");
    EXPECT_FALSE(ui.widget("txtBydliste").isEnabled());
    ui.press("OK");
    EXPECT_THAT(print().simplified(),
                testing::AllOf(HasText("11.04.2025"), HasText("Dlouhá 5, Praha"), HasText("IČP 12345001")));

    // A new case on the day the last one ended.
    ui.press("cmdNovaHpn");
    ui.press("OK");
    ui.answer(covered);
    ASSERT_EQ(cases().size(), 1u);

    // The ended case moved to end earlier, and the new one is proposed what the last was written.
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    ui.enter("neschdo", "12.04.2025");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.press("cmdNovaHpn");
    ui.press("OK");
    ASSERT_EQ(cases().size(), 2u);
    EXPECT_EQ(fresh()[HPN::neschod], QDate(2025, 4, 14));
    EXPECT_EQ(fresh()[HPN::zamest], "Pekárna Dobrá");
    EXPECT_EQ(fresh()[HPN::povolani], "pekař");

    // The new case's start moved into the old one.
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    ui.enter("neschod", "12.04.2025");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Pacient má neschopnost od 11.04.2025 do 12.04.2025 (123456782504110001).");
    EXPECT_EQ(fresh()[HPN::neschod], QDate(2025, 4, 14));
    ui.enter("neschod", "13.04.2025");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(fresh()[HPN::neschod], QDate(2025, 4, 13));

    // A case taken over from the register is refused before the register hears of it.
    const Json found = {
        {"cisrozhodnuti", "876543212504100007"}, {"prijmeni", "Novák"},  {"datvystaveni", "2025-04-10T08:00:00"},
        {"datneschopenod", "2025-04-10"},        {"stavpripadu", "OTV"}, {"diagnoza", "J06"}};
    answer("VratPripad", rows("c_pripady", Json::array({found})));
    ui.press("cmdPrevzit");
    ui.choose("opgPrevzit", "zadáním konkrétního případu");
    ui.enter("txtCisRozhodnuti", "876543212504100007");
    ui.press("OK");
    ui.press("ANO");
    ui.answer("Pacient má neschopnost od 11.04.2025 do 12.04.2025 (123456782504110001).");
    EXPECT_EQ(cases().size(), 2u);
    for (const auto& request : server.requests())
        EXPECT_FALSE(request.target.contains("PrevezmiPripad"));
}

TEST_F(SickLeaveCard, EPodaniLeadsToThePortalsAndClaimsNoFileThatWasNotMade)
{
    newElectronicCase();
    ui.press("cmdPortal");
    EXPECT_EQ(ui.title(), "ePodání");
    EXPECT_TRUE(ui.widget("lblBezSouboru").isVisible());
    EXPECT_FALSE(ui.has("txtXmlHpn1"));
    EXPECT_THAT(ui.windowText(), testing::Not(HasText("Byly vytvořeny soubory")));
    ui.press("Zavřít");
}

TEST_F(SickLeaveCard, AFilingIsMarkedOnlyWhenTheRegisterAccepted)
{
    newElectronicCase();
    const auto unchanged = [&] {
        const RecordOf<HPN> row = cases().at(0);
        EXPECT_FALSE(row[HPN::ehpn1]);
        EXPECT_TRUE(row[HPN::id_rdpn1].isEmpty());
        EXPECT_TRUE(row[HPN::dat_rdpn1].isNull());
    };
    answer("PodejRdpn1", {{"ok", false}, {"chyba", "Chybné IČPE"}});
    ui.press("cmdRdpn1");
    ui.answer("IKR ČSSZ: Chybné IČPE");
    unchanged();

    setInstallation("hosts/ikr", "");
    ui.press("cmdRdpn1");
    EXPECT_EQ(ui.title(), "Služba není nastavena");
    ui.answer("Tato služba není v této instalaci nastavena. Nastavit ji může správce systému.");
    unchanged();

    setInstallation("hosts/ikr", server.host());
    answer("PodejRdpn1", {{"ok", true}, {"hodnoty", {{"idPodani", "P-77"}, {"cas", "2025-04-05T10:01:00"}}}});
    ui.press("cmdRdpn1");
    ui.answer("Podání RDPN1 bylo přijato do IKR ČSSZ.");
    const RecordOf<HPN> filed = cases().at(0);
    EXPECT_TRUE(filed[HPN::ehpn1]);
    EXPECT_EQ(filed[HPN::id_rdpn1], "P-77");
    EXPECT_EQ(filed[HPN::dat_rdpn1], DateTime(QDate(2025, 4, 5), QTime(10, 1)));
    EXPECT_EQ(lastRequest()["podani"]["cisloRozhodnuti"], "123456782504050001");
    EXPECT_EQ(lastRequest()["data"]["porcislo"], "2504050001");
}

// The card keeps what the register holds: an accepted start and diagnosis stay, and so does the case itself.
TEST_F(SickLeaveCard, ACaseTheRegisterAcceptedKeepsItsStartAndDiagnosisAndStays)
{
    newElectronicCase();
    const auto edit = [&] { ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); }); };
    const auto save = [&] { ui.key(Qt::Key_Right, Qt::ControlModifier); };
    edit();
    ui.enter("dia", "J06");
    save();
    answer("PodejRdpn1", {{"ok", true}, {"hodnoty", {{"idPodani", "P-77"}, {"cas", "2025-04-05T10:01:00"}}}});
    ui.press("cmdRdpn1");
    ui.answer("Podání RDPN1 bylo přijato do IKR ČSSZ.");

    const QString kept = "Podání RDPN1 neschopenky 123456782504050001 bylo do IKR ČSSZ přijato a registr má její "
                         "původní údaje. Neschopence proto nelze změnit začátek ani diagnózu.";
    edit();
    ui.enter("neschod", "03.04.2025");
    save();
    ui.answer(kept);
    ui.enter("neschod", "05.04.2025");
    ui.enter("dia", "J20");
    save();
    ui.answer(kept);
    EXPECT_EQ(std::pair(cases()[0][HPN::neschod], cases()[0][HPN::dia]), std::pair(today, QString("J06")));
    // What the register does not hold from RDPN1 is still the card's.
    ui.enter("dia", "J06");
    ui.enter("povolani", "pekař");
    save();
    EXPECT_EQ(cases()[0][HPN::povolani], "pekař");
    // Nor does the paper form's diagnosis reach the case, though it prints.
    ui.press("cmdNeschop");
    ui.enter("txtDiagnoza", "j20");
    ui.press("OK");
    ui.answer(kept + "\rDiagnóza případu zůstala beze změny.");
    EXPECT_THAT(print(), HasText("J20"));
    EXPECT_EQ(cases()[0][HPN::dia], "J06");

    edit();
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("vymazv"); });
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    save();
    ui.answer("Neschopenka 123456782504050001 je přijata v IKR ČSSZ a její případ tam zůstává otevřený. Nelze ji "
              "vymazat: ukončete ji podáním RDPN3.");
    save();
    EXPECT_EQ(cases().size(), 1u);
    EXPECT_TRUE(cases()[0][HPN::ehpn1]);
}

TEST_F(SickLeaveCard, AReportAndARequestAreStoredOnlyOnceTheRegisterAcceptedThem)
{
    newElectronicCase();
    answer("PodejHol", {{"ok", false}, {"chyba", "Neznámý případ"}});
    ui.press("cmdHol");
    ui.press("OK");
    ui.answer("IKR ČSSZ: Neznámý případ");
    EXPECT_FALSE(db.rows<HOL>().exists());

    answer("PodejHol", {{"ok", true}, {"hodnoty", {{"idPodani", "H-1"}, {"cas", "2025-04-05T10:02:00"}}}});
    ui.press("cmdHol");
    ui.press("OK");
    ui.answer("Hlášení ošetřujícího lékaře bylo přijato do IKR ČSSZ.");
    const auto report = db.rows<HOL>().first().value();
    EXPECT_TRUE(report[HOL::ehol]);
    EXPECT_EQ(report[HOL::id_hol], "H-1");
    EXPECT_EQ(report[HOL::id_hpn], cases().at(0)[HPN::id]);
    EXPECT_EQ(report[HOL::porcislo], "2504050001");
    EXPECT_EQ(lastRequest()["data"]["druh"], "1");

    answer("PodejZol", {{"ok", true}, {"hodnoty", {{"idPodani", "Z-1"}, {"cas", "2025-04-05T10:03:00"}}}});
    ui.press("cmdZol");
    ui.press("OK");
    ui.answer("Žádost ošetřujícího lékaře byla přijata do IKR ČSSZ.");
    const auto request = db.rows<ZOL>().first().value();
    EXPECT_TRUE(request[ZOL::ezol]);
    EXPECT_EQ(request[ZOL::id_zol], "Z-1");
    EXPECT_EQ(request[ZOL::dat_zol], DateTime(QDate(2025, 4, 5), QTime(10, 3)));
    EXPECT_EQ(request[ZOL::lekicz], "87654321");
    EXPECT_EQ(lastRequest()["podani"]["cisloRozhodnuti"], "123456782504050001");
}

TEST_F(SickLeaveCard, AFormFromTheCardTakesThePatientHisAccountAndTodaysRecord)
{
    uconfig.cZibIcp.set("12345001");
    uconfig.cZibOdb.set("001");
    const Patient patient = db.find(KARTA::rod_cis, "80-01-01/1238").value();
    ASSERT_TRUE(accounts.changeHeader(Account(addAccount(patient)).set(UCTY::hpridg, "I10")));
    station.add(RecordOf<CHOROB>()
                    .set(CHOROB::id_hlava, patient[KARTA::id])
                    .set(CHOROB::datum, DateTime(today, QTime(9, 0)))
                    .set(CHOROB::text, "Bolest v zádech"));
    ui.page("Chorobopis (F11)");
    ui.press("cmdFormulare");
    ui.menu("Poukaz na vyšetření/ošetření");
    ui.choose("opgTypText", " naplnit z denního záznamu v chorobopisu");
    ui.press("OK");
    EXPECT_EQ(ui.text("txtICZ"), "12345001");
    EXPECT_EQ(ui.text("txtDiagnoza"), "I10");
    EXPECT_EQ(ui.text("edtText"), "Bolest v zádech");
    ui.press("OK");
    EXPECT_THAT(print(), testing::AllOf(HasText("POUKAZ NA VYŠETŘENÍ/OŠETŘENÍ"), HasText("Bolest v zádech")));
}

TEST_F(SickLeaveCard, ATakenOverCaseKeepsTheRegistersNumber)
{
    const Json found = {{"cisrozhodnuti", "876543212503010007"},
                        {"prijmeni", "Novák"},
                        {"jmenopoj", "Jan"},
                        {"datvystaveni", "2025-03-01T08:00:00"},
                        {"datneschopenod", "2025-03-01"},
                        {"nazevpzs", "Nemocnice"},
                        {"stavpripadu", "OTV"},
                        {"diagnoza", "J06"}};
    answer("VratPripadyPojistence", rows("c_pripady", Json::array({found})));
    answer("VratPripad", rows("c_pripady", Json::array({found})));
    answer("PrevezmiPripad", {{"ok", true}});
    ui.press("cmdPrevzit");
    ui.press("OK");
    ui.choose("lstPripady", "876543212503010007\t01.03.2025\tNemocnice\tOTV");
    ui.press("OK");
    EXPECT_EQ(ui.text("txtJmeno"), "Novák Jan");
    ui.press("ANO");
    const RecordOf<HPN> taken = cases().at(0);
    EXPECT_EQ(taken[HPN::typ], "3");
    EXPECT_EQ(taken[HPN::icpe], "87654321");
    EXPECT_EQ(taken[HPN::porcislo], "2503010007");
    EXPECT_EQ(taken[HPN::neschod], QDate(2025, 3, 1));
    EXPECT_EQ(lastRequest()["podani"]["cisloRozhodnuti"], "876543212503010007");
}

TEST_F(SickLeaveCard, ARegisterThatHangsLeavesNoMark)
{
    newElectronicCase();
    server.answerWith("/ikr/PodejPtdpn", [](Peer& peer) {
        peer.readLine();
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    });
    ui.press("cmdPtdpn");
    ui.answer("Spojení s IKR ČSSZ se nezdařilo");
    const RecordOf<HPN> row = cases().at(0);
    EXPECT_FALSE(row[HPN::eptdpn]);
    EXPECT_TRUE(row[HPN::ptdpn].isNull());
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

struct PaperSickNote : CaseRegister {
    PaperSickNote()
    {
        station.add(Patient()
                        .set(KARTA::jmeno, "Dvořák Jan")
                        .set(KARTA::rod_cis, "80-01-01/1238")
                        .set(KARTA::hpoj, "111")
                        .set(KARTA::adr1, "Školní")
                        .set(KARTA::cis_pop, "899")
                        .set(KARTA::adr2, "Chrudim")
                        .set(KARTA::psc, "537 01")
                        .set(KARTA::zamest, "Strojírny Chrudim"));
        uconfig.cZibIcp.set("12345001");
        uconfig.cZibOdb.set("001");
        fconfig.cZibFirma.set("Ordinace Na Výsluní");
        fconfig.cZibUlice.set("Krátká");
        fconfig.cZibPopCis.set("5");
        fconfig.cZibMesto.set("Chrudim");
        ui.start([] { oApp.oSession->spustform("Karta"); });
        ui.keys("Dvořák");
        ui.key(Qt::Key_Return);
        ui.page("Neschopenky");
    }
    void addPaperCase()
    {
        ui.press("cmdNovaHpn");
        ui.choose("opgTyp", "2 - nová ruční neschopenka");
        ui.enter("txtCPN", "A123456");
        ui.press("OK");
        ui.enter("txtDiagnoza", "i10");
        ui.press("OK");
        ui.press("OK");
        ASSERT_EQ(db.rows<HPN>().count(), 1);
    }
};

// A case that has not begun could never be ended, and as an open one it would block every later one.
TEST_F(PaperSickNote, StartsNoLaterThanTheWorkingDay)
{
    const QString ahead = "Začátek neschopnosti nelze zadat dopředu. Pacient může být neschopen nejpozději od "
                          "05.04.2025.";
    ui.press("cmdNovaHpn");
    ui.choose("opgTyp", "2 - nová ruční neschopenka");
    ui.enter("txtCPN", "A123456");
    ui.press("OK");
    ui.enter("txtNeschopenOd", "15.06.2025");
    ui.enter("txtDiagnoza", "i10");
    ui.press("OK");
    ui.answer(ahead);
    EXPECT_TRUE(ui.hasFocus("txtNeschopenOd"));
    ui.press("Storno");
    EXPECT_EQ(db.rows<HPN>().count(), 0);

    addPaperCase();
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    ui.enter("neschod", "06.04.2025");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer(ahead);
    EXPECT_EQ(db.rows<HPN>().first().value()[HPN::neschod], QDate(2025, 4, 5));
}

TEST_F(PaperSickNote, PrintsItsNumberThePracticeAndTheWholeAddressAndKeepsTheDiagnosis)
{
    ui.press("cmdNovaHpn");
    ui.choose("opgTyp", "2 - nová ruční neschopenka");
    ui.enter("txtCPN", "A123456");
    ui.press("OK");
    // What the paper form needs is asked before anything is stored.
    EXPECT_EQ(ui.title(), "Ruční neschopenka");
    EXPECT_EQ(ui.text("txtNeschopenOd"), "05.04.2025");
    ui.press("OK");
    ui.answer("Diagnóza musí být vyplněna!");
    ui.enter("txtDiagnoza", "x999");
    ui.press("OK");
    ui.answer("Diagnóza X999 není v číselníku diagnóz!");
    EXPECT_FALSE(db.rows<HPN>().exists());
    ui.enter("txtDiagnoza", "i10");
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), HasText("Strojírny Chrudim")) << "the employer is chosen";
    ui.press("OK");
    ASSERT_EQ(db.rows<HPN>().count(), 1);
    EXPECT_EQ((*db.rows<HPN>().first())[HPN::dia], "I10");
    EXPECT_EQ((*db.rows<HPN>().first())[HPN::neschod], today);

    // Nor does an edit leave it without one.
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    ui.enter("dia", "");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Diagnóza musí být vyplněna! Ruční neschopenka bez ní nemůže být uložena.");
    ui.enter("dia", "I10");
    ui.key(Qt::Key_Right, Qt::ControlModifier);

    // Nor the print's dialog, which prints no form without one either.
    const size_t printed = printers.jobs.size();
    ui.press("cmdNeschop");
    ui.enter("txtDiagnoza", "");
    ui.press("OK");
    ui.answer("Diagnóza musí být vyplněna!");
    EXPECT_EQ(ui.title(), "Neschopenka");
    ui.press("Storno");
    EXPECT_EQ(printers.jobs.size(), printed);
    EXPECT_EQ((*db.rows<HPN>().first())[HPN::dia], "I10");

    ui.press("cmdNeschop");
    EXPECT_EQ(ui.text("txtBydliste"), "Školní 899, 537 01 Chrudim");
    ui.enter("txtDiagnoza", "j069");
    ui.press("OK");
    EXPECT_THAT(print().simplified(), testing::AllOf(HasText("A123456"), HasText("Školní 899"), HasText("12345001"),
                                                     HasText("Ordinace Na Výsluní, Krátká 5, Chrudim")));
    EXPECT_EQ((*db.rows<HPN>().first())[HPN::dia], "J069");

    // Into the pre-printed form, moved by the corner that the practice set for the sick note.
    const auto printedAt = [&](int rows, int columns) {
        fconfig.nZibNeschopRad.set(rows);
        fconfig.nZibNeschopSl.set(columns);
        ui.press("cmdNeschop");
        ui.check("chkTiskDoForm");
        ui.press("OK");
        ui.press("cmdTisk");
        ui.press("cmdZrus");
        for (const PdfWord& word : pdfWords(printers.jobs.back().pdf))
            if (word.text == "A123456")
                return word.mm.topLeft();
        return QPointF(-1, -1);
    };
    const QPointF moved = printedAt(3, 2) - printedAt(0, 0);
    EXPECT_NEAR(moved.x(), 2 * 2.54, 0.3);
    EXPECT_NEAR(moved.y(), 3 * 4.23, 0.3);

    const size_t asked = server.requests().size();
    ui.press("cmdDetail");
    ui.answer("Ruční neschopenka se do IKR ČSSZ nepodává.");
    EXPECT_EQ(server.requests().size(), asked) << "the register is not asked about a paper case";
    // Nor does it print as the parts of an electronic one.
    const size_t jobs = printers.jobs.size();
    ui.press("cmdTiskHpn");
    ui.answer("Ruční neschopenka nemá díly eNeschopenky.");
    EXPECT_EQ(printers.jobs.size(), jobs);

    ui.page("Chorobopis (F11)");
    ui.press("cmdFormulare");
    ui.menu("Příkaz k transportu");
    EXPECT_EQ(ui.text("txtOdkudAdr1"), "Školní 899");
    ui.press("Storno");
}

// Saved from the print dialog, a sick-leave document goes into the practice's folder of sick-leave certificates.
TEST_F(PaperSickNote, IsSavedIntoTheFolderOfSickLeaveCertificates)
{
    fconfig.cZibHpnAdr.set("NESCHOPENKY/");
    const QString folder = oApp.sys_datapath1 + "NESCHOPENKY/";
    addPaperCase();
    ui.press("cmdNeschop");
    ui.press("OK");
    ui.press("Export");
    ui.answer("Musíte určit, kam chcete odeslat dokument!");
    ui.choose("Zibcmbexports", "Acrobat (PDF)");
    ui.press("do souboru");
    ui.press("Export");
    ui.answer("Exportovaný dokument úspěšně uložen v cílové složce.\n" + folder);
    ui.press("cmdZrus");
    const QStringList saved = QDir(folder).entryList({"*.pdf", "*.PDF"}, QDir::Files);
    ASSERT_EQ(saved.size(), 1) << "nothing in " << folder;
    EXPECT_THAT(pdfText(folder + saved.first()), HasText("I10"));
}

TEST_F(PaperSickNote, WhoMayOnlyPrintPrintsTheDiagnosisHeTypedButLeavesTheCaseAsItIs)
{
    addPaperCase();
    uprava.iZibOrdin.set(30);
    ui.press("cmdNeschop");
    ui.enter("txtDiagnoza", "j069");
    ui.press("OK");
    ui.answer("Diagnóza případu zůstala beze změny.");
    EXPECT_THAT(print(), HasText("J069"));
    EXPECT_EQ((*db.rows<HPN>().first())[HPN::dia], "I10");

    // Nor does any other window write the surgery's sick notes for him.
    RecordOf<HPN> changed = *db.rows<HPN>().first();
    changed.set(HPN::dia, "J069");
    EXPECT_FALSE(db.transact([&] { db.update(changed); }));
    uprava.iZibOrdin.set(90);
}

} // namespace
} // namespace zepir
