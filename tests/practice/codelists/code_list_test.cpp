#include "lists_fixture.h"
#include "tables/karta.h"
#include "tables/pojistov.h"
#include "tables/ucty.h"

#include <QApplication>
#include <QClipboard>

namespace zepir {
namespace {

class Diagnoses : public CodeLists {
protected:
    Diagnoses()
    {
        add("JDG4", "Z000", "Novotvar");
        add("JDG4", "J060", "Chřipka");
        add("JDG4", "A000", "Cukrovka");
        add("JDG4", "K020", "Zubní kaz");
    }
};

TEST_F(Diagnoses, OpenSortedByNameAndAreSearchedInCzechOrder)
{
    open("jdg4");
    EXPECT_EQ(currentCode(), "A000");
    for (const auto& [typed, code] : {std::pair("nov", "Z000"), {"c", "A000"}, {"ch", "J060"}}) {
        ui.keys(typed);
        ui.key(Qt::Key_Return);
        clock.advance(std::chrono::seconds(3));
        EXPECT_EQ(currentCode(), code) << typed;
    }
}

TEST_F(Diagnoses, UsedCodeIsANoticeInTheBoxAndARefusalAtTheSave)
{
    open("jdg4");
    press("pridejh");
    press("uloz");
    ui.answer("Kód diagnózy nemůže být prázdný!");
    ui.enter("Kód diagnózy", "j060");
    ui.answer("Tato diagnóza již byla zapsána!");
    EXPECT_TRUE(ui.hasFocus("Název"));
    press("uloz");
    ui.answer("Tato diagnóza již byla zapsána!");
    EXPECT_TRUE(ui.hasFocus("Kód diagnózy"));

    ui.type("Kód diagnózy", "j069");
    press("uloz");
    press("zmena");
    press("uloz");
    EXPECT_EQ(station.db().rows("JDG4").matching("kod", QString("J069")).count(), 1);
}

TEST_F(Diagnoses, PickerStandsNearTheCodeAndHandsBackTheChoice)
{
    startPicking("JDG4", "J06");
    EXPECT_EQ(ui.title(), "Vyhledejte diagnózu:");
    EXPECT_EQ(currentCode(), "J060");
    ui.key(Qt::Key_Escape);
    ui.answer("Výběr provedete stisknutím tlačítka OK");
    ui.key(Qt::Key_Down);
    ui.key(Qt::Key_Return);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->cKod, "K020");
    EXPECT_EQ(chosen->nId, 4);

    startPicking("JDG4", "J06");
    ui.closeWindow();
    EXPECT_FALSE(chosen);

