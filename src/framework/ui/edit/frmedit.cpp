#include "framework/ui/edit/frmedit.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/ui/dialogs/small_dialogs.h"
#include "platform/os/paths.h"
#include "platform/widgets/panel.h"

#include <map>

namespace zepir {
namespace {

std::map<const QWidget*, frmedit_*>& drivers()
{
    static std::map<const QWidget*, frmedit_*> all;
    return all;
}

constexpr char kNoForm[] = "Návrh ovládacích prvků nabízí jen okno agendy.";

void onActiveForm(const std::function<void(frmedit_&)>& work)
{
    frmedit_* driver = frmedit_::of(activeForm());
    if (!driver)
        return msg::info(kNoForm, "Návrh formuláře");
    work(*driver);
}

} // namespace

frmedit_::frmedit_(QWidget& form, zibpgf& pages) : form_(form), pages_(pages)
{
    drivers()[&form_] = this;
}

frmedit_::~frmedit_()
{
    drivers().erase(&form_);
}

frmedit_* frmedit_::of(const QWidget* form)
{
    const auto found = drivers().find(form);
    return found == drivers().end() ? nullptr : found->second;
}

QString frmedit_::GetMetaDbf()
{
    if (oApp.sys_datapath1.isEmpty())
        return {};
    return joinPath(oApp.sys_datapath1, "pravidla.dbf");
}

int frmedit_::told(int result)
{
    if (result < 0)
        msg::info(GetLastError(), "Chyba");
    return result;
}

void frmedit_::frm_design(const QString& command)
{
    const QString word = command.trimmed().toUpper();
    if (word == "INIT") {
        told(ActivateForm(&pages_, int(FormEditAction::Apply)));
        l_indesignmode = false;
    } else if (word == "LOAD" && !l_indesignmode) {
        told(ActivateForm(&pages_, int(FormEditAction::Design)));
        l_indesignmode = isDesigning();
    } else if ((word == "SAVE" || word == "UNDO") && l_indesignmode) {
        told(DeactivateForm(word == "SAVE"));
        l_indesignmode = false;
    }
}

void frmedit_::frm_values()
{
    told(ActivateForm(&pages_, int(FormEditAction::Defaults)));
}

bool frmedit_::frm_valid()
{
    // In design mode the editor refuses to test and says so; the record is then not stored either.
    if (isDesigning()) {
        TestValue(&pages_);
        return false;
    }
    return told(TestValue(&pages_)) == 1;
}

void frmedit_::frm_makro()
{
    dlginputbox box("zadej makro", "zadej makro");
    if (box.run())
        msg::info(MacroInterpreter(box.txtValue), "Makro");
}

void registerFormEditor()
{
    ActionRegistry& actions = menuActions();
    actions.add("frm_design_load", [] { onActiveForm([](frmedit_& driver) { driver.frm_design("LOAD"); }); });
    actions.add("frm_design_save", [] { onActiveForm([](frmedit_& driver) { driver.frm_design("SAVE"); }); });
    actions.add("frm_design_undo", [] { onActiveForm([](frmedit_& driver) { driver.frm_design("UNDO"); }); });
    actions.add("frm_makro", [] { onActiveForm([](frmedit_& driver) { driver.frm_makro(); }); });
}

} // namespace zepir
