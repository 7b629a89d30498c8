#include "practice/dental/label_fixture.h"

namespace zepir {
namespace {

TEST_F(Labels, LocalisationFaultsAreToldInTheirOwnWords)
{
    station.add(RecordOf<STOMAGVY>().set(STOMAGVY::kod, "00922").set(STOMAGVY::pvk, "A").set(STOMAGVY::pvz, "A"));
    const struct {
        QString code, lokalita;
        QStringList faults;
    } procedures[] = {
        {"00920", "55", {"Výkon 00920 je určen pro stálý zub!"}},
        {"00920", "16", {}},
        {"00922", "16", {"Výkon 00922 je určen pro dočasný zub!"}},
        {"00922", "55", {}},
        {"00922", "1", {"Lokalizace je nesmyslná. Zadali jste jen jedno místo."}},
        {"00922",
         "  ",
         {"Kód 00922 má povinné vyplnění kvadrantu. Musí být 0123456789!",
          "Kód 00922 má povinné vyplnění zubu. Musí být 0123456789!"}},
    };
    for (const auto& [code, lokalita, faults] : procedures)
        EXPECT_EQ(procedureLocalisationFaults(db, code, lokalita), faults) << code << lokalita;

    for (const QString jaw : {"00", "01", "02"})
        EXPECT_TRUE(itemLocalisationFaults(db, "4", "1234567", jaw).isEmpty()) << jaw;
    EXPECT_THAT(itemLocalisationFaults(db, "4", "1234567", "11").value(0),
                HasText("Kód 1234567 má povinné vykazování na čelist."));
    EXPECT_TRUE(itemLocalisationFaults(db, "3", "1234567", "11").isEmpty());
}

TEST_F(Labels, LinesArePricedForTheirCount)
{
    LabelProcedure procedure;
    procedure.set(LABVYK::vkod, "00920").set(LABVYK::vpoc, 2).set(LABVYK::varianta, "4");
    priceProcedure(db, procedure, "111");
    EXPECT_EQ(procedure[LABVYK::vbod] + procedure[LABVYK::pma], 260);
    EXPECT_EQ(procedure[LABVYK::mfc], 260);
    procedure.set(LABVYK::vpoc, 0);
    priceProcedure(db, procedure, "111");
    EXPECT_EQ(procedure[LABVYK::vbod] + procedure[LABVYK::mfc], 0);

    LabelItem product;
    product.set(LABLEKY::ltyp, "4").set(LABLEKY::lkod, "1234567").set(LABLEKY::lmnoz, 2);
    priceItem(db, product, "111", "01", 1);
    EXPECT_EQ(product[LABLEKY::lcena], 1000);
    EXPECT_EQ(product[LABLEKY::kal] + product[LABLEKY::kao], 1500);
    EXPECT_EQ(product[LABLEKY::kodlab], "2345");

    // Typed calculations of a drug follow its quantity, however often it is priced.
    LabelItem drug;
    drug.set(LABLEKY::ltyp, "1").set(LABLEKY::lkod, "0012345").set(LABLEKY::lmnoz, 2).set(LABLEKY::kal, 40);
    for (int again = 0; again < 3; ++again)
        priceItem(db, drug, "111", "", 2);
    EXPECT_EQ(drug[LABLEKY::kal], 40);
    drug.set(LABLEKY::lmnoz, 3);
    priceItem(db, drug, "111", "", 2);
    EXPECT_EQ(drug[LABLEKY::kal], 60);
    EXPECT_EQ(drug[LABLEKY::lcena], "151.50"_d);
}

TEST_F(Labels, ANewLabelTakesItsNumberAndThePatientsCard)
{
    addPatient();
    open();
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(ui.text("hciv"), "0000001");
    EXPECT_EQ(ui.text("hpoj"), "111");
    EXPECT_EQ(ui.text("datum1"), dtoc(today));
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Rodné číslo nemůže být prázdné!");
    ui.enter("rod_cis", "8001011238");
    EXPECT_EQ(ui.text("jmeno"), "Novák Jan");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Laboratoř nemůže být prázdná!");
    EXPECT_TRUE(ui.hasFocus("laborator"));
    ui.enter("laborator", "01");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(db.rows<LABUCTY>().count(), 1);
}

TEST_F(Labels, LinesAreEnteredOnTheirPages)
{
    addPatient();
    station.add(RecordOf<DRUHPOL>().set(DRUHPOL::kod, "4").set(DRUHPOL::naz, "Stomatologické výrobky"));
    station.add(RecordOf<STOMAV>().set(STOMAV::kod, "2345").set(STOMAV::naz, "Korunka kovová, lehká"));
    station.add(RecordOf<CENIKVYK>()
                    .set(CENIKVYK::kod, "00001")
                    .set(CENIKVYK::kodvyk, "00920")
                    .set(CENIKVYK::naz1, "Lehká")
                    .set(CENIKVYK::mfc, "1234.50"_d));
    open();
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    ui.enter("rod_cis", "8001011238");
    ui.enter("laborator", "01");
    ui.enter("zaloha", "100");
    ui.press("cmdVykony");
    ui.enter("vkod", "00920");
    ui.enter("vpoc", "1");
    EXPECT_THAT(ui.items("varianta"), testing::Contains(HasText("Lehká   1234,50 Kč")));
    ui.enter("vlokalita", "55");
    ui.answer("Výkon 00920 je určen pro stálý zub!");
    ui.enter("vlokalita", "16");
    ui.enter("mfc", "200");
    EXPECT_EQ(ui.text("vbod") + " " + ui.text("pma"), "100 30,00");
    ui.page("Doklad");
    ui.press("cmdLeky");
    ui.choose("ltyp", "4");
    ui.enter("lkod", "1234567");
    ui.enter("lmnoz", "1");
    ui.enter("llokalita", "11");
    ui.answer("povinné vykazování na čelist.");
    ui.enter("llokalita", "01");
    EXPECT_EQ(ui.text("lcena") + " " + ui.text("kal") + " " + ui.text("kao"), "500,00 600,00 150,00");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(db.rows<LABVYK>().first().value()[LABVYK::mfc], 200);
    EXPECT_EQ(db.rows<LABLEKY>().first().value()[LABLEKY::kodlab], "2345");
}

TEST_F(Labels, APriceTypedWithoutAVariantStaysAsTyped)
{
    addPatient();
    startLabel();
    ui.press("cmdVykony");
    ui.enter("vkod", "00920");
    ui.enter("vpoc", "1");
    EXPECT_EQ(ui.text("varianta"), "Přímé zadání ceny");
    ui.enter("mfc", "200");
    // Leaving the count or the variant again prices the line anew, and the typed price stays.
    ui.enter("vpoc", "1");
    ui.enter("varianta", "");
    EXPECT_EQ(ui.text("mfc"), "200,00");
    ui.enter("vlokalita", "16");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(db.rows<LABVYK>().first().value()[LABVYK::mfc], 200);
}

TEST_F(Labels, AProductWithoutItsJawStopsTheCompletionBeforeAnyQuestion)
{
    addLabel(addPatient());
    db.matching(LABLEKY::lkod, "1234567").set(LABLEKY::lokalita, QString());
    open();
    ui.page("Doklad");
    ui.press("cmdPoVyhotoveni");
    ui.answer("Opravte lokalizaci výrobku na štítku.");
    EXPECT_FALSE(db.rows<UCTY>().exists());
    EXPECT_FALSE(isHandedOver(db.rows<LABUCTY>().first().value()));
}

TEST_F(Labels, TheHandOverAddsTheCodesThatThePracticeAddsToItsProcedures)
{
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00909").set(VYKONY::naz, "Anestezie").set(VYKONY::bod, 50));
    fconfig.cZibKKod.set("00909");
    fconfig.cZibKKody.set("00920");
    // The advance covers it all, so that nothing is left to pay.
    addLabel(addPatient(), 5000);
    open();
    ui.page("Doklad");
    ui.press("cmdPoVyhotoveni");
    ui.press("OK");
    ui.answer("Pacient nemá u tohoto lékaře žádný otevřený účet!", "Ano");
    QStringList codes;
    for (const auto& line : db.rows<UCTYVYK>())
        codes << line[UCTYVYK::vkod];
    EXPECT_EQ(codes, QStringList({"00920", "00909", "00974"}));
    EXPECT_EQ(db.rows<UCTY>().first().value()[UCTY::hbod], 150);
    // The anaesthesia goes with the procedure that brought it.
    const auto procedure = db.find(UCTYVYK::vkod, "00920").value();
    EXPECT_EQ(db.find(UCTYVYK::vkod, "00909").value()[UCTYVYK::id_druhy], procedure[UCTYVYK::id]);
    ASSERT_TRUE(Accounts(db).remove(procedure));
    EXPECT_FALSE(db.find(UCTYVYK::vkod, "00909"));
    EXPECT_EQ(db.rows<UCTY>().first().value()[UCTY::hbod], 0);
}

TEST_F(Labels, TheHandOverAsksOfAToothThatTheChartHoldsAsGone)
{
    const Patient patient = addPatient();
    Chart chart = newChart(patient, std::nullopt, NewChart::Empty, nove_id("KRIZW"), DateTime(today, QTime(8, 0)));
    station.add(chart.set(KRIZW::dl73, "45"));
    addLabel(patient, 5000);
    db.matching(LABVYK::vkod, "00920").set(LABVYK::lokalita, QString("47"));
    open();
    ui.page("Doklad");
    ui.press("cmdPoVyhotoveni");
    ui.press("OK");
    // Asked before an account or its number is made.
    ui.answer("Zub 47 je extrahován. Opravdu si přejete zapsat na něj výkon 00920?", "Ne");
    EXPECT_FALSE(db.rows<UCTY>().exists());
    EXPECT_FALSE(isHandedOver(db.rows<LABUCTY>().first().value()));

    ui.press("cmdPoVyhotoveni");
    ui.press("OK");
    ui.answer("Zub 47 je extrahován.", "Ano");
    ui.answer("Pacient nemá u tohoto lékaře žádný otevřený účet!", "Ano");
    EXPECT_TRUE(isHandedOver(db.rows<LABUCTY>().first().value()));
    EXPECT_EQ(db.matching(UCTYVYK::vkod, "00920").first().value()[UCTYVYK::lokalita], "47");
}

TEST_F(Labels, TheHandOverGoesOnAnAccountOfItsOwnMonth)
{
    // Last month's account is still open, its batch not yet run: this month's work is no line of it.
    const Patient patient = addPatient();
    const Account former = addAccount(patient, firstOfMonth(today).addDays(-1));
    addLabel(patient, 5000);
    open();
    ui.page("Doklad");
    ui.press("cmdPoVyhotoveni");
    ui.press("OK");
    ui.answer("Pacient nemá u tohoto lékaře žádný otevřený účet!", "Ano");
    EXPECT_TRUE(isHandedOver(db.rows<LABUCTY>().first().value()));
    EXPECT_FALSE(db.matching(UCTYVYK::hciv, former[UCTY::hciv]).matching(UCTYVYK::vkod, "00920").exists());
    const Account account = db.matching(UCTY::hdat, today).first().value();
    EXPECT_TRUE(db.matching(UCTYVYK::hciv, account[UCTY::hciv]).matching(UCTYVYK::vkod, "00920").exists());
}

TEST_F(Labels, TypedCalculationsFollowTheQuantityOfTheirOwnLine)
{
    const Label label = addLabel(addPatient());
    for (const auto& [quantity, laboratory, surgery] : {std::tuple(2, 40, 11), std::tuple(1, 50, 33)})
        station.add(LabelItem()
                        .set(LABLEKY::id, nove_id("LABLEKY"))
                        .set(LABLEKY::id_hlava, label[LABUCTY::id])
                        .set(LABLEKY::hciv, label[LABUCTY::hciv])
                        .set(LABLEKY::ltyp, "1")
                        .set(LABLEKY::lkod, "0012345")
                        .set(LABLEKY::lmnoz, quantity)
                        .set(LABLEKY::kal, laboratory)
                        .set(LABLEKY::kao, surgery));
    open();
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    ui.page("Léky a výrobky");
    ui.choose("grdLeky", "11,00");
    ui.enter("lmnoz", "4");
    EXPECT_EQ(ui.text("kal"), "80,00");
    // The next line's calculations are of its own quantity, not of the line edited before.
    ui.choose("grdLeky", "33,00");
    ui.enter("lmnoz", "2");
    EXPECT_EQ(ui.text("kal"), "100,00");
}

TEST_F(Labels, ALineWhoseLocalisationWasNeverVisitedIsCheckedAtTheSave)
{
    addPatient();
    station.add(RecordOf<DRUHPOL>().set(DRUHPOL::kod, "4").set(DRUHPOL::naz, "Stomatologické výrobky"));
    station.add(RecordOf<STOMAGDO>().set(STOMAGDO::kod, "7654321").set(STOMAGDO::pvk, "A").set(STOMAGDO::pvz, "A"));
    station.add(RecordOf<STOMAGVY>().set(STOMAGVY::kod, "00920").set(STOMAGVY::pvk, "A").set(STOMAGVY::pvz, "A"));
    open();
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    ui.enter("rod_cis", "8001011238");
    ui.enter("laborator", "01");
    ui.press("cmdLeky");
    ui.choose("ltyp", "4");
    ui.enter("lkod", "7654321");
    ui.enter("lmnoz", "1");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Kód 7654321 má povinné vyplnění kvadrantu. Musí být 0123456789!");
    ui.answer("Kód 7654321 má povinné vyplnění zubu. Musí být 0123456789!");
    EXPECT_TRUE(ui.hasFocus("llokalita"));
    EXPECT_FALSE(db.rows<LABUCTY>().exists());
    ui.enter("llokalita", "36");

    // A procedure line in the same way, from the header's page.
    ui.page("Doklad");
    ui.press("cmdVykony");
    ui.enter("vkod", "00920");
    ui.page("Doklad");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Kód 00920 má povinné vyplnění kvadrantu. Musí být 0123456789!");
    ui.answer("Kód 00920 má povinné vyplnění zubu. Musí být 0123456789!");
    EXPECT_TRUE(ui.hasFocus("vlokalita"));
    ui.enter("vlokalita", "16");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(db.rows<LABLEKY>().first().value()[LABLEKY::lokalita], "36");
    EXPECT_EQ(db.rows<LABVYK>().first().value()[LABVYK::lokalita], "16");
}

TEST_F(Labels, ACodeOfTheOtherKindOfToothIsMendedInTheCodeAndRefusedUntilThen)
{
    addPatient();
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00924").set(VYKONY::naz, "Ošetření dočasného zubu"));
    startLabel();
    ui.press("cmdVykony");
    ui.enter("vkod", "00924");
    ui.enter("vlokalita", "16");
    ui.answer("Výkon 00924 je určen pro dočasný zub!");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Výkon 00924 je určen pro dočasný zub!");
    EXPECT_FALSE(db.rows<LABUCTY>().exists());
    EXPECT_TRUE(ui.hasFocus("vlokalita"));
    // The code is the wrong part: the focus goes to it without a word, and the line is stored once mended.
    ui.enter("vkod", "00920");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    const auto line = db.rows<LABVYK>().first().value();
    EXPECT_EQ(line[LABVYK::vkod] + " " + line[LABVYK::lokalita], "00920 16");
}

TEST_F(Labels, ALineWithoutACodeIsDroppedWhenEmptyAndRefusedWhenItHoldsAPrice)
{
    addPatient();
    open();
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    ui.enter("rod_cis", "8001011238");
    ui.enter("laborator", "01");
    ui.press("cmdVykony");
    ui.key(Qt::Key_Insert);
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ASSERT_TRUE(db.rows<LABUCTY>().exists());
    EXPECT_FALSE(db.rows<LABVYK>().exists());

    ui.key(Qt::Key_Return, Qt::ControlModifier);
    ui.press("cmdVykony");
    ui.enter("mfc", "200");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Kód výkonu nemůže být prázdný!");
    EXPECT_TRUE(ui.hasFocus("vkod"));
    EXPECT_FALSE(db.rows<LABVYK>().exists());
    ui.enter("vkod", "00920");
    ui.enter("mfc", "200");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(db.rows<LABVYK>().count(), 1);
    EXPECT_EQ(db.rows<LABVYK>().first().value()[LABVYK::vkod], "00920");
}

TEST_F(Labels, TheLaboratoryTakesACodeOfLettersAndTheItemsShowTheirProductsName)
{
    station.add(RecordOf<LABOR>().set(LABOR::kod, "L1").set(LABOR::naz, "Laboratoř Brno"));
    addLabel(addPatient());
    db.matching(LABLEKY::lkod, "1234567").set(LABLEKY::lokalita, "01");
    open();
    ui.page("Doklad");
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    ui.enter("laborator", "L1");
    EXPECT_EQ(ui.text("laborator"), "L1");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(db.rows<LABUCTY>().first().value()[LABUCTY::laborator], "L1");

    ui.page("Léky a výrobky");
    ui.picture("stitky-leky");
    const QAbstractItemModel& grid = *ui.find<QTableView>("grdLeky").model();
    QStringList row;
    for (int column = 0; column < grid.columnCount(); ++column)
        row << grid.headerData(column, Qt::Horizontal).toString() + "=" + grid.index(0, column).data().toString();
    EXPECT_THAT(row, testing::Contains("Název=Korunka kovová"));
}

TEST_F(Labels, ALabelWithACodeForAnotherKindOfToothIsNotHandedOver)
{
    const Patient patient = addPatient();
    const Label label = addLabel(patient);
    db.matching(LABVYK::vkod, "00920").set(LABVYK::lokalita, "55");
    db.matching(LABLEKY::lkod, "1234567").set(LABLEKY::lokalita, "01");
    open();
    ui.page("Doklad");
    ui.press("cmdPoVyhotoveni");
    ui.answer("Výkon 00920 je určen pro stálý zub!");
    EXPECT_FALSE(db.rows<UCTYVYK>().exists());
    EXPECT_FALSE(isHandedOver(db.rows<LABUCTY>().first().value()));

    // The account's lines hold the rule themselves, for a hand-over that no window checked.
    Account account = accounts.draft(patient);
    account.set(UCTY::hciv, "0000002").set(UCTY::id, nove_id("UCTY"));
    station.handedOut(accountSeries(), "0000002");
    const Status handed = handOver(db, prepareHandOver(db, label[LABUCTY::id], account, true, 1));
    ASSERT_FALSE(handed);
    EXPECT_EQ(handed.error().text, "Výkon 00920 je určen pro stálý zub!");
    EXPECT_FALSE(db.rows<UCTYVYK>().exists() || db.rows<UCTY>().exists());
    EXPECT_FALSE(isHandedOver(db.rows<LABUCTY>().first().value()));
}

TEST_F(Labels, InsertAddsALineOnThePagesOfLines)
{
    addPatient();
    station.add(RecordOf<DRUHPOL>().set(DRUHPOL::kod, "4").set(DRUHPOL::naz, "Stomatologické výrobky"));
    open();
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    ui.enter("rod_cis", "8001011238");
    ui.enter("laborator", "01");
    ui.press("cmdVykony");
    for (const char* tooth : {"16", "17"}) {
        if (tooth == QString("17"))
            ui.key(Qt::Key_Insert);
        EXPECT_TRUE(ui.hasFocus("vkod"));
        ui.enter("vkod", "00920");
        ui.enter("vlokalita", tooth);
    }
    ui.page("Léky a výrobky");
    ui.key(Qt::Key_Insert);
    EXPECT_TRUE(ui.hasFocus("ltyp"));
    ui.choose("ltyp", "4");
    ui.enter("lkod", "1234567");
    ui.enter("llokalita", "01");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(db.rows<LABVYK>().count(), 2);
    EXPECT_EQ(db.rows<LABLEKY>().count(), 1);
}

TEST_F(Labels, LabelsAreAddedDeletedAndSummedOnlyFromTheListAndTheHeaderWhileBrowsing)
{
    addLabel(addPatient());
    open();
    const auto offered = [](const char* button) { return activeToolbarClient()->buttonState(button).isAvailable(); };
    for (const char* page : {"Seznam", "Doklad"}) {
        ui.page(page);
        for (const char* button : {"pridejh", "vymazh", "suma"})
            EXPECT_TRUE(offered(button)) << page << " " << button;
    }
    for (const char* page : {"Výkony", "Léky a výrobky"}) {
        ui.page(page);
        for (const char* button : {"pridejh", "vymazh", "suma"})
            EXPECT_FALSE(offered(button)) << page << " " << button;
    }
    ui.page("Doklad");
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    for (const char* button : {"pridejh", "vymazh", "suma"})
        EXPECT_FALSE(offered(button)) << "editing " << button;
    EXPECT_EQ(ui.find<QPushButton>("cmdVykony").iconSize(), QSize(24, 24));
}

TEST_F(Labels, AProposedVariantIsNotLookedUpInAnEmptyListOfVariants)
{
    addPatient();
    station.add(RecordOf<DRUHPOL>().set(DRUHPOL::kod, "4").set(DRUHPOL::naz, "Stomatologické výrobky"));
    startLabel();
    ui.press("cmdLeky");
    ui.choose("ltyp", "4");
    ui.enter("lkod", "1234567");
    ui.enter("lmnoz", "1");
    EXPECT_EQ(ui.text("kodlab"), "2345");
    ui.type("kodlab", "2345");
    ui.enter("llokalita", "01");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(db.rows<LABLEKY>().first().value()[LABLEKY::kodlab], "2345");
}

TEST_F(Labels, CostingShowsWhatTheInsurerPaysAndThePatientOwes)
{
    const Label label = addLabel(addPatient(), 20);
    open();
    ui.page("Doklad");
    ui.press("cmdKalkulace");
    EXPECT_EQ(ui.text("txtUhradaVyk") + " " + ui.text("txtUhradaLek"), "130,00 500,00");
    EXPECT_EQ(ui.text("txtDoplatekVyk") + " " + ui.text("txtDoplatekLek"), "70,00 250,00");
    ui.press("OK");
    EXPECT_EQ(oApp.oPub.get(Public<Decimal>{"nSumLekDopl"}), 250);
    const QString paper = reportText({.report = "Kalkul", .condition = LABUCTY::id == label[LABUCTY::id]});
    EXPECT_THAT(paper.simplified(), HasText("Doplatek pacienta celkem: 300,00"));
}

TEST_F(Labels, CostingNamesAPriceBelowTheInsurersAndListsTheLinesWithTheirNamesAndVariants)
{
    const Label label = addLabel(addPatient());
    station.add(LabelProcedure()
                    .set(LABVYK::id, nove_id("LABVYK"))
                    .set(LABVYK::id_hlava, label[LABUCTY::id])
                    .set(LABVYK::hciv, "0000009")
                    .set(LABVYK::vkod, "00920")
                    .set(LABVYK::vpoc, 1)
                    .set(LABVYK::vbod, 100)
                    .set(LABVYK::pma, 30)
                    .set(LABVYK::mfc, 100));
    open();
    ui.page("Výkony");
    QWidget& grid = ui.widget("grdVykony");
    const auto* view =
        qobject_cast<QTableView*>(&grid) ? qobject_cast<QTableView*>(&grid) : grid.findChild<QTableView*>();
    ASSERT_TRUE(view);
    QStringList shown;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        shown << view->model()->index(0, column).data().toString().trimmed();
    EXPECT_THAT(shown, testing::IsSupersetOf({QString("Korunka"), QString("Přímé zadání ceny")}));
    EXPECT_TRUE(showsWhole(*view, int(shown.indexOf("Přímé zadání ceny"))));

    ui.page("Doklad");
    ui.press("cmdKalkulace");
    EXPECT_EQ(ui.text("lblPodUhradou"), "Výkon 00920: cena 100,00 Kč je nižší než úhrada pojišťovny 130,00 Kč, náklady "
                                        "počítají s úhradou pojišťovny a pacient nic nedoplácí.");
    EXPECT_EQ(ui.text("txtNakladyVyk") + " " + ui.text("txtDoplatekVyk"), "330,00 70,00");
    ui.press("OK");
    const QString paper = reportText({.report = "Kalkul", .condition = LABUCTY::id == label[LABUCTY::id]}).simplified();
    EXPECT_THAT(paper, testing::AllOf(HasText("00920 Korunka 1 100 30,00 Přímé zadání ceny 200,00 130,00 70,00"),
                                      HasText("00920 Korunka 1 100 30,00 Přímé zadání ceny 100,00 130,00 0,00"),
                                      HasText("1234567 Korunka kovová")));
}

TEST_F(Labels, AFinishedLabelGoesOnANewAccountAndIsPaid)
{
    const Patient patient = addPatient();
    const Label label = addLabel(patient, 100);
    open();
    ui.page("Doklad");
    ui.press("cmdPoVyhotoveni");
    ui.press("OK");
    ui.answer("Pacient nemá u tohoto lékaře žádný otevřený účet!", "Ano");
    EXPECT_EQ(ui.text("txtCelkem"), "220,00");
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), HasText("Účtenka"));
    ui.key(Qt::Key_Escape);

