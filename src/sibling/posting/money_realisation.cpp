// How a payment realises the expected entry of the receivable or payable that it pays, how a re-posted entry keeps
// what was realised, and how an advance lowers the bases that an invoice still expects.
#include "sibling/posting/zibuct.h"

#include "framework/ui/base/zibfrm.h"
#include "tables/uct8.h"
#include "tables/uct9.h"
#include "tables/uct9r.h"

namespace zepir::sibling {
namespace {

Decimal absolute(const Decimal& value)
{
    return value < Decimal() ? -value : value;
}

Decimal smaller(const Decimal& a, const Decimal& b)
{
    return a < b ? a : b;
}

Decimal remainderOf(const Record& line)
{
    return line.get<Decimal>("kcs") - line.get<Decimal>("real_kcs");
}

/// A line that takes what is left over: its column is set and is not the VAT column, nor its beginning, nor begins
/// with it.
bool takesLeftover(const Record& line, const QString& vat)
{
    const QString column = line.get<QString>("sloupec").trimmed();
    return !line.get<bool>("odecist") && !column.isEmpty() && !column.startsWith(vat) && !vat.startsWith(column);
}

} // namespace

Decimal zibuct::najdi_real_castku(const Decimal& pnRadekKcs, const Decimal& pnRealKcs, const Decimal& pnPlatba)
{
    const Decimal remaining = pnRadekKcs - pnRealKcs;
    const Decimal zero;
    if (pnPlatba.isZero() || remaining.isZero())
        return zero;
    if (pnPlatba > zero && remaining > zero)
        return smaller(pnPlatba, remaining);
    if (pnPlatba < zero && remaining < zero)
        return -smaller(absolute(pnPlatba), absolute(remaining));
    if (pnPlatba > zero)
        return remaining;
    // A refund against an open line: the realisation is taken back afterwards, bases first.
    return zero;
}

void zibuct::realizuj_denik(int tnRadek)
{
    static const QStringList kinds = {"FAK", "ZAL", "OST", "OPA", "JSD", "DZL"};
    const QString kind = uctcsparevid.trimmed(), side = uctcpv.trimmed();
    if (!kinds.contains(kind) || (side != "P" && side != "V")) {
        addError("V Dokladové řadě neuveden účetní předpis.",
                 "Použitý Druh dokladu má podle Dokladové řady vazbu na pohledávky/závazky. Doklad však není s žádnou "
                 "pohledávkou/závazkem spárován. Zápis do Peněžního deníku nebude vytvořen! Pro správné zaúčtování "
                 "změňte druh dokladu nebo proveďte spárování a doklad přeúčtujte.");
        return;
    }
    const QString vat = vatColumn(side);
    uctnkcszauct = uctnkcscelkem;
    Cursor& entries = table("UCT9");
    const std::optional<Record> found = entries.allRows()
                                            .matching("id_evid", ucti_idparevid)
                                            .where([&](const Record& row) {
                                                return row.get<int>("id_evid") == ucti_idparevid &&
                                                       row.get<QString>("pv").trimmed() == side &&
                                                       row.get<QString>("sparevid").trimmed() == kind;
                                            })
                                            .first();
    if (!found)
        return;
    const int entryId = found->get<int>("id");
    if (tnRadek < 2) {
        Cursor& headers = table("UCT8");
        if (const std::optional<Record> own = headers.allRows().matching("id", ucti_newid).first()) {
            Record header = *own;
            for (const char* field :
                 {"pv", "obsah", "firma", "typzmenymd", "typzmenyd", "ico", "schvaleno", "id_evid", "sparevid"})
                header.set(field, found->value(field));
            header.set("druhevid", found->value("druh"))
                .set("druh", uctcdruh)
                .set("doklad", uctcdoklad)
                .set("datum", uctddatum)
                .set("datpripad", uctdpripad)
                .set("zdroj", uctczdroj)
                .set("kcs", uctnkcscelkem)
                .set("poznamka", uctcpoznamka)
                .set("variabil", uctcvariabildokl);
            headers.update(header);
        }
        if (Cursor* const main = source(); main && !main->eof())
            main->set("id_denik", ucti_newid);
    }
    zapocti_do_uct1("-", "UCT9", entryId, true);
    dejpuvstav_uct9(entryId);

    Cursor& lines = table("UCT9R");
    std::vector<Record> rows = lines.allRows().matching(UCT9R::id_hlava, entryId).toList();
    Decimal changed; // what the lines realised, which is what the money lines carry
    const auto realise = [&](Record& line, const Decimal& amount) {
        line.set("real_kcs", line.get<Decimal>("real_kcs") + amount);
        lines.update(line);
        putRealised(line, amount);
        changed += amount;
    };
    const auto isVat = [&](const Record& line) { return line.get<QString>("sloupec").trimmed() == vat; };
    const Decimal zero;
    const Decimal payment = uctnkcscelkemr;
    Decimal negative;
    for (const Record& line : rows) {
        if (!line.get<bool>("odecist") && remainderOf(line) < zero)
            negative += remainderOf(line);
    }
    const Decimal N = absolute(negative);
    Decimal money = payment + N;
    // The VAT is paid before the bases.
    for (const bool vatPass : {true, false}) {
        for (Record& line : rows) {
            if (line.get<bool>("odecist") || isVat(line) != vatPass || money.isZero() || remainderOf(line).isZero())
                continue;
            const Decimal r = najdi_real_castku(line.get<Decimal>("kcs"), line.get<Decimal>("real_kcs"), money);
            if (r.isZero())
                continue;
            money -= r;
            realise(line, r);
        }
    }
    if (N > zero) {
        if (money < N) {
            Decimal shortfall = N - money;
            for (Record& line : rows) {
                if (shortfall.isZero())
                    break;
                if (line.get<bool>("odecist") || remainderOf(line) >= zero)
                    continue;
                const Decimal r = smaller(absolute(remainderOf(line)), shortfall);
                shortfall -= r;
                realise(line, -r);
            }
        }
    }
    // Both balances hold: the money lines sum to the payment, and the entry realises as much. A refund takes the
    // realisation back, bases first; what is still left goes to the first base line, else to the VAT line.
    Decimal left = payment - changed;
    if (left < zero) {
        for (const bool vatPass : {false, true}) {
            for (Record& line : rows) {
                if (left.isZero())
                    break;
                const Decimal realised = line.get<Decimal>("real_kcs");
                if (line.get<bool>("odecist") || isVat(line) != vatPass || realised <= zero)
                    continue;
                const Decimal r = smaller(realised, absolute(left));
                left += r;
                realise(line, -r);
            }
        }
    }
    if (!left.isZero()) {
        auto target =
            std::find_if(rows.begin(), rows.end(), [&](const Record& line) { return takesLeftover(line, vat); });
        if (target == rows.end())
            target = std::find_if(rows.begin(), rows.end(),
                                  [&](const Record& line) { return !line.get<bool>("odecist") && isVat(line); });
        if (target != rows.end())
            realise(*target, left);
    }
    if (!changed.isZero()) {
        if (const std::optional<Record> header = entries.allRows().matching("id", entryId).first()) {
            Record entry = *header;
            entry.set("real_kcs", entry.get<Decimal>("real_kcs") + changed);
            entries.update(entry);
        }
    }
    if (uctlzaplaceno)
        srovnej_uct9(entryId, true);
    zapocti_do_uct1("+", "UCT9", entryId, true);
}

void zibuct::realizuj_od()
{
    const QString vat = vatColumn(uctcpv);
    Decimal total, onVat;
    if (Cursor* const old = owner_.session().find("_wrk_uct9r")) {
        for (const Record& line : old->allRows()) {
            total += line.get<Decimal>("real_kcs");
            if (line.get<QString>("sloupec").trimmed() == vat)
                onVat += line.get<Decimal>("real_kcs");
        }
        owner_.session().close("_wrk_uct9r");
    }
    const Decimal onBases = total - onVat;
    Cursor& lines = table("UCT9R");
    std::vector<Record> rows = lines.allRows().matching(UCT9R::id_hlava, ucti_newid).toList();
    std::vector<Record*> vatLines, baseLines;
    for (Record& line : rows) {
        if (line.get<bool>("odecist"))
            continue;
        if (line.get<QString>("sloupec").trimmed() == vat)
            vatLines.push_back(&line);
        else if (takesLeftover(line, vat))
            baseLines.push_back(&line);
    }
    Decimal carried;
    // Handed out in stored order, each line up to its amount, the rest to the last.
    const auto handOut = [&](Decimal amount, const std::vector<Record*>& to) {
        for (std::size_t at = 0; at < to.size() && !amount.isZero(); ++at) {
            Record& line = *to[at];
            const Decimal kcs = line.get<Decimal>("kcs");
            Decimal take = amount;
            if (at + 1 < to.size())
                take = (kcs > Decimal()) == (amount > Decimal()) && !kcs.isZero()
                           ? (amount > Decimal() ? smaller(amount, kcs) : -smaller(absolute(amount), absolute(kcs)))
                           : Decimal();
            line.set("real_kcs", line.get<Decimal>("real_kcs") + take);
            lines.update(line);
            amount -= take;
            carried += take;
        }
    };
    handOut(onVat, vatLines.empty() ? baseLines : vatLines);
    handOut(onBases, baseLines.empty() ? vatLines : baseLines);
    Cursor& entries = table("UCT9");
    const std::optional<Record> header =
        entries.allRows()
            .matching("id_evid", ucti_idparevid)
            .where([&](const Record& row) {
                return row.get<int>("id_evid") == ucti_idparevid &&
                       row.get<QString>("sparevid").trimmed() == uctcsparevid.trimmed() &&
                       row.get<QString>("pv").trimmed() == uctcpv.trimmed();
            })
            .first();
    if (header) {
        Record entry = *header;
        entry.set("real_kcs", carried);
        entries.update(entry);
    }
}

void zibuct::odpocet_zaloh()
{
    if (!expectedJournal())
        return;
    Cursor* const work = workCursor();
    Decimal advance = uctnzaloha;
    const Decimal zero;
    if (work) {
        for (Record line : work->allRows().toList()) {
            if (advance <= zero)
                break;
            const QString cls = line.get<QString>("pom_dph").trimmed();
            if (cls.size() != 2 || (cls[0] != 'Z' && cls[0] != 'O') || cls[1] < '1' || cls[1] > '5')
                continue;
            const Decimal kcs = line.get<Decimal>("kcs");
            if (kcs <= zero)
                continue;
            const Decimal cut = smaller(kcs, advance);
            line.set("kcs", kcs - cut);
            work->update(line);
            advance -= cut;
        }
    }
    if (!advance.isZero())
        zauct_kcs(-advance, "ZAKZAKL");
}

} // namespace zepir::sibling
