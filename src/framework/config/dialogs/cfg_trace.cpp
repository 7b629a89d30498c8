#include "framework/config/dialogs/cfg_trace.h"

namespace zepir {

cfg_trace::cfg_trace() : zibdlg("cfg_trace", "Nastavení zátěžového testu")
{
    body().spin("délka běhu testu v min.", spiDelka, 1, 3600).named("spiDelka");
    body().spin("max. počet formulářů naráz", spiPocet, 1, 50).named("spiPocet");
    body().check("včetně podrobných logů", chkLogy).named("chkLogy");
}

} // namespace zepir
