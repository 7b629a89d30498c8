#pragma once

#include "practice/dental/chart.h"
#include "practice/dental/chart_dialogs.h"
#include "practice/patients/karta.h"

#include <QWidget>

namespace zepir {

/// A dental chart: the upper place and the root of each of the 32 teeth.
class ChartView : public QWidget {
public:
    explicit ChartView(QWidget* parent);

    void show(const std::optional<Chart>& chart);
    /// The place in focus: a position 1 to 32, and whether its root.
    int position() const { return position_; }
    bool isRoot() const { return root_; }
    /// Runs when the place in focus is clicked or Enter is pressed on it.
    std::function<void()> chosen;
    /// Runs when the focus moves to another place.
    std::function<void()> moved;
    /// Runs when a tooth's number is clicked, which changes the tooth's kind.
    std::function<void(int position)> numberChosen;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect cellOf(int position, bool root) const;
    QRect numberOf(int position) const;
    void moveTo(int position, bool root);

    std::optional<Chart> chart_;
    int position_ = 1;
    bool root_ = false;
};

/// The card's page of the dental chart, in the dental practice.
class ChartPage : public CardPage {
public:
    explicit ChartPage(frmKarta& card);

    void reload() override;
    void activated() override;

    ChartView& view() { return *view_; }

private:
    void markChosen();
    bool storeMark(int position, const QString& mark, bool root, bool primary, bool succeeds = false);
    /// Changes the chart of the visit's day, started from the chart in force when the day has none. `keepsDay` leaves
    /// the day's chart as it is and starts a later one: a milk tooth's marks of that day stay on record when its
    /// successor starts without them.
    bool storeChange(const std::function<void(Chart&)>& change, const QString& failure, bool keepsDay = false);
    /// Whether the permanent tooth that is to stand at a milk tooth's place with marks starts without them, as the
    /// dentist answers.
    bool asksSuccession(int position, bool primary) const;
    void changeKind(int position);
    /// Writes what the entry of a mark on `tooth` asks for.
    void enter(const ChartEntry& entry, const QString& tooth);
    void startChart();
    void printChart(bool period);

    frmKarta& card_;
    ChartView* view_;
    /// The chart of the working date.
    std::optional<Chart> chart_;
    bool hasCharts_ = false;
    QString date_;
};

} // namespace zepir