    const auto account = db.rows<UCTY>().first().value();
    EXPECT_EQ(account[UCTY::hpridg], "Z012");
    EXPECT_EQ(account[UCTY::hcelkem], "630"_d);
    QStringList codes;
    for (const auto& line : db.rows<UCTYVYK>())
        codes << line[UCTYVYK::vkod];
    EXPECT_EQ(codes, QStringList({"00920", "00974"}));
    EXPECT_EQ(db.rows<UCTYLEKY>().count(), 1);
    const auto receipt = db.rows<POKLAD>().first().value();
    EXPECT_EQ(receipt[POKLAD::doklad] + " " + receipt[POKLAD::obsah], "0000000001 Laboratorní štítek");
    EXPECT_EQ(receipt[POKLAD::castkakc], 220);
    EXPECT_EQ(receipt[POKLAD::id_eet], 0);
    EXPECT_TRUE(db.find(CENIKVYK::kod, "00974"));
    EXPECT_EQ(db.find(LABUCTY::id, label[LABUCTY::id]).value()[LABUCTY::hukl], "X");

    ui.press("cmdPoVyhotoveni");
    ui.answer("Tento štítek má příznak, že byl již předán a zapsán na účet pacienta.");
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    ui.press("cmdVykony");
    ui.answer("Štítek už byl předán. Nemůžete do něj zapisovat další výkony ani léky!");
}

