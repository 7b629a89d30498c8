#include "framework/app/frmuvod.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/sys/files.h"
#include "platform/widgets/panel.h"

namespace zepir {

frmuvod::frmuvod() : zibform("frmuvod", "Vítejte v programu firmy ORMELA a.s.")
{
    makeModal(true);
    body().picture("", Binding::holding(sys_dej_img("vitejte.svg")), {520, 240}).named("imgVitejte");
    body().text("Vítejte v programu " + oApp.oMojeAplikace->cTitulek).heading().centred();
    body().text("Pokračujte klepnutím nebo libovolnou klávesou. Nápovědu otevřete klávesou F1.").note().centred();
}

} // namespace zepir
