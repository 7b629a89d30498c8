#include "practice/patients/line_pane.h"

#include "framework/context/product.h"
#include "platform/core/text.h"
#include "practice/accounts/access.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"

#include <QLineEdit>

namespace zepir {

LinePane::LinePane(frmKarta& card, Panel& page, PatientAccounts& accounts, Cursor& lines)
    : accounts_(accounts), card_(card), page_(page), boxes_(page.column()), lines_(lines)
{
    page.setContentsMargins(8, 8, 8, 8);
    lines.setRelation(accounts.list(), UCTY::hciv, "hciv");
    boxes_.enabledIf([this] { return takesLines(); });
    nextRow();
}

zibtxt& LinePane::addDiagnosis(QString& code)
{
    return checks_.optionalCode(row_->field("Dg.", code).maxLength(5), kDiagnosis)
        .hint("Diagnóza, liší-li se od základní diagnózy účtu.");
}

void LinePane::addLocation(QString& location, const QString& name)
{
    if (LicZepir("D"))
        row_->field("Lok.", location).named(name).mask("99").hint("Lokalizace: kvadrant a zub.");
}

zibgrd& LinePane::finishLayout(const QString& gridName)
{
    Panel& below = page_.row();
    below.textOf([this] { return (correcting_ ? "Oprava řádku: " : "") + shortened(entryName()); }).bold();
    below.stretch();
    below.button("Zapsat", [this] { storeEntry(); }).named("cmd" + gridName).icon("check").enabledIf([this] {
        return takesLines();
    });
    below.button("Opravit", [this] { correctLine(); })
        .named("cmdOpravit" + gridName)
        .icon("pen")
        .tip("Enter na řádku")
        .enabledIf([this] { return mayChangeLine(levelToChange(lines_.get<DateTime>("datvyst"))); });
    below.button("Vymazat", [this] { removeLine(); })
        .named("cmdVymazat" + gridName)
        .icon("mazat")
        .tip("Delete na řádku")
        .enabledIf([this] { return mayChangeLine(Access::Delete); });
    grid_ = &addGrid(page_, lines_, "grd" + gridName).lines(5).onActivate([this] { correctLine(); });
    return *grid_;
}

bool LinePane::takesLines() const
{
    return !accounts_.list().eof() && checkWritable(accounts_.list().record()) &&
           muzu_tam(uprava.iZibOrdin, Access::Add);
}

void LinePane::startNew(QDate day)
{
    card_.abandonEdit();
    correcting_ = false;
    QDate kept = as<QDate>(date_->value());
    if (!day.isValid() && proposed_.isValid() && kept == proposed_)
        day = workingDate();
    if (day.isValid() && day == workingDate())
        proposed_ = day;
    clearEntry(day.isValid() ? day : kept);
}

void LinePane::followWorkingDate()
{
    if (correcting_ || !proposed_.isValid() || proposed_ == workingDate() || as<QDate>(date_->value()) != proposed_)
        return;
    proposed_ = workingDate();
    date_->setValue(proposed_);
}

void LinePane::focusEntry()
{
    followWorkingDate();
    card_.refresh();
    if (takesLines())
        code_->focus();
    else
        grid_->zibrefresh();
}

bool LinePane::keyPressed(QKeyCombination key)
{
    followWorkingDate();
    const bool inEntry = boxes_.isAncestorOf(card_.focusWidget());
    const bool inList = zibgrd::of(card_.focusWidget()) == grid_;
    const bool begun = correcting_ || !code_->lineEdit()->text().isEmpty();
    if (key == QKeyCombination(Qt::Key_Escape) && begun) {
        startNew(correcting_ ? workingDate() : QDate());
        focusEntry();
    } else if (inEntry && isEnter(key)) {
        return enterPressed();
    } else if (inEntry && key == QKeyCombination(Qt::Key_Down)) {
        if (card_.commit())
            grid_->zibrefresh();
    } else if (inList && key.key() == Qt::Key_Delete) {
        card_.runAction([this] { removeLine(); });
    } else if (key.key() == Qt::Key_Insert && key.keyboardModifiers() != Qt::ShiftModifier) {
        focusEntry();
    } else {
        return false;
    }
    return true;
}

bool LinePane::enterPressed()
{
    const Control* from = card_.activeControl();
    if (!from)
        return false;
    if (!card_.commit())
        return true;
    if (from == code_ && isEmpty(code_->value()))
        openPicker(*code_);
    else if (from == code_)
        amount_->focus();
    else if (isEmpty(code_->value()))
        code_->focus();
    else if (hasFieldAfter(*from))
        card_.moveFocus();
    else
        card_.runAction([this] { storeEntry(); });
    return true;
}

bool LinePane::hasFieldAfter(const Control& from) const
{
    // The entry's boxes follow each other in the focus chain; the first widget outside them ends the entry.
    for (const QWidget* next = from.widget()->nextInFocusChain(); next && next != from.widget();
         next = next->nextInFocusChain()) {
        if (!boxes_.isAncestorOf(next))
            return false;
        const Control* control = Control::of(next);
        if (control && control->widget() == next && next->isEnabled() && next->isVisibleTo(&card_) &&
            (next->focusPolicy() & Qt::TabFocus) && !next->objectName().endsWith("_pick"))
            return true;
    }
    return false;
}

void LinePane::storeEntry()
{
    followWorkingDate();
    if (!checks_.passAll())
        return;
    const Account account = accounts_.current();
    const Result<Account> written = write(account);
    if (!succeededOrWarn(card_, written)) {
        // When another station has closed the account, the line stays typed for the account that comes instead.
        const auto stored = accounts_.service().find(account[UCTY::hciv]);
        accounts_.reload(stored && checkWritable(*stored) ? account[UCTY::hciv] : QString());
        return;
    }
    accounts_.reload((*written)[UCTY::hciv]);
    warnOfMissingWorkplace();
    if (!correcting_)
        lines_.last();
    startNew(correcting_ ? workingDate() : QDate());
    focusEntry();
}

bool LinePane::mayChangeLine(Access level) const
{
    return !lines_.eof() && !accounts_.list().eof() && checkWritable(accounts_.list().record()) &&
           muzu_tam(uprava.iZibOrdin, level);
}

bool LinePane::mayTouchLine(Access level)
{
    return !lines_.eof() && succeededOrWarn(card_, checkWritable(accounts_.current())) &&
           demandRight(uprava.iZibOrdin, level, "Ordinace");
}

void LinePane::correctLine()
{
    const Access level = levelToChange(lines_.get<DateTime>("datvyst"));
    if (!mayTouchLine(level))
        return;
    correcting_ = true;
    takeLine(lines_.record());
    focusEntry();
}

void LinePane::removeLine()
{
    if (!mayTouchLine(Access::Delete))
        return;
    const Record line = lines_.record();
    if (!msg::lanone("Opravdu chcete vymazat tento řádek účtu?"))
        return;
    succeededOrWarn(card_, remove(line));
    startNew();
    accounts_.reload(line.get<QString>("hciv"));
    lines_.last();
}

} // namespace zepir
