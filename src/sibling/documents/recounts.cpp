// The recounts that the program's own messages send the user to when a save could not write a totals row or a
// balance because another station held it.
#include "sibling/documents/recounts.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/ui/dialogs/dlgprubeh.h"
#include "sibling/core/access.h"
#include "sibling/core/settings.h"
#include "sibling/documents/line_amounts.h"
#include "sibling/posting/journal_totals.h"

#include <QScopeGuard>

namespace zepir::sibling {
namespace {

/// Income and expense, in the firm's currency and in the desk's or account's own.
struct Moved {
    Decimal in, out, inOwn, outOwn;
};

/// What the cash documents of each desk move, by its code. A document marked old has moved into its archive while
/// its money stayed in the desk, so the archives count as the live documents do.
std::map<QString, Moved> cashMoved(const Database& firm)
{
    std::map<QString, Moved> moved;
    for (const QString table : {"POKLAD", "POKLADC", "POKLAD_Z", "POKLADZC"}) {
        // A document in a foreign currency keeps the desk's own amount beside the one in crowns.
        const char* own = table == "POKLAD_Z" || table == "POKLADZC" ? "castka" : "kcs";
        for (const Record& document : firm.rows(table)) {
            Moved& desk = moved[document.get<QString>("pokladna").trimmed()];
            const QString side = document.get<QString>("pv").trimmed().toUpper();
            if (side == "P") {
                desk.in += document.get<Decimal>("kcs");
                desk.inOwn += document.get<Decimal>(own);
            } else if (side == "V") {
                desk.out += document.get<Decimal>("kcs");
                desk.outOwn += document.get<Decimal>(own);
            }
        }
    }
    return moved;
}

/// What the statements of each bank account move, by its code: in crowns by each line's side, in the account's
/// currency the statement's own amount on the side that moves most, as a save counts them. An archived statement
/// counts too; its lines stay where the move left them, among the live ones or in their own archive.
std::map<QString, Moved> bankMoved(const Database& firm)
{
    std::map<QString, Moved> moved;
    for (const QString table : {"BANKA", "BANKAC"}) {
        for (const Record& statement : firm.rows(table)) {
            const BankMoves moves = bankMoves(
                firm, statement,
                firm.rows(statementLinesTable(firm, table, statement)).matching("id_hlava", statement.value("id")));
            Moved& account = moved[statement.get<QString>("banucet").trimmed()];
            account.in += moves.in;
            account.out += moves.out;
            (moves.out > moves.in ? account.outOwn : account.inOwn) += statement.get<Decimal>("kcszahr");
        }
    }
    return moved;
}

struct Register {
    const char* table;
    const char* code;
    /// The own currency's opening, income, expense and balance.
    const char *opening, *in, *out, *balance;
};
constexpr Register kDesks{"POKLADNY", "pokladna", "pocstavc", "prijemc", "vydejc", "stavc"};
constexpr Register kAccounts{"BANUCTY", "banucet", "pocstavzah", "prijemzahr", "vydejzahr", "stavzahr"};

QString heldText(const Register& kind, const QString& code)
{
    return (&kind == &kDesks ? "Pokladna " + code + " je blokována" : "Bankovní účet " + code + " je blokován") +
           " jinou stanicí. Přepočet nebyl proveden, nic se nezměnilo; zopakujte jej později.";
}

void recountTotals()
{
    const bool taxRecords = fconfig.lZibDanEvid();
    const QString title = taxRecords ? "Přepočet přehledu příjmů a výdajů" : "Přepočet souboru účtů";
    if (!demandRight(uprava.lZibIndexovani, title))
        return;
    if (!msg::lanone(taxRecords ? "Přejete si sečíst přehled příjmů a výdajů znovu z peněžního deníku?"
                                : "Přejete si sečíst soubor účtů znovu z účetního deníku?",
                     false, title))
        return;
    QString failed;
    {
        dlgprubeh window(dlgprubeh::Kind::MOVE, "Probíhá " + title.toLower() + " ...");
        failed = recountJournalTotals(*oApp.database, taxRecords);
    }
    if (!failed.isEmpty())
        msg::vystraha(failed, title);
    else
        msg::info(taxRecords ? "Přehled příjmů a výdajů je sečten znovu z peněžního deníku."
                             : "Soubor účtů je sečten znovu z účetního deníku.",
                  title);
}

void recountDesks()
{
    const QString title = "Přepočet pokladen a bankovních účtů";
    if (!demandRight(uprava.lZibIndexovani, title))
        return;
    if (!msg::lanone("Přejete si spočítat stavy pokladen a bankovních účtů znovu z jejich dokladů?", false, title))
        return;
    QString failed;
    {
        dlgprubeh window(dlgprubeh::Kind::MOVE, "Probíhá přepočet pokladen a bankovních účtů ...");
        failed = recountBalances(*oApp.database);
    }
    if (!failed.isEmpty())
        msg::vystraha(failed, title);
    else
        msg::info("Stavy pokladen a bankovních účtů jsou spočítány znovu z jejich dokladů.", title);
}

} // namespace

QString recountBalances(const Database& firm, std::chrono::milliseconds wait)
{
    Cursor desks = firm.cursor("POKLADNY");
    Cursor accounts = firm.cursor("BANUCTY");
    const auto release = qScopeGuard([&] {
        desks.unlockAll();
        accounts.unlockAll();
    });
    // Every desk and account is taken before the transaction opens: a station in the middle of its save finishes
    // it, and none waits for a row while the transaction keeps it from writing.
    for (const auto& [kind, rows] : {std::pair{&kDesks, &desks}, {&kAccounts, &accounts}}) {
        std::vector<RecNo> numbers;
        for (const Record& row : rows->allRows())
            numbers.push_back(row.recno());
        if (const RecNo held = rows->lockRows(numbers, wait); held != 0) {
            const std::optional<Record> row = rows->recordAt(held);
            return heldText(*kind, row ? row->get<QString>(kind->code).trimmed() : QString());
        }
    }
    Transaction transaction(firm);
    const std::map<QString, Moved> cash = cashMoved(firm);
    const std::map<QString, Moved> bank = bankMoved(firm);
    for (const auto& [kind, rows, moved] :
         {std::tuple{&kDesks, &desks, &cash}, std::tuple{&kAccounts, &accounts, &bank}}) {
        for (Record row : rows->allRows().toList()) {
            const QString code = row.get<QString>(kind->code).trimmed();
            // One that a station added before the transaction opened.
            if (!rows->holdsLock(row.recno()) && !rows->lockRow(row.recno()))
                return heldText(*kind, code);
            const auto found = moved->find(code);
            const Moved sums = found == moved->end() ? Moved{} : found->second;
            row.set("prijem", sums.in)
                .set("vydej", sums.out)
                .set("stav", row.get<Decimal>("pocstav") + sums.in - sums.out)
                .set(kind->in, sums.inOwn)
                .set(kind->out, sums.outOwn)
                .set(kind->balance, row.get<Decimal>(kind->opening) + sums.inOwn - sums.outOwn);
            rows->update(row);
        }
    }
    if (const Status committed = transaction.commit(); !committed)
        return committed.error().text;
    return {};
}

void registerRecounts()
{
    menuActions().add("prepocet_uct", recountTotals);
    menuActions().add("prepocet_pokladen", recountDesks);
}

} // namespace zepir::sibling
