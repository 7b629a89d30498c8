#include "framework/app/hot_keys.h"

#include "framework/app/captured_field.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/db/dbcontrol.h"
#include "framework/firms/pick_dialogs.h"
#include "framework/ui/base/zibform.h"
#include "framework/ui/dialogs/zibcalc.h"
#include "framework/ui/kody/phrases.h"
#include "platform/core/clock.h"
#include "platform/widgets/notice.h"
#include "platform/widgets/panel.h"
#include "tables/slonaz.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zepir {
namespace {

/// The day last chosen in the calendar; the session keeps it, as it is its user's. Outside a practice there is none.
QDate chosenDay()
{
    return oApp.oSession ? oApp.oSession->dkalendar : QDate();
}

void choose(QDate day)
{
    if (oApp.oSession)
        oApp.oSession->dkalendar = day;
}

class Calendar : public zibform {
public:
    explicit Calendar(const CapturedField& field) : zibform("calendar", "Kalendář"), field_(field)
    {
        auto& days = *days_;
        body().fill(days_);
        days.setObjectName("days");
        days.setAccessibleName("Dny");
        days.setLocale(QLocale::Czech);
        days.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // The arrows that turn the month are dark, and would be lost on the usual selection colour.
        if (auto* bar = days.findChild<QWidget*>("qt_calendar_navigationbar"))
            bar->setPalette(QApplication::palette("QMenu"));
        days.setSelectedDate(chosenDay().isValid() ? chosenDay() : workingDate());
        choose(days.selectedDate());
        connect(&days, &QCalendarWidget::selectionChanged, this, [&days] { choose(days.selectedDate()); });
        connect(&days, &QCalendarWidget::activated, this, [this] { handOver(); });
        buttons().button("\\<Vložit", [this] { handOver(); }).hint("Vložit datum do pole (Shift+F5)");
        setCancelButton(buttons().button("\\<Zavřít", [this] { close(); }));
        setAttribute(Qt::WA_DeleteOnClose);
        days.setFocus();
    }

    void handOver()
    {
        const QDate day = days_->selectedDate();
        close();
        parentWidget()->activateWindow();
        field_.putDate(day);
    }

private:
    QCalendarWidget* days_ = new QCalendarWidget;
    CapturedField field_;
};

QPointer<Calendar> calendar;

/// The field that the calculator was last opened for.
CapturedField calculatorField;

zibcalc* calculatorWindow()
{
    return static_cast<zibcalc*>(oApp.oSession->localc.data());
}

void handOverResult(const CapturedField& field, Decimal result)
{
    if (!field)
        return;
    calculatorWindow()->hide();
    field.putNumber(result);
}

void hkf3()
{
    QWidget* owner = QApplication::activeWindow();
    if (!owner || owner == calculatorWindow())
        return;
    calculatorField = CapturedField::actobject();
    if (!calculatorWindow()) {
        auto* window = new zibcalc;
        window->onDisplayClick = [window] { handOverResult(calculatorField, window->calculator().value()); };
        oApp.oSession->localc = window;
    }
    calculatorWindow()->showOver(*owner);
}

void hksf3()
{
    if (const zibcalc* window = calculatorWindow())
        handOverResult(window->isVisible() ? calculatorField : CapturedField::actobject(),
                       window->calculator().shortValue());
}

void hkf4()
{
    if (!CapturedField::actobject().putDate(workingDate()))
        notice("Funkci nelze použít v tomto poli!");
}

void hkf5()
{
    QWidget* owner = QApplication::activeWindow();
    if (!owner || owner == calendar)
        return;
    delete calendar;
    calendar = new Calendar(CapturedField::actobject());
    calendar->setParent(owner, Qt::Dialog);
    calendar->show();
    calendar->activateWindow();
}

void hksf5()
{
    if (calendar && calendar->isVisible())
        calendar->handOver();
    else
        CapturedField::actobject().putDate(chosenDay().isValid() ? chosenDay() : workingDate());
}

/// A check box is cleared too, though it is no box of text.
void hksf4()
{
    Control* control = Control::of(QApplication::focusWidget());
    if (control && control->isEditable() && typeOf(control->value()) == ValueType::Logical)
        control->choose(false);
    else
        CapturedField::actobject().clear();
}

void hksf2()
{
    const auto dictionaries = commonDatabase().rows<SLONAZ>();
    const auto chosen = dictionaries.matching(SLONAZ::id, dlgvs(dictionaries)).first();
    if (!chosen)
        return;
    uziconfig.cZibSloNaz.set((*chosen)[SLONAZ::nazev].trimmed());
    uziconfig.iZibSloFra.set((*chosen)[SLONAZ::id]);
    oApp.oUConfig.ulozkonfig().orThrow();
}

} // namespace

void registerFieldKeys()
{
    menuActions().add("hksf2", hksf2);
    menuActions().add("hkf3", hkf3);
    menuActions().add("hksf3", hksf3);
    menuActions().add("hkf4", hkf4);
    menuActions().add("hkf5", hkf5);
    menuActions().add("hksf4", hksf4);
    menuActions().add("hksf5", hksf5);
}

} // namespace zepir
