#pragma once

#include "framework/ui/base/zibform.h"
#include "framework/ui/dialogs/form_toolbar.h"

#include <QDate>
#include <QPointer>

#include <array>

class QLabel;

namespace zepir {

/// One point of a line chart or one category of a column chart, with the values of its six series.
struct ChartRow {
    QDate Datum;  ///< a line chart's
    QString PopX; ///< a column chart's category, four characters
    std::array<Decimal, 6> osay{};
};

/// What an agenda hands to the chart window: its kind ("cargraf" or "slougraf"), its title and its series.
struct ChartRequest {
    QString graf;
    QString title;
    std::array<QString, 6> labc; ///< a series without a caption is not drawn
    QString PopY = "Kč";
    std::vector<ChartRow> rows;
    /// The form that asked, whose record-movement buttons the chart offers while `pohgraf` is set.
    QWidget* caller = nullptr;
    bool pohgraf = false;
};

/// The value axis: its snapped bounds, the unit that the labels are divided by, and the prefix of its caption.
struct ValueAxis {
    double lower = 0;
    double upper = 0;
    double unit = 1;
    QString prefix;
};
ValueAxis valueAxis(double lower, double upper);

/// The marks of a line chart along a span of days.
struct TimeMarks {
    int step = 0; ///< days
    int count = 0;
    QString text;
};
TimeMarks timeMarks(qint64 days);

/// The texts of the last drawing, for whoever looks at the chart without eyes.
struct DrawnChart {
    QString message; ///< "Není co zobrazovat", or empty
    QStringList labels;
    QString caption;
    QString marks;
    int verticalLines = 0;
};

/// The chart window: a line chart over dates or a column chart over categories, drawn to fit the window.
/// While active it serves the form toolbar: its own close button, and the caller's record movement when asked.
class frmgraf : public zibform, public ToolbarClient {
public:
    explicit frmgraf(ChartRequest request);
    ~frmgraf() override;

    ButtonState buttonState(const QString& button) const override;
    void pressButton(const QString& button, Gesture gesture = Gesture::Click) override;
    /// Puts the form toolbar into the chart's state.
    void tlacitka();
    bool fkonec();

    const DrawnChart& drawn() const { return drawn_; }
    /// What a press at this point of the window shows; empty outside the plot.
    QString readout(QPoint point) const;

    QString graf;
    std::array<QString, 6> labc;
    QString PopY;
    QString tfkonec = "Uzavření grafu";
    bool pohgraf = false;
    double minx = 0, miny = 0, mx = 1, my = 1;

protected:
    bool escape() override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class Canvas;
    void kresli(QPainter& painter, QSize size);
    void kreslis(QPainter& painter, QSize size);
    void nothingToShow(QPainter& painter, QSize size);
    void drawFrame(QPainter& painter, QSize size, const ValueAxis& axis);
    void drawLegend(QPainter& painter, QSize size);
    void setActive(bool active);
    bool hasSeries(int k) const { return !labc[size_t(k)].trimmed().isEmpty(); }

    std::vector<ChartRow> rows_;
    Canvas* canvas_;
    QLabel* readout_;
    DrawnChart drawn_;
    QSize offset_;
    bool placed_ = false;
    bool connected_ = false;
    QPointer<QWidget> caller_;
};

} // namespace zepir
