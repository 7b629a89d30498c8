#include "framework/config/saved_session.h"
#include "framework/context/pub.h"
#include "lookup_fixture.h"
#include "sibling/forms/form_definition.h"
#include "sibling/lookup/lookup_columns.h"

#include <QPointer>

#include <vector>

namespace zepir::sibling {
namespace {

/// A value as a test writes it: a literal text stays text.
struct Given {
    Given(const char* text) : value(QString(text)) {}
    Given(QString text) : value(std::move(text)) {}
    Given(int number) : value(number) {}
    Given(bool flag) : value(flag) {}
    Given(Decimal number) : value(number) {}
    Given(QDate day) : value(day) {}
    Given(DateTime moment) : value(moment) {}
    Value value;
};
using Fields = std::vector<std::pair<QString, Given>>;

/// The lookup opened for a pick of one list, and the rows that its rule leaves.
class ListRules : public FastLookup {
protected:
    ~ListRules() override
    {
        fconfig.nZibPobocka.set(0);
        fconfig.lZib_nepobocky.set(false);
        fconfig.nZibZpusobSkladu.set(0);
    }

    void add(const QString& table, const Fields& fields)
    {
        Record row(listFormOf(table)->table);
        row.set("id", ++lastId_);
        for (const auto& [name, given] : fields)
            row.set(name, given.value);
        oApp.database->append(row);
    }
    pedal& open(const QString& list, prenosy& transfer)
    {
        ui.start([&] { oApp.oSession->spustform("pedal", LookupRequest{list, &transfer}); });
        return dynamic_cast<pedal&>(ui.window());
    }
    /// Opens, reads what the list shows in `field`, and leaves by Esc.
    QStringList shown(const QString& list, prenosy& transfer, const char* field)
    {
        const QPointer<pedal> lookup = &open(list, transfer);
        const QStringList values = listed(*lookup, field);
        close(lookup);
        return values;
    }
    void close(const QPointer<pedal>& lookup)
    {
        ui.key(Qt::Key_Escape);
        ui.waitUntil([&] { return !lookup; });
    }
    /// Opens, stands on the row whose `field` is `value`, and confirms it.
    void choose(const QString& list, prenosy& transfer, const char* field, const QString& value)
    {
        pedal& lookup = open(list, transfer);
        ASSERT_TRUE(lookup.table().locate(lookup.table().rows().matching(field, value)));
        const QPointer<pedal> guard = &lookup;
        ui.press("cmdOk1");
        ui.waitUntil([&] { return !guard; });
    }
    static prenosy with(const Fields& values)
    {
        prenosy transfer;
        for (const auto& [name, given] : values)
            transfer.row[name] = given.value;
        return transfer;
    }

private:
    int lastId_ = 50'000;
};

TEST_F(ListRules, CashAndBankListsShowReceiptsOnlyForAKindBeginningWithP)
{
    for (const char* list : {"Banka", "Poklad", "Poklad_Z"}) {
        for (const char* pv : {"P", "V"}) {
            add(list, {{"doklad", QString("X") + pv}, {"pv", QString(pv)}, {"danzal", true}});
            add(list, {{"doklad", QString("N") + pv}, {"pv", QString(pv)}, {"danzal", true}, {"dokladdz", "D1"}});
        }
        for (const auto& [kind, expected] :
             {std::pair{"P", "XP"}, {"PX", "XP"}, {"", "XV"}, {"V", "XV"}, {"X", "XV"}}) {
            prenosy transfer = with({{"cDejDruh", QString(kind)}});
            EXPECT_EQ(shown(list, transfer, "doklad"), QStringList({expected})) << list << " " << kind;
        }
    }
}

TEST_F(ListRules, DocumentTypesFollowTheirGroupAndTheBranch)
{
    // The seeded types belong to no group and to the head office.
    add("CisDokl", {{"druh", "FP1"}, {"skupina", "FP"}, {"pobocka", 0}});
    add("CisDokl", {{"druh", "OP1"}, {"skupina", "OP"}, {"pobocka", 3}});
    add("CisDokl", {{"druh", "ZZ1"}, {"skupina", "ZZ"}, {"pobocka", 0}});

    prenosy groups = with({{"cDejSkupina", "XP"}, {"nDejPobocka", -99}});
    fconfig.lZib_nepobocky.set(true);
    EXPECT_EQ(shown("CisDokl", groups, "druh"), QStringList({"FP1", "OP1"}));
    EXPECT_EQ(groups.get<int>("nDejPobocka"), -99);

    fconfig.lZib_nepobocky.set(false);
    prenosy head = with({{"cDejSkupina", "XP"}, {"nDejPobocka", -99}});
    EXPECT_EQ(shown("CisDokl", head, "druh"), QStringList({"FP1"}));
    EXPECT_EQ(head.get<int>("nDejPobocka"), 0);

    fconfig.nZibPobocka.set(3);
    prenosy branch = with({{"cDejSkupina", "OPZZ"}, {"nDejPobocka", -99}});
    EXPECT_EQ(shown("CisDokl", branch, "druh"), QStringList({"OP1", "ZZ1"}));
    EXPECT_EQ(branch.get<int>("nDejPobocka"), -99);
}

TEST_F(ListRules, SeriesMatchTheirGroupWithADotForAnyOneCharacter)
{
    add("CisRady", {{"rada", "A"}, {"skupina", "F.1"}, {"pobocka", 0}});
    add("CisRady", {{"rada", "B"}, {"skupina", "FP1"}, {"pobocka", 2}});
    add("CisRady", {{"rada", "C"}, {"skupina", "F.12"}, {"pobocka", 0}});
    prenosy both = with({{"cDejSkupina", "FX1"}, {"nDejPobocka", 0}});
    EXPECT_EQ(shown("CisRady", both, "rada"), QStringList({"A"}));
    prenosy branch = with({{"cDejSkupina", "FP1"}, {"nDejPobocka", 2}});
    EXPECT_EQ(shown("CisRady", branch, "rada"), QStringList({"B"}));
    prenosy all = with({{"cDejSkupina", ""}, {"nDejPobocka", 0}});
    EXPECT_EQ(shown("CisRady", all, "rada").size(), 3);
}

TEST_F(ListRules, StoreCardsByStoreListTypeDigitsAndName)
{
    // A store of their own, apart from the seeded cards.
    add("SklKarta", {{"sklad", "002"}, {"nazev", "Typ jedna"}, {"typ", "1"}});
    add("SklKarta", {{"sklad", "002"}, {"nazev", "Typ nula"}, {"typ", "0"}});
    add("SklKarta", {{"sklad", "301"}, {"nazev", "Typ jedna jinde"}, {"typ", "1"}});
    add("SklKarta", {{"sklad", "002"}, {"nazev", "Nenabízená"}, {"typ", "1"}, {"nenabizet", true}});

    prenosy stores = with({{"cDejSklad", "@@002,999"}, {"nDejTyp", 10}});
    EXPECT_EQ(shown("SKLKARTA", stores, "nazev"), QStringList({"Typ jedna", "Typ nula"}));
    prenosy orders = with({{"cDejSklad", "002"}, {"nDejTyp", 10}});
    EXPECT_EQ(shown("OBJ4", orders, "nazev"), QStringList({"Typ jedna"}));
    prenosy twoDigits = with({{"cDejSklad", "1"}, {"nDejTyp", 100}});
    EXPECT_EQ(shown("OBJ4", twoDigits, "nazev"), QStringList()) << "the store code is filled to three characters";

    prenosy part = with({{"cDejZkrNazev", "*JEDNA"}, {"cDejNazev", ""}, {"cDejOznaceni", ""}});
    EXPECT_EQ(shown("SKLKARTA", part, "nazev"), QStringList({"Typ jedna", "Typ jedna jinde"}));
    EXPECT_EQ(part.get<QString>("cDejZkrNazev"), "*JEDNA");
    EXPECT_EQ(part.get<QString>("cDejNazev"), "*JEDNA");
    prenosy name = with({{"cDejNazev", "* nula "}});
    EXPECT_EQ(shown("SKLKARTA", name, "nazev"), QStringList({"Typ nula"}));
    EXPECT_EQ(name.get<QString>("cDejNazev"), " nula ");
}

TEST_F(ListRules, APriceGroupHidesTheBasicPriceUnlessTheRightsHideItAnyway)
{
    prenosy group = with({{"lDejCenu", true}, {"cDejMena", " czk"}, {"cDejCsk", "3"}});
    pedal& lookup = open("SKLKARTA", group);
    EXPECT_FALSE(shownSources(lookup).contains("sklkarta.cenapj0"));
    close(&lookup);
    prenosy none = with({{"lDejCenu", true}, {"cDejMena", ""}, {"cDejCsk", 0}});
    pedal& basic = open("SKLKARTA", none);
    EXPECT_TRUE(shownSources(basic).contains("sklkarta.cenapj0"));
    EXPECT_EQ(basic.dejcolumn("SKLKARTA.CENAPJ0"), 7);
    EXPECT_FALSE(basic.setordercolumn("sklkarta.hmotp"));
    close(&basic);
}

TEST_F(ListRules, IssuedInvoicesTakeTheCurrencyOverTheCallersConditionAndOtherListsClearTheirFilter)
{
    add("Poh1", {{"doklad", "E1"}, {"mena", "EUR"}, {"variabil", "1"}});
    add("Poh1", {{"doklad", "C1"}, {"mena", "CZK"}, {"variabil", "2"}});
    prenosy transfer = with({{"cDejMena", "EUR"}, {"cDejVariabil", ""}});
    transfer.conditions["cDejFilter"] = Expr::field("mena") == Expr::constant(QString("CZK"));
    EXPECT_TRUE(shown("POH1", transfer, "doklad").contains("E1"));
    EXPECT_FALSE(shown("POH1", transfer, "doklad").contains("C1"));

    add("Poh2", {{"doklad", "P1"}, {"zaplaceno", QDate(2025, 5, 1)}});
    add("Poh2", {{"doklad", "P2"}});
    prenosy unpaid = with({{"lDejNezapl", true}});
    EXPECT_FALSE(shown("POH2", unpaid, "doklad").contains("P1"));
    prenosy all = with({{"lDejNezapl", false}});
    EXPECT_TRUE(shown("POH2", all, "doklad").contains("P1"));
}

TEST_F(ListRules, AdvanceInvoicesStandOnTheVariableSymbolUnlessAFinalInvoiceIsWritten)
{
    add("Zav3", {{"doklad", "Z1"}, {"variabil", "111"}, {"icodod", "99"}});
    add("Zav3", {{"doklad", "Z2"}, {"variabil", "222"}, {"icodod", "11"}});
    prenosy notFinal = with({{"lKonecna", false}, {"cDejIco", "99"}, {"cDejVariabil", "222"}});
    pedal& lookup = open("ZAV3", notFinal);
    EXPECT_EQ(lookup.table().get<QString>("doklad"), "Z2");
    close(&lookup);
    prenosy final = with({{"lKonecna", true}, {"cDejIco", "99"}, {"cDejVariabil", "222"}});
    pedal& again = open("ZAV3_Z", final);
    EXPECT_EQ(again.table().order()->name.toLower(), "icodod");
    close(&again);
}

TEST_F(ListRules, ACallersConditionReadsTheOrderStatesOfTheLookup)
{
    add("Zak1", {{"zakazka", "Z1"}, {"nazev", "Storno"}});
    add("Zak1", {{"zakazka", "Z2"}, {"nazev", "Realizov."}});
    add("Zak1", {{"zakazka", "Z3"}, {"nazev", "Jiná"}});
    const struct {
        const char* state;
        const char* shown;
    } states[] = {{"mstorno", "Z1"}, {"mrealizovana", "Z2"}};
    for (const auto& one : states) {
        prenosy transfer = with({{"cDejZak", ""}});
        transfer.conditions["cDejFilter"] = Expr::field("nazev") == Expr::field("thisform", one.state);
        EXPECT_EQ(shown("ZAK1", transfer, "zakazka"), QStringList({one.shown})) << one.state;
    }
}

TEST_F(ListRules, TheStoreCardsPickKeepsTheSizeThatProductCodeStoredAndNoOtherListDoes)
{
    prenosy transfer = with({{"cDejNazev", ""}});
    pedal& cards = open("SKLKARTA", transfer);
    cards.setGeometry(40, 30, 900, 500);
    cards.set_size_sk();
    const std::optional<FormState> stored = dejform(*oApp.oZumpa, oApp.cUzivatel, "ped_SKLKARTA");
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, (FormState{.il_form = 40, .it_form = 30, .iw_form = 900, .ih_form = 500, .iws_form = 1}));
    cards.setGeometry(0, 0, 400, 200);
    cards.get_size_sk();
    EXPECT_EQ(cards.geometry(), QRect(40, 30, 900, 500));
    EXPECT_EQ(cards.minimumSize(), QSize(750, 333));
    close(&cards);

