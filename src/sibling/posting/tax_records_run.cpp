// A payment in the tax records, by a document type tied to receivables and payables: it posts what it realises of
// the expected entries that its document, or each of its paid lines, is paired with.
#include "sibling/posting/zibuct.h"

#include "framework/context/aplikace.h"
#include "framework/context/pub.h"
#include "framework/ui/base/zibfrm.h"

namespace zepir::sibling {
namespace {

QString textOf(const Record& line, const char* field)
{
    return line.definition().hasField(field) ? toDisplay(line.value(field)).trimmed() : QString();
}

} // namespace

void zibuct::zauct_platbu()
{
    const QString name = uctctable.trimmed().toUpper();
    if (name != "BANKAR" && name != "POKLADR" && name != "UCT5R") {
        uctnkcszauct = Decimal();
        uctnkcscelkemr = uctnkcscelkem;
        uctcpoznamkar.clear();
        realizuj_denik();
        return;
    }
    // The lines pay several expected entries into one money document.
    const Decimal total = uctnkcscelkem;
    uctnkcszauct = uctnkcscelkem = uctnkcscelkemr = Decimal();
    Cursor& lines =
        owner_.session().find(uctctable) ? table(uctctable) : owner_.open(database_, uctctable, CursorUse::ReadOnly);
    const bool pairs = lines.definition().hasField("sparovano");
    int paid = 0;
    for (const Record& line : lines.allRows().matching(uctckeyfield, uctxkeyvalue).toList()) {
        const Decimal kcs = line.get<Decimal>("kcs");
        if (pairs && line.get<bool>("sparovano")) {
            ++paid;
            ucti_idparevid = line.definition().hasField("id_evid") ? line.get<int>("id_evid") : 0;
            uctcsparevid = ucti_idparevid == 0 ? QString() : textOf(line, "sparevid");
            uctnkcscelkem += kcs;
            uctnkcscelkemr = kcs;
            uctcvariabil = textOf(line, "variabil");
            uctcpoznamkar = textOf(line, "poznamka");
            uctlzaplaceno = line.definition().hasField("evidjezap") && line.get<bool>("evidjezap");
            realizuj_denik(paid);
        } else if (!kcs.isZero() && textOf(line, "sloupec").isEmpty()) {
            const QString symbol = textOf(line, "variabil");
            addError("Položka " + (symbol.isEmpty() ? QString() : "VS: " + symbol + " ") + "na částku " +
                         kcs.toGrouped(2) + " " + oApp.oPub.get(publics::UcetniMena).trimmed() +
                         " není spárována s fakturou.",
                     "Druh dokladu s vazbou na pohledávky/závazky. Zadejte kód sloupce.");
        }
        ucti_idparevid = 0;
        uctcsparevid.clear();
        uctlzaplaceno = false;
    }
    uctnkcscelkem = total;
}

} // namespace zepir::sibling
