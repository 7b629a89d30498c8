#include "framework/app/hot_keys.h"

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
            insert(dtoc(date));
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

    /// A number box takes it rounded to its own places, and checks it at once.
    void putNumber(Decimal number) const
    {
        control_->widget()->activateWindow();
        if (const ValueType type = typeOf(control_->value()); type == ValueType::Text)
            insert(number.toCzech());
        else if (isNumeric(type) && typeIn(number))
            std::ignore = control_->form().commit();
        else if (isNumeric(type))
            notice("Číslo se do tohoto pole nevejde!");
    }

    /// A date with a time stays as it is.
    void clear() const
    {
        if (control_ && typeOf(control_->value()) != ValueType::DateTime)
            replace({});
    }

    explicit operator bool() const { return !control_.isNull(); }

private:
    void replace(const QString& text) const
    {
        control_->focus();
        if (auto* line = qobject_cast<QLineEdit*>(box_)) {
            line->selectAll();
            line->insert(text);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(box_)) {
            memo->selectAll();
            memo->insertPlainText(text);
        }
    }

    void insert(const QString& text) const
    {
        control_->focus();
        vloz_slofra_text(*box_, place_, text);
    }

    bool typeIn(Decimal number) const
    {
        for (int places = Decimal::kPlaces; places >= 0; --places) {
            const Decimal rounded = number.rounded(places);
            replace(rounded.toCzech());
            if (Decimal::parse(box_->property("text").toString()) == rounded)
                return true;
        }
        return false;
    }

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
    menuActions().add("hkf3", hkf3);
    menuActions().add("hksf3", hksf3);
    menuActions().add("hkf4", hkf4);
    menuActions().add("hkf5", hkf5);
    menuActions().add("hksf4", [] { CapturedField::actobject().clear(); });
    menuActions().add("hksf5", hksf5);
}

} // namespace zepir
