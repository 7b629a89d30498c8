#include "practice/dental/chart_page.h"

#include "framework/ui/dialogs/period_dialogs.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/uniq.h"
#include "framework/ui/dialogs/period_dialogs.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "practice/accounts/access.h"
#include "practice/accounts/accounts.h"
#include "practice/core/birth_number.h"
#include "practice/core/practice_type.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/dental/chart_dialogs.h"
#include "practice/dental/marks.h"
#include "practice/dental/palette.h"
#include "practice/payments/dlg_plat.h"
#include "tables/chorob.h"

#include <QKeyEvent>
#include <QPainter>

namespace zepir {

namespace {

constexpr int kCell = 30;
constexpr int kGap = 4;
constexpr int kMidline = 12;

/// The working date at the clock's time, as the record's entries of the visit are dated.
DateTime visitTime()
{
    return DateTime(workingDate(), Clock::now().time());
}

QDate bornOf(const Patient& patient)
{
    const QDate born = patient[KARTA::dat_nar];
    return born.isValid() ? born : birthDateOf(patient[KARTA::rod_cis]);
}

} // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent)
{
    setObjectName("chartKriz");
    setAccessibleName("Zubní kříž");
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ChartView::sizeHint() const
{
    return {16 * (kCell + kGap) + kMidline + 2 * kGap, 4 * kCell + 2 * 18 + 4 * kGap + 10};
}

QRect ChartView::cellOf(int position, bool root) const
{
    // The upper jaw stands above with its roots upwards, the lower one below with its roots downwards.
    const int jaw = (position - 1) / 16;
    const int column = (position - 1) % 16;
    const int x = kGap + column * (kCell + kGap) + (column >= 8 ? kMidline : 0);
    const int upperTop = 18;
    const int lowerTop = upperTop + 2 * kCell + 2 * kGap + 10;
    const int top = jaw == 0 ? upperTop + (root ? 0 : kCell + kGap) : lowerTop + (root ? kCell + kGap : 0);
    return {x, top, kCell, kCell};
}

QRect ChartView::numberOf(int position) const
{
    const QRect upper = cellOf(position, false);
    return (position - 1) / 16 == 0 ? QRect(upper.left(), 0, kCell, 16)
                                    : QRect(upper.left(), cellOf(position, true).bottom() + 2, kCell, 16);
}

void ChartView::show(const std::optional<Chart>& chart)
{
    chart_ = chart;
    update();
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QFont normal = font();
    for (int position = 1; position <= 32; ++position) {
        const bool primary = chart_ && isPrimary(*chart_, position);
        painter.setPen(primary ? QColor(20, 90, 170) : palette().text().color());
        QFont number = normal;
        number.setBold(primary);
        painter.setFont(number);
        painter.drawText(numberOf(position), Qt::AlignCenter, toothNumber(position, primary));
        painter.setFont(normal);
        for (const bool root : {false, true}) {
            const QRect cell = cellOf(position, root);
            painter.setPen(QPen(palette().mid().color(), 1));
            painter.setBrush(root ? palette().alternateBase() : palette().base());
            painter.drawRect(cell);
            if (chart_) {
                const QString mark =
                    root ? chart_->get<QString>(chartField(position, ChartLayer::Root)) : upperMark(*chart_, position);
                if (!isBlank(mark))
                    painter.drawPixmap(cell.adjusted(2, 2, -2, -2), markPicture(pictureName(mark), kCell - 4));
            }
            if (hasFocus() && position == position_ && root == root_) {
                painter.setPen(QPen(palette().highlight().color(), 2));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(cell.adjusted(1, 1, -1, -1));
            }
        }
    }
    const int middle = cellOf(8, false).right() + kGap + kMidline / 2 - kGap / 2;
    painter.setPen(QPen(palette().text().color(), 1));
    painter.drawLine(middle, 0, middle, height());
    const int between = cellOf(1, false).bottom() + 5 + kGap / 2;
    painter.drawLine(0, between, sizeHint().width(), between);
    painter.setFont(normal);
}

void ChartView::moveTo(int position, bool root)
{
    position_ = std::clamp(position, 1, 32);
    root_ = root;
    setAccessibleDescription("Zub " + toothNumber(position_, chart_ && isPrimary(*chart_, position_)) +
                             (root_ ? ", kořen" : ", horní pozice"));
    update();
    if (moved)
        moved();
}

void ChartView::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    for (int position = 1; position <= 32; ++position) {
        if (numberOf(position).contains(event->position().toPoint())) {
            moveTo(position, false);
            if (numberChosen)
                numberChosen(position);
            return;
        }
        for (const bool root : {false, true}) {
            if (cellOf(position, root).contains(event->position().toPoint())) {
                moveTo(position, root);
                if (chosen)
                    chosen();
                return;
            }
        }
    }
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Its first press has done what a click does: a second would change a tooth's kind back at once.
    event->accept();
}

void ChartView::keyPressEvent(QKeyEvent* event)
{
    const bool upperJaw = position_ <= 16;
    // Up and down go between the place and the root, and between the jaws.
    switch (event->key()) {
    case Qt::Key_Left:
        return moveTo(upperJaw ? position_ - 1 : position_ - 1, root_);
    case Qt::Key_Right:
        return moveTo(position_ + 1, root_);
    case Qt::Key_Up:
        if (upperJaw)
            return moveTo(position_, true);
        return root_ ? moveTo(position_, false) : moveTo(position_ - 16, false);
    case Qt::Key_Down:
        if (!upperJaw)
            return moveTo(position_, true);
        return root_ ? moveTo(position_, false) : moveTo(position_ + 16, false);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (chosen)
            chosen();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

ChartPage::ChartPage(frmKarta& card) : card_(card)
{
    Panel& page = card.addPage("Zubní kříž");
    // The help names the page, which has a topic of its own within the card's.
    page.setObjectName("pgZubniKriz");
    page.textOf([this] { return date_; }).named("lblDatumKrize").bold();
    view_ = &page.add(new ChartView(&page));
    view_->chosen = [this] { card_.runAction([this] { markChosen(); }); };
    view_->moved = [this] { card_.refresh(); };
    view_->numberChosen = [this](int position) { card_.runAction([this, position] { changeKind(position); }); };
    Panel& buttons = page.row();
    buttons.button("Nový kříž", [this] { startChart(); })
        .named("cmdNovyKriz")
        .icon("new")
        .tip("Založení nového zubního kříže.")
        .enabledIf([this] { return !card_.patients().eof(); });
    buttons.button("Dočasný / stálý zub", [this] { changeKind(view_->position()); })
        .named("cmdDruhZubu")
        .tip("Změní zub na dočasný nebo stálý (také klepnutím na číslo zubu).")
        .enabledIf([this] { return !card_.patients().eof() && mayBePrimary(view_->position()); });
    buttons.button("Tisk kříže", [this] { printChart(false); })
        .named("cmdTiskKrize")
        .icon("119")
        .tip("Tisk zubního kříže.")
        .enabledIf([this] { return chart_.has_value(); });
    buttons.button("Tisk za období", [this] { printChart(true); })
        .named("cmdTiskKrizeObdobi")
        .icon("119")
        .tip("Tisk zubních křížů za období.")
        .enabledIf([this] { return hasCharts_; });
    buttons.stretch();
    page.stretch();
}

void ChartPage::reload()
{
    // The page shows the chart of the working date, into which a mark goes; a newer one is named, not shown.
    chart_.reset();
    std::optional<Chart> newest;
    if (!card_.patients().eof()) {
        const Database database = card_.patients().database();
        const int patientId = card_.patients()[KARTA::id];
        chart_ = chartOn(database, patientId, workingDate());
        newest = newestChart(database, patientId);
    }
    hasCharts_ = newest.has_value();
    if (!chart_)
        date_ = newest ? QString("Pacient nemá zubní kříž k pracovnímu datu %1, nejnovější je ze dne %2.")
                             .arg(dtoc(workingDate()), dtoc((*newest)[KRIZW::datum].date()))
                       : QString("Pacient nemá zubní kříž.");
    else if ((*newest)[KRIZW::id] != (*chart_)[KRIZW::id])
        date_ = QString("Kříž ze dne %1, platný k pracovnímu datu %2; novější je ze dne %3.")
                    .arg(ttoc((*chart_)[KRIZW::datum]), dtoc(workingDate()), dtoc((*newest)[KRIZW::datum].date()));
    else
        date_ = "Kříž ze dne " + ttoc((*chart_)[KRIZW::datum]);
    view_->show(chart_);
}

void ChartPage::activated()
{
    reload();
    view_->setFocus();
}

bool ChartPage::storeChange(const std::function<void(Chart&)>& change, const QString& failure, bool keepsDay)
{
    // A change goes into the chart of the visit's day: one of another day is carried into a new chart of this one, so
    // that each day's chart shows what was found and done by then.
    const Database database = card_.patients().database();
    const Patient patient = card_.patients().record();
    const Status stored = database.transact([&] {
        std::optional<Chart> chart = chartOn(database, patient[KARTA::id], workingDate());
        const bool sameDay = chart && (*chart)[KRIZW::datum].date() == workingDate();
        if (sameDay && !keepsDay) {
            change(*chart);
            database.update(*chart);
            return;
        }
        // A chart of the day that is kept is followed by one made after it, which the day's later changes go into.
        DateTime madeAt = visitTime();
        if (sameDay && madeAt <= (*chart)[KRIZW::datum])
            madeAt = DateTime((*chart)[KRIZW::datum]).addSecs(1);
        Chart made = newChart(patient, chart, chart ? NewChart::Copy : NewChart::Empty, nove_id("KRIZW"), madeAt);
        change(made);
        database.append(made);
    });
    reload();
    if (!stored)
        msg::varovani(failure + "\n" + stored.error().text, "Zubní kříž");
    return bool(stored);
}

bool ChartPage::storeMark(int position, const QString& mark, bool root, bool primary, bool succeeds)
{
    return storeChange(
        [&](Chart& chart) {
            if (succeeds)
                succeedMilkTooth(chart, position);
            putMark(chart, position, mark, root);
            setPrimary(chart, position, primary);
        },
        "Značku se nepodařilo uložit.", succeeds);
}

bool ChartPage::asksSuccession(int position, bool primary) const
{
    const QString question = successionQuestion(chart_, position, primary);
    return !question.isEmpty() && msg::lanone(question, false, "Zubní kříž");
}

void ChartPage::changeKind(int position)
{
    // It writes at once, with no dialog that would ask the user's standing: so it asks, as the agenda's buttons do.
    if (card_.patients().eof() || !mayBePrimary(position) || !card_.standsNow())
        return;
    if (!muzu_tam(uprava.iZibOrdin, Access::Add)) {
        msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!", "Zubní kříž");
        return;
    }
    reload();
    const bool primary = !(chart_ && isPrimary(*chart_, position));
    // The permanent tooth is another tooth than the milk one it replaces; the milk tooth's history stays in the charts
    // made before, that day's too.
    const bool succeeds = asksSuccession(position, primary);
    storeChange(
        [&](Chart& chart) {
            if (succeeds)
                succeedMilkTooth(chart, position);
            setPrimary(chart, position, primary);
        },
        "Druh zubu se nepodařilo uložit.", succeeds);
}

void ChartPage::markChosen()
{
    if (card_.patients().eof() || !muzu_tam(uprava.iZibOrdin, Access::Add))
        return;
    reload();
    const int position = view_->position();
    const bool root = view_->isRoot();
    dlg_znackyw palette;
    palette.lnZub = position;
    palette.llDocasny = chart_ && isPrimary(*chart_, position);
    if (chart_)
        palette.lcZnacka =
            root ? chart_->get<QString>(chartField(position, ChartLayer::Root)) : upperMark(*chart_, position);
    if (!palette.run())
        return;
    const QString mark = palette.lcZnacka;
    const bool primary = palette.llDocasny;
    const bool succeeds = asksSuccession(position, primary);
    if (isBlank(mark) || mark == "00" || mark == "99") {
        storeMark(position, mark, root, primary, succeeds);
        return;
    }
    // The mark is stored only with its entry, so that Storno leaves the chart as it was.
    const Patient patient = card_.patients().record();
    const QString lokalita = toothNumber(position, primary);
    dlg_kriz dialog(patient[KARTA::rod_cis], patient[KARTA::jmeno], mark, lokalita, fconfig.cZibOdbornost(),
                    bornOf(patient));
    dialog.patientId = patient[KARTA::id];
    if (chart_) {
        dialog.chart = chart_;
        if (succeeds)
            succeedMilkTooth(*dialog.chart, position);
        setPrimary(*dialog.chart, position, primary);
    }
    if (!dialog.run())
        return;
    // The entry is written against the chart as the dentist saw it, before the mark changes it: an extraction is no
    // procedure on a tooth that is gone.
    enter(dialog.entry, lokalita);
    storeMark(position, mark, root, primary, succeeds);
}

void ChartPage::enter(const ChartEntry& entry, const QString& tooth)
{
    const Patient patient = card_.patients().record();
    const Database database = card_.patients().database();
    if (entry.lZapisChorob) {
        RecordOf<CHOROB> line;
        line.set(CHOROB::id, nove_id("CHOROB")).set(CHOROB::id_hlava, patient[KARTA::id]);
        line.set(CHOROB::rod_cis, patient[KARTA::rod_cis]).set(CHOROB::datum, visitTime());
        line.set(CHOROB::text, entry.cText).set(CHOROB::lekar, ownDoctor());
        if (const Status stored = database.transact([&] { database.append(line); }); !stored)
            msg::varovani("Zápis do chorobopisu se nepodařilo uložit.\n" + stored.error().text, "Nový zápis");
    }
    if (entry.lZapisVykony) {
        Accounts accounts(database);
        const Account account = accounts.accountFor(patient, workingDate()).value_or(accounts.draft(patient));
        const auto written = accounts.write(account, ProcedureEntry{.vdat = workingDate(),
                                                                    .vkod = entry.cKod,
                                                                    .vpoc = entry.nPocet.toInt(),
                                                                    .vodb = entry.cOdborn,
                                                                    .vdia = entry.cDiag,
                                                                    .lokalita = entry.cLok1,
                                                                    .confirmed = entry.confirmed});
        if (!written && !written.error().text.isEmpty())
            msg::varovani(written.error().text, "Nový zápis");
        if (written)
            warnOfMissingWorkplace();
    }
    if (entry.lZapisPlatby) {
        PaymentOrder order;
        order.cRod_cis = patient[KARTA::rod_cis];
        order.cJmeno = patient[KARTA::jmeno];
        order.patientId = patient[KARTA::id];
        order.insurer = patient[KARTA::hpoj];
        order.cText = entry.cText + "\r";
        order.lines[0] = {workingDate(), entry.cKodCen, entry.cPopis1, entry.cVar1, entry.nPocet1, entry.nCena1};
        order.nCelkem = order.total();
        order.lokalita = tooth;
        order.confirmed = entry.confirmed;
        // Teeth treated one after another gather on today's sheet, which the last one pays.
        order.nTypNovy = PaymentOrder::kTodaysSheet;
        order.nTypPoklad = entry.lTisknout ? PaymentOrder::kPayAll : PaymentOrder::kPayLater;
        if (Dlg_Plat(order, false).run())
            payAndPrint(database, order);
    }
    card_.pohyb();
}

void ChartPage::startChart()
{
    if (card_.patients().eof())
        return;
    // A new chart is a new row of the surgery, as a mark on it is.
    if (!muzu_tam(uprava.iZibOrdin, Access::Add))
        return msg::varovani("Vaše přístupová práva nepovolují zakládat zubní kříž.", "Nový zubní kříž");
    const Patient patient = card_.patients().record();
    dlg_krizw dialog;
    const QDate born = patient[KARTA::dat_nar];
    dialog.lnPocDni = born.isValid() ? int(born.daysTo(workingDate())) : 0;
    dialog.llPredchozi = chart_.has_value();
    if (!dialog.run())
        return;
    const Chart made = newChart(patient, chart_, NewChart(dialog.lnLtyp), nove_id("KRIZW"), visitTime());
    const Database database = card_.patients().database();
    if (const Status stored = database.transact([&] { database.append(made); }); !stored)
        msg::varovani("Zubní kříž se nepodařilo založit.\n" + stored.error().text, "Nový zubní kříž");
    reload();
}

void ChartPage::printChart(bool period)
{
    if (!hasCharts_ || (!period && !chart_) || !mayPrint(PrintArea::Ordin))
        return;
    if (!period) {
        dlg_kriz1 dialog;
        if (dialog.run())
            printReport(
                {.report = "Kriz",
                 .title = "Zubní kříž",
                 .condition = KRIZW::id == (*chart_)[KRIZW::id],
                 .values = {{"lnOdrad", dialog.lnOdrad}, {"llTiskNav", dialog.llTiskNav}, {"cOdDo", QString()}}});
        return;
    }
    dlg_krizt dialog;
    if (dialog.run())
        printReport({.report = "Kriz",
                     .title = "Zubní kříž",
                     .condition = KRIZW::id_hlava == card_.patients()[KARTA::id] &&
                                  KRIZW::datum >= DateTime(dialog.ldOd) &&
                                  KRIZW::datum < DateTime(dialog.ldDo.addDays(1)),
                     .values = {{"lnOdrad", dialog.lnOdrad},
                                {"llTiskNav", dialog.llTiskNav},
                                {"cOdDo", oApp.oPub.get(publics::cOdDo)}}});
}

} // namespace zepir
