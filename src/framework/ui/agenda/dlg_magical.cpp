#include "framework/ui/agenda/dlg_magical.h"

#include "framework/context/msg.h"
#include "framework/ui/agenda/frmhlav.h"

namespace zepir {

dlg_magical::dlg_magical(frmhlav& form) : zibdlg("dlg_magical", "Přeúčtování dokladu"), form_(form)
{
    body().text("Aktuální doklad agendy " + form.windowTitle() + " bude znovu zaúčtován.");
    cmdOk.text("\\<Přeúčtovat");
}

bool dlg_magical::accept()
{
    Posting& posting = *form_.posting();
    // Asked first, then written at once: nothing waits for the user inside the write. Declined, the run still
    // compares the journal document that stands, and says what it found.
    posting.zauct_an();
    if (const QString why = posting.whyNotReposted(); !why.isEmpty()) {
        msg::info(why, windowTitle());
        return true;
    }
    const bool reposts = posting.zauctuje();
    posting.zauctuj();
    if (const Status written = form_.tblupdate(); !written) {
        form_.tblrevert();
        msg::varovani(written.error().text, form_.windowTitle());
        return true;
    }
    posting.zobraz_chyby();
    if (reposts)
        msg::info("Doklad byl přeúčtován.", windowTitle());
    return true;
}

} // namespace zepir
