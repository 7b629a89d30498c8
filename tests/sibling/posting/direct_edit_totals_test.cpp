#include "framework/context/aplikace.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/posting/zibuct.h"
#include "support/sibling/seeded_host.h"
#include "tables/uct1.h"

namespace zepir::sibling {
namespace {

using DirectEditTotals = SeededHost;

Decimal total(const char* account, const char* field)
{
    return (*oApp.database->rows<UCT1>().matching(UCT1::ucet, account).first()).get<Decimal>(field);
}

TEST_F(DirectEditTotals, EachEditedLineMovesTheAccountsByItsChange)
{
    // The engine posts values handed to it, of no document, and its lines are edited by hand.
    checkBooks = false;
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    engine.reset();
    engine.uctlautouct = engine.lzauctuj = engine.uctlozakl = true;
    engine.uctcalias = "POH1";
    engine.uctczdroj = "Vydané faktury";
    engine.uctcdruh = "FV";
    engine.uctddatum = engine.uctdpripad = QDate(2025, 5, 12);
    engine.uctnkcs = 100;
    const auto save = [&](const std::function<void()>& prime) {
        Transaction transaction(*oApp.database);
        prime();
        form.tblupdate().orThrow();
        transaction.commit().orThrow();
    };
    save([&] { engine.hlavni(); });
    const int document = engine.ucti_newid;
    engine.ucti_oldid = document;
    Cursor& lines = *form.session().find("UCT2R");
    Cursor& headers = *form.session().find("UCT2");
    ASSERT_TRUE(lines.locate(lines.rows().matching("id_hlava", document)));
    const RecNo stored = lines.recno();

    // 100 made 120: the same rows take the difference.
    lines.set("kcs", Decimal(120));
    save([&] { engine.zapocti_do_uct1_prime(); });
    EXPECT_EQ(total("311000", "md05"), Decimal(120));
    EXPECT_EQ(total("604000", "d05"), Decimal(120));

    // Another debit account: the amount moves to it, the credit side stays.
    lines.goTo(stored);
    lines.set("md", "343010");
    save([&] { engine.zapocti_do_uct1_prime(); });
    EXPECT_EQ(total("311000", "md05"), Decimal());
    EXPECT_EQ(total("343010", "md05"), Decimal(120));
    EXPECT_EQ(total("604000", "d05"), Decimal(120));

    // A line added counts; one added and deleted in the same edit does not.
    for (const int amount : {7, 9}) {
        Record line = lines.blank();
        line.set("id", 9900 + amount).set("id_hlava", document).set("md", "311000").set("d", "604000");
        line.set("kcs", Decimal(amount));
        lines.append(line);
    }
    lines.remove();
    save([&] { engine.zapocti_do_uct1_prime(); });
    EXPECT_EQ(total("311000", "md05"), Decimal(7));
    EXPECT_EQ(total("604000", "d05"), Decimal(127));

    // The period changed: every line leaves the stored one and enters the new one.
    ASSERT_TRUE(headers.locate(headers.rows().matching("id", document)));
    headers.set("obdobi", "06");
    save([&] { engine.zapocti_do_uct1_prime(); });
    EXPECT_EQ(total("604000", "d05"), Decimal());
    EXPECT_EQ(total("604000", "d06"), Decimal(127));
    EXPECT_EQ(total("343010", "md06"), Decimal(120));

    // A stored line deleted in the edit leaves with what it held.
    lines.goTo(stored);
    lines.set("kcs", Decimal(500));
    lines.remove();
    save([&] { engine.zapocti_do_uct1_prime(); });
    EXPECT_EQ(total("343010", "md06"), Decimal());
    EXPECT_EQ(total("604000", "d06"), Decimal(7));
    EXPECT_EQ(total("604000", "zustatek"), Decimal(-7));
}

} // namespace
} // namespace zepir::sibling