TEST_F(Labels, TheQueueNeedsANameAndTakesTheAddressFromTheCard)
{
    station.add(Patient()
                    .set(KARTA::jmeno, "Dvořák Petr")
                    .set(KARTA::rod_cis, "80-01-01/1238")
                    .set(KARTA::adr1, "Hlavní")
                    .set(KARTA::adr2, "Brno"));
    EXPECT_EQ(queueAddress("Brno", "Hlavní 12").trimmed(), "Brno,Hlavní 12");
    EXPECT_EQ(queueAddress("Frýdlant nad Ostravicí", "Pod Lysou horou 1234").size(), 30);

    ui.start([] { oApp.oSession->spustform("poradnik"); });
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(ui.text("datum"), dtoc(today));
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Jméno nemůže být prázdné!");
    ui.press("jmeno_pick");
    ui.press("cmdOk1");
    EXPECT_EQ(ui.text("adresa"), "Brno,Hlavní");
    ui.enter("text", "Můstek");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(db.rows<PORADNIK>().first().value()[PORADNIK::adresa], "Brno,Hlavní");
}

TEST_F(Labels, ALabelThatAnotherStationHandsOverMeanwhileIsNotBilledTwice)
{
    const Label label = addLabel(addPatient());
    open();
    ui.page("Doklad");
    ui.press("cmdPoVyhotoveni");
    // The other station has its own opening of the database.
    Database other = Database::open(db.path()).orThrow();
    other.transact([&] { other.matching(LABUCTY::id, label[LABUCTY::id]).set(LABUCTY::hukl, QString("X")); }).orThrow();
    ui.press("OK");
    ui.answer("Pacient nemá u tohoto lékaře žádný otevřený účet!", "Ano");
    ui.answer("Tento štítek má příznak, že byl již předán a zapsán na účet pacienta.");
    EXPECT_EQ(db.rows<UCTY>().count() + db.rows<UCTYVYK>().count() + db.rows<UCTYLEKY>().count(), 0);
    EXPECT_FALSE(db.find(CENIKVYK::kod, "00974"));
}

