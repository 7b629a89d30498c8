#include "framework/app/leaving.h"

#include "framework/app/saved_forms.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/msg.h"
#include "framework/context/sezeni.h"
#include "platform/widgets/notice.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>

namespace zepir {
namespace {

QPointer<QEventLoop> practiceLoop;

bool isEditing(const OpenForm& open)
{
    const auto* form = dynamic_cast<const SessionForm*>(open.form.data());
    return form && form->luloz();
}

} // namespace

void workInPractice()
{
    QEventLoop loop;
    practiceLoop = &loop;
    loop.exec();
}

bool konec()
{
    if (oApp.llLocked) {
        notice("Nelze ukončit uzamčenou aplikaci!");
        return false;
    }
    // A settings table that cannot be written must not keep the user in the practice.
    guarded(sess_save);
    if (!oApp.oSession->closeForms())
        return false;
    if (practiceLoop)
        practiceLoop->quit();
    return true;
}

void ukonciapp()
{
    if (!practiceLoop || QApplication::activeModalWidget())
        return;
    if (std::ranges::none_of(oApp.oSession->openForms(), isEditing) ||
        msg::lanone("Opravdu si přejete uzavřít formuláře a ukončit program?", true, "Prosím, odpovězte!", 3000))
        konec();
}

} // namespace zepir
