#include "framework/ui/dialogs/frmgraf.h"
#include "support/driver/driver.h"
#include "support/station/station.h"

namespace zepir {
namespace {

TEST(ChartScale, SnapsTheValueAxisByItsRange)
{
    struct Case {
        double low, high;
        ValueAxis axis;
    };
    const Case cases[] = {
        {3.2, 57, {0, 60, 1, ""}},
        {1200, 8400, {1000, 9000, 1000, "tis. "}},
        {-37, 250, {-100, 300, 1, ""}},
        {-1, 1, {-10, 10, 1, ""}},   // a line chart of zeros, widened
        {0, 1, {0, 10, 1, ""}},      // a column chart of zeros
        {0, 100, {0, 100, 1, ""}},   // exactly 100 keeps tens
        {0, 100.5, {0, 200, 1, ""}}, // just over snaps to hundreds
        {0, 40000, {0, 40000, 1000, "tis. "}},
        {-2500000, 2500000, {-3000000, 3000000, 1000000, "mil. "}},
        {0, 250000000, {0, 300000000, 1000000, "mil. "}},
    };
    for (const Case& c : cases) {
        const ValueAxis axis = valueAxis(c.low, c.high);
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        EXPECT_EQ(axis.lower, c.axis.lower);
        EXPECT_EQ(axis.upper, c.axis.upper);
        EXPECT_EQ(axis.unit, c.axis.unit);
        EXPECT_EQ(axis.prefix, c.axis.prefix);
    }
}

TEST(ChartScale, MarksTheTimeByItsSpan)
{
    const std::tuple<int, int, int, const char*> cases[] = {
        {1, 0, 0, ""},
        {2, 1, 2, "Značky jsou po dnech"},
        {31, 1, 31, "Značky jsou po dnech"},
        {32, 7, 5, "Značky jsou po týdnech"},
        {182, 7, 26, "Značky jsou po týdnech"},
        {183, 30, 7, "Značky jsou po měsících"},
        {365, 30, 13, "Značky jsou po měsících"},
        {366, 91, 5, "Značky jsou po čtvrtletích"},
        {1095, 91, 13, "Značky jsou po čtvrtletích"},
        {1096, 365, 4, "Značky jsou po letech"},
    };
    for (const auto& [days, step, count, text] : cases) {
        const TimeMarks marks = timeMarks(days);
        EXPECT_EQ(marks.step, step) << days;
        EXPECT_EQ(marks.count, count) << days;
        EXPECT_EQ(marks.text, text) << days;
    }
}

class ChartWindow : public testing::Test {
protected:
    frmgraf& open(ChartRequest request)
    {
        frmgraf& chart = ui.open<frmgraf>(std::move(request));
        chart.resize(640, 400);
        ui.waitUntil([&] { return !chart.drawn().labels.isEmpty() || !chart.drawn().message.isEmpty(); });
        return chart;
    }

