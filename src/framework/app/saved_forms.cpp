#include "framework/app/saved_forms.h"

#include "framework/config/saved_session.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "platform/os/temp.h"

namespace zepir {
namespace {

/// Also gives the session the id under which it will be saved.
QStringList savedForms()
{
    if (!uziconfig.lZibSessSave())
        return {};
    const SavedSession saved = dejsezeni(*oApp.oZumpa, oApp.cUzivatel);
    oApp.oSession->lcsessionid = saved.name.isEmpty() ? uniqueName() : saved.name;
    QStringList names;
    for (const SavedForm& form : saved.forms)
        if (forms().contains(form.name))
            names << form.name;
    return names;
}

} // namespace

int sess_getforms()
{
    return int(savedForms().size());
}

void sess_restore()
{
    for (const QString& name : savedForms())
        guarded([&] { oApp.oSession->spustform(name); });
}

void sess_save()
{
    if (!uziconfig.lZibSessSave())
        return;
    SavedSession session{oApp.oSession->lcsessionid};
    for (const OpenForm& open : oApp.oSession->dej_forms())
        session.forms.push_back({open.sys_sessform, int(session.forms.size()) + 1});
    ulozsezeni(*oApp.oZumpa, oApp.cUzivatel, session);
}

} // namespace zepir