TEST_F(Labels, EachLabelOfADayHandsItsWorkOverOnTheSameAccount)
{
    const Patient patient = addPatient();
    Account account = accounts.draft(patient);
    account.set(UCTY::hciv, "0000002").set(UCTY::id, nove_id("UCTY"));
    station.handedOut(accountSeries(), "0000002");
    ASSERT_OK(handOver(db, prepareHandOver(db, addLabel(patient)[LABUCTY::id], account, true, 1)));
    ASSERT_OK(handOver(db, prepareHandOver(db, addLabel(patient)[LABUCTY::id], account, false, 1)));

    const auto handings = db.rows<UCTYVYK>().matching(UCTYVYK::vkod, "00974");
    EXPECT_EQ(handings.count(), 2);
    EXPECT_EQ(handings.sum(UCTYVYK::vpoc), 2);
    EXPECT_EQ(db.rows<CENIKVYK>().matching(CENIKVYK::kod, "00974").count(), 1);
    EXPECT_EQ(stored(account)[UCTY::hcelkem], 630 * 2);
}

TEST_F(Labels, AHandOverKilledAnywhereLeavesTheLabelOpenOrWholeOnTheAccount)
{
    const Patient patient = addPatient();
    Account account = accounts.draft(patient);
    account.set(UCTY::hciv, "0000002").set(UCTY::id, nove_id("UCTY"));
    station.handedOut(accountSeries(), "0000002");
    QRandomGenerator random(7);
    for (int round = 0; round < 6; ++round) {
        std::vector<HandOver> plans;
        for (int label = 0; label < 4; ++label) {
            const bool isDraft = label == 0 && !db.find(UCTY::hciv, account[UCTY::hciv]);
            plans.push_back(prepareHandOver(db, addLabel(patient)[LABUCTY::id], account, isDraft, 1));
        }
        ChildProcess child([&](const auto& signal) {
            // Nobody would answer a question about a busy lock.
            QTimer::singleShot(0, ChildProcess::crash);
            station.openAnew();
            signal();
            for (const HandOver& plan : plans)
                handOver(station.db(), plan).orThrow();
            ChildProcess::hang();
        });
        ASSERT_TRUE(child.waitForSignal());
        QThread::msleep(random.bounded(40));
        child.kill();

        const qint64 handed = db.matching(LABUCTY::hukl, QString("X")).count();
        EXPECT_EQ(db.rows<UCTYLEKY>().count(), handed);
        EXPECT_EQ(db.rows<UCTYVYK>().matching(UCTYVYK::vkod, "00920").count(), handed);
        EXPECT_EQ(db.rows<UCTYVYK>().matching(UCTYVYK::vkod, "00974").count(), handed);
        EXPECT_EQ(db.rows<UCTY>().count(), handed > 0 ? 1 : 0);
        if (handed > 0)
            EXPECT_EQ(stored(account)[UCTY::hcelkem], 630 * handed);
    }
}