    startPicking("JDG4", "Z9");
    ui.press("OK");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_FALSE(chosen) << "past the last code there is nothing to choose";
}

TEST_F(Diagnoses, PickerHandsBackAnEntryAddedInIt)
{
    startPicking("JDG4", "");
    press("pridejh");
    ui.type("Kód diagnózy", "B01");
    ui.press("OK");
    ui.answer("Chcete uložit změny?", "Storno");
    EXPECT_FALSE(ui.hasReturned());
    ui.press("OK");
    ui.answer("Chcete uložit změny?", "Ano");
    EXPECT_EQ(chosen.value().cKod, "B01");
}

TEST_F(CodeLists, ABoxOfAListThatIsOnlyBrowsedTakesNoColourOfTyping)
{
    add("VYKONY", "09543", "Vyšetření");
    open("VYKONY");
    ui.page("Karta");
    ui.press("Název");
    ASSERT_TRUE(ui.hasFocus("Název"));
    EXPECT_NE(ui.widget("Název").palette().color(QPalette::Base), form().preferences().focusColour);
    press("zmena");
    ui.press("Název");
    EXPECT_EQ(ui.widget("Název").palette().color(QPalette::Base), form().preferences().focusColour);
}

TEST_F(CodeLists, ASpinBoxIsColouredAndTypedOnlyWhileEditing)
{
    add("VYKONY", "09543", "Vyšetření");
    open("VYKONY");
    ui.page("Karta");
    const auto shade = [this] { return ui.widget("zivotdny").palette().color(QPalette::Base); };
    press("zmena");
    ui.press("zivotdny");
    EXPECT_EQ(shade(), form().preferences().focusColour);
    ui.type("zivotdny", "30");
    press("uloz");
    EXPECT_EQ(station.db().rows("VYKONY").first().value().get<int>("zivotdny"), 30);

    ui.press("zivotdny");
    ASSERT_TRUE(ui.hasFocus("zivotdny"));
    EXPECT_NE(shade(), form().preferences().focusColour);
    ui.keys("45");
    EXPECT_EQ(ui.text("zivotdny").trimmed(), "30");
}

TEST_F(CodeLists, EveryListShowsItsPagesAndPicks)
{
    for (const char* list : {"JDG4", "VYKONYDG", "VYKONY", "LEKY", "IVLP", "SZM", "POJISTOV", "ODBORN", "UHRADY",
                             "DRUHPOL", "DPECE", "DOPRAVA", "STOMAGDO", "STOMAGVY", "LABOR", "CENLAB", "CENIKVYK"}) {
        SCOPED_TRACE(list);
        add(list, "1", "První položka číselníku");
        add(list, "2", "Druhá položka číselníku");
        open(list);
        ui.page("Karta");
        EXPECT_FALSE(ui.text("txtKod").isEmpty());
        press("fkonec");

        startPicking(list, "2", "Druhá položka číselníku");
        ui.press("OK");
        EXPECT_EQ(chosen.value().cKod, "2");
    }
}

TEST_F(CodeLists, APickHandsBackExactlyTheMembersOfItsList)
{
    struct Member {
        const char* property;
        const char* field;
        Value value;
    };
    struct List {
        const char* table;
        std::vector<Member> members;
    };
    const QDate valid(2026, 1, 31);
    const List lists[] = {
        {"JDG4", {{"cKod", "kod", QString("2")}}},
        {"VYKONYDG", {}},
        {"VYKONY",
         {{"cKod", "kod", QString("2")},
          {"cNaz", "naz", QString("Druhá položka")},
          {"nBody", "bod", "120"_d},
          {"nMaterial", "pma", "35"_d},
          {"nCenBod", "cenbod", "1.05"_d}}},
        {"LEKY",
         {{"cKod", "kod", QString("2")},
          {"cNaz", "naz", QString("Druhá položka")},
          {"nCena", "max", "10.50"_d},
          {"nCena1", "max1", "11.50"_d},
          {"nCena2", "max2", "12.50"_d},
          {"nCena3", "max3", "13.50"_d},
          {"cLeg", "leg", QString("A")},
          {"cLeg2", "leg2", QString("B")},
          {"cLeg3", "leg3", QString("C")},
          {"dPlatd", "platd", valid},
          {"dPlatd2", "platd2", valid.addDays(1)},
          {"dPlatd3", "platd3", valid.addDays(2)}}},
        {"IVLP", {{"cKod", "kod", QString("2")}, {"nCena", "max", "10.50"_d}, {"nCena1", "max1", "11.50"_d}}},
        {"SZM",
         {{"cKod", "kod", QString("2")},
          {"nCena", "max", "10.50"_d},
          {"nCena2", "uhr2", "12.50"_d},
          {"nCena3", "uhr3", "13.50"_d},
          {"cLeg", "lim", QString("A")},
          {"cLeg2", "lim2", QString("B")},
          {"cLeg3", "lim3", QString("C")}}},
        {"POJISTOV", {{"cKod", "kod", QString("2")}}},
        {"ODBORN", {{"cKod", "kod", QString("2")}}},
        {"UHRADY", {{"cKod", "kod", QString("2")}}},
        {"DRUHPOL", {{"cKod", "kod", QString("2")}}},
        {"DPECE", {{"cKod", "kod", QString("2")}}},
        {"DOPRAVA", {{"cKod", "kod", QString("2")}}},
        {"STOMAGDO",
         {{"cKod", "kod", QString("2")},
          {"cNaz", "naz", QString("Druhá položka")},
          {"nCena", "max", "10.50"_d},
          {"nKal", "kal", "99.90"_d}}},
        {"STOMAGVY", {}},
        {"LABOR", {{"cKod", "kod", QString("2")}}},
        {"CENLAB", {}},
        {"CENIKVYK", {{"cKod", "kod", QString("2")}, {"cNaz", "naz", QString("Druhá položka")}}},
    };
    const Value kept(QString("od volajícího"));
    NoCaseMap<Value> callersRow;
    const auto isOwnMember = [](const Member& member) {
        return QString(member.property) == "cKod" || QString(member.property) == "cNaz";
    };
    for (const List& list : lists) {
        for (const Member& member : list.members) {
            if (!isOwnMember(member))
                callersRow[member.property] = kept;
        }
    }

    for (const List& list : lists) {
        SCOPED_TRACE(list.table);
        NoCaseMap<Value> fields;
        for (const Member& member : list.members)
            fields[member.field] = member.value;
        add(list.table, "1", "První položka");
        add(list.table, "2", "Druhá položka", fields);

        // The code with a blank after it and a beginning of the name, which come back otherwise only when the list
        // hands back what it has in their place.
        prenosy transfer{.cKod = "2 ", .cNaz = "Dr", .row = callersRow};
        ui.start([&] { oApp.oSession->spustform(list.table, &transfer); });
        ui.press("OK");
        ASSERT_TRUE(ui.hasReturned());

        EXPECT_TRUE(transfer.lRet);
        const auto chosen = station.db().rows(list.table).matching("kod", QString("2")).first();
        ASSERT_TRUE(chosen);
        EXPECT_EQ(transfer.nId, chosen->get<int>("id"));
        NoCaseMap<Value> expected = callersRow;
        QString code = "2 ";
        QString name = "Dr";
        for (const Member& member : list.members) {
            if (QString(member.property) == "cKod")
                code = as<QString>(member.value);
            else if (QString(member.property) == "cNaz")
                name = as<QString>(member.value);
            else
                expected[member.property] = member.value;
        }
        EXPECT_EQ(transfer.cKod, code);
        EXPECT_EQ(transfer.cNaz, name);
        EXPECT_EQ(transfer.row, expected);
    }
}

TEST_F(CodeLists, ProcedureIsUniquePerInsurer)
{
    add("POJISTOV", "111", "VZP");
    add("UHRVYHL", "09543", "", {{"regul1", QString("Nejvýše jednou denně.")}});
    open("vykony");
    const auto enter = [&](const QString& insurer) {
        press("pridejh");
        ui.enter("Pojišťovna", insurer);
        ui.type("Kód výkonu", "09543");
        press("uloz");
    };
    enter("");
    enter("111");
    EXPECT_EQ(station.db().rows("VYKONY").count(), 2);
    for (const QString insurer : {"111", ""}) {
        enter(insurer);
        ui.answer("Kód výkonu pro pojišťovnu \"" + insurer.leftJustified(3) + "\" již byl zapsán!");
        press("vratit");
    }
    ui.page("Úhradová vyhláška");
    EXPECT_EQ(ui.text("regul1"), "Nejvýše jednou denně.");

    // An unknown insurer opens the picker, and stays when nothing is chosen there.
    ui.page("Karta");
    press("zmena");
    ui.enter("Pojišťovna", "300");
    EXPECT_EQ(ui.title(), "Vyhledejte pojišťovnu:");
    ui.closeWindow();
    EXPECT_EQ(ui.text("Pojišťovna"), "300");
}

TEST_F(CodeLists, DentalPracticeNeitherShowsNorChangesTheInsurersKmRate)
{
    add("POJISTOV", "111", "VZP", {{"sazbakm", "5.50"_d}});
    for (const char* type : {"P", "D"}) {
        fconfig.cZibLicZepir.set(type);
        open("pojistov");
        ui.page("Karta");
        EXPECT_EQ(ui.has("Sazba Kč/Km"), QString(type) == "P") << type;
        press("zmena");
        ui.type("Telefon", type);
        press("uloz");
        press("fkonec");
    }
    EXPECT_EQ(station.db().rows("POJISTOV").first()->get<Decimal>("sazbakm"), "5.50"_d);
}

TEST_F(CodeLists, AnInsurerThatCardsOrOpenAccountsUseIsNotDeleted)
{
    add("POJISTOV", "111", "VZP");
    add("POJISTOV", "213", "RBP");
    station.add(RecordOf<KARTA>().set(KARTA::jmeno, "Novák Jan").set(KARTA::hpoj, "213"));
    station.add(RecordOf<UCTY>().set(UCTY::hciv, "0000002").set(UCTY::hpoj, "213"));
    station.add(RecordOf<UCTY>().set(UCTY::hciv, "0000004").set(UCTY::hpoj, "213").set(UCTY::hukl, "X"));
    station.handedOut(accountSeries(), "0000004");
    open("pojistov");
    ui.choose("zibgrd1", "213");
    press("vymazh");
    ui.answer("Pojišťovnu 213 nelze vymazat, protože ji používají karty pacientů: 1 a otevřené účty: 1.");
    EXPECT_TRUE(station.db().matching(POJISTOV::kod, "213").exists());

    // A closed account keeps the code it was billed with; the list may lose it.
    ASSERT_OK(station.db().transact([&] {
        station.db().rows<KARTA>().update([](Record& card) { card.setDeleted(true); });
        station.db().matching(UCTY::hukl, "").update([](Record& account) { account.setDeleted(true); });
    }));
    press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_FALSE(station.db().matching(POJISTOV::kod, "213").exists());
}

TEST_F(CodeLists, TheInsurersAddresseeTakesNoMoreThanItStores)
{
    add("POJISTOV", "111", "VZP");
    open("pojistov");
    ui.page("Karta");
    press("zmena");
    QApplication::clipboard()->setText("Všeobecná zdravotní pojišťovna České republiky");
    ui.type("Adresát", "");
    ui.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui.notice(), "Vkládaný text je delší. Pole pojme nejvýše 30 znaků. Text nebyl vložen.");
    ui.keys("Všeobecná zdravotní pojišťovna");
    ui.keys(" ČR");
    EXPECT_EQ(ui.notice(), "Pole pojme nejvýše 30 znaků.");
    press("uloz");
    EXPECT_EQ(station.db().rows("POJISTOV").first()->get<QString>("jmeno"), "Všeobecná zdravotní pojišťovna");
}

