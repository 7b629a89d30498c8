#include "framework/ui/base/zibfrm.h"
#include "platform/widgets/panel.h"
#include "sibling/posting/zibuct.h"

namespace zepir::sibling {
namespace {

/// The posting page and its variants, by their class names in any case.
bool isPostingPage(const QObject& control)
{
    const QString name = QString(control.metaObject()->className()).section("::", -1);
    return name.toUpper().startsWith("PG_ZAUCT");
}

} // namespace

bool zibuct::prehlzauct(const QString& zdrsoub)
{
    oprehled.database = database_;
    oprehled.lzibdanevid = lzibdanevid;
    return oprehled.prehlzauct(zdrsoub);
}

bool zibuct::prehlzauct_all()
{
    oprehled.database = database_;
    oprehled.lzibdanevid = lzibdanevid;
    return oprehled.prehlzauct_all();
}

bool zibuct::prehlzauct_de(const QString& zdrsoub)
{
    oprehled.database = database_;
    return oprehled.prehlzauct_de(zdrsoub);
}

int zibuct::dej_uctpage() const
{
    const zibpgf* pages = nullptr;
    for (const QTabWidget* frame : owner_.findChildren<const QTabWidget*>()) {
        if ((pages = dynamic_cast<const zibpgf*>(frame)))
            break;
    }
    if (!pages)
        return -1;
    // In the pages' own order, and only the controls that stand on a page itself.
    for (int page = 0; page < pages->count(); ++page) {
        const QWidget* const panel = pages->widget(page);
        for (const QObject* control : panel->findChildren<const QObject*>(Qt::FindDirectChildrenOnly)) {
            if (isPostingPage(*control))
                return page;
        }
    }
    return -1;
}

} // namespace zepir::sibling
