// What a user types on a label stays his.

#include "practice/dental/label_fixture.h"

namespace zepir {
namespace {

// What the user types stays his until he changes it: a product's calculations through a change of its quantity, a
// procedure's direct price through a count of 0.
TEST_F(Labels, TypedPricesOfAProductAndOfAProcedureStayTheUsers)
{
    addPatient();
    station.add(RecordOf<DRUHPOL>().set(DRUHPOL::kod, "4").set(DRUHPOL::naz, "Stomatologické výrobky"));
    station.add(RecordOf<STOMAGDO>()
                    .set(STOMAGDO::kod, "7654321")
                    .set(STOMAGDO::naz, "Můstek")
                    .set(STOMAGDO::max, 50)
                    .set(STOMAGDO::kal, 80)
                    .set(STOMAGDO::kao, 30)
                    .set(STOMAGDO::lok, "Č"));
    // The amounts as shown, without the blanks that group their thousands.
    const auto shown = [&](const QStringList& controls) {
        QStringList texts;
        for (const QString& control : controls)
            texts << ui.text(control).remove(u' ').remove(QChar(0xa0));
        return texts.join(u'|');
    };
    startLabel();
    ui.press("cmdLeky");
    ui.choose("ltyp", "4");
    ui.enter("lkod", "1234567");
    ui.enter("lmnoz", "1");
    ui.enter("llokalita", "01");
    EXPECT_EQ(shown({"kal", "kao"}), "600,00|150,00");
    ui.enter("kal", "700");
    ui.enter("kao", "200");
    ui.enter("lmnoz", "2");
    EXPECT_EQ(shown({"lcena", "kal", "kao"}), "1000,00|1400,00|400,00");
    // Leaving the code again prices nothing anew; another product takes its list's calculations.
    ui.enter("lkod", "1234567");
    EXPECT_EQ(shown({"kal", "kao"}), "1400,00|400,00");
    ui.enter("lkod", "7654321");
    EXPECT_EQ(shown({"kal", "kao"}), "160,00|60,00");
    ui.enter("lkod", "1234567");
    EXPECT_EQ(shown({"kal", "kao"}), "1200,00|300,00");
    ui.enter("kal", "1400");
    ui.enter("kao", "400");

    ui.page("Doklad");
    ui.press("cmdVykony");
    ui.enter("vkod", "00920");
    ui.enter("vpoc", "1");
    ui.enter("mfc", "250");
    ui.enter("vpoc", "0");
    EXPECT_EQ(ui.text("mfc"), "0,00");
    ui.enter("vpoc", "1");
    EXPECT_EQ(ui.text("mfc"), "250,00");
    ui.enter("vlokalita", "16");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    const LabelItem product = db.rows<LABLEKY>().first().value();
    EXPECT_EQ(std::pair(product[LABLEKY::kal], product[LABLEKY::kao]), std::pair(Decimal(1400), Decimal(400)));
    EXPECT_EQ(db.rows<LABVYK>().first().value()[LABVYK::mfc], 250);

    // Stored, the typed calculations still follow the quantity; the print names the direct price as the window does.
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    ui.page("Léky a výrobky");
    ui.enter("lmnoz", "1");
    EXPECT_EQ(shown({"kal", "kao"}), "700,00|200,00");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    const Label label = db.rows<LABUCTY>().first().value();
    const QString paper = reportText(
        {.report = "Lstitek", .title = "Laboratorní štítek", .condition = LABUCTY::id == label[LABUCTY::id]});
    EXPECT_THAT(paper.simplified(), HasText("Přímé zadání ceny"));
}

} // namespace
} // namespace zepir
