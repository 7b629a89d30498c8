#include "sibling/accounting/zibstavy.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "platform/core/clock.h"

namespace zepir::sibling {
namespace {

constexpr char kWriteFailed[] = "Chyba při zápisu do souboru pokladen.";

QString accountingCurrency()
{
    const QString currency = oApp.oPub.has(publics::UcetniMena) ? oApp.oPub.get(publics::UcetniMena).trimmed() : "";
    return currency.isEmpty() ? "CZK" : currency;
}

/// What `oChyby` says of a desk or account whose row another station holds.
QString blockedDetail(bool cash, const QString& code)
{
    return cash ? "Pokladna " + code.trimmed() + " je blokována. Proveďte přepočet pokladny ručně."
                : "Bankovní účet " + code.trimmed() + " je blokován. Proveďte přepočet ručně.";
}

bool differs(const QString& stored, const QString& now)
{
    return !stored.trimmed().isEmpty() && stored.trimmed() != now.trimmed();
}

} // namespace

zibstavy::zibstavy(const Database& firm, std::function<QString()> bankCurrency)
    : firm_(firm), bankCurrency_(std::move(bankCurrency))
{
}

zibstavy::~zibstavy()
{
    release();
}

Cursor& zibstavy::table(const QString& name)
{
    if (Cursor* open = session_.find(name))
        return *open;
    return session_.open(firm_, name);
}

zibstavy::Account zibstavy::find(const QString& name, const QString& codeField, const QString& code)
{
    Cursor& rows = table(name);
    rows.refresh();
    for (const Record& row : rows.matching(codeField, code.trimmed()))
        return {&rows, row.recno()};
    return {&rows, 0};
}

zibstavy::Totals zibstavy::totals(const Account& account, const char* currencyIncome, const char* currencyExpense)
{
    const auto found = locked_.find({account.table->alias(), account.recno});
    if (found != locked_.end())
        return found->second;
    account.table->goTo(account.recno);
    const Record& row = account.table->record();
    return {row.get<Decimal>("prijem"), row.get<Decimal>("vydej"), row.get<Decimal>(currencyIncome),
            row.get<Decimal>(currencyExpense)};
}

bool zibstavy::lock(const Account& account, const QString& detail)
{
    if (locked_.contains({account.table->alias(), account.recno}))
        return true;
    bool locked = account.table->lockRow(account.recno);
    for (int retry = 0; !locked && retry < 2; ++retry)
        locked = account.table->lockRow(account.recno, retryWait);
    // Each refused lock empties the list first: of a moved document whose two accounts are both held, only the
    // current account is reported.
    if (!locked) {
        oChyby.reset();
        oChyby.pridej_chybu({}, kWriteFailed, detail);
    }
    return locked;
}

Decimal zibstavy::stav(const QString& pcEvidence, const QString& pcUcet)
{
    const QString evidence = pcEvidence.trimmed().toUpper();
    const bool cash = evidence == "POKLADNY";
    if ((!cash && evidence != "BANUCTY") || pcUcet.trimmed().isEmpty())
        return {};
    const Account found = find(evidence, cash ? "pokladna" : "banucet", pcUcet);
    if (found.recno == 0)
        return {};
    found.table->goTo(found.recno);
    const Record& row = found.table->record();
    const QString currency = cash ? row.get<QString>("mena") : bankCurrency_ ? bankCurrency_() : QString();
    const bool foreign = !currency.trimmed().isEmpty() && currency.trimmed() != accountingCurrency();
    return row.get<Decimal>(foreign ? (cash ? "stavc" : "stavzahr") : "stav");
}

bool zibstavy::has(const QString& pcEvidence, const QString& pcUcet)
{
    const QString evidence = pcEvidence.trimmed().toUpper();
    if (evidence != "POKLADNY" && evidence != "BANUCTY")
        return false;
    return find(evidence, evidence == "POKLADNY" ? "pokladna" : "banucet", pcUcet).recno != 0;
}

void zibstavy::release()
{
    for (const auto& [key, totals] : locked_) {
        if (Cursor* rows = session_.find(key.first))
            rows->unlockRow(key.second);
    }
    locked_.clear();
}

Decimal zibstavy::dej_stav(const QString& pcEvidence, const QString& pcUcet, const QString& pcOperace,
                           Decimal pnNovDokladKcs, Decimal pnPuvDokladKcs, bool plZapsat, Decimal pnNovDokladCastka,
                           Decimal pnPuvDokladCastka, const QString& pcPuvPV, const QString& pcPuvUcet)
{
    const QString evidence = pcEvidence.trimmed().toUpper();
    const bool cash = evidence == "POKLADNY";
    const QString operace = pcOperace.trimmed().toUpper();
    if ((!cash && evidence != "BANUCTY") || (!cash && operace.isEmpty())) {
        oChyby.reset();
        return {};
    }
    // The stored document had the current operation unless it is told to have had another.
    const QString storedOperation = differs(pcPuvPV, operace) ? pcPuvPV.trimmed().toUpper() : operace;
    const auto movement = [](const QString& operation, Decimal kcs, Decimal own) {
        if (operation == "P")
            return Movement{kcs, {}, own, {}};
        if (operation == "V")
            return Movement{{}, kcs, {}, own};
        return Movement{};
    };
    return dej_stav_pohyb(evidence, pcUcet, movement(operace, pnNovDokladKcs, pnNovDokladCastka),
                          movement(storedOperation, pnPuvDokladKcs, pnPuvDokladCastka), plZapsat, pcPuvUcet);
}

Decimal zibstavy::dej_stav_pohyb(const QString& pcEvidence, const QString& pcUcet, const Movement& now,
                                 const Movement& stored, bool plZapsat, const QString& pcPuvUcet)
{
    const QString evidence = pcEvidence.trimmed().toUpper();
    const bool cash = evidence == "POKLADNY";
    if (!cash && evidence != "BANUCTY")
        return {};
    oChyby.reset();
    const char* codeField = cash ? "pokladna" : "banucet";
    const char* openingC = cash ? "pocstavc" : "pocstavzah";
    const char* incomeC = cash ? "prijemc" : "prijemzahr";
    const char* expenseC = cash ? "vydejc" : "vydejzahr";
    const char* balanceC = cash ? "stavc" : "stavzahr";
    // A document moved to another cash desk or account leaves the one it was on.
    const bool accountChanged = differs(pcPuvUcet, pcUcet);

    // Writes a row that this keeper holds locked.
    const auto write = [&](const Account& account, const Totals& after) {
        Cursor& rows = *account.table;
        rows.goTo(account.recno);
        rows.set("prijem", after.prijem);
        rows.set("vydej", after.vydej);
        rows.set("stav", rows.get<Decimal>("pocstav") + after.prijem - after.vydej);
        rows.set(incomeC, after.prijemC);
        rows.set(expenseC, after.vydejC);
        rows.set(balanceC, rows.get<Decimal>(openingC) + after.prijemC - after.vydejC);
    };
    // Under a lock the row is read again, so the totals start from what is stored now.
    const auto lockedTotals = [&](const Account& account, const QString& code) -> std::optional<Totals> {
        const bool known = locked_.contains({account.table->alias(), account.recno});
        if (!known && !lock(account, blockedDetail(cash, code)))
            return std::nullopt;
        const Totals found = totals(account, incomeC, expenseC);
        if (!known)
            locked_.emplace(std::pair{account.table->alias(), account.recno}, found);
        return found;
    };
    const auto add = [](Totals& totals, const Movement& movement, int sign) {
        totals.prijem += movement.prijem * Decimal(sign);
        totals.vydej += movement.vydej * Decimal(sign);
        totals.prijemC += movement.prijemC * Decimal(sign);
        totals.vydejC += movement.vydejC * Decimal(sign);
    };

    if (accountChanged && plZapsat) {
        const Account old = find(evidence, codeField, pcPuvUcet);
        if (old.recno != 0) {
            if (const std::optional<Totals> before = lockedTotals(old, pcPuvUcet)) {
                Totals after = *before;
                add(after, stored, -1);
                write(old, after);
            }
        }
    }

    const Account current = find(evidence, codeField, pcUcet);
    if (current.recno == 0) {
        if (!pcUcet.trimmed().isEmpty())
            msg::chyba(cash ? "Pokladna nenalezena!" : "Bankovní účet nenalezen!");
        return {};
    }
    std::optional<Totals> start;
    if (plZapsat)
        start = lockedTotals(current, pcUcet);
    const bool writable = start.has_value();
    if (!start)
        start = totals(current, incomeC, expenseC);

    Totals after = *start;
    add(after, now, 1);
    if (!accountChanged)
        add(after, stored, -1);
    if (writable)
        write(current, after);

    current.table->goTo(current.recno);
    const Record& row = current.table->record();
    const Decimal balance = row.get<Decimal>("pocstav") + after.prijem - after.vydej;
    const Decimal balanceInCurrency = row.get<Decimal>(openingC) + after.prijemC - after.vydejC;
    const QString currency = cash ? row.get<QString>("mena") : bankCurrency_ ? bankCurrency_() : QString();
    const bool foreign = !currency.trimmed().isEmpty() && currency.trimmed() != accountingCurrency();
    return foreign ? balanceInCurrency : balance;
}

Decimal zibstavy::dej_stav_old(const QString& pcEvidence, const QString& pcUcet, const QString& pcOperace,
                               Decimal pnNovDokladKc, Decimal pnPuvDokladKc, bool plZapsat, Decimal pnNovValDokKc,
                               Decimal pnPuvValDokKc)
{
    const QString evidence = pcEvidence.trimmed().toUpper();
    const bool cash = evidence == "POKLADNY";
    if (!cash && evidence != "KURZY")
        return {};
    oChyby.reset();
    const QString operace = pcOperace.trimmed().toUpper();
    const Account found = find(evidence, cash ? "pokladna" : "mena", pcUcet);
    if (found.recno == 0) {
        msg::chyba(cash ? "Pokladna nenalezena!" : "Měna nenalezena!");
        return {};
    }
    const char* incomeC = cash ? "prijemc" : "prijemkc";
    const char* expenseC = cash ? "vydejc" : "vydejkc";
    // The older way writes under the same lock as the current one, so that it too counts a document once.
    const QString detail =
        cash ? blockedDetail(true, pcUcet) : "Měna " + pcUcet.trimmed() + " je blokována. Proveďte přepočet ručně.";
    const bool known = locked_.contains({found.table->alias(), found.recno});
    const bool writable = plZapsat && (operace == "P" || operace == "V") && (known || lock(found, detail));
    Totals after = totals(found, incomeC, expenseC);
    if (writable && !known)
        locked_.emplace(std::pair{found.table->alias(), found.recno}, after);
    if (operace == "P") {
        after.prijem += pnNovDokladKc - pnPuvDokladKc;
        after.prijemC += pnNovValDokKc - pnPuvValDokKc;
    } else if (operace == "V") {
        after.vydej += pnNovDokladKc - pnPuvDokladKc;
        after.vydejC += pnNovValDokKc - pnPuvValDokKc;
    }
    Cursor& rows = *found.table;
    rows.goTo(found.recno);
    const Decimal stav = rows.get<Decimal>("pocstav") + after.prijem - after.vydej;
    if (writable) {
        rows.set("prijem", after.prijem);
        rows.set("vydej", after.vydej);
        rows.set("stav", stav);
        if (!cash) {
            rows.set("prijemkc", after.prijemC);
            rows.set("vydejkc", after.vydejC);
            rows.set("stavkc", rows.get<Decimal>("pocstavkc") + after.prijemC - after.vydejC);
        }
    }
    return stav;
}

} // namespace zepir::sibling
