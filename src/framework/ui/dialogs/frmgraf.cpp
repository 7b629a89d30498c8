#include "framework/ui/dialogs/frmgraf.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/guard.h"
#include "framework/context/product.h"
#include "framework/context/sezeni.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace zepir {
namespace {

constexpr int kFontPoints = 8;
const QColor kGrid(0x80, 0x80, 0x80);

struct SeriesColours {
    QColor line;
    QColor outline;
};
const SeriesColours kColours[6] = {
    {QColor(0xFF, 0x00, 0x00), QColor(0x80, 0x00, 0x00)}, {QColor(0x00, 0x00, 0xFF), QColor(0x00, 0x80, 0x7F)},
    {QColor(0x00, 0xFF, 0x00), QColor(0x80, 0x7F, 0x00)}, {QColor(0x00, 0xFF, 0xFF), QColor(0x80, 0xFF, 0x7F)},
    {QColor(0xFF, 0x00, 0xFF), QColor(0x80, 0x80, 0x7F)}, {QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x80, 0x00)},
};

/// The calling form's buttons that move its main table.
const QStringList kMovement{"prvnih", "minulah", "dalsih", "poslednih"};

/// The window's own dates: day, month and year between slashes.
QString dateText(QDate day)
{
    return day.toString("dd/MM/yyyy");
}

double toDouble(Decimal value)
{
    return value.toString().toDouble();
}

/// A frame with a black outer line and a white and grey inner one.
void bevel(QPainter& painter, const QRect& box)
{
    painter.setPen(Qt::black);
    painter.drawRect(box.adjusted(-1, -1, 1, 1));
    painter.setPen(Qt::white);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(Qt::gray);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
}

void setPoints(QPainter& painter, int points)
{
    QFont font = painter.font();
    font.setPointSize(points);
    painter.setFont(font);
}

} // namespace

ValueAxis valueAxis(double lower, double upper)
{
    struct Band {
        double range, unit;
        const char* prefix;
        double snap;
    };
    static const Band bands[] = {
        {100, 1, "", 10},         {1e3, 1, "", 100},        {1e4, 1e3, "tis. ", 1e3}, {1e5, 1e3, "tis. ", 1e4},
        {1e6, 1e3, "tis. ", 1e5}, {1e7, 1e6, "mil. ", 1e6}, {1e8, 1e6, "mil. ", 1e7},
    };
    const double range = upper - lower;
    Band band{0, 1e6, "mil. ", 1e8};
    for (const Band& candidate : bands) {
        if (range <= candidate.range) {
            band = candidate;
            break;
        }
    }
    // A bound that is a multiple already stays; the tolerance keeps binary fractions from moving it.
    constexpr double tolerance = 1e-9;
    return {std::floor(lower / band.snap + tolerance) * band.snap, std::ceil(upper / band.snap - tolerance) * band.snap,
            band.unit, band.prefix};
}

TimeMarks timeMarks(qint64 days)
{
    struct Band {
        qint64 below;
        int step;
        const char* text;
    };
    static const Band bands[] = {{32, 1, "Značky jsou po dnech"},
                                 {183, 7, "Značky jsou po týdnech"},
                                 {366, 30, "Značky jsou po měsících"},
                                 {1096, 91, "Značky jsou po čtvrtletích"}};
    if (days < 2)
        return {};
    Band band{0, 365, "Značky jsou po letech"};
    for (const Band& candidate : bands) {
        if (days < candidate.below) {
            band = candidate;
            break;
        }
    }
    return {band.step, int((days + band.step - 1) / band.step), band.text};
}

class frmgraf::Canvas : public QWidget {
public:
    explicit Canvas(frmgraf& chart) : chart_(chart)
    {
        setObjectName("graf");
        setAccessibleName("Graf");
        setMinimumSize(100, 100);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        setPoints(painter, kFontPoints);
        if (chart_.graf == "cargraf")
            chart_.kresli(painter, size());
        else if (chart_.graf == "slougraf")
            chart_.kreslis(painter, size());
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const QString text = chart_.readout(event->position().toPoint());
        if (text.isEmpty())
            return;
        chart_.readout_->setText(text);
        chart_.readout_->adjustSize();
        chart_.readout_->move(event->position().toPoint() + QPoint(12, -chart_.readout_->height()));
        chart_.readout_->show();
        chart_.readout_->raise();
    }

