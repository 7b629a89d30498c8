// The days on which a sick note can begin.

#include "practice/sickleave/sick_leave_card.h"

namespace zepir {
namespace {

// A paper note starts on a day the patient lived, and one set far back is asked for with No first.
TEST_F(SickLeaveCard, ANewPaperCaseStartsNeitherBeforeTheBirthNorFarBackUnasked)
{
    db.rows<KARTA>().set(KARTA::dat_nar, QDate(1984, 3, 14));
    ui.press("cmdNovaHpn");
    ui.choose("opgTyp", "2 - nová ruční neschopenka");
    ui.enter("txtCPN", "A123456");
    ui.press("OK");
    ui.enter("txtDiagnoza", "i10");
    ui.enter("txtNeschopenOd", "02.01.1950");
    ui.press("OK");
    ui.answer("Začátek neschopnosti 02.01.1950 nemůže předcházet datu narození pacienta 14.03.1984.");
    ui.enter("txtNeschopenOd", "25.03.2025");
    ui.press("OK");
    ui.answer("Neschopnost má začít 25.03.2025, o 11 dní dříve než pracovní datum 05.04.2025. Opravdu ji chcete "
              "zapsat od tohoto dne?",
              "Ne");
    EXPECT_EQ(ui.text("txtNeschopenOd"), "25.03.2025");
    ui.press("OK");
    ui.answer("o 11 dní dříve", "Ano");
    ASSERT_EQ(cases().size(), 1u);
    EXPECT_EQ(cases()[0][HPN::neschod], QDate(2025, 3, 25));

    // Moved before the birth on the card, it is refused at the save as well.
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    ui.enter("neschod", "13.03.1984");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Začátek neschopnosti 13.03.1984 nemůže předcházet datu narození pacienta 14.03.1984.");
    EXPECT_EQ(cases()[0][HPN::neschod], QDate(2025, 3, 25));
}

} // namespace
} // namespace zepir
