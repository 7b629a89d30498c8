#include "framework/context/aplikace.h"
#include "support/sibling/seeded_host.h"

namespace zepir::sibling {
namespace {

/// What a new document of the windows without lines is given and asked for as it is typed.
class DocumentEntry : public SeededHost {};

TEST_F(DocumentEntry, OtherReceivablesAndPayablesAreNumberedInTheirSeriesAndRefusedWithoutOne)
{
    const struct {
        const char* window;
        const char* table;
        const char* series;
        const char* amount;
    } kinds[] = {
        {"Doklady|Ostatní pohledávky", "POH2", "OH", "txtZaklad22"},
        {"Doklady|Ostatní závazky", "ZAV2", "OZ", "txtKcs"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.window);
        const qint64 before = oApp.database->rows(kind.table).count();
        ui.menu(kind.window);
        QStringList numbers;
        for (int twice = 0; twice < 2; ++twice) {
            ui.press("pridejh");
            EXPECT_EQ(ui.text("cmbDruh").trimmed(), kind.series);
            const QString proposed = ui.text("txtDoklad").trimmed();
            EXPECT_FALSE(proposed.isEmpty());
            ui.enter(kind.amount, "1000");
            ui.press("uloz");
            numbers << proposed;
        }
        EXPECT_NE(numbers.at(0), numbers.at(1));
        for (const QString& number : numbers) {
            const auto saved = oApp.database->rows(kind.table).matching("doklad", number).first();
            ASSERT_TRUE(saved) << number;
            EXPECT_EQ(saved->get<QString>("druh").trimmed(), kind.series);
        }
        // A series of no kind is the user's to choose: without it nothing is stored.
        ui.closeWindow();
        Record series = *oApp.database->rows("CISDOKL").matching("druh", kind.series).first();
        oApp.database->update(series.set("agenda", QString()));
        ui.menu(kind.window);
        ui.press("pridejh");
        EXPECT_EQ(ui.text("cmbDruh").trimmed(), "");
        ui.enter(kind.amount, "500");
        ui.press("uloz");
        ui.answer("Doklad bez dokladové řady nelze uložit.");
        ui.press("vratit");
        EXPECT_EQ(oApp.database->rows(kind.table).count(), before + 2);
        ui.closeWindow();
    }
}

TEST_F(DocumentEntry, ABaseTypedAtARateCarriesItsVatUnlessTheVatIsTyped)
{
    ui.menu("Doklady|Ostatní pohledávky");
    const struct {
        const char* base;
        const char* typedVat; ///< none: as computed
        const char* vatField;
        Decimal vat, total;
    } cases[] = {
        {"txtZaklad22", nullptr, "dan22", 210, 1210},
        {"txtZaklad5", nullptr, "dan5", 120, 1120},
        {"txtZaklad22", "200", "dan22", 200, 1200},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.base);
        ui.press("pridejh");
        const QString number = ui.text("txtDoklad").trimmed();
        ui.enter("txtVystavena", "12.05.2025");
        ui.enter(one.base, "1000");
        if (one.typedVat)
            ui.enter(QString("txtDan") + QString(one.vatField).mid(3), one.typedVat);
        ui.press("uloz");
        const auto saved = oApp.database->rows("POH2").matching("doklad", number).first();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->get<Decimal>(one.vatField), one.vat);
        EXPECT_EQ(saved->get<Decimal>("kcs"), one.total);
    }
    ui.closeWindow();
}

TEST_F(DocumentEntry, AnImpossibleIssueDateIsToldWhyAndADueDateBeforeItIsAskedAbout)
{
    ui.menu("Doklady|Ostatní pohledávky");
    ui.press("pridejh");
    const QString number = ui.text("txtDoklad").trimmed();
    const struct {
        const char* typed;
        const char* told;
    } dates[] = {
        {"29.02.2025", "Neplatné datum: únor 2025 má jen 28 dní."},
        {"00.00.0000", "Neplatné datum: měsíc 0 neexistuje, měsíce jsou 1 až 12."},
        {"31.04.2025", "Neplatné datum: duben 2025 má jen 30 dní."},
        {"01.01.1800", "Zadané datum je neplatné, povolené rozmezí je 01.01.1950 - 31.12.2050"},
    };
    for (const auto& date : dates) {
        ui.enter("txtVystavena", date.typed);
        EXPECT_EQ(ui.notice(), date.told) << date.typed;
        EXPECT_TRUE(ui.hasFocus("txtVystavena")) << date.typed;
    }
    ui.enter("txtVystavena", "12.05.2025");
    ui.enter("txtSplatnost", "01.05.2025");
    ui.enter("txtZaklad22", "1000");
    ui.press("uloz");
    ui.answer("Datum splatnosti 01.05.2025 je dřívější než datum vystavení 12.05.2025.\n"
              "Přejete si doklad přesto uložit?",
              "Ne");
    EXPECT_FALSE(oApp.database->rows("POH2").matching("doklad", number).exists());
    ui.press("uloz");
    ui.answer("Datum splatnosti 01.05.2025 je dřívější než datum vystavení 12.05.2025.", "Ano");
    const auto saved = oApp.database->rows("POH2").matching("doklad", number).first();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->get<QDate>("splatnost"), QDate(2025, 5, 1));
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
