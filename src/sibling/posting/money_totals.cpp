// The totals of the tax records' income and expense overview, and of the lines that the user edited on a posting
// page in any journal.
#include "sibling/posting/zibuct.h"

#include "framework/context/uniq.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/posting/journal_totals.h"
#include "tables/uct10.h"

#include <QScopeGuard>

#include <algorithm>

namespace zepir::sibling {
namespace {

/// Longer than any save of another station takes, short enough for a user to wait.
constexpr std::chrono::seconds kTotalsLockWait{5};

} // namespace

void zibuct::zapocti_do_uct1(const QString& znamenko, const QString& lcAlias, int lnId_hlava, bool llRealizace)
{
    if (lnezapisuj_do_uct1 || payrollProduct() || uctlstara)
        return;
    const int factor = znamenko == "-" ? -1 : 1;
    const QString journal = lcAlias.isEmpty() ? journalTable() : lcAlias.trimmed().toUpper();
    const int id = lnId_hlava != 0 ? lnId_hlava : factor < 0 ? ucti_oldid : ucti_newid;
    if (journal == "UCT2") {
        const std::optional<Record> header = table("UCT2").allRows().matching("id", id).first();
        const QString period = header ? header->get<QString>("obdobi") : QString();
        for (const Record& line : table("UCT2R").allRows().matching("id_hlava", id).toList())
            zapocti_do_uct1_vypocet(line, period, factor);
        return;
    }
    const bool work = journal.startsWith("_WRK");
    QDate day;
    if (journal == "UCT8") {
        if (const std::optional<Record> header = table("UCT8").allRows().matching("id", id).first())
            day = bookingDay(*header);
    }
    // A totals row made now counts the journal without the document that is being added: its lines follow.
    addedDocument_ = factor < 0 ? 0 : id;
    addedJournal_ = journal;
    const auto done = qScopeGuard([this] { addedDocument_ = 0; });
    Cursor& lines = table(work ? QString("_wrk_uct9r") : journal + "R");
    for (const Record& line : lines.allRows().matching("id_hlava", id).toList())
        zapocti_do_uct1_vypocet(journal, line, day, factor, llRealizace);
}

void zibuct::zapocti_do_uct1_vypocet(const QString& lcAlias, const Record& line, const QDate& day, int factor,
                                     bool llRealizace)
{
    if (lnezapisuj_do_uct1 || payrollProduct() || uctlstara)
        return;
    const QString journal = lcAlias.trimmed().toUpper();
    const bool expected =
        journal.startsWith("UCT9") || journal.startsWith("_WRK") || (!journal.startsWith("UCT8") && expectedJournal());
    const QString column = line.get<QString>("sloupec").trimmed();
    const QString centre = line.get<QString>("stred").trimmed();
    if (expected) {
        const Decimal open =
            llRealizace ? line.get<Decimal>("kcs") - line.get<Decimal>("real_kcs") : line.get<Decimal>("kcs");
        applyColumn(column, centre, "zusocek", open * Decimal(factor));
        return;
    }
    const QString field = monthField(day);
    if (!field.isEmpty())
        applyColumn(column, centre, field, line.get<Decimal>("kcs") * Decimal(factor));
}

std::optional<Record> zibuct::totalsRow(const Cursor& totals, const QString& keyField, const QString& key,
                                        const QString& centre)
{
    // The row of the centre, else the row without a centre, which takes the centres that have none of their own.
    std::optional<Record> row;
    for (const Record& one : totals.allRows().matching(keyField, key)) {
        const QString rowCentre = one.get<QString>("stred").trimmed();
        if (rowCentre == centre)
            return one;
        if (rowCentre.isEmpty() && !row)
            row = one;
    }
    return row;
}

std::optional<Record> zibuct::lockedTotalsRow(Cursor& totals, const QString& keyField, const QString& key,
                                              const QString& centre, const std::function<void()>& make,
                                              const QString& what, const QString& keyCaption)
{
    std::optional<Record> row = totalsRow(totals, keyField, key, centre);
    if (!row) {
        make();
        row = totalsRow(totals, keyField, key, centre);
    }
    if (!row)
        return row;
    // Another station holds the row only for the length of its save: wait that out rather than lose the amount.
    if (!totals.lockRow(row->recno(), kTotalsLockWait)) {
        addError(what, keyCaption + " " + key + (centre.isEmpty() ? QString() : "-" + centre) +
                           " je blokován. Proveďte přepočet ručně.");
        return std::nullopt;
    }
    // The lock read the row again: what the other station added is in it now, not in the copy found before.
    return totals.recordAt(row->recno());
}

void zibuct::applyColumn(const QString& column, const QString& centre, const QString& field, const Decimal& amount)
{
    if (column.isEmpty() || field.isEmpty() || amount.isZero())
        return;
    Cursor& totals = table("UCT10");
    const std::optional<Record> row = lockedTotalsRow(
        totals, "sloupec", column, centre, [&] { makeColumnTotals(totals, column); }, kColumnTotalsFailed, "Sloupec");
    if (!row)
        return;
    Record changed = *row;
    addToColumnTotals(changed, field, amount);
    totals.update(changed);
}

void zibuct::makeColumnTotals(Cursor& totals, const QString& column)
{
    // A column without totals gets them, counted from what the money journals hold in it as stored, as an account
    // without them does; the row takes the centres that have no row of their own.
    JournalTotals counted(database_, JournalTotals::Of::Columns);
    for (const Record& one : totals.allRows().matching("sloupec", column))
        counted.add(one);
    counted.addKey(column);
    counted.count(column, addedJournal_, addedDocument_);
    Record row = counted.rows().back();
    row.set("id", nove_id("uct10"));
    totals.append(row);
}

void zibuct::zapocti_do_uct1_prime()
{
    // The totals of a journal that keeps none, and of an archived document, are not touched.
    if (lnezapisuj_do_uct1 || payrollProduct() || uctlstara)
        return;
    const QString journal = journalTable();
    // Clones, so that the page's own positions on the header and the lines stay where they are.
    Cursor headers = table(journal).clone();
    Cursor lines = table(journal + "R").clone();
    const std::optional<Record> header = headers.allRows().matching("id", ucti_oldid).first();
    // A period or case date changed on the page: the old values leave the stored one, the new enter the new one.
    QString period, oldPeriod;
    QDate day, oldDay;
    if (header) {
        headers.goTo(header->recno());
        if (journal == "UCT2") {
            period = header->get<QString>("obdobi");
            oldPeriod = as<QString>(headers.oldValue("obdobi"));
        } else if (journal == "UCT8") {
            day = bookingDay(*header);
            const QDate stored = as<QDate>(headers.oldValue("datpripad"));
            oldDay = stored.isValid() ? stored : as<QDate>(headers.oldValue("datum"));
        }
    }
    const bool moved = period != oldPeriod || day != oldDay;
    const bool expected = journal == "UCT9";
    for (const Record& line : lines.allRows().withDeleted().matching("id_hlava", ucti_oldid).toList()) {
        lines.goTo(line.recno());
        const bool added = line.recno() < 0;
        const bool deletedNow = line.isDeleted() && lines.deletionState() != FieldState::Unchanged;
        if (line.isDeleted() && !deletedNow)
            continue;
        if (added && line.isDeleted())
            continue;
        const QStringList sides = journal == "UCT2" ? QStringList{"md", "d"} : QStringList{"sloupec"};
        for (const QString& side : sides) {
            QStringList fields = {side, "stred", "kcs"};
            if (expected)
                fields << "real_kcs";
            const bool changed = std::any_of(fields.begin(), fields.end(), [&](const QString& field) {
                return lines.fieldState(field) == FieldState::Changed;
            });
            if (!added && !deletedNow && !changed && !moved)
                continue;
            const auto old = [&](const char* field) { return lines.oldValue(field); };
            // Pass 1: what the line holds now; a deleted line adds nothing.
            if (!deletedNow) {
                const Decimal amount =
                    line.get<Decimal>("kcs") - (expected ? line.get<Decimal>("real_kcs") : Decimal());
                if (journal == "UCT2")
                    applySide(line.get<QString>(side).trimmed(), line.get<QString>("stred").trimmed(), period, amount,
                              side == "md");
                else
                    applyColumn(line.get<QString>("sloupec").trimmed(), line.get<QString>("stred").trimmed(),
                                expected ? QString("zusocek") : monthField(day), amount);
            }
            // Pass 2: what it held when stored.
            if (!added) {
                const Decimal amount = as<Decimal>(old("kcs")) - (expected ? as<Decimal>(old("real_kcs")) : Decimal());
                if (journal == "UCT2")
                    applySide(as<QString>(old(side.toLatin1().constData())).trimmed(),
                              as<QString>(old("stred")).trimmed(), oldPeriod, -amount, side == "md");
                else if (const QString field = expected ? QString("zusocek") : monthField(oldDay); !field.isEmpty())
                    applyColumn(as<QString>(old("sloupec")).trimmed(), as<QString>(old("stred")).trimmed(), field,
                                -amount);
            }
        }
    }
}

} // namespace zepir::sibling
