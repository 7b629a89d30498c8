#include "practice/accounts/account_views.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/ui/base/zibfrm.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/text.h"
#include "platform/widgets/look.h"
#include "practice/accounts/accounts.h"
#include "practice/core/practice_type.h"

namespace zepir {

namespace {

QString amountOf(const Record& account, Decimal amount)
{
    // An account that the user made is his, under whatever name his settings gave it then.
    const bool made = !isBlank(oApp.cUzivatel) && account[UCTY::vystavil].trimmed() == oApp.cUzivatel.trimmed();
    return isOwnDoctor(account[UCTY::lekar]) || made || account.recno() == 0 ? amount.toGrouped(2) : "*****";
}

QString nameOf(const std::optional<Record>& entry)
{
    return entry ? entry->get<QString>("naz") : QString();
}

void addVoucherFields(Panel& group, CursorOf<UCTY>& accounts, FieldChecks& checks)
{
    const auto complete = [&accounts] {
        Account account = accounts.record();
        completeVoucher(account);
        accounts.update(account);
    };
    Panel& referrer = group.row();
    referrer.field("IČZ žadatele", {accounts, UCTY::eico})
        .mask("99999999")
        .onChange(complete)
        .hint("Účet s vyplněným IČZ žadatele se vykazuje jako poukaz.");
    referrer.field("Číslo jeho účtu", {accounts, UCTY::eciv}).mask("9999999");
    referrer.date("Ze dne", {accounts, UCTY::edat});
    checks.optionalCode(referrer.field("Odbornost žadatele", {accounts, UCTY::eodb}), kSpecialty);
}

} // namespace

void addHeaderFields(Panel& panel, CursorOf<UCTY>& accounts, FieldChecks& checks)
{
    const auto namedCode = [&](Panel& place, const QString& caption, AnyField field, const CodeKind& kind) {
        Panel& row = place.row();
        FieldChecks::showName(row, checks.code(row.field(caption, {accounts, field}), kind), kind);
    };

    Panel& billing = panel.group("Vyúčtování");
    Panel& opened = billing.row();
    checks.add(opened.date("Datum", {accounts, UCTY::hdat}), [&] { return checkDate(accounts[UCTY::hdat]); });
    checks.add(opened.field({accounts, UCTY::htyp}), [&] { return checkEuMark(accounts[UCTY::htyp]); })
        .hint("4 = pojištěnec jiného státu EU, jinak prázdné.");
    opened.field("Číslo pojištěnce", {accounts, UCTY::hcip});
    opened.field("Variabilní symbol", {accounts, UCTY::hvar});
    namedCode(billing, "Pojišťovna", UCTY::hpoj, kInsurer);
    namedCode(billing, "Odbornost", UCTY::hodb, kSpecialty);

    Panel& diagnoses = panel.group("Diagnózy a náhrady");
    namedCode(diagnoses, "Základní diagnóza", UCTY::hpridg, kDiagnosis);
    Panel& others = diagnoses.row("Ostatní diagnózy");
    for (const auto field : kOtherDiagnoses)
        checks.optionalCode(others.field("", {accounts, field}), kDiagnosis);
    Panel& compensations = diagnoses.row("Náhrady");
    for (const auto field : kCompensations)
        checks.optionalCode(compensations.field("", {accounts, field}), kCompensation);

    addVoucherFields(panel.group("Poukaz na vyšetření/ošetření"), accounts, checks);
}

void addTotals(Panel& row, const CursorOf<UCTY>& accounts)
{
    row.stretch();
    const auto total = [&](const QString& caption, const char* name, std::function<QString()> text) -> ziblbl& {
        row.text(caption).note();
        return row.textOf(std::move(text)).named(name).bold();
    };
    total("Body", "hbod", [&] { return accounts[UCTY::hbod].toGrouped(0); });
    total("  Cena bodů", "hcenbod", [&] { return amountOf(accounts.record(), accounts[UCTY::hcenbod]); });
    total("  PMA", "hpma", [&] { return accounts[UCTY::hpma].toGrouped(2); });
    total("  Léčiva", "hcena", [&] { return accounts[UCTY::hcena].toGrouped(2); });
    total("  Celkem Kč", "hcelkem", [&] { return amountOf(accounts.record(), accounts[UCTY::hcelkem]); }).heading();
}

GridColumn& addStateColumn(zibgrd& grid)
{
    const auto closed = [](const Record& account) { return !account[UCTY::hukl].isEmpty(); };
    // A draft without a number is what a line of today would open, not an account yet.
    const auto draft = [](const Record& account) { return account[UCTY::hciv].isEmpty(); };
    grid.rowTextColour(
        [=](const Record& account) { return closed(account) || draft(account) ? look::kMutedText : QColor(); });
    return grid
        .computed("Stav",
                  [=](const Record& account) {
                      return QString(draft(account) ? "návrh" : closed(account) ? "uzavřen" : "otevřen");
                  })
        .named("hukl")
        .sortedBy(UCTY::hukl)
        .chars(7);
}

void addTotalColumn(zibgrd& grid)
{
    grid.computed("Celkem", [](const Record& account) { return amountOf(account, account[UCTY::hcelkem]); })
        .aligned(Qt::AlignRight)
        .chars(9);
}

void addProcedureColumns(zibgrd& grid, const CursorOf<UCTY>& accounts)
{
    const Tariff tariff(practiceDatabase());
    grid.column(UCTYVYK::vdat);
    grid.column("Kód", UCTYVYK::vkod);
    grid.computed("Název",
                  [&accounts, tariff](const Record& line) {
                      const QString name = nameOf(tariff.procedure(line[UCTYVYK::vkod], accounts[UCTY::hpoj]));
                      // The handing over is named though the tariff need not list it.
                      return name.isEmpty() && line[UCTYVYK::vkod] == kHandingOver ? QString(kHandingOverName) : name;
                  })
        .chars(24);
    grid.column(UCTYVYK::vpoc);
    grid.column(UCTYVYK::vbod);
    grid.computed("Cena bodů",
                  [&accounts](const Record& line) { return amountOf(accounts.record(), line[UCTYVYK::cenbod]); })
        .aligned(Qt::AlignRight)
        .chars(9);
    grid.column(UCTYVYK::pma).blankZero().chars(6);
    grid.column("Dg.", UCTYVYK::vdia);
    grid.column("Odb.", UCTYVYK::vodb);
    if (LicZepir("D"))
        grid.column("Lok.", UCTYVYK::lokalita);
}

void addDrugColumns(zibgrd& grid, const CursorOf<UCTY>& accounts)
{
    const Tariff tariff(practiceDatabase());
    grid.column(UCTYLEKY::ldat);
    grid.column("Sk.", UCTYLEKY::ltyp);
    grid.column(UCTYLEKY::lkod);
    grid.computed("Název",
                  [&accounts, tariff](const Record& line) {
                      return nameOf(
                          tariff.item(itemListOf(line[UCTYLEKY::ltyp]), line[UCTYLEKY::lkod], accounts[UCTY::hpoj]));
                  })
        .chars(24);
    grid.column(UCTYLEKY::lmnoz);
    grid.column("Úhr.", UCTYLEKY::lzvl);
    grid.column(UCTYLEKY::lcena);
    grid.column("Dg.", UCTYLEKY::ldia);
    if (LicZepir("D"))
        grid.column("Lok.", UCTYLEKY::lokalita);
}

bool mayChangeInsurer(const Database& database, const RecordOf<UCTY>& stored, const QString& insurer,
                      const QString& title)
{
    // A new account has no claim yet.
    if (stored[UCTY::hpoj] == insurer || isBlank(stored[UCTY::hciv]))
        return true;
    const Result<QMap<QString, QString>> billed = billedClaims(database, {Account(stored)});
    if (!billed) {
        msg::vystraha(billed.error().text, title);
        return false;
    }
    if (billed->isEmpty())
        return true;
    return msg::lanone(QString("Tento účet již vyúčtovala původní dávka:\n\n%1\n\nPohledávka je u pojišťovny, které "
                               "byl účet vyúčtován: opravu přijme jen ona, a s pojišťovnou %2 jej opravná dávka "
                               "vynechá.\n\nPřejete si pojišťovnu účtu přesto změnit na %2?")
                           .arg(billed->first(), insurer.trimmed()),
                       false, title);
}

} // namespace zepir