TEST_F(CodeLists, DrugShowsItsTrafficLight)
{
    add("LEKY", "0000001", "ANALGIN");
    add("LEKY", "0000002", "BRUFEN");
    add("AMBULEKY", "0000001", "ANALGIN", {{"semakod", QString("ZEL")}});
    open("leky");
    ui.page("Ambuleky");
    EXPECT_EQ(ui.widget("semafor").accessibleName(), "sema_zel.bmp");
    press("dalsih");
    EXPECT_EQ(ui.widget("semafor").accessibleName(), "sema_bez.bmp");
    EXPECT_EQ(ui.text("Kód léku"), "");
}

TEST_F(CodeLists, LongDeviceNameIsNotCutByAnEdit)
{
    const QString name(70, 'x');
    add("SZM", "1", name);
    open("szm");
    press("zmena");
    ui.press("Název ZP");
    ui.type("Měrná jednotka", "ks");
    press("uloz");
    EXPECT_EQ(station.db().rows("SZM").first()->get<QString>("naz"), name);
}

TEST_F(CodeLists, AFullyReimbursedEntryKeepsItsHundredPerCent)
{
    for (const char* list : {"SZM", "LEKY", "IVLP", "STOMAGDO"}) {
        SCOPED_TRACE(list);
        const bool dental = QString(list) == "STOMAGDO";
        add(list, "1", "Plně hrazená položka",
            dental ? NoCaseMap<Value>{{"pvk", QString("A")}, {"pvz", QString("A")}} : NoCaseMap<Value>{});
        open(list);
        press("zmena");
        ui.enter("Procento úhrady", "100");
        press("uloz");
        EXPECT_EQ(station.db().rows(list).first()->get<Decimal>("uhp"), 100);
        press("fkonec");
    }
}