/// A record of sales that answers as it is told.
struct Sales : eet {
    bool evidence(const QString& number, Decimal total, Decimal, Decimal, Decimal, Decimal, Decimal, Decimal, Decimal,
                  Decimal, Decimal, Decimal, Decimal, Decimal, Decimal, int source, int, bool) override
    {
        calls << QString("%1 %2 %3 %4").arg(lc_zdroj_evid, number, total.toCzech(2)).arg(source);
        li_id = 77;
        return works;
    }
    bool resend(int) override { return works; }
    void chyba() override { msg::varovani("Záznam o tržbě se nepodařil.", "EET"); }

    inline static bool works = true;
    inline static QStringList calls;
};

TEST_F(Labels, AReceiptIsStoredBeforeItsSaleIsRecorded)
{
    setEetMaker([] { return std::make_unique<Sales>(); });
    fconfig.lZibEetEvid.set(true);
    uconfig.lZibEetEvid.set(true);
    PaymentOrder order;
    order.cRod_cis = "80-01-01/1238";
    order.cJmeno = "Novák Jan";
    order.nTypNovy = PaymentOrder::kDirectReceipt;
    order.lines[0] = {today, "00974", "Odevzdání", " ", 1, "220.40"_d};
    order.nCelkem = order.total();
    order.lEetEvid = true;
    Sales::works = false;
    ui.start([&] { payAndPrint(db, order); });
    ui.answer("Záznam o tržbě se nepodařil.");
    ui.key(Qt::Key_Escape); // the print of the receipt
    auto receipt = db.rows<POKLAD>().last().value();
    EXPECT_EQ(receipt[POKLAD::castkakc], 220);
    EXPECT_EQ(receipt[POKLAD::id_eet], 0);
    EXPECT_EQ(Sales::calls.value(0), QString("POK 0000000001 220,00 %1").arg(receipt[POKLAD::id]));

    Sales::works = true;
    order.nTypHotKar = 2;
    order.cZp_platby = "K";
    order.nCelkem = order.total();
    ui.start([&] { payAndPrint(db, order); });
    ui.key(Qt::Key_Escape);
    receipt = db.rows<POKLAD>().last().value();
    EXPECT_EQ(receipt[POKLAD::castkakc], "220.40"_d);
    EXPECT_EQ(receipt[POKLAD::id_eet], 77);
    setEetMaker({});
}

