// The states of the expected money journal: settling a paid entry, undoing that, and taking a removed money
// document's realisations back out of the entries that they realised.
#include "sibling/posting/zibuct.h"

#include "framework/ui/base/zibfrm.h"
#include "sibling/core/settings.h"
#include "tables/uct8r.h"
#include "tables/uct9.h"
#include "tables/uct9r.h"

#include <QScopeGuard>

namespace zepir::sibling {
namespace {

Decimal absolute(const Decimal& value)
{
    return value < Decimal() ? -value : value;
}

/// An expected line matches a money line whose value it begins with, trailing blanks aside: an empty value matches
/// any.
bool matches(const Record& expected, const Record& money)
{
    for (const char* field : {"sloupec", "zakazka", "stred", "aktivita", "typzmenymd", "typzmenyd", "ico"}) {
        QString own = expected.get<QString>(field), wanted = money.get<QString>(field);
        while (own.endsWith(' '))
            own.chop(1);
        while (wanted.endsWith(' '))
            wanted.chop(1);
        if (!own.startsWith(wanted))
            return false;
    }
    return true;
}

} // namespace

void zibuct::dejpuvstav_uct9(int lnID_hlava)
{
    const auto undo = [](Cursor& cursor, const std::vector<Record>& rows) {
        for (Record row : rows) {
            const Decimal held = row.get<Decimal>("zaok_kcs");
            if (held.isZero())
                continue;
            row.set("real_kcs", row.get<Decimal>("real_kcs") + held).set("zaok_kcs", Decimal());
            cursor.update(row);
        }
    };
    Cursor& entries = table("UCT9");
    Cursor& lines = table("UCT9R");
    undo(entries, entries.allRows().matching("id", lnID_hlava).toList());
    undo(lines, lines.allRows().matching(UCT9R::id_hlava, lnID_hlava).toList());
}

void zibuct::srovnej_uct9(int lnID_hlava, bool llZaplaceno)
{
    if (!llZaplaceno)
        return;
    Cursor& lines = table("UCT9R");
    Decimal sum;
    int differing = 0;
    for (Record line : lines.allRows().matching(UCT9R::id_hlava, lnID_hlava).toList()) {
        const Decimal difference = line.get<Decimal>("real_kcs") - line.get<Decimal>("kcs");
        line.set("zaok_kcs", difference).set("real_kcs", line.get<Decimal>("kcs"));
        lines.update(line);
        sum += difference;
        if (!difference.isZero())
            ++differing;
    }
    Cursor& entries = table("UCT9");
    if (const std::optional<Record> found = entries.allRows().matching("id", lnID_hlava).first()) {
        Record entry = *found;
        entry.set("zaok_kcs", sum).set("real_kcs", entry.get<Decimal>("real_kcs") - sum);
        entries.update(entry);
    }
    // An entry stays settled only when its whole difference lies on one line.
    if (differing > 1)
        dejpuvstav_uct9(lnID_hlava);
}

std::vector<Record> zibuct::RadkyOld() const
{
    // The form's own lines hold their pending edits: what they stood at is what they held when stored.
    std::vector<Record> lines;
    Cursor* const open = owner_.session().find(uctctable);
    const std::optional<Rows> stored = open                            ? std::optional(open->allRows().withDeleted())
                                       : database_.hasTable(uctctable) ? std::optional(database_.rows(uctctable))
                                                                       : std::nullopt;
    if (!stored)
        return lines;
    const TableDef& shape = stored->definition();
    const RecNo standing = open ? open->recno() : 0;
    const auto back = qScopeGuard([&] {
        if (open)
            open->goTo(standing);
    });
    if (!shape.hasField("sparovano") || !shape.hasField("id_evid") || !shape.hasField("sparevid") ||
        !shape.hasField("evidjezap") || !shape.hasField(uctckeyfield))
        return lines;
    for (Record line : stored->toList()) {
        if (open) {
            if (line.recno() < 0)
                continue;
            open->goTo(line.recno());
            for (const QString& field :
                 {uctckeyfield, QString("sparovano"), QString("id_evid"), QString("sparevid"), QString("evidjezap")})
                line.set(field, open->oldValue(field));
        }
        const Value key = line.value(uctckeyfield);
        if ((typeOf(key) == typeOf(uctxkeyvalue) || (isNumeric(typeOf(key)) && isNumeric(typeOf(uctxkeyvalue)))) &&
            compare(key, uctxkeyvalue) == 0)
            lines.push_back(line);
    }
    return lines;
}

void zibuct::oductuj_denik(int pnDenik_id)
{
    if (pnDenik_id == 0)
        return;
    const std::vector<Record> money = table("UCT8R").allRows().matching(UCT8R::id_hlava, pnDenik_id).toList();
    if (money.empty())
        return;
    struct Group {
        int evid;
        QString pv, kind;
        std::vector<const Record*> lines;
    };
    std::vector<Group> groups;
    for (const Record& line : money) {
        const int evid = line.get<int>("id_evid");
        const QString pv = line.get<QString>("pv").trimmed(), kind = line.get<QString>("sparevid").trimmed();
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& one) {
            return one.evid == evid && one.pv == pv && one.kind == kind;
        });
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{evid, pv, kind, {}});
        group->lines.push_back(&line);
    }
    Cursor& entries = table("UCT9");
    Cursor& expectedLines = table("UCT9R");
    const Decimal zero;
    for (const Group& group : groups) {
        const auto ofGroup = [&](const Record& row) {
            return row.get<int>("id_evid") == group.evid && row.get<QString>("pv").trimmed() == group.pv &&
                   row.get<QString>("sparevid").trimmed() == group.kind;
        };
        std::vector<int> ids;
        for (const Record& entry : entries.allRows().matching("id_evid", group.evid).where(ofGroup))
            ids.push_back(entry.get<int>("id"));
        // The expected balance follows the change of the open remainders, whatever changes them below.
        for (const int id : ids)
            zapocti_do_uct1("-", "UCT9", id, true);
        // The realised amounts are the real ones again before the payment's part leaves them.
        for (const int id : ids)
            dejpuvstav_uct9(id);
        bool vatMark = false;
        Decimal removed;
        for (const Record* line : group.lines) {
            const QString vat =
                (line->get<QString>("pv").trimmed() == "P" ? fconfig.cZibSloupecDPHP() : fconfig.cZibSloupecDPHV())
                    .trimmed();
            if (!lzdanzal && line->get<QString>("sloupec").trimmed() == vat)
                vatMark = true;
            std::vector<Record> matching =
                expectedLines.allRows()
                    .matching("id_evid", group.evid)
                    .where([&](const Record& row) { return ofGroup(row) && matches(row, *line); })
                    .toList();
            if (matching.empty())
                continue;
            // The amount is spread in stored order, each line giving back at most what it realised, the rest the
            // last: the lines fall by as much as the entry.
            Decimal rest = line->get<Decimal>("kcs");
            const bool positive = rest > zero;
            for (std::size_t at = 0; at < matching.size() && !rest.isZero(); ++at) {
                Record& one = matching[at];
                const Decimal realised = one.get<Decimal>("real_kcs");
                Decimal take = rest;
                if (at + 1 < matching.size()) {
                    const Decimal room =
                        positive ? (realised > zero ? realised : zero) : (realised < zero ? absolute(realised) : zero);
                    take = positive ? (rest < room ? rest : room) : -(absolute(rest) < room ? absolute(rest) : room);
                }
                one.set("real_kcs", realised - take);
                expectedLines.update(one);
                rest -= take;
            }
            removed += line->get<Decimal>("kcs");
        }
        for (Record entry : entries.allRows().matching("id_evid", group.evid).where(ofGroup).toList()) {
            entry.set("real_kcs", entry.get<Decimal>("real_kcs") - removed);
            entries.update(entry);
        }
        // An advance invoice whose VAT was paid back moves its open VAT to the base.
        if (vatMark && group.kind == "ZAL") {
            const QString vat = vatColumn(group.pv);
            std::vector<Record> entryLines =
                expectedLines.allRows().matching("id_evid", group.evid).where(ofGroup).toList();
            Decimal openVat;
            for (const Record& one : entryLines) {
                if (one.get<QString>("sloupec").trimmed() == vat)
                    openVat += one.get<Decimal>("kcs") - one.get<Decimal>("real_kcs");
            }
            const auto base = std::find_if(entryLines.begin(), entryLines.end(), [&](const Record& one) {
                return one.get<QString>("sloupec").trimmed() != vat;
            });
            if (openVat > zero && base != entryLines.end()) {
                base->set("kcs", base->get<Decimal>("kcs") + openVat);
                if (base->get<QString>("text").startsWith("Základ"))
                    base->set("text", "Základ");
                expectedLines.update(*base);
                for (Record& one : entryLines) {
                    if (one.get<QString>("sloupec").trimmed() != vat)
                        continue;
                    if (one.get<Decimal>("real_kcs").isZero()) {
                        expectedLines.goTo(one.recno());
                        expectedLines.remove();
                    } else {
                        one.set("kcs", one.get<Decimal>("real_kcs"));
                        expectedLines.update(one);
                    }
                }
            }
        }
        // The settlement again, as the receivable stood before this edit.
        const std::optional<Record> entry = entries.allRows().matching("id_evid", group.evid).where(ofGroup).first();
        if (entry) {
            const int id = entry->get<int>("id");
            dejpuvstav_uct9(id);
            const QString linesTable = uctctable.trimmed().toUpper();
            if (lzibdanevid && cisdokl_pohlzav &&
                (linesTable == "BANKAR" || linesTable == "POKLADR" || linesTable == "UCT5R" ||
                 linesTable == "POKLAD_ZR")) {
                uctlpuvzaplaceno = false;
                for (const Record& old : RadkyOld()) {
                    if (old.get<bool>("sparovano") && group.evid != 0 && old.get<int>("id_evid") == group.evid &&
                        toDisplay(old.value("sparevid")).trimmed() == group.kind && old.get<bool>("evidjezap"))
                        uctlpuvzaplaceno = true;
                }
            }
            srovnej_uct9(id, uctlpuvzaplaceno);
        }
        for (const int id : ids)
            zapocti_do_uct1("+", "UCT9", id, true);
    }
}

} // namespace zepir::sibling
