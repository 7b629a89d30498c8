#include "sibling/accounting/zibzakazka.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "platform/core/no_case.h"
#include "platform/core/text.h"
#include "platform/expr/printer.h"
#include "platform/widgets/form.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text_box.h"
#include "sibling/accounting/pick_forms.h"
#include "sibling/core/settings.h"

namespace zepir::sibling {
namespace {

QString textOf(const Control& box)
{
    return toDisplay(box.value());
}

/// What the list offers: unfulfilled orders where the firm wants only those, and the customer's where one is given.
QString orderFilter(const QString& ico)
{
    std::optional<Expr> condition;
    if (fconfig.lZibNesplZak())
        condition = isBlank(Expr::field("splneno"));
    if (!ico.isEmpty()) {
        // The company id is a value of the condition, never a part of its text.
        const Expr customer = Expr::call(Fn::AllTrim, {Expr::field("ico")}) == Expr::constant(ico);
        condition = condition ? *condition && customer : customer;
    }
    return condition ? toText(*condition) : QString();
}

} // namespace

zibzakazka::zibzakazka(Panel& panel, Form& form, Binding binding, const Database& firm) : form_(form)
{
    zak1_ = &session_.open(firm, "ZAK1");
    Panel& line = panel.row();
    txtZakazka_ = &line.field("Zakázka", std::move(binding))
                       .named("txtZakazka")
                       .maxLength(10)
                       .tip("Číslo zakázky")
                       .readOnlyIf([this] { return !enabled_; })
                       .aplValid([this] { return aplvalid(); });
    cmdZakazka_ = &line.button("...", [this] { (void)Click(); })
                       .named("cmdZakazka")
                       .tip("Vyhledání zakázky v Evidenci zakázek.\n(levé tl. nesplněné / pravé tl. všechny)")
                       .enabledIf([this] { return enabled_ && txtZakazka_->isEditable(); });
}

void zibzakazka::setEnabled(bool enabled)
{
    enabled_ = enabled;
    txtZakazka_->refresh();
    cmdZakazka_->refresh();
}

Control* zibzakazka::box(const QString& name) const
{
    if (name.trimmed().isEmpty())
        return nullptr;
    for (Control* control : form_.controls()) {
        if (equalsNoCase(control->widget()->objectName(), name.trimmed()))
            return control;
    }
    return nullptr;
}

bool zibzakazka::seek(const QString& number)
{
    const QString wanted = rtrim(number);
    std::optional<Record> found;
    QString foundKey;
    for (const Record& order : zak1_->rows()) {
        // A shorter text matches the first number in the index's order that begins with it.
        const QString key = order.get<QString>("zakazka");
        if (key.startsWith(wanted) && (!found || key < foundKey)) {
            found = order;
            foundKey = key;
        }
    }
    return found && zak1_->goTo(found->recno());
}

Verdict zibzakazka::aplvalid()
{
    const QString number = rtrim(textOf(*txtZakazka_));
    if (number.isEmpty() || number == rtrim(toDisplay(txtZakazka_->puvvalue())))
        return true;
    if (seek(number)) {
        txtZakazka_->setValue(Value(zak1_->get<QString>("zakazka").trimmed()));
        if (fillIn())
            fill(true);
        return true;
    }
    const Value before = txtZakazka_->puvvalue();
    const bool picked = Click();
    if (!picked)
        txtZakazka_->setValue(before);
    return picked;
}

bool zibzakazka::Click()
{
    if (!enabled_ || !txtZakazka_->isEditable())
        return true;
    const Control* customer = box(cTxtIcoOdb);
    const QString ico = fillIn() && customer ? textOf(*customer).trimmed() : QString();
    prenosy oPrenosy;
    oPrenosy.row["cDejZak"] = textOf(*txtZakazka_);
    oPrenosy.row["cDejFilter"] = orderFilter(ico);
    openPickList("Zak1", oPrenosy);
    if (!oPrenosy.lRet)
        return false;
    const QString picked = transferText(oPrenosy, "cZapisZak").trimmed();
    txtZakazka_->setValue(Value(picked));
    if (fillIn() && seek(picked))
        fill(false);
    return true;
}

void zibzakazka::fill(bool warn)
{
    // The worker is tested before the customer is filled in, whose own fill-in may bring a worker; each box filled
    // in does what it does when the user leaves it.
    Control* worker = box(ctxtPracovnik);
    const bool workerEmpty = worker && textOf(*worker).trimmed().isEmpty();
    if (Control* customer = box(cTxtIcoOdb)) {
        const QString ico = zak1_->get<QString>("ico").trimmed();
        if (textOf(*customer).trimmed().isEmpty())
            customer->fillIn(Value(ico));
        else if (warn && textOf(*customer).trimmed() != ico)
            msg::info("Zakázka je vystavena na jiného zákazníka než doklad.");
    }
    if (Control* stred = box(cTxtStred); stred && textOf(*stred).trimmed().isEmpty())
        stred->fillIn(Value(zak1_->get<QString>("stred").trimmed()));
    if (workerEmpty)
        worker->fillIn(Value(zak1_->get<QString>("oscislo").trimmed()));
    if (Control* note = box(ctxtPoznamka)) {
        const QString before = textOf(*note);
        const QString texts = zak1_->get<QString>("texty");
        note->setValue(Value(before.isEmpty() ? texts : before + "\r\n" + texts));
    }
}

} // namespace zepir::sibling
