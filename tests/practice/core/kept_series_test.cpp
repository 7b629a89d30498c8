#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "platform/core/text.h"
#include "practice/core/kept_series.h"
#include "support/station/station.h"
#include "tables/davkyr.h"
#include "tables/hpn.h"
#include "tables/labucty.h"
#include "tables/platby.h"
#include "tables/poklad.h"
#include "tables/ucty.h"

namespace zepir {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A number of each series issued as the windows issue it, and stored on its row.
struct Issued {
    QString account, sheet, receipt, label, sickNote;
};

QString drawn(const NumberSeries& series)
{
    return oApp.oUniq->IncCisloDokladu(series).orThrow().number;
}

/// As the sick-leave window numbers a note of workplace 12345678 on 5 April 2025.
QString drawnSickNote()
{
    return "250405" + zeroPadded(oApp.oUniq->nove_id("E12345678250405"), 4);
}

Issued issueOneOfEach(const Station& station)
{
    Issued issued{drawn(accountSeries()), drawn(sheetSeries()), drawn(receiptSeries()), drawn(labelSeries()),
                  drawnSickNote()};
    station.add(RecordOf<UCTY>().set(UCTY::hciv, issued.account));
    station.add(RecordOf<PLATBY>().set(PLATBY::cislo, issued.sheet));
    station.add(RecordOf<POKLAD>().set(POKLAD::doklad, issued.receipt));
    station.add(RecordOf<LABUCTY>().set(LABUCTY::hciv, issued.label));
    station.add(RecordOf<HPN>().set(HPN::typ, "1").set(HPN::icpe, "12345678").set(HPN::porcislo, issued.sickNote));
    return issued;
}

void setBack(const NumberSeries& series)
{
    oApp.oZumpa->ulozhodnotu("CHODNOTA", series.last.storedName(), zeroPadded(0, series.width), kFirConfig).orThrow();
}

TEST(KeptSeries, ACounterSetBackByHandIsFoundBelowTheNumbersItsRowsHold)
{
    Station station("D");
    const Issued issued = issueOneOfEach(station);
    EXPECT_THAT(countersBehind(station.db(), *oApp.oZumpa), IsEmpty());

    for (const auto& [series, number] : {std::pair{accountSeries(), issued.account},
                                         {sheetSeries(), issued.sheet},
                                         {receiptSeries(), issued.receipt},
                                         {labelSeries(), issued.label}}) {
        SCOPED_TRACE(series.last.storedName().toStdString());
        const QString last = series.last();
        setBack(series);
        const QStringList behind = countersBehind(station.db(), *oApp.oZumpa);
        ASSERT_EQ(behind.size(), 1);
        EXPECT_THAT(behind.first(),
                    HasText("je na 0, a přitom už bylo vydáno číslo " + QString::number(number.toInt())));
        oApp.oZumpa->ulozhodnotu("CHODNOTA", series.last.storedName(), last, kFirConfig).orThrow();
    }
    // A batch's number goes to the insurer whatever the series of documents says.
    station.add(RecordOf<DAVKYR>().set(DAVKYR::posldavka, 5));
    EXPECT_THAT(countersBehind(station.db(), *oApp.oZumpa),
                ElementsAre(HasText("dávky: NPOSLDAVKA je na 1, a přitom už bylo vydáno číslo 5.")));
    ASSERT_OK(fconfig.nZibPoslDavka.save(5));
    // An electronic sick note counts within its workplace and day.
    oApp.oZumpa->ulozuniq("E12345678250405", 0).orThrow();
    EXPECT_THAT(countersBehind(station.db(), *oApp.oZumpa),
                ElementsAre(HasText("elektronické neschopenky: E12345678250405 je na 0")));
    oApp.oZumpa->ulozuniq("E12345678250405", issued.sickNote.right(4).toInt()).orThrow();
}

TEST(KeptSeries, OlderDataTakeTheNumbersThatTheNewerHandedOutAndNextComeAbove)
{
    Station station("D");
    const Issued first = issueOneOfEach(station);
    // What the replaced practice had handed out, then the older data as a restore brings them.
    const HandedNumbers before = handedNumbers(station.db(), *oApp.oZumpa);
    station.db()
        .transact([&] {
            for (const QString& table : {"UCTY", "PLATBY", "POKLAD", "LABUCTY", "HPN"})
                station.db().rows(table).remove();
        })
        .orThrow();
    for (const NumberSeries& series : {accountSeries(), sheetSeries(), receiptSeries(), labelSeries()})
        setBack(series);
    oApp.oZumpa->ulozuniq("E12345678250405", 0).orThrow();
    // A newer row of the older data, and a counter of its own, stay as they are.
    station.add(RecordOf<POKLAD>().set(POKLAD::doklad, "0000000007"));
    oApp.oZumpa->ulozhodnotu("CHODNOTA", receiptSeries().last.storedName(), QString("0000000007"), kFirConfig)
        .orThrow();

    ASSERT_TRUE(succeeded(keepNumbersAbove(station.db(), *oApp.oZumpa, before)));
    EXPECT_THAT(countersBehind(station.db(), *oApp.oZumpa), IsEmpty());
    const Issued second{drawn(accountSeries()), drawn(sheetSeries()), drawn(receiptSeries()), drawn(labelSeries()),
                        drawnSickNote()};
    EXPECT_GT(second.account, first.account);
    EXPECT_EQ(second.sheet, zeroPadded(first.sheet.toInt() + 1, 7));
    EXPECT_EQ(second.receipt, "0000000008");
    EXPECT_EQ(second.label, zeroPadded(first.label.toInt() + 1, 7));
    EXPECT_GT(second.sickNote, first.sickNote);
    EXPECT_THAT(handedNumbers(station.db(), *oApp.oZumpa).value("elektronické neschopenky").keys(),
                Contains("E12345678250405"));
}

} // namespace
} // namespace zepir
