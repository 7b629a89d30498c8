#include "sibling/posting/zibuct.h"

#include "framework/ui/base/zibfrm.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

#include <set>

namespace zepir::sibling {

bool zibuct::prime_uctovani()
{
    if (!is_uctpage())
        return false;
    uctlprimeuctovani = true;
    validace(true);
    kontrvzdyzakstr();
    return true;
}

void zibuct::zapocti_do_uct1_prime()
{
    // Only the accounting journal's totals follow edits here; its lines were never counted when these tests hold.
    if (lnezapisuj_do_uct1 || payrollProduct() || uctlstara || lzibdanevid)
        return;
    Cursor headers = table("UCT2").clone();
    QString period, storedPeriod;
    if (const std::optional<Record> header = headers.allRows().matching(UCT2::id, ucti_oldid).first()) {
        headers.goTo(header->recno());
        period = headers.get<QString>(UCT2::obdobi);
        storedPeriod = as<QString>(headers.oldValue(UCT2::obdobi)).trimmed();
    }
    // A clone, so that the page's own position on the lines stays where it is.
    Cursor lines = table("UCT2R").clone();
    std::set<RecNo> numbers;
    for (const RecNo recno : lines.pendingRows())
        numbers.insert(recno);
    // A new period moves every line of the document, edited or not.
    if (period != storedPeriod) {
        for (const RecNo recno : lines.allRows().matching(UCT2R::id_hlava, ucti_oldid).numbers())
            numbers.insert(recno);
    }
    for (const RecNo recno : numbers) {
        if (!lines.goTo(recno))
            continue;
        const FieldState state = lines.deletionState();
        const bool added = state == FieldState::Appended || state == FieldState::AppendedChanged;
        const bool deleted = lines.isDeleted();
        if (added && deleted)
            continue;
        // What the line holds now enters the totals; what it held when stored leaves them.
        const bool counts = !deleted && lines.get<int>(UCT2R::id_hlava) == ucti_oldid;
        const bool counted = !added && as<int>(lines.oldValue(UCT2R::id_hlava)) == ucti_oldid;
        const QString centre = lines.get<QString>(UCT2R::stred).trimmed();
        const QString storedCentre = as<QString>(lines.oldValue(UCT2R::stred)).trimmed();
        const Decimal amount = lines.get<Decimal>(UCT2R::kcs);
        const Decimal storedAmount = as<Decimal>(lines.oldValue(UCT2R::kcs));
        for (const auto& [field, debit] : {std::pair{UCT2R::md, true}, std::pair{UCT2R::d, false}}) {
            const QString account = lines.get<QString>(field).trimmed();
            const QString storedAccount = as<QString>(lines.oldValue(field)).trimmed();
            if (counts && counted && account == storedAccount && centre == storedCentre && amount == storedAmount &&
                period == storedPeriod)
                continue;
            if (counts)
                applySide(account, centre, period, amount, debit);
            if (counted)
                applySide(storedAccount, storedCentre, storedPeriod, -storedAmount, debit);
        }
    }
}

} // namespace zepir::sibling