TEST_F(CodeLists, ProcedureMaterialAndWagesAreStoredWhole)
{
    add("VYKONY", "09543", "Vyšetření");
    open("vykony");
    press("zmena");
    ui.enter("Přímý materiál", "12,60");
    ui.enter("Mzdové náklady", "7,40");
    press("uloz");
    const Record stored = station.db().rows("VYKONY").first().value();
    EXPECT_EQ(stored.get<Decimal>("pma"), 13);
    EXPECT_EQ(stored.get<Decimal>("pmz"), 7);
}

TEST_F(CodeLists, DentalProductNeedsItsSevenDigitsAndItsLocalisationRules)
{
    open("stomagdo");
    press("pridejh");
    ui.enter("Kód výrobku", "80001");
    ui.answer("Kód výrobku musí mít 7 znaků (například 0080001), jinak jej pojišťovna v dávce nepřijme.");
    EXPECT_TRUE(ui.hasFocus("Kód výrobku"));
    ui.enter("Kód výrobku", "0071101");
    for (const auto& [box, warning, value] : {std::tuple("Lokalizace kvadrantu", "Lokalizace kvadrantu může být:", "a"),
                                              {"Lokalizace zubu", "Lokalizace zubu může být:", "n"}}) {
        press("uloz");
        ui.answer(warning);
        EXPECT_TRUE(ui.hasFocus(box));
        ui.enter(box, value);
    }
    ui.type("Rozlišení lokalizace", "k");
    press("uloz");
    ui.answer("Č - na čelist");
    ui.type("Rozlišení lokalizace", "č");
    press("uloz");
    EXPECT_FALSE(form().luloz());
}