    Station station;
    Driver ui;
};

TEST_F(ChartWindow, DrawsALineChartAndReadsItsOwnScale)
{
    ChartRequest request{.graf = "cargraf", .title = "Tržby"};
    request.labc[0] = "Tržby";
    request.rows = {{.Datum = QDate(2025, 1, 1), .osay = {1200}},
                    {.Datum = QDate(2025, 2, 2), .osay = {8400}},
                    {.Datum = QDate(2025, 1, 10), .osay = {3000}}};
    frmgraf& chart = open(request);
    ui.picture("frmgraf_line");
    EXPECT_EQ(chart.windowTitle(), "Tržby");
    EXPECT_EQ(chart.drawn().caption, "tis. Kč");
    EXPECT_EQ(chart.drawn().labels, QStringList({"  1.0", "  1.8", "  2.6", "  3.4", "  4.2", "  5.0", "  5.8", "  6.6",
                                                 "  7.4", "  8.2", "  9.0"}));
    EXPECT_EQ(chart.drawn().marks, "Značky jsou po týdnech");
    EXPECT_EQ(chart.drawn().verticalLines, 4);
    EXPECT_EQ(chart.miny, 1000);

    // The press reads the day and the value under the pointer by this window's scale.
    const QWidget& canvas = ui.widget("graf");
    const int y = canvas.height() - 50 - int(std::lround((5000 - chart.miny) * chart.my));
    const QString readout = chart.readout(QPoint(int(50 + 15 * chart.mx), y));
    EXPECT_TRUE(readout.startsWith("16/01/2025 : ")) << readout;
    EXPECT_NEAR(readout.section(" : ", 1).toDouble(), 5000, 1 / chart.my);
    EXPECT_EQ(chart.readout(QPoint(30, y)), "") << "outside the plot";
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(chart.isVisible());
}

TEST_F(ChartWindow, TwoDaysGiveNoMarksAndOneDayNothingToShow)
{
    ChartRequest request{.graf = "cargraf", .title = "Dva dny"};
    request.labc[1] = "Druhá";
    request.rows = {{.Datum = QDate(2025, 1, 1)}, {.Datum = QDate(2025, 1, 2)}};
    const frmgraf& twoDays = open(request);
    EXPECT_EQ(twoDays.drawn().marks, "");
    EXPECT_EQ(twoDays.drawn().verticalLines, 0);
    EXPECT_EQ(twoDays.drawn().labels.first(), "-10.0") << "all zero";

    request.rows.pop_back();
    const frmgraf& oneDay = open(request);
    ui.picture("frmgraf_empty");
    EXPECT_EQ(oneDay.drawn().message, "Není co zobrazovat");
    EXPECT_EQ(oneDay.readout(QPoint(100, 100)), "");
}

TEST_F(ChartWindow, ColumnsLeaveTheSlotOfASeriesWithoutCaption)
{
    ChartRequest request{.graf = "slougraf", .title = "Měsíce", .PopY = "ks"};
    request.labc[0] = "Prodej";
    request.labc[2] = "Nákup";
    request.rows = {{.PopX = "led", .osay = {40, 99, 60}}, {.PopX = "úno", .osay = {75, 0, 20}}};
    const frmgraf& chart = open(request);
    ui.picture("frmgraf_columns");
    EXPECT_EQ(chart.drawn().caption, "ks");
    EXPECT_EQ(chart.drawn().labels.last(), "100.0") << "every series counts for the range";
    EXPECT_EQ(chart.readout(QPoint(100, 100)).count('.'), 1);

    request.rows.clear();
    EXPECT_EQ(open(request).drawn().message, "Není co zobrazovat");
}

/// A form that the chart's movement buttons act on.
class MovingForm : public QWidget, public ToolbarClient {
public:
    ButtonState buttonState(const QString& button) const override
    {
        return {.visible = true, .enabled = button != "poslednih"};
    }
    void pressButton(const QString& button, Gesture /*gesture*/) override { pressed << button; }

    QStringList pressed;
};

TEST_F(ChartWindow, OffersItsCloseButtonAndTheCallersMovementOnlyWhenAsked)
{
    MovingForm caller;
    ChartRequest request{.graf = "slougraf", .title = "Pohyb", .caller = &caller};
    request.rows = {{.PopX = "led", .osay = {1}}};
    frmgraf& still = open(request);
    EXPECT_EQ(still.buttonState("fkonec").tip, "Uzavření grafu");
    EXPECT_TRUE(still.buttonState("FKONEC").isAvailable());
    for (const char* button : {"prvnih", "dalsih", "uloz", "grafy", "buton1"})
        EXPECT_FALSE(still.buttonState(button).visible) << button;
    still.pressButton("dalsih");
    EXPECT_TRUE(caller.pressed.isEmpty());

    request.pohgraf = true;
    frmgraf& moving = open(request);
    EXPECT_TRUE(moving.buttonState("prvnih").isAvailable());
    EXPECT_TRUE(moving.buttonState("poslednih").visible);
    EXPECT_FALSE(moving.buttonState("poslednih").enabled) << "as far as the caller can move";
    EXPECT_FALSE(moving.buttonState("prvniv").visible) << "the lines are not the chart's business";
    moving.pressButton("dalsih");
    moving.pressButton("poslednih");
    EXPECT_EQ(caller.pressed, QStringList({"dalsih"}));
    moving.pressButton("fkonec");
    EXPECT_FALSE(moving.isVisible());
}

} // namespace
} // namespace zepir
