#include "sibling/dialogs/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/ui/dialogs/themed_boxes.h"
#include "sibling/core/access.h"
#include "sibling/core/settings.h"
#include "sibling/dialogs/active_input.h"
#include "sibling/dialogs/dlgdankalk.h"
#include "sibling/dialogs/dlgmincovka.h"
#include "sibling/dialogs/invoice_charts.h"

namespace zepir::sibling {

void registerSiblingDialogs()
{
    forms().add<dlgmincovka>("dlgMincovka");
    forms().add<dlgdankalk>("dlgDanKalk");
    // The field in the focus, or a line split's registered box, is taken before the dialog opens and written when it
    // closes.
    menuActions().add("hkf6", [] { dlgmincovka(ActiveInput::target()).run(); });
    menuActions().add("hkf7", [] { dlgdankalk(ActiveInput::target()).run(); });
    // The charts show the firm's issued invoices, which the documents' right guards.
    menuActions().add("grafy_fa_dny", [] {
        if (demandLevel(uprava.iZibDoklady, Access::View, "Graf faktur po dnech"))
            oApp.oSession->spustform("grafy", cargraf(*oApp.database, workingDate().year()));
    });
    menuActions().add("grafy_fa_mesice", [] {
        if (demandLevel(uprava.iZibDoklady, Access::View, "Graf faktur po měsících"))
            oApp.oSession->spustform("grafy", slougraf(*oApp.database, workingDate().year()));
    });
    menuActions().add("dlgt_infomsg", [] { dlgt_infomsg().run(); });
    menuActions().add("dlgt_detailmsg", [] { dlgt_detailmsg().run(); });
}

} // namespace zepir::sibling
