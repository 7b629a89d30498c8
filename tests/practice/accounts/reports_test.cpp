#include "support/print/report_text.h"
#include "support/surgery/surgery.h"

namespace zepir {
namespace {

using testing::AllOf;
using testing::Not;

struct AccountReports : Surgery {
    QString print(const QString& report)
    {
        return reportText({.report = report, .condition = UCTY::id == account[UCTY::id]});
    }

    Account other = addAccount(addPatient("Bílá Eva", "85-53-12/1236"));
    Account account = accounts.write(addAccount(addPatient()), ProcedureEntry{0, today, "09119", 2}).orThrow();
};

TEST_F(AccountReports, TheListSumsOnlyWhatTheDoctorMaySee)
{
    db.update(stored(other).set(UCTY::lekar, "MUDr. Jiná"));
    const Cursor all = db.cursor<UCTY>();
    EXPECT_THAT(reportText({"Ucty", "", &all}), AllOf(HasText("Bílá Eva"), HasText("470 297,00 16,00 202,00 414,00")));
}

TEST_F(AccountReports, EachDocumentHoldsOneAccountsLines)
{
    db.update(stored(account).set(UCTY::eico, "12345678"));
    uconfig.cZibIcp.set("55555001");
    EXPECT_THAT(print("UcetVyk"), AllOf(HasText("55555001"), HasText("09119 Odběr krve ze žíly 2"), HasText("313,00"),
                                        Not(HasText("Bílá"))));
    EXPECT_THAT(print("PVOV"), AllOf(HasText("12345678"), HasText("09543 Klinické vyšetření")));
    EXPECT_THAT(print("UcetLeky"), AllOf(HasText("Doklad č. 0000005"), HasText("0012345 ALBEFEN 400 2,00 101,00")));
}

} // namespace
} // namespace zepir
