#include "sibling/dialogs/active_input.h"

#include "framework/context/aplikace.h"
#include "framework/context/pub.h"

namespace zepir::sibling {
namespace {

inline constexpr Public<bool> cActModal{"cActModal"};
inline constexpr Public<QString> cActObject{"cActObject"};
inline constexpr Public<QString> cActObjTyp{"cActObjTyp"};

QPointer<Control> registered;

} // namespace

void ActiveInput::setModal(bool modal)
{
    oApp.oPub.set(cActModal, modal);
    if (!modal) {
        registered = nullptr;
        oApp.oPub.set(cActObject, QString());
    }
}

bool ActiveInput::isModal()
{
    return oApp.oPub.get(cActModal);
}

void ActiveInput::registerBox(Control& box, const QString& path)
{
    registered = &box;
    oApp.oPub.set(cActObject, path);
    oApp.oPub.set(cActObjTyp, QString("N"));
}

CapturedField ActiveInput::target()
{
    if (isModal())
        return CapturedField::of(registered);
    return CapturedField::actobject();
}

} // namespace zepir::sibling
