// The money journal and the expected money journal of the tax records: their documents, their candidate lines and
// how those lines are merged and written.
#include "sibling/posting/zibuct.h"

#include "framework/context/uniq.h"
#include "framework/ui/base/zibfrm.h"
#include "tables/uct8.h"
#include "tables/uct8r.h"
#include "tables/uct9.h"
#include "tables/uct9r.h"
#include "tables/wrk_uct9r.h"

#include <algorithm>

namespace zepir::sibling {

QString zibuct::journalTable() const
{
    return moneyJournal() ? "UCT8" : expectedJournal() ? "UCT9" : "UCT2";
}

QString zibuct::vatColumn(const QString& pv) const
{
    return (pv.trimmed() == "P" ? cZibSloupecDphP : cZibSloupecDphV).trimmed();
}

const zibuct::CandidateFields& zibuct::candidateFields(const Record& from, const Record& to)
{
    const CandidateFields& kept = candidateFields_;
    if (kept.money == lzibdanevid && !kept.pairs.empty() && &kept.from.definition() == &from.definition() &&
        &kept.to.definition() == &to.definition())
        return kept;
    // The money journals carry a column and a direction, the accounting journal accounts, a store and a row type.
    static const QStringList accountingOnly = {"md", "d", "sklad", "druh"};
    static const QStringList moneyOnly = {"sloupec", "pv", "prihranoi", "id_evid", "sparevid", "real_kcs"};
    candidateFields_ = {from, to, lzibdanevid, {}};
    const TableDef& source = from.definition();
    const TableDef& target = to.definition();
    for (int position = 0; position < target.fields.size(); ++position) {
        const QString& name = target.fields[position].name;
        if (source.hasField(name) && !(lzibdanevid ? accountingOnly : moneyOnly).contains(name))
            candidateFields_.pairs.emplace_back(source.positionOf(name), position);
    }
    return candidateFields_;
}

void zibuct::putCandidate(const Record& candidate, const QString& column, const QString& missing)
{
    zaloz_cursor();
    Cursor& work = *workTable();
    Record line = work.blank();
    for (const auto& [from, to] : candidateFields(candidate, line).pairs)
        line.setFrom(to, candidate, from);
    if (lzibdanevid) {
        // VAT always goes to the VAT column of its side; a line's own column never replaces it.
        const bool vat = candidate.get<QString>("pom_dph").startsWith('D');
        const QString sloupec = vat ? vatColumn(uctcpv) : !column.isEmpty() ? column : cisdokl_sloupec;
        if (sloupec.isEmpty() && !cisdokl_pohlzav && !missing.isEmpty())
            addError("V Dokladové řadě neuveden účetní předpis.", missing);
        if (line.get<int>("id") == 0)
            line.set("id", provisionalId());
        line.set("sloupec", sloupec)
            .set("pv", uctcpv)
            .set("iddavka", 0)
            .set("prihranoi", false)
            .set("id_evid", ucti_idparevid)
            .set("sparevid", uctcsparevid);
    }
    // Held back, in the order they come: a run merges them without reading them back from the work cursor.
    if (heldBackFor_ != work.alias())
        flushCandidates();
    heldBackFor_ = work.alias();
    heldBack_.push_back(std::move(line));
}

bool zibuct::zaloz_doklad_money()
{
    Cursor& headers = table(journalTable());
    Record header = headers.blank();
    header.set("id", ucti_newid)
        .set("datum", uctddatum)
        .set("druh", uctcdruh)
        .set("pv", uctcpv)
        .set("doklad", uctcdoklad)
        .set("obsah", uctcobsah)
        .set("datpripad", uctdpripad)
        .set("variabil", uctcvariabil)
        .set("poznamka", uctcpoznamka)
        .set("firma", uctcfirma)
        .set("typzmenymd", uctctypzmenymd)
        .set("typzmenyd", uctctypzmenyd)
        .set("ico", uctcico)
        .set("schvaleno", uctlschvaleno)
        .set("zdroj", uctczdroj.section(';', 0, 0))
        .set("id_evid", ucti_idparevid)
        .set("sparevid", uctcsparevid);
    headers.append(header);
    if (Cursor* const main = source(); main && !main->eof())
        main->set("id_denik", ucti_newid);
    return true;
}

bool zibuct::vymaz_doklad_money(int id)
{
    if (moneyJournal()) {
        oductuj_denik(id);
        Cursor& headers = table("UCT8");
        const std::optional<Record> header = headers.allRows().matching("id", id).first();
        // The lines leave the month of their own document, which is made current before they go.
        if (header)
            headers.goTo(header->recno());
        const QDate day = header ? header->get<QDate>(UCT8::datpripad).isValid() ? header->get<QDate>(UCT8::datpripad)
                                                                                 : header->get<QDate>(UCT8::datum)
                                 : QDate();
        Cursor& lines = table("UCT8R");
        for (const Record& line : lines.allRows().matching(UCT8R::id_hlava, id).toList()) {
            lines.goTo(line.recno());
            Record stored = line;
            for (const char* field : {"sloupec", "stred", "kcs"})
                stored.set(field, lines.oldValue(field));
            zapocti_do_uct1_vypocet("UCT8", stored, day, -1, false);
            lines.remove();
        }
        if (header) {
            headers.goTo(header->recno());
            headers.remove();
        }
        return true;
    }
    // The expected journal keeps the removed lines aside, for the realisation that the next posting carries over.
    Cursor& lines = table("UCT9R");
    if (owner_.session().find("_wrk_uct9r"))
        owner_.session().close("_wrk_uct9r");
    Cursor& copy = owner_.session().add(Cursor::temporary(WRK_UCT9R::definition()), "_wrk_uct9r");
    for (const Record& line : lines.allRows().matching(UCT9R::id_hlava, id).toList()) {
        lines.goTo(line.recno());
        Record stored = copy.blank();
        for (const char* field : {"id_hlava", "sloupec", "id_evid", "sparevid", "real_kcs", "kcs", "stred"})
            stored.set(field, lines.oldValue(field));
        copy.append(stored);
        zapocti_do_uct1_vypocet("_wrk_uct9", copy.record(), {}, -1, true);
        lines.remove();
    }
    Cursor& headers = table("UCT9");
    for (const Record& header : headers.allRows().matching("id", id).toList()) {
        headers.goTo(header.recno());
        headers.remove();
    }
    return true;
}

void zibuct::zapis_radky_money(const std::vector<Record>& merged)
{
    // Written unrounded; the advance has already lowered the bases that the expected journal waits for.
    const bool expected = expectedJournal();
    Cursor& lines = table(expected ? "UCT9R" : "UCT8R");
    std::vector<Record> written;
    for (const Record& line : merged) {
        if (expected && line.get<QString>("pom_dph").trimmed() == "HA")
            continue;
        if (line.get<Decimal>("kcs").isZero() && (!expected || line.get<Decimal>("real_kcs").isZero()))
            continue;
        Record& one = written.emplace_back(lines.blank());
        for (const FieldDef& field : line.definition().fields) {
            if (one.definition().hasField(field.name))
                one.set(field.name, line.value(field.name));
        }
        one.set("id_hlava", ucti_newid).set("kcszaokr", 0);
        one.set("prihranoi", false);
    }
    numberLines(written, expected ? "uct9r" : "uct8r");
    for (const Record& line : written)
        lines.append(line);
}

void zibuct::nulovy_doklad_money()
{
    if (!uctnkcscelkem.isZero() || uctcalias != "BANKA")
        return;
    if (Cursor* const work = workCursor(); work && work->allRows().exists())
        return;
    Cursor& lines = table(expectedJournal() ? "UCT9R" : "UCT8R");
    Record line = lines.blank();
    line.set("id", nove_id(expectedJournal() ? "uct9r" : "uct8r"))
        .set("id_hlava", ucti_newid)
        .set("pv", uctcpv)
        .set("text", "Nulový bankovní doklad");
    lines.append(line);
}

void zibuct::vymaz_prazdny_doklad()
{
    if (!moneyJournal())
        return;
    if (table("UCT8R").allRows().matching(UCT8R::id_hlava, ucti_newid).exists())
        return;
    Cursor& headers = table("UCT8");
    const std::optional<Record> header = headers.allRows().matching("id", ucti_newid).first();
    if (!header)
        return;
    headers.goTo(header->recno());
    headers.remove();
    if (Cursor* const main = source(); main && !main->eof())
        main->set("id_denik", 0);
}

void zibuct::putRealised(const Record& expected, const Decimal& amount)
{
    Cursor& work = *workCursor();
    Record line = work.blank();
    for (const FieldDef& field : line.definition().fields) {
        if (expected.definition().hasField(field.name))
            line.set(field.name, expected.value(field.name));
    }
    const QString note = expected.get<QString>("poznamka").trimmed();
    line.set("id", nove_id("uct8r"))
        .set("id_hlava", ucti_newid)
        .set("kcs", amount)
        .set("variabil", uctcvariabil)
        .set("poznamka", note.isEmpty() ? uctcpoznamkar : note)
        .set("prihranoi", false);
    work.append(line);
}

} // namespace zepir::sibling