TEST_F(Labels, APaymentKeepsItsSheetUpToDate)
{
    PaymentOrder order;
    order.cRod_cis = "80-01-01/1238";
    order.cJmeno = "Novák Jan";
    order.lines[0] = {today, "00974", "Odevzdání", " ", 1, "300.49"_d};
    order.nCelkem = order.total();
    order.nTypNovy = PaymentOrder::kNewSheet;
    order.nTypPoklad = PaymentOrder::kPayAdvance;
    order.nZalohaKc = "100.49"_d;
    const auto advance = writePayment(db, order);
    ASSERT_OK(advance);
    auto sheet = db.find(PLATBY::id, advance->sheetId).value();
    EXPECT_EQ(sheet[PLATBY::cena1], 300);
    EXPECT_EQ(sheet[PLATBY::cena2], 100);
    EXPECT_EQ(sheet[PLATBY::datum2], today);
    EXPECT_FALSE(sheet[PLATBY::ukonceno]);
    EXPECT_EQ(db.rows<POKLAD>().first().value()[POKLAD::obsah], "Záloha na ošetření č.0000001");

    // Today's open sheet takes the next line, and paying all of it closes it.
    order.nTypNovy = PaymentOrder::kTodaysSheet;
    order.nTypPoklad = PaymentOrder::kPayAll;
    order.lines[0].nCena = 50;
    order.nCelkem = order.total();
    const auto rest = writePayment(db, order);
    ASSERT_OK(rest);
    EXPECT_EQ(rest->sheetId, advance->sheetId);
    EXPECT_EQ(rest->amount, 250);
    sheet = db.find(PLATBY::id, advance->sheetId).value();
    EXPECT_TRUE(sheet[PLATBY::ukonceno]);
    EXPECT_EQ(db.rows<PLATBYR>().count() + db.rows<PLATBYP>().count(), 4);

    order.nTypNovy = PaymentOrder::kNewSheet;
    order.nTypPoklad = PaymentOrder::kPayLater;
    const auto later = writePayment(db, order);
    ASSERT_OK(later);
    EXPECT_EQ(later->receiptId, 0);
    EXPECT_EQ(db.rows<POKLAD>().count(), 2);
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

TEST_F(Labels, AReceiptNamesThePracticeThatReceivedTheMoneyWithItsAddressAndNumbers)
{
    fconfig.cZibFirma.set("Zubní ordinace Úsměv");
    fconfig.cZibUlice.set("Školní");
    fconfig.cZibPopCis.set("899");
    fconfig.cZibOriCis.set("2");
    fconfig.cZibPsc.set("537 01");
    fconfig.cZibMesto.set("Chrudim");
    fconfig.cZibIco.set("12345678");
    const int receipt = nove_id("POKLAD");
    station.handedOut(receiptSeries(), "0000000077");
    station.add(RecordOf<POKLAD>()
                    .set(POKLAD::id, receipt)
                    .set(POKLAD::doklad, "0000000077")
                    .set(POKLAD::jmeno, "Dvořák Petr")
                    .set(POKLAD::castkakc, 250));
    for (const char* report : {"Pok_dok", "Pok_dop"}) {
        PrintRequest request{.report = report, .title = "Účtenka", .condition = POKLAD::id == receipt};
        request.values["cCastkaSlovy"] = QString("dvěstěpadesát Kč");
        const QString paper = reportText(request);
        EXPECT_THAT(paper.simplified(), testing::AllOf(HasText("Zubní ordinace Úsměv"), HasText("Školní 899/2"),
                                                       HasText("537 01 Chrudim"), HasText("IČO 12345678")))
            << report;
        EXPECT_THAT(paper, testing::Not(HasText("SOUKROMÁ"))) << report;
    }
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

TEST_F(Labels, ThePrintedLabelNamesItsProceduresAndProducts)
{
    const Label label = addLabel(addPatient());
    const QString paper = reportText(
        {.report = "Lstitek", .title = "Laboratorní štítek", .condition = LABUCTY::id == label[LABUCTY::id]});
    EXPECT_THAT(paper.simplified(), testing::AllOf(HasText("00920 Korunka 1"), HasText("1234567 Korunka kovová")));
}

TEST_F(Labels, AProductIsTakenByItsSevenDigits)
{
    addPatient();
    station.add(RecordOf<DRUHPOL>().set(DRUHPOL::kod, "4").set(DRUHPOL::naz, "Stomatologické výrobky"));
    station.add(RecordOf<STOMAGDO>().set(STOMAGDO::kod, "34567").set(STOMAGDO::naz, "Krátký kód"));
    station.add(RecordOf<STOMAGDO>().set(STOMAGDO::kod, "0034567").set(STOMAGDO::naz, "Můstek").set(STOMAGDO::max, 80));
    open();
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    ui.enter("rod_cis", "8001011238");
    ui.enter("laborator", "01");
    ui.press("cmdLeky");
    ui.choose("ltyp", "4");
    ui.enter("lkod", "34567");
    EXPECT_EQ(ui.text("lkod"), "0034567");
    ui.enter("lmnoz", "1");
    EXPECT_EQ(ui.text("lcena"), "80,00");
}

} // namespace
} // namespace zepir
