#include "framework/context/sezeni.h"

#include "framework/context/form_host.h"
#include "framework/context/registry.h"
#include "platform/widgets/form.h"

#include <QDialog>
#include <QScopedValueRollback>

#include <algorithm>

namespace zepir {
namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

/// A closed form is only hidden until the event loop deletes it; a minimised one is hidden inside its frame.
bool isOpen(QWidget* form)
{
    return form && !frameOf(form)->isHidden() && (!form->isHidden() || frameOf(form)->isMinimized());
}

SessionForm* asSessionForm(const OpenForm& open)
{
    return dynamic_cast<SessionForm*>(open.form.data());
}

FormTakeover& takeover()
{
    static FormTakeover registered;
    return registered;
}

WindowGate& windowGate()
{
    static WindowGate registered;
    return registered;
}

/// A modal form is on its opener's stack, so it is only sent away.
void destroy(QWidget* form)
{
    if (form && form->isModal())
        form->hide();
    else if (form)
        delete frameOf(form);
}

} // namespace

sezeni::~sezeni()
{
    // Forms hold cursors of the practice's database, which is closed next.
    for (const OpenForm& open : std::exchange(forms_, {}))
        destroy(open.form);
    for (const auto& [name, window] : toolWindows_)
        destroy(window);
    destroy(localc);
}

void setFormTakeover(FormTakeover replacement)
{
    takeover() = std::move(replacement);
}

void setWindowGate(WindowGate gate)
{
    windowGate() = std::move(gate);
}

bool passesWindowGate()
{
    // The gate's own message boxes are no windows of the session, but a gate that opens one must not ask itself.
    static bool asking = false;
    if (asking || !windowGate())
        return true;
    const QScopedValueRollback nested(asking, true);
    return windowGate()();
}

QWidget* sezeni::spustform(const QString& name, const std::any& parameter)
{
    ++astats[name];
    if (takeover() && takeover()(name, parameter))
        return nullptr;
    return spustoform(name, parameter);
}

QWidget* sezeni::spustoform(const QString& name, const std::any& parameter)
{
    const FormRegistry::Entry& entry = forms().at(name);
    if (!passesWindowGate())
        return nullptr;
    const bool isTool = entry.kind == FormRegistry::Kind::ToolWindow;
    if (isTool && isOpen(toolWindows_[name])) {
        bringToFront(toolWindows_[name]);
        return toolWindows_[name];
    }

    std::unique_ptr<QWidget> form;
    {
        const QScopedValueRollback windowType(WindowType, parameter.has_value() ? 1 : 0);
        form = entry.make(parameter);
    }
    if (const auto* agenda = dynamic_cast<const SessionForm*>(form.get()); !form || (agenda && !agenda->mayOpen()))
        return nullptr;

    std::erase_if(forms_, [](const OpenForm& open) { return !open.form; });
    if (isTool)
        toolWindows_[name] = form.get();
    else
        forms_.push_back({form.get(), freeSlot(name), name});

    if (form->isModal()) {
        runModally(*form);
        return nullptr;
    }
    showModeless(form.get());
    return form.release();
}

void sezeni::repoform(const QString& report)
{
    spustodlg("dlgtisk2", report);
}

bool sezeni::synchform(const QString& formName, const SynchRequest& request)
{
    // When the question is repeated, the form just opened is the active one; the one that asked is remembered.
    // The relation belongs to the question: the same key asked as a list is asked anew.
    const QString question =
        formName + '|' + request.key + '|' + toDisplay(request.value) + '|' + QString::number(int(request.mode));
    if (question != unansweredSynch_) {
        QWidget* active = activeForm();
        if (active && active->isModal())
            return true;
        askingForm_ = active;
        unansweredSynch_ = question;
    }
    for (const OpenForm& open : openForms()) {
        SessionForm* agenda = asSessionForm(open);
        if (agenda && open.form != askingForm_ && sameName(open.form->objectName(), formName) && !agenda->luloz()) {
            unansweredSynch_.clear();
            return agenda->zibsynch(request);
        }
    }
    return false;
}

std::vector<OpenForm> sezeni::openForms() const
{
    std::vector<OpenForm> open = forms_;
    std::erase_if(open, [](const OpenForm& each) { return !isOpen(each.form); });
    return open;
}

int sezeni::dej_pocforms() const
{
    return int(openForms().size());
}

QWidget* sezeni::is_form(const QString& objectName) const
{
    for (const OpenForm& open : openForms()) {
        if (sameName(open.form->objectName(), objectName))
            return open.form;
    }
    return nullptr;
}

std::vector<OpenForm> sezeni::dej_forms() const
{
    std::vector<OpenForm> agendas = openForms();
    std::erase_if(agendas, [](const OpenForm& open) {
        const SessionForm* form = asSessionForm(open);
        return !form || !form->isListAgenda() || open.form->isModal();
    });
    return agendas;
}

QWidget* sezeni::get_last_form(const QString& name) const
{
    QWidget* last = nullptr;
    for (const OpenForm& open : openForms()) {
        if (sameName(open.sys_sessform, name))
            last = open.form;
    }
    return last;
}

bool sezeni::closeForms()
{
    return std::ranges::all_of(openForms(), [](const OpenForm& open) {
        if (!isOpen(open.form))
            return true;
        SessionForm* form = asSessionForm(open);
        return form ? form->fkonec() : frameOf(open.form)->close();
    });
}

void sezeni::uvolni_vsechny_forms()
{
    for (const OpenForm& open : std::exchange(forms_, {})) {
        if (SessionForm* form = asSessionForm(open); form && form->luloz())
            form->vratit();
        destroy(open.form);
    }
}

QString sezeni::freeSlot(const QString& name) const
{
    const std::vector<OpenForm> open = openForms();
    for (int number = 1;; ++number) {
        const QString slot = "FRM" + name + QString::number(number);
        if (std::ranges::none_of(open, [&](const OpenForm& each) { return sameName(each.sys_sessname, slot); }))
            return slot;
    }
}

bool spustodlg(const QString& name, const std::any& parameter)
{
    const FormRegistry::Entry& entry = forms().at(name);
    if (!passesWindowGate())
        return false;
    const std::unique_ptr<QWidget> form = entry.make(parameter);
    if (!form)
        return false;
    runModally(*form);
    if (const auto* ours = dynamic_cast<const Form*>(form.get()))
        return ours->lRetVal;
    const auto* dialog = qobject_cast<const QDialog*>(form.get());
    return dialog && dialog->result() == QDialog::Accepted;
}

} // namespace zepir
