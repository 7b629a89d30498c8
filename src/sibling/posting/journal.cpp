#include "sibling/posting/zibuct.h"

#include "framework/context/uniq.h"
#include "framework/sys/text.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/core/settings.h"
#include "sibling/posting/journal_totals.h"
#include "tables/cisdokl.h"
#include "tables/uct1.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

#include <QScopeGuard>

#include <algorithm>

namespace zepir::sibling {

bool zibuct::zaloz_doklad()
{
    if (lzibdanevid)
        return zaloz_doklad_money();
    table("UCT2").append(RecordOf<UCT2>()
                             .set(UCT2::id, ucti_newid)
                             .set(UCT2::datum, uctddatum)
                             .set(UCT2::druh, uctcdruh)
                             .set(UCT2::doklad, uctcdoklad)
                             .set(UCT2::obsah, uctcobsah)
                             .set(UCT2::datpripad, uctdpripad)
                             .set(UCT2::obdobi, uctcobdobi)
                             .set(UCT2::variabil, uctcvariabil)
                             .set(UCT2::poznamka, uctcpoznamka)
                             .set(UCT2::firma, uctcfirma)
                             .set(UCT2::typzmenymd, uctctypzmenymd)
                             .set(UCT2::typzmenyd, uctctypzmenyd)
                             .set(UCT2::ico, uctcico)
                             .set(UCT2::schvaleno, uctlschvaleno)
                             .set(UCT2::zdroj, uctczdroj.section(';', 0, 0))
                             .set(UCT2::puvradek, uctnpuvradek)
                             .set(UCT2::puvsloz, uctlpuvsloz)
                             .set(UCT2::iddavka, ucti_iddavka)
                             .set(UCT2::kcsnezauct, uctnkcsnezauct));
    if (Cursor* const main = source(); main && !main->eof())
        main->set("id_denik", ucti_newid);
    return true;
}

bool zibuct::vymaz_doklad(int pnDokladID, const QString& lcEvid)
{
    const int id = pnDokladID != 0 ? pnDokladID : ucti_oldid;
    if (ucti_oldid == 0)
        ucti_oldid = id;
    if (id == 0)
        return true;
    // Another header table is a source agenda's: only its record goes, without lines or totals.
    if (lzibdanevid && lcEvid.isEmpty())
        return vymaz_doklad_money(id);
    const QString evidence = lcEvid.isEmpty() ? QString("UCT2") : lcEvid.trimmed().toUpper();
    if (evidence != "UCT2") {
        Cursor& records = owner_.session().find(evidence) ? table(evidence) : owner_.open(database_, evidence);
        const std::optional<Record> record = records.allRows().matching("id", id).first();
        if (!record)
            return false;
        records.goTo(record->recno());
        records.remove();
        return true;
    }
    Cursor& headers = table("UCT2");
    const std::optional<Record> header = headers.allRows().matching(UCT2::id, id).first();
    if (!header)
        return false;
    const QString period = header->get<QString>(UCT2::obdobi);
    if (!fconfig.lZibAutoObdobi())
        uctcobdobi = period;
    // A clone, so that the lines' filter and position stay as the caller had them.
    Cursor lines = table("UCT2R").clone();
    // What each line left in the totals is what it had when stored, whatever its pending edit says.
    for (const Record& line : lines.allRows().matching(UCT2R::id_hlava, id)) {
        lines.goTo(line.recno());
        Record stored = line;
        for (const char* field : {"md", "d", "stred", "kcs"})
            stored.set(field, lines.oldValue(field));
        zapocti_do_uct1_vypocet(stored, period, -1);
        lines.remove();
    }
    headers.goTo(header->recno());
    headers.remove();
    return true;
}

Decimal zibuct::zaokr_kcs(const Decimal& amount)
{
    return amount.rounded(2);
}

void zibuct::kumulace_radku()
{
    Cursor* const work = workTable();
    if (!work)
        return;
    // What was written into the work cursor comes first, then what is still held back.
    std::vector<Record> candidates;
    for (const Record& candidate : work->allRows())
        candidates.push_back(candidate);
    if (heldBackFor_ == work->alias())
        candidates.insert(candidates.end(), heldBack_.begin(), heldBack_.end());
    // The money journals post to a column where the accounting journal posts to two accounts.
    const bool money = lzibdanevid;
    const auto accountsEqual = [money](const Record& a, const Record& b) {
        if (money)
            return a.get<QString>("sloupec") == b.get<QString>("sloupec");
        return a.get<QString>("md") == b.get<QString>("md") && a.get<QString>("d") == b.get<QString>("d");
    };
    // Phase 1: each rounding takes the accounts and dimensions of the base of its rate, but stays a line of its own:
    // merged into the base, it would post a base that the document does not have.
    for (Record& rounding : candidates) {
        const QString cls = rounding.get<QString>("pom_dph").trimmed();
        if (!cls.startsWith('O'))
            continue;
        const QString base = "Z" + cls.mid(1);
        std::vector<const Record*> bases;
        for (const Record& one : candidates) {
            if (&one != &rounding && one.get<QString>("pom_dph").trimmed() == base)
                bases.push_back(&one);
        }
        const Record* from = bases.size() == 1 ? bases.front() : nullptr;
        if (bases.size() > 1) {
            const auto same = std::find_if(bases.begin(), bases.end(),
                                           [&](const Record* one) { return accountsEqual(*one, rounding); });
            from = same == bases.end() ? nullptr : *same;
        }
        if (!from)
            continue;
        for (const char* field : {"zakazka", "stred", "aktivita", "typzmenymd", "typzmenyd", "ico"})
            rounding.set(field, from->value(field));
        for (const char* field : money ? std::initializer_list<const char*>{"sloupec"}
                                       : std::initializer_list<const char*>{"sklad", "md", "d"})
            rounding.set(field, from->value(field));
    }
    // Phase 2: candidates of one key become one line.
    static const QStringList accountingKey = {"pom_dph", "md",       "d",        "zakazka",    "stred",     "aktivita",
                                              "sklad",   "poznamka", "variabil", "typzmenymd", "typzmenyd", "ico"};
    static const QStringList moneyKey = {"pom_dph",  "sloupec",  "zakazka",    "stred",     "aktivita",
                                         "poznamka", "variabil", "typzmenymd", "typzmenyd", "ico"};
    const QStringList& keyFields = money ? moneyKey : accountingKey;
    std::vector<Record> merged;
    // A key is its fields' stored texts, each led by its length; the fields are found once for the candidates'
    // table, as the candidates of a document are many.
    std::vector<QByteArray> keys;
    const TableDef* keyedBy = nullptr;
    std::vector<int> keyPositions;
    for (Record candidate : candidates) {
        // Only the classes of a rate fold: a cash line of no rate ("Z9") stays a class of its own.
        const QString cls = candidate.get<QString>("pom_dph").trimmed();
        const auto ofRate = [&](QChar letter, QChar last) {
            return cls.size() == 2 && cls[0] == letter && cls[1] >= '1' && cls[1] <= last;
        };
        if (ofRate('Z', '5'))
            candidate.set("pom_dph", "ZA");
        else if (ofRate('D', '3'))
            candidate.set("pom_dph", "DA");
        else if (ofRate('O', '5'))
            candidate.set("pom_dph", "OK");
        if (&candidate.definition() != keyedBy) {
            keyedBy = &candidate.definition();
            keyPositions.clear();
            for (const QString& field : keyFields)
                keyPositions.push_back(keyedBy->positionOf(field));
        }
        QByteArray key;
        for (const int position : keyPositions) {
            const QByteArrayView text = candidate.textBytes(position);
            const qsizetype size = text.size();
            key.append(reinterpret_cast<const char*>(&size), sizeof size).append(text);
        }
        const auto held = std::find(keys.begin(), keys.end(), key);
        if (held == keys.end()) {
            keys.push_back(key);
            merged.push_back(candidate.set("id_hlava", ucti_newid));
            continue;
        }
        Record& line = merged[std::size_t(held - keys.begin())];
        line.set("kcs", line.get<Decimal>("kcs") + candidate.get<Decimal>("kcs"));
        if (line.definition().hasField("real_kcs"))
            line.set("real_kcs", line.get<Decimal>("real_kcs") + candidate.get<Decimal>("real_kcs"));
        const QString newText = candidate.get<QString>("text"), heldText = line.get<QString>("text");
        const QString group = candidate.get<QString>("pom_dph").trimmed();
        QString text = newText;
        if (group == "ZA") {
            if (newText.startsWith("Základ") && heldText.startsWith("Základ") &&
                (money || !newText.trimmed().startsWith(heldText.trimmed())))
                text = "Základ";
        } else if (group == "DA") {
            text = "DPH";
        } else if (group == "OK") {
            text = "Zaokrouhlení";
        }
        line.set("text", text);
    }
    // Phase 3: written in the order of their kinds, rounded to hundredths.
    std::stable_sort(merged.begin(), merged.end(), [](const Record& a, const Record& b) {
        return a.get<QString>("pom_typ") < b.get<QString>("pom_typ");
    });
    if (money) {
        zapis_radky_money(merged);
        return;
    }
    Cursor& lines = table("UCT2R");
    Decimal rounding;
    std::vector<Record> written;
    for (const Record& line : merged) {
        const Decimal amount = line.get<Decimal>("kcs");
        const Decimal rounded = zaokr_kcs(amount);
        rounding += amount - rounded;
        if (rounded.isZero())
            continue;
        Record& one = written.emplace_back(lines.blank());
        for (const FieldDef& field : line.definition().fields) {
            if (one.definition().hasField(field.name) && field.name != "id")
                one.set(field.name, line.value(field.name));
        }
        one.set(UCT2R::kcs, rounded);
    }
    numberLines(written, "uct2r");
    for (const Record& line : written)
        lines.append(line);
    if (!rounding.isZero()) {
        Cursor& headers = table("UCT2");
        if (const std::optional<Record> header = headers.allRows().matching(UCT2::id, ucti_newid).first()) {
            Record total = *header;
            total.set(UCT2::kcszaokr, rounding);
            headers.update(total);
            zurnaluj("FAZE2RADEK", pictured(rounding, 4) + " - nezaúčtované zaokrouhlení ");
        } else {
            zurnaluj("FAZE2RADEK", "!CHYBA! - nenalezen nový účetní doklad, nelze připsat zaokrouhlení a výkony ");
        }
    }
}

void zibuct::nulovy_doklad()
{
    if (lzibdanevid) {
        nulovy_doklad_money();
        return;
    }
    if (!uctnkcscelkem.isZero() || uctcalias != "BANKA")
        return;
    if (Cursor* const work = workCursor(); work && work->allRows().exists())
        return;
    table("UCT2R").append(RecordOf<UCT2R>()
                              .set(UCT2R::id, nove_id("uct2r"))
                              .set(UCT2R::id_hlava, ucti_newid)
                              .set(UCT2R::text, "Nulový bankovní doklad")
                              .set(UCT2R::iddavka, ucti_iddavka));
}

void zibuct::zapocti_do_uct1(const QString& znamenko, int lnId_hlava)
{
    if (lnezapisuj_do_uct1 || payrollProduct() || uctlstara)
        return;
    // The expected balance holds what is still open: every operation moves it by open remainders.
    if (lzibdanevid) {
        zapocti_do_uct1(znamenko, {}, lnId_hlava, expectedJournal());
        return;
    }
    const bool subtract = znamenko == "-";
    const int id = lnId_hlava != 0 ? lnId_hlava : subtract ? ucti_oldid : ucti_newid;
    const std::optional<Record> header = table("UCT2").allRows().matching(UCT2::id, id).first();
    const QString period = header ? header->get<QString>(UCT2::obdobi) : QString();
    // A totals row made now counts the journal without the document that is being added: its lines follow.
    addedDocument_ = subtract ? 0 : id;
    const auto done = qScopeGuard([this] { addedDocument_ = 0; });
    for (const Record& line : table("UCT2R").allRows().matching(UCT2R::id_hlava, id))
        zapocti_do_uct1_vypocet(line, period, subtract ? -1 : 1);
}

void zibuct::zapocti_do_uct1_vypocet(const Record& line, const QString& period, int factor)
{
    if (lnezapisuj_do_uct1 || payrollProduct() || uctlstara)
        return;
    const Decimal amount = line.get<Decimal>(UCT2R::kcs) * Decimal(factor);
    const QString centre = line.get<QString>(UCT2R::stred).trimmed();
    applySide(line.get<QString>(UCT2R::md).trimmed(), centre, period, amount, true);
    applySide(line.get<QString>(UCT2R::d).trimmed(), centre, period, amount, false);
}

void zibuct::applySide(const QString& account, const QString& centre, const QString& period, const Decimal& amount,
                       bool debit)
{
    if (account.isEmpty() || amount.isZero())
        return;
    Cursor& totals = table("UCT1");
    const std::optional<Record> row = lockedTotalsRow(
        totals, "ucet", account, centre, [&] { makeAccountTotals(totals, account); }, kAccountTotalsFailed, "Účet");
    if (!row)
        return;
    Record changed = *row;
    addToAccountTotals(changed, period, amount, debit);
    totals.update(changed);
}

void zibuct::makeAccountTotals(Cursor& totals, const QString& account)
{
    // An account without totals gets them, counted from what the journal holds on it as stored: nothing posted is
    // left out of the accounts' file. The row takes the centres that have no row of their own.
    JournalTotals counted(database_, JournalTotals::Of::Accounts);
    for (const Record& one : totals.allRows().matching("ucet", account))
        counted.add(one);
    counted.addKey(account);
    counted.count(account, "UCT2", addedDocument_);
    Record row = counted.rows().back();
    row.set(UCT1::id, nove_id("uct1"));
    totals.append(row);
}

} // namespace zepir::sibling