#include "practice/office/sick_notes.h"

#include "framework/context/print_request.h"
#include "platform/expr/expr.h"
#include "platform/table/database.h"

namespace zepir {

NeschDg::NeschDg()
{
    setObjectName("NeschDg");
    setHelpContextId(514000);
    lcTitulek = "Neschopenky podle diagnóz";
    lcText = "Neschopenky vystavené v období:";
}

bool NeschDg::accept()
{
    if (!dlgoddo::accept())
        return false;
    // The practice keeps no tag on the diagnosis, so the notes are sorted in a copy.
    Cursor notes = Cursor::temporary(
        practiceDatabase().rows("HPN").where(Expr::field("neschod") >= ldOd && Expr::field("neschod") <= ldDo));
    notes.addTag(TagDef{.name = "dia"});
    notes.setOrder("dia");
    notes.first();
    printReport({"NeschDg", "Neschopenky podle diagnóz", &notes});
    return true;
}

void nesch1()
{
    printReport({.report = "Nesch1",
                 .title = "Seznam otevřených neschopenek",
                 .condition = Expr::field("neschdo") == QDate() && Expr::field("neschod") != QDate()});
}

} // namespace zepir
