#include "framework/ui/dialogs/dlg_quiz.h"
#include "harness.h"

void zepir::fuzz(const QByteArray& bytes)
{
    static dlg_quiz quiz("dlgquiz", "Dotazník");
    quiz.liRetResult.reset();
    quiz.lcRetMessage.clear();
    const bool understood = quiz.xml_parse(bytes);
    require(understood == quiz.liRetResult.has_value(), "a result is taken only from a reply that was understood");
    require(understood || quiz.lcRetMessage.isEmpty(), "a reply not understood brings no message");
}