    void mouseReleaseEvent(QMouseEvent* /*event*/) override { chart_.readout_->hide(); }

private:
    frmgraf& chart_;
};

frmgraf::frmgraf(ChartRequest request)
    : zibform("frmgraf", "Grafy"), graf(request.graf), labc(request.labc), PopY(request.PopY), pohgraf(request.pohgraf),
      rows_(std::move(request.rows)), caller_(request.caller)
{
    setMinimumSize(400, 200);
    setOpeningSize(720, 440);
    canvas_ = &body().fill(new Canvas(*this));
    readout_ = new QLabel(canvas_);
    readout_->setObjectName("readout");
    readout_->setFrameShape(QFrame::Box);
    readout_->setAutoFillBackground(true);
    readout_->hide();

    // A second window of one title is told apart by a number, and stands a little lower and to the right.
    QString caption = request.title;
    QStringList taken;
    if (oApp.oSession) {
        for (const OpenForm& open : oApp.oSession->openForms())
            if (open.form && open.form != this)
                taken << open.form->windowTitle();
    }
    for (int number = 2; taken.contains(caption); ++number) {
        caption = request.title + QString(" [%1]").arg(number);
        setObjectName(QString("frmgraf%1").arg(number));
        placed_ = true;
        offset_ += QSize(24, 24);
    }
    setWindowTitle(caption);
}

frmgraf::~frmgraf()
{
    setActive(false);
}

void frmgraf::showEvent(QShowEvent* event)
{
    zibform::showEvent(event);
    if (std::exchange(placed_, false) && parentWidget())
        parentWidget()->move(parentWidget()->pos() + QPoint(offset_.width(), offset_.height()));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(frameOf(this)); frame && !std::exchange(connected_, true)) {
        connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame] {
            // The signal also comes, with no window, when the whole program loses the focus.
            if (frame->mdiArea())
                guarded([&] { setActive(frame->mdiArea()->currentSubWindow() == frame); });
        });
        setActive(frame->mdiArea()->currentSubWindow() == frame);
    }
}

