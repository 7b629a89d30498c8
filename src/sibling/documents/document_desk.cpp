#include "sibling/documents/document_form.h"

#include "framework/context/msg.h"
#include "sibling/accounting/zibstavy.h"
#include "sibling/core/series_sides.h"
#include "sibling/core/settings.h"
#include "sibling/documents/line_amounts.h"
#include "sibling/posting/zibuct.h"
#include "tables/bankar.h"

// A cash or bank document's desk or account: which it is on, and what its balance becomes; and the bank account that
// an invoice is paid to.

namespace zepir::sibling {
namespace {

/// What a statement brings to its account: its lines by their sides, its turnover in the account's currency on the
/// side that the lines take most.
zibstavy::Movement statementMovement(const BankMoves& moves, const Decimal& own)
{
    const bool out = moves.out > moves.in;
    return zibstavy::Movement{moves.in, moves.out, out ? Decimal() : own, out ? own : Decimal()};
}

void add(zibstavy::Movement& to, const zibstavy::Movement& movement)
{
    to.prijem += movement.prijem;
    to.vydej += movement.vydej;
    to.prijemC += movement.prijemC;
    to.vydejC += movement.vydejC;
}

} // namespace

QString DocumentForm::deskFault() const
{
    if (!balances_ || header_.eof())
        return {};
    // A document outside every cash book or bank account, or on neither side of it, would post money that no
    // balance holds.
    if (isCash()) {
        const QString side = header_.get<QString>("pv").trimmed().toUpper();
        if (side != "P" && side != "V")
            return "Pokladní doklad musí být příjem (P) nebo výdej (V).";
        const QString code = header_.get<QString>("pokladna").trimmed();
        const std::vector<Record> desks = desksOfForm();
        const auto desk = std::find_if(desks.begin(), desks.end(), [&code](const Record& desk) {
            return desk.get<QString>("pokladna").trimmed().compare(code, Qt::CaseInsensitive) == 0;
        });
        if (desk == desks.end())
            return "Pokladna nenalezena!";
        // The series' accounts post one side only: a document takes the side that its desk numbers it by.
        const QString series = header_.get<QString>("druh").trimmed();
        if (series.isEmpty())
            return "Zadejte dokladovou řadu pokladny " + code + ".";
        const bool receipts = desk->get<QString>("druhp").trimmed().compare(series, Qt::CaseInsensitive) == 0;
        const bool expenses = desk->get<QString>("druhv").trimmed().compare(series, Qt::CaseInsensitive) == 0;
        if (!receipts && !expenses)
            return "Řada " + series + " nečísluje doklady pokladny " + code + ".";
        if (!numbersOwnDesk(series))
            return "Řada " + series + " čísluje také doklady pokladny v jiné měně.";
        return wrongSide(header_.database(), definition_.header.name, header_.record());
    }
    // A statement names its account when its series has one; one named must exist.
    const QString code = header_.get<QString>("banucet").trimmed();
    return code.isEmpty() || header_.database().rows("BANUCTY").matching("banucet", code).exists()
               ? QString()
               : QString("Bankovní účet nenalezen!");
}

bool DocumentForm::isCash() const
{
    return evidence() == "POKLAD" || evidence() == "POKLAD_Z";
}

QString DocumentForm::evidence() const
{
    const QString live = evidenceOfArchive(definition_.header.name);
    return live.isEmpty() ? definition_.header.name : live;
}

Rows DocumentForm::statementLines(const Record& statement) const
{
    const Database firm = header_.database();
    const QString table = statementLinesTable(firm, definition_.header.name, statement);
    const Rows lines =
        table.compare(definition_.lines.name, Qt::CaseInsensitive) == 0 ? lines_.allRows() : firm.rows(table);
    return lines.matching("id_hlava", statement.value("id"));
}

const TableDef& DocumentForm::storedLines() const
{
    if (isCash() || !balances_ || header_.eof())
        return definition_.lines;
    const QString table = statementLinesTable(header_.database(), definition_.header.name, header_.record());
    return table.compare(definition_.lines.name, Qt::CaseInsensitive) == 0 ? definition_.lines : BANKAR::definition();
}

std::vector<Record> DocumentForm::desksOfForm() const
{
    // The cash documents in a foreign currency are those of the desks that keep one, the others the rest.
    const bool foreign = evidence() == "POKLAD_Z";
    const QString home = fconfig.cZibMena().trimmed();
    std::vector<Record> desks;
    for (const Record& desk : header_.database().rows("POKLADNY")) {
        const QString currency = desk.get<QString>("mena").trimmed();
        if ((!currency.isEmpty() && currency.compare(home, Qt::CaseInsensitive) != 0) == foreign)
            desks.push_back(desk);
    }
    return desks;
}

bool DocumentForm::numbersOwnDesk(const QString& series) const
{
    // A series posts to the accounts of one currency: one that a desk of another currency numbers too is not this
    // form's.
    const auto numbers = [&series](const Record& desk) {
        return desk.get<QString>("druhp").trimmed().compare(series.trimmed(), Qt::CaseInsensitive) == 0 ||
               desk.get<QString>("druhv").trimmed().compare(series.trimmed(), Qt::CaseInsensitive) == 0;
    };
    const std::vector<Record> own = desksOfForm();
    if (!std::any_of(own.begin(), own.end(), numbers))
        return false;
    for (const Record& desk : header_.database().rows("POKLADNY")) {
        const bool ours = std::any_of(own.begin(), own.end(),
                                      [&desk](const Record& one) { return one.get<int>("id") == desk.get<int>("id"); });
        if (!ours && numbers(desk))
            return false;
    }
    return true;
}

void DocumentForm::fillDeskOf(const QString& series)
{
    // The desk whose receipts or expenses the series numbers, and the side that it numbers; its currency at the rate
    // of the document's day.
    for (const Record& desk : desksOfForm()) {
        for (const auto& [field, side] : {std::pair{"druhp", "P"}, {"druhv", "V"}}) {
            if (desk.get<QString>(field).trimmed() == series.trimmed()) {
                header_.set("pokladna", desk.value("pokladna"));
                header_.set("pv", QString(side));
                carryRegisterAccount();
                if (!desk.get<QString>("mena").trimmed().isEmpty()) {
                    header_.set("mena", desk.value("mena"));
                    rateFromList();
                }
                showBalance();
                return;
            }
        }
    }
}

void DocumentForm::carryRegisterAccount()
{
    // The document carries the account of its desk or bank account, by which the posting finds the analytic one.
    if (!balances_ || header_.eof() || !definition_.header.hasField("uct"))
        return;
    const bool cash = isCash();
    const char* code = cash ? "pokladna" : "banucet";
    const std::optional<Record> found = header_.database()
                                            .rows(cash ? "POKLADNY" : "BANUCTY")
                                            .matching(code, header_.get<QString>(code).trimmed())
                                            .first();
    if (found && !found->get<QString>("uct").trimmed().isEmpty())
        header_.set("uct", found->value("uct"));
    // A statement is in the currency that its account keeps, whose balance it shows.
    if (found && !cash && definition_.header.hasField("mena") && !found->get<QString>("mena").trimmed().isEmpty())
        header_.set("mena", found->value("mena"));
}

Decimal DocumentForm::balanceWith(bool write, bool removing)
{
    if (!balances_ || header_.eof())
        return {};
    const bool cash = isCash();
    const QString code = cash ? "pokladna" : "banucet";
    const bool adding = lpridanoh();
    // A deleted document takes off what it brought, as it is stored, and brings nothing.
    const auto stored = [&](const char* field) {
        return removing ? header_.value(field) : adding ? Value() : header_.oldValue(field);
    };
    const auto storedAmount = [&](const char* field) {
        const Value value = stored(field);
        return std::holds_alternative<Decimal>(value) ? std::get<Decimal>(value) : Decimal();
    };
    const auto storedText = [&](const char* field) {
        const Value value = stored(field);
        return std::holds_alternative<QString>(value) ? std::get<QString>(value) : QString();
    };
    Decimal nowKcs = removing ? Decimal() : header_.get<Decimal>("kcs");
    Decimal nowOwn = nowKcs;
    Decimal storedKcs = storedAmount("kcs");
    Decimal storedOwn = storedKcs;
    if (evidence() == "POKLAD_Z") {
        // A foreign-currency cash document holds its amount in the firm's currency and in the desk's.
        nowOwn = removing ? Decimal() : header_.get<Decimal>("castka");
        storedOwn = storedAmount("castka");
    } else if (!cash) {
        // A statement moves its account by each line's own side, its amount in the account's currency by its own.
        const int id = header_.get<int>("id");
        const Database firm = header_.database();
        const zibstavy::Movement now =
            removing ? zibstavy::Movement{}
                     : statementMovement(bankMoves(firm, header_.record(), statementLines(header_.record())),
                                         header_.get<Decimal>("kcszahr"));
        zibstavy::Movement before;
        if (!adding) {
            const Record stored =
                firm.rows(definition_.header.name).matching("id", id).first().value_or(header_.record());
            const Rows lines =
                firm.rows(statementLinesTable(firm, definition_.header.name, stored)).matching("id_hlava", id);
            before = statementMovement(bankMoves(firm, stored, lines), storedAmount("kcszahr"));
        }
        return balances_->dej_stav_pohyb("BANUCTY", header_.get<QString>(code), now, before, write,
                                         storedText("banucet"));
    }
    return balances_->dej_stav(cash ? "POKLADNY" : "BANUCTY", header_.get<QString>(code), header_.get<QString>("pv"),
                               nowKcs, storedKcs, write, nowOwn, storedOwn, storedText("pv"),
                               storedText(code.toLatin1().constData()));
}

std::map<int, std::pair<QString, zibstavy::Movement>> DocumentForm::storedMovements() const
{
    std::map<int, std::pair<QString, zibstavy::Movement>> movements;
    const Database firm = header_.database();
    const bool cash = isCash();
    for (const Record& document : firm.rows(definition_.header.name)) {
        zibstavy::Movement movement;
        if (cash) {
            const Decimal kcs = document.get<Decimal>("kcs");
            const Decimal own = document.definition().hasField("castka") ? document.get<Decimal>("castka") : kcs;
            const QString side = document.get<QString>("pv").trimmed().toUpper();
            if (side == "P")
                movement = {kcs, {}, own, {}};
            else if (side == "V")
                movement = {{}, kcs, {}, own};
        } else {
            const Rows lines = firm.rows(statementLinesTable(firm, definition_.header.name, document))
                                   .matching("id_hlava", document.value("id"));
            movement = statementMovement(bankMoves(firm, document, lines), document.get<Decimal>("kcszahr"));
        }
        movements[document.get<int>("id")] = {document.get<QString>(cash ? "pokladna" : "banucet").trimmed(), movement};
    }
    return movements;
}

void DocumentForm::keepBalancesThrough(const std::function<void()>& write)
{
    // The documents that the writes bring and those they take, by their desk or account; those they keep keep
    // their ids.
    const auto before = storedMovements();
    write();
    const auto after = storedMovements();
    std::map<QString, std::pair<zibstavy::Movement, zibstavy::Movement>> moved;
    for (const auto& [id, document] : after) {
        if (!before.contains(id))
            add(moved[document.first].first, document.second);
    }
    for (const auto& [id, document] : before) {
        if (!after.contains(id))
            add(moved[document.first].second, document.second);
    }
    const QString evidence = isCash() ? "POKLADNY" : "BANUCTY";
    for (const auto& [code, sides] : moved) {
        if (!balances_->has(evidence, code))
            continue;
        balances_->dej_stav_pohyb(evidence, code, sides.first, sides.second, true);
        if (balances_->oChyby.count() > 0)
            throw Failure(0, balances_->oChyby.items().front().popis);
    }
}

bool DocumentForm::cashMayBeSaved()
{
    if (!isCash() || !balances_ || header_.eof())
        return true;
    // The header's total follows its lines at the save; it is judged now.
    completeLines(header_, lines_);
    const bool foreign = evidence() == "POKLAD_Z";
    // A foreign desk's document may be typed in crowns alone.
    const Decimal kcs = header_.get<Decimal>("kcs");
    const Decimal own = foreign ? header_.get<Decimal>("castka") : kcs;
    const Decimal total = own.isZero() ? kcs : own;
    if (total.isZero()) {
        msg::vystraha("Pokladní doklad s nulovou částkou nemůže být uložen.", windowTitle());
        return false;
    }
    // Money that leaves the desk is an expense, not a receipt of less than nothing.
    if (kcs < Decimal() || own < Decimal()) {
        msg::vystraha("Pokladní doklad nemůže mít zápornou částku.", windowTitle());
        return false;
    }
    const QString code = header_.get<QString>("pokladna").trimmed();
    if (header_.get<QString>("pv").trimmed().toUpper() != "V" || !balances_->has("POKLADNY", code))
        return true;
    const Decimal now = balances_->stav("POKLADNY", code);
    const Decimal after = balanceWith(false);
    if (after >= Decimal() || after >= now)
        return true;
    const QString currency = foreign ? header_.get<QString>("mena").trimmed() : QString("Kč");
    return msg::lanone(QString("Pokladna %1 má jen %2 %3; výdej by její stav snížil na %4 %3. Přejete si doklad "
                               "přesto uložit?")
                           .arg(code, now.toGrouped(2), currency, after.toGrouped(2)),
                       false, windowTitle());
}

void DocumentForm::showBalance()
{
    shownBalance_ = balanceWith(false);
    refresh();
}

void DocumentForm::bankAccountFromCode()
{
    // The invoice names the bank account to be paid to by its ledger account, which the print and the exports look
    // up; the account's code typed instead is taken for it.
    const QString typed = header_.get<QString>("uct").trimmed();
    if (typed.isEmpty())
        return;
    std::optional<Record> byCode;
    for (const Record& account : header_.database().rows("BANUCTY")) {
        if (account.get<QString>("uct").trimmed() == typed)
            return;
        if (!byCode && account.get<QString>("banucet").trimmed().compare(typed, Qt::CaseInsensitive) == 0 &&
            !account.get<QString>("uct").trimmed().isEmpty())
            byCode = account;
    }
    if (byCode) {
        header_.set("uct", byCode->value("uct"));
        refresh();
    }
}

} // namespace zepir::sibling
