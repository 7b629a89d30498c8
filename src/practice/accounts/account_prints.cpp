#include "practice/accounts/account_prints.h"

#include "framework/context/print_request.h"

namespace zepir {

namespace {

void print(const Account& account, const QString& report, const QString& title)
{
    printReport({.report = report,
                 .title = title,
                 .condition = UCTY::id == account[UCTY::id],
                 .lcFileAgenda = "Ucty",
                 .lcFileDoklad = account[UCTY::hciv],
                 .attachmentsOf =
                     PrintRequest::OneRecord{"UCTY", account[UCTY::id], {"UCTYVYK.hciv=hciv", "UCTYLEKY.hciv=hciv"}}});
}

} // namespace

void printProcedures(const Account& account)
{
    if (account[UCTY::eico].isEmpty())
        print(account, "UcetVyk", "Vyúčtování výkonů v ambulantní péči");
    else
        print(account, "PVOV", "Poukaz na vyšetření/ošetření");
}

void printDrugs(const Account& account)
{
    print(account, "UcetLeky", "Zvlášť účtované léčivé přípravky a zdravotnické prostředky");
}

} // namespace zepir