    prenosy partner = with({{"cDejNazev", ""}});
    pedal& partners = open("CISICO", partner);
    partners.set_size_sk();
    EXPECT_FALSE(dejform(*oApp.oZumpa, oApp.cUzivatel, "ped_CISICO"));
    close(&partners);
}

TEST_F(ListRules, APersonMustBePickedWhenNoPersonalNumberCame)
{
    add("Perzon", {{"oscislo", "7"}, {"prijmeni", "Malá"}});
    prenosy none = with({{"cDejOsCislo", ""}});
    pedal& required = open("PERZON", none);
    EXPECT_FALSE(ui.isEnabled("cmdZrus1"));
    EXPECT_TRUE(required.pickRequired());
    close(&required);
    prenosy some = with({{"cDejOsCislo", "7"}});
    open("PERZON", some);
    EXPECT_TRUE(ui.isEnabled("cmdZrus1"));
    ui.press("cmdZrus1");
}

TEST_F(ListRules, DiscountRulesReadTheDateAnewAtEachEvaluation)
{
    add("CisSklSl", {{"nazevsl", "Jaro"},
                     {"termod", DateTime(QDate(2025, 3, 1), {})},
                     {"termdo", DateTime(QDate(2025, 5, 31), QTime(23, 0))}});
    add("CisSklSl", {{"nazevsl", "Léto"},
                     {"termod", DateTime(QDate(2025, 6, 1), {})},
                     {"termdo", DateTime(QDate(2025, 8, 31), {})}});
    prenosy transfer = with({{"dzapisdatum", "31.5.2025"}, {"cDejNazev", ""}});
    pedal& lookup = open("CISSKLSL", transfer);
    EXPECT_EQ(transfer.get<QDate>("dzapisdatum"), QDate(2025, 5, 31));
    EXPECT_EQ(listed(lookup, "nazevsl"), QStringList({"Jaro"}));
    transfer.row["dzapisdatum"] = QDate(2025, 6, 1);
    EXPECT_EQ(listed(lookup, "nazevsl"), QStringList({"Léto"}));
    close(&lookup);
}

TEST_F(ListRules, TaxAdvancesHandBackWhatIsLeftOfThem)
{
    prenosy transfer = with({{"cZapisDoklad", ""},
                             {"nZapisKcs", Decimal()},
                             {"nZapisZaklad5", Decimal()},
                             {"nZapisZaklad22", Decimal()},
                             {"nZapisCastka", Decimal()}});
    add("DanZal", {{"doklad", "ZAL1"},
                   {"kcs", Decimal(1000)},
                   {"cerpkcs", Decimal(250)},
                   {"zaklad1", Decimal(800)},
                   {"zaklad2", Decimal(10)},
                   {"castka", Decimal(40)},
                   {"cerpcast", Decimal(10)}});
    choose("DANZAL", transfer, "doklad", "ZAL1");
    EXPECT_TRUE(transfer.lRet);
    EXPECT_EQ(transfer.get<Decimal>("nZapisKcs"), Decimal(750));
    EXPECT_EQ(transfer.get<Decimal>("nZapisZaklad5"), Decimal(600));
    EXPECT_EQ(transfer.get<Decimal>("nZapisZaklad22"), "7.5"_d);
    EXPECT_EQ(transfer.get<Decimal>("nZapisCastka"), Decimal(30));

    add("DanZal", {{"doklad", "ZAL0"}, {"kcs", Decimal(0)}, {"zaklad1", Decimal(800)}});
    choose("DANZAL", transfer, "doklad", "ZAL0");
    EXPECT_EQ(transfer.get<Decimal>("nZapisZaklad5"), Decimal()) << "an advance without a total scales to nothing";
}

TEST_F(ListRules, StockItemsHandBackThePriceOfTheirValuationAndGroup)
{
    add("Skl1", {{"material", "M1"}, {"cena", Decimal(10)}, {"prod_3", Decimal(33)}});
    prenosy transfer =
        with({{"cDejCsk", "3"}, {"cZapisCena", Decimal(-1)}, {"cZapisProd", Decimal(-1)}, {"cZapisMaterial", ""}});
    fconfig.nZibZpusobSkladu.set(1);
    choose("SKL1", transfer, "material", "M1");
    EXPECT_EQ(transfer.get<Decimal>("cZapisCena"), Decimal(10));
    EXPECT_EQ(transfer.get<Decimal>("cZapisProd"), Decimal(33));
    EXPECT_EQ(transfer.get<QString>("cZapisMaterial"), "M1");

    fconfig.nZibZpusobSkladu.set(3);
    transfer.row["cDejCsk"] = QString();
    choose("SKL1", transfer, "material", "M1");
    EXPECT_EQ(transfer.get<Decimal>("cZapisCena"), Decimal()) << "first in, first out, and no price row";
    EXPECT_EQ(transfer.get<Decimal>("cZapisProd"), Decimal(10));
}

TEST_F(ListRules, CashDocumentsHandBackTheAccountingCurrency)
{
    add("Poklad", {{"doklad", "PD1"}, {"pv", "V"}, {"danzal", true}, {"kcs", Decimal(121)}});
    prenosy transfer = with(
        {{"cZapisMena", ""}, {"nZapisKurz", Decimal()}, {"nZapisCastka", Decimal()}, {"nZapisZaplKcs", Decimal(5)}});
    choose("POKLAD", transfer, "doklad", "PD1");
    EXPECT_EQ(transfer.get<QString>("cZapisMena"), oApp.oPub.get(publics::UcetniMena));
    EXPECT_EQ(transfer.get<Decimal>("nZapisKurz"), Decimal(1));
    EXPECT_EQ(transfer.get<Decimal>("nZapisCastka"), Decimal(121));
    EXPECT_EQ(transfer.get<Decimal>("nZapisZaplKcs"), Decimal(5)) << "a property that the list does not name stays";
}

} // namespace
} // namespace zepir::sibling
