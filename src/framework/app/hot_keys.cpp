#include "framework/app/hot_keys.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/db/dbcontrol.h"
#include "framework/firms/pick_dialogs.h"
#include "framework/ui/base/zibform.h"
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

/// The box that had the focus when a key was pressed, and the place in it. What is put into it counts as typed, so it
/// is checked when the user leaves the box.
class CapturedField {
public:
    static CapturedField actobject()
    {
        CapturedField field;
        Control* control = Control::of(QApplication::focusWidget());
        if (!control || !control->isEditable())
            return field;
        QWidget* box = control->widget();
        if (!qobject_cast<QLineEdit*>(box) && !qobject_cast<QPlainTextEdit*>(box))
            box = box->findChild<QLineEdit*>();
        if (box) {
            field.control_ = control;
            field.box_ = box;
            field.place_ = phraseTargetOf(*box);
        }
        return field;
    }

    /// False when the field takes no date.
    bool putDate(QDate date) const
    {
        if (!control_)
            return false;
        switch (typeOf(control_->value())) {
        case ValueType::Text:
            control_->focus();
            vloz_slofra_text(*box_, place_, dtoc(date));
            return true;
        case ValueType::Date:
            replace(dtoc(date));
            return true;
        case ValueType::DateTime:
            replace(ttoc(DateTime(date, Clock::now().time())));
            return true;
        default:
            return false;
        }
    }

    void replace(const QString& text) const
    {
        if (!control_)
            return;
        control_->focus();
        if (auto* line = qobject_cast<QLineEdit*>(box_)) {
            line->selectAll();
            line->insert(text);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(box_)) {
            memo->selectAll();
            memo->insertPlainText(text);
        }
    }

private:
    QPointer<Control> control_;
    QWidget* box_ = nullptr;
    PhraseTarget place_;
};

/// The day last chosen in the calendar.
QDate calendarDate;

class Calendar : public zibform {
public:
    explicit Calendar(const CapturedField& field) : zibform("calendar", "Kalendář"), field_(field)
    {
        auto& days = body().fill(new QCalendarWidget);
        days.setObjectName("days");
        days.setAccessibleName("Dny");
        days.setLocale(QLocale::Czech);
        days.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // The arrows that turn the month are dark, and would be lost on the usual selection colour.
        if (auto* bar = days.findChild<QWidget*>("qt_calendar_navigationbar"))
            bar->setPalette(QApplication::palette("QMenu"));
        days.setSelectedDate(calendarDate.isValid() ? calendarDate : workingDate());
        calendarDate = days.selectedDate();
        connect(&days, &QCalendarWidget::selectionChanged, this, [&days] { calendarDate = days.selectedDate(); });
        connect(&days, &QCalendarWidget::activated, this, [this] { handOver(); });
        buttons().button("\\<Vložit", [this] { handOver(); }).hint("Vložit datum do pole (Shift+F5)");
        setCancelButton(buttons().button("\\<Zavřít", [this] { close(); }));
        setAttribute(Qt::WA_DeleteOnClose);
        days.setFocus();
    }

    void handOver()
    {
        close();
        parentWidget()->activateWindow();
        field_.putDate(calendarDate);
    }

private:
    CapturedField field_;
};

QPointer<Calendar> calendar;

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
        CapturedField::actobject().putDate(calendarDate.isValid() ? calendarDate : workingDate());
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
    menuActions().add("hkf4", hkf4);
    menuActions().add("hkf5", hkf5);
    menuActions().add("hksf4", [] { CapturedField::actobject().replace({}); });
    menuActions().add("hksf5", hksf5);
}

} // namespace zepir
