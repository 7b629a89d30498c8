#include "framework/print/dlgimpformat.h"

namespace zepir {

dlgimpformat::dlgimpformat() : dlgwiz("dlgimpformat", "Výběr formátu")
{
    body()
        .radio("Zadejte formát souboru:", format, {"DBF", "XLS"})
        .named("Zibopg1")
        .optionHint(1, "DBF tabulka")
        .optionHint(2, "Excel tabulka XLS");
    if (Saveval1)
        Saveval1->lSaveVal = true;
}

} // namespace zepir