bool frmgraf::event(QEvent* event)
{
    // A window of its own, outside the main window's area, is active as the system says.
    if (isWindow() && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
        guarded([&] { setActive(event->type() == QEvent::WindowActivate); });
    return zibform::event(event);
}

void frmgraf::closeEvent(QCloseEvent* event)
{
    setActive(false);
    zibform::closeEvent(event);
}

void frmgraf::setActive(bool active)
{
    if (active == (activeToolbarClient() == this))
        return;
    oApp.lvToolbar = active;
    if (!active) {
        if (oApp.oMojeAplikace)
            oApp.oMojeAplikace->nHelpId = 0;
        setActiveToolbarClient(nullptr);
        return;
    }
    setHelpContextId(helpContextId());
    tlacitka();
}

void frmgraf::tlacitka()
{
    setActiveToolbarClient(this);
}

ButtonState frmgraf::buttonState(const QString& button) const
{
    if (equalsNoCase(button, "fkonec"))
        return {.visible = true, .enabled = true, .tip = tfkonec};
    if (pohgraf && kMovement.contains(button, Qt::CaseInsensitive)) {
        // The chart has no records of its own: the buttons move the calling form, as far as it can move.
        const auto* form = dynamic_cast<const ToolbarClient*>(caller_.data());
        return {.visible = true, .enabled = form && form->buttonState(button).isAvailable()};
    }
    return {};
}

void frmgraf::pressButton(const QString& button, Gesture gesture)
{
    if (!buttonState(button).isAvailable() || gesture == Gesture::RightClick)
        return;
    if (equalsNoCase(button, "fkonec"))
        guarded([this] { fkonec(); });
    else if (auto* form = dynamic_cast<ToolbarClient*>(caller_.data()))
        form->pressButton(button, gesture);
}

bool frmgraf::fkonec()
{
    return frameOf(this)->close();
}

bool frmgraf::escape()
{
    fkonec();
    return true;
}

QString frmgraf::readout(QPoint point) const
{
    const int width = canvas_->width();
    const int height = canvas_->height();
    if (!drawn_.message.isEmpty() || point.x() <= 49 || point.y() <= 10 || point.x() >= width - 10 ||
        point.y() >= height - 49)
        return {};
    const QString value = QString::number(miny + (height - point.y() - 50) / my, 'f', 3);
    if (graf != "cargraf")
        return value;
    const QDate day = QDate::fromJulianDay(qint64(std::llround(minx + (point.x() - 50) / mx)));
    return dateText(day) + " : " + value;
}

void frmgraf::nothingToShow(QPainter& painter, QSize size)
{
    drawn_.message = "Není co zobrazovat";
    setPoints(painter, 16);
    const QFontMetrics metrics(painter.font());
    painter.setPen(Qt::black);
    painter.drawText(QPoint(size.width() / 2 - 100, size.height() / 2 - 8 + metrics.ascent()), drawn_.message);
    setPoints(painter, kFontPoints);
}

void frmgraf::drawFrame(QPainter& painter, QSize size, const ValueAxis& axis)
{
    const int width = size.width();
    const int height = size.height();
    const QRect plot(QPoint(49, 10), QPoint(width - 10, height - 49));
    painter.fillRect(plot, Qt::white);
    bevel(painter, plot);

    const QFontMetrics metrics(painter.font());
    const int half = metrics.height() / 2;
    painter.setPen(Qt::black);
    drawn_.labels.clear();
    for (int level = 0; level <= 10; ++level) {
        const double value = axis.lower + (axis.upper - axis.lower) * level / 10;
        const QString label = QString::number(value / axis.unit, 'f', 1).rightJustified(5);
        drawn_.labels << label;
        const int y = int(height - 50 - (value - miny) * my);
        painter.drawText(QRect(10, y - half, 36, metrics.height()), Qt::AlignRight | Qt::AlignVCenter, label);
    }
    drawn_.caption = axis.prefix + PopY;
    painter.drawText(QPoint(10, 16 + half), drawn_.caption);

    QPen dotted(kGrid, 1, Qt::DotLine);
    painter.setPen(dotted);
    for (int level = 1; level <= 9; ++level) {
        const int y = int(height - 50 - (axis.upper - axis.lower) * level / 10 * my);
        painter.drawLine(50, y, width - 11, y);
    }
}

void frmgraf::drawLegend(QPainter& painter, QSize size)
{
    const int slot = (size.width() - 70) / 6;
    const int top = size.height() - 25;
    const int bottom = size.height() - 4;
    for (int k = 1; k <= 6; ++k) {
        if (!hasSeries(k - 1))
            continue;
        const QRect box(QPoint(10 * k + (k - 1) * slot, top), QPoint(10 * k + k * slot, bottom));
        bevel(painter, box);
        painter.setPen(kColours[k - 1].line);
        painter.drawRect(box.adjusted(2, 2, -2, -2));
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, labc[size_t(k - 1)].trimmed());
    }
}