TEST_F(CodeLists, ToothBoundProcedureTakesItsNameFromTheTariff)
{
    const QString longName = "Ošetření zubního kazu s použitím kofferdamu a zvětšovací optiky";
    add("VYKONY", "00921", longName);
    add("VYKONY", "00901", "Prohlídka");
    open("stomagvy");
    press("pridejh");
    ui.enter("Kód výkonu", "00921");
    EXPECT_EQ(ui.text("Název"), longName.left(50));

    ui.enter("Kód výkonu", "");
    EXPECT_EQ(ui.title(), "Vyhledejte výkon:");
    ui.key(Qt::Key_Down);
    ui.press("OK");
    EXPECT_EQ(ui.text("Kód výkonu"), "00921");
    EXPECT_EQ(ui.text("Název"), longName.left(50));
}

TEST_F(CodeLists, LaboratoryPriceTakesTheProductButKeepsItsOwnPrice)
{
    add("STOMAGDO", "0071101", "Korunka", {{"kal", 450}});
    open("cenlab");
    press("pridejh");
    ui.enter("Kód výrobku", "999");
    ui.press("OK");
    EXPECT_EQ(ui.text("Název"), "Korunka");
    EXPECT_EQ(form().mainTable().get<Decimal>("kal"), 450);
    ui.enter("Název", "Jiná");
    ui.type("Cena laboratoře", "500");
    press("uloz");

    press("zmena");
    ui.enter("Kód výrobku", "0071101");
    EXPECT_EQ(ui.text("Název"), "Korunka");
    EXPECT_EQ(form().mainTable().get<Decimal>("kal"), 500);
}

} // namespace
} // namespace zepir
