// A payment in the tax records, by a document type tied to receivables and payables: it posts what it realises of
// the expected entries that its document, or each of its paid lines, is paired with.
#include "sibling/posting/zibuct.h"

#include "framework/context/aplikace.h"
#include "framework/context/pub.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/core/tax_records.h"

namespace zepir::sibling {
namespace {

QString textOf(const Record& line, const char* field)
{
    return line.definition().hasField(field) ? toDisplay(line.value(field)).trimmed() : QString();
}

/// The receivables and payables that a set-off's line may name: the side, pairing kind and table of each.
struct Settled {
    const char* pv;
    const char* sparevid;
    const char* table;
};
constexpr Settled kSettled[] = {{"P", "FAK", "POH1"}, {"P", "ZAL", "POH3"}, {"P", "OST", "POH2"},
                                {"P", "OPA", "POH4"}, {"V", "FAK", "ZAV1"}, {"V", "ZAL", "ZAV3"},
                                {"V", "OST", "ZAV2"}, {"V", "OPA", "ZAV4"}, {"V", "JSD", "ZAV_JCD"}};

/// The side of the receivable or payable that a paired line pays: of the two that its kind and id may name, the one
/// that carries its symbol, as its payment marks it; none when neither does.
const char* sideOfPaid(const Database& firm, const Record& line)
{
    const int id = line.definition().hasField("id_evid") ? line.get<int>("id_evid") : 0;
    const QString kind = textOf(line, "sparevid");
    for (const Settled& evidence : kSettled) {
        if (id == 0 || kind != evidence.sparevid || !firm.hasTable(evidence.table))
            continue;
        const std::optional<Record> paid = firm.rows(evidence.table).matching("id", id).first();
        if (paid && textOf(*paid, "variabil") == textOf(line, "variabil"))
            return evidence.pv;
    }
    return nullptr;
}

} // namespace

bool zibuct::paysByLines()
{
    if (!lzibdanevid)
        return false;
    // A set-off settles what its lines name.
    if (uctcalias.startsWith("ZAPOC1")) {
        const QString linesTable = uctcalias == "ZAPOC1C" ? "ZAPOC1RC" : "ZAPOC1R";
        Cursor& lines = owner_.session().find(linesTable) ? table(linesTable)
                                                          : owner_.open(database_, linesTable, CursorUse::ReadOnly);
        return lines.allRows()
            .matching("id_hlava", uctxkeyvalue)
            .where([](const Record& line) { return !textOf(line, "faktura").isEmpty(); })
            .exists();
    }
    const QString name = uctctable.trimmed().toUpper();
    if (name != "BANKAR" && name != "POKLADR" && name != "UCT5R" && name != "POKLAD_ZR")
        return false;
    Cursor& lines =
        owner_.session().find(uctctable) ? table(uctctable) : owner_.open(database_, uctctable, CursorUse::ReadOnly);
    if (!lines.definition().hasField("sparovano") || !lines.definition().hasField("id_evid"))
        return false;
    return lines.allRows()
        .matching(uctckeyfield, uctxkeyvalue)
        .where([](const Record& line) { return line.get<bool>("sparovano") && line.get<int>("id_evid") != 0; })
        .exists();
}

void zibuct::zauct_platbu()
{
    const QString name = uctctable.trimmed().toUpper();
    if (name.isEmpty() && uctcalias.startsWith("ZAPOC1")) {
        zauct_zapocet();
        return;
    }
    if (name != "BANKAR" && name != "POKLADR" && name != "UCT5R" && name != "POKLAD_ZR") {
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
    const QString ownSide = uctcpv;
    int paid = 0;
    Decimal ownColumns;
    for (const Record& line : lines.allRows().matching(uctckeyfield, uctxkeyvalue).toList()) {
        // The money journal is kept in the firm's currency.
        const Decimal kcs = lineInFirmsCurrency(line);
        if (pairs && line.get<bool>("sparovano")) {
            ++paid;
            ucti_idparevid = line.definition().hasField("id_evid") ? line.get<int>("id_evid") : 0;
            uctcsparevid = ucti_idparevid == 0 ? QString() : textOf(line, "sparevid");
            // The line realises on the side of what it pays: a statement has no side of its own. A cash document's
            // refund of the other side's credit note takes it further below nothing.
            const char* const side = sideOfPaid(database_, line);
            const bool refund = side && name != "BANKAR" && (ownSide.trimmed() == "P" || ownSide.trimmed() == "V") &&
                                ownSide.trimmed() != side;
            if (side)
                uctcpv = side;
            const Decimal realised = refund ? -kcs : kcs;
            uctnkcscelkem += realised;
            uctnkcscelkemr = realised;
            uctcvariabil = textOf(line, "variabil");
            uctcpoznamkar = textOf(line, "poznamka");
            uctlzaplaceno = line.definition().hasField("evidjezap") && line.get<bool>("evidjezap");
            realizuj_denik(paid);
            uctcpv = ownSide;
        } else if (!kcs.isZero() && !cisdokl_pohlzav) {
            // Paid by its other lines, the document is no income or expense of columns: this one would be lost.
            addError(kUnpairedBesidePayment, "Položka na částku " + kcs.toGrouped(2) + " " +
                                                 oApp.oPub.get(publics::UcetniMena).trimmed() +
                                                 " není spárována s fakturou. Uložte ji samostatným dokladem.");
        } else if (!kcs.isZero() && textOf(line, "sloupec").isEmpty()) {
            const QString symbol = textOf(line, "variabil");
            addError("Položka " + (symbol.isEmpty() ? QString() : "VS: " + symbol + " ") + "na částku " +
                         kcs.toGrouped(2) + " " + oApp.oPub.get(publics::UcetniMena).trimmed() +
                         " není spárována s fakturou.",
                     kLineWithoutColumn);
        } else if (!kcs.isZero()) {
            // A line that pays nothing is income or expense of its own column, of the statement's side: else it would
            // be missing from the money journal.
            line_ = &line;
            const auto clear = qScopeGuard([this] { line_ = nullptr; });
            // Of its column's side, which a statement's line moves its money by.
            if (const QString side = columnSide(database_, textOf(line, "sloupec")); !side.isEmpty())
                uctcpv = side;
            else if (uctcpv.trimmed().isEmpty())
                uctcpv = "P";
            zauct_kcs(kcs, "KC", true);
            uctcpv = ownSide;
            ownColumns += kcs;
        }
        ucti_idparevid = 0;
        uctcsparevid.clear();
        uctlzaplaceno = false;
    }
    uctnkcszauct += ownColumns;
    uctnkcscelkem = total;
}

void zibuct::zauct_zapocet()
{
    const QString linesTable = uctcalias == "ZAPOC1C" ? "ZAPOC1RC" : "ZAPOC1R";
    const Decimal total = uctnkcscelkem;
    const QString ownSide = uctcpv;
    uctnkcszauct = uctnkcscelkem = uctnkcscelkemr = Decimal();
    Cursor& lines =
        owner_.session().find(linesTable) ? table(linesTable) : owner_.open(database_, linesTable, CursorUse::ReadOnly);
    // The document that a line names by its number, else by its symbol, among the receivables and payables.
    const auto partnerOf = [this](const Record& line) -> std::optional<std::pair<Settled, int>> {
        const QString number = textOf(line, "faktura"), symbol = textOf(line, "variabil");
        const bool byNumber = !number.isEmpty();
        // A line keeps the document that it settles.
        if (line.definition().hasField("id_evid") && line.get<int>("id_evid") != 0) {
            for (const Settled& evidence : kSettled) {
                if (evidence.sparevid == textOf(line, "sparevid") && evidence.pv == textOf(line, "pv") &&
                    database_.rows(evidence.table).matching("id", line.get<int>("id_evid")).exists())
                    return std::pair{evidence, line.get<int>("id_evid")};
            }
            return std::nullopt;
        }
        if (!byNumber && symbol.isEmpty())
            return std::nullopt;
        for (const Settled& evidence : kSettled) {
            for (const Record& document : database_.rows(evidence.table)) {
                if (toDisplay(document.value(byNumber ? "doklad" : "variabil")).trimmed() ==
                    (byNumber ? number : symbol))
                    return std::pair{evidence, document.get<int>("id")};
            }
        }
        return std::nullopt;
    };
    int paid = 0;
    for (const Record& line : lines.allRows().matching("id_hlava", uctxkeyvalue).toList()) {
        const Decimal kcs = line.get<Decimal>("kcs");
        const auto partner = partnerOf(line);
        if (!partner) {
            if (!kcs.isZero()) {
                const QString named =
                    textOf(line, "faktura").isEmpty() ? textOf(line, "variabil") : textOf(line, "faktura");
                addError("Položka zápočtu " + (named.isEmpty() ? QString() : named + " ") + "na částku " +
                             kcs.toGrouped(2) + " " + oApp.oPub.get(publics::UcetniMena).trimmed() +
                             " neuvádí žádnou pohledávku ani závazek.",
                         "Druh dokladu s vazbou na pohledávky/závazky. Zadejte číslo započtené faktury.");
            }
            continue;
        }
        ++paid;
        ucti_idparevid = partner->second;
        uctcsparevid = partner->first.sparevid;
        uctcpv = partner->first.pv;
        uctnkcscelkem += kcs;
        uctnkcscelkemr = kcs;
        uctcvariabil = textOf(line, "variabil");
        uctcpoznamkar = textOf(line, "text");
        uctlzaplaceno = false;
        realizuj_denik(paid);
    }
    ucti_idparevid = 0;
    uctcsparevid.clear();
    uctcpv = ownSide;
    uctnkcscelkem = total;
}

} // namespace zepir::sibling