void frmgraf::kresli(QPainter& painter, QSize size)
{
    minx = 0, miny = 0, mx = 1, my = 1;
    drawn_ = {};
    const int width = size.width();
    const int height = size.height();
    QDate earliest, latest;
    std::array<double, 6> highest, lowest;
    highest.fill(-HUGE_VAL);
    lowest.fill(HUGE_VAL);
    for (const ChartRow& row : rows_) {
        if (!earliest.isValid() || row.Datum < earliest)
            earliest = row.Datum;
        if (!latest.isValid() || row.Datum > latest)
            latest = row.Datum;
        for (size_t k = 0; k < 6; ++k) {
            highest[k] = std::max(highest[k], toDouble(row.osay[k]));
            lowest[k] = std::min(lowest[k], toDouble(row.osay[k]));
        }
    }
    if (!earliest.isValid() || earliest >= latest) {
        nothingToShow(painter, size);
        return;
    }
    double upper = *std::ranges::max_element(highest);
    double lower = HUGE_VAL;
    // A constant series, such as one left at zero, does not pull the axis down.
    for (size_t k = 0; k < 6; ++k)
        lower = std::min(lower, lowest[k] == highest[k] ? upper : lowest[k]);
    if (lower == upper) {
        upper += 1;
        lower -= 1;
    }
    const qint64 days = earliest.daysTo(latest);
    const TimeMarks marks = timeMarks(days);
    const ValueAxis axis = valueAxis(lower, upper);
    minx = double(earliest.toJulianDay());
    miny = axis.lower;
    mx = double(width - 60) / double(days);
    my = (height - 61) / (axis.upper - axis.lower);

    drawFrame(painter, size, axis);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    const int captionLine = height - 40;
    painter.drawText(QPoint(50, captionLine), dateText(earliest));
    drawn_.marks = marks.text;
    painter.drawText(QPoint((width + 39) / 2 - metrics.horizontalAdvance(marks.text) / 2, captionLine), marks.text);
    painter.drawText(QPoint(width - 10 - metrics.horizontalAdvance(dateText(latest)), captionLine), dateText(latest));

    painter.setPen(QPen(kGrid, 1, Qt::DotLine));
    for (int i = 1; i < marks.count; ++i) {
        const int x = int(50 + i * marks.step * mx);
        painter.drawLine(x, 11, x, height - 50);
        ++drawn_.verticalLines;
    }
    drawLegend(painter, size);

    for (size_t k = 0; k < 6; ++k) {
        if (!hasSeries(int(k)))
            continue;
        QPolygon line;
        for (const ChartRow& row : rows_)
            line << QPoint(int(50 + (double(row.Datum.toJulianDay()) - minx) * mx),
                           int(height - 50 - (toDouble(row.osay[k]) - miny) * my));
        painter.setPen(QPen(kColours[k].line, 1));
        painter.drawPolyline(line);
    }
}

void frmgraf::kreslis(QPainter& painter, QSize size)
{
    minx = 0, miny = 0, mx = 1, my = 1;
    drawn_ = {};
    const int width = size.width();
    const int height = size.height();
    const qsizetype count = qsizetype(rows_.size());
    if (count == 0) {
        nothingToShow(painter, size);
        return;
    }
    double upper = -HUGE_VAL;
    for (const ChartRow& row : rows_)
        for (const Decimal value : row.osay)
            upper = std::max(upper, toDouble(value));
    if (upper == 0)
        upper = 1;
    const ValueAxis axis = valueAxis(0, upper);
    mx = double(width - 60) / double(count);
    my = (height - 61) / axis.upper;

    drawFrame(painter, size, {0, axis.upper, axis.unit, axis.prefix});
    painter.setPen(Qt::black);
    const int captionLine = height - 40;
    const QFontMetrics metrics(painter.font());
    for (qsizetype i = 0; i < count; ++i) {
        const QString label = rows_[size_t(i)].PopX;
        painter.drawText(QPoint(int(50 + (double(i) + 0.5) * mx) - metrics.horizontalAdvance(label) / 2, captionLine),
                         label);
    }
    drawLegend(painter, size);

    int highestSeries = 0;
    for (int k = 1; k <= 6; ++k)
        if (hasSeries(k - 1))
            highestSeries = k;
    if (highestSeries == 0)
        return;
    const double group = mx - 5;
    for (qsizetype i = 0; i < count; ++i) {
        const double x0 = 52 + double(i) * mx;
        for (int k = 1; k <= highestSeries; ++k) {
            if (!hasSeries(k - 1))
                continue;
            const double value = toDouble(rows_[size_t(i)].osay[size_t(k - 1)]);
            const QRectF column(QPointF(x0 + (k - 1) * group / highestSeries, height - 50 - value * my),
                                QPointF(x0 + k * group / highestSeries, height - 50));
            painter.setPen(kColours[k - 1].outline);
            painter.setBrush(kColours[k - 1].line);
            painter.drawRect(column.normalized());
        }
    }
    painter.setBrush(Qt::NoBrush);
}

} // namespace zepir
