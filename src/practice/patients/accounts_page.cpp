#include "practice/patients/accounts_page.h"

#include "framework/context/product.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/accounts/account_prints.h"
#include "practice/accounts/account_views.h"
#include "practice/core/practice_type.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/patients/line_panes.h"

namespace zepir {

namespace {

bool mayAct(Access level)
{
    return muzu_tam(uprava.iZibOrdin, level);
}

/// Lets the user edit a header until `store` accepts it. Only the fields that were changed are set in what it gets.
void askForHeader(const Account& account, const QString& title, const std::function<Status(const Account&)>& store)
{
    auto edited = CursorOf<UCTY>::temporary();
    edited.append(account);
    const Account before = edited.record();
    FieldChecks checks;
    dlgwiz dialog("dlg_hlavicka", title);
    addHeaderFields(dialog.body(), edited, checks);
    dialog.onOk([&] {
        Account changed = account;
        for (const FieldDef& field : account.definition().fields) {
            if (field.name != "datopr" && edited.value(field.name) != before.value(field.name))
                changed.Record::set(field.name, edited.value(field.name));
        }
        return checks.passAll() && mayChangeInsurer(practiceDatabase(), account, changed[UCTY::hpoj], title) &&
               succeededOrWarn(dialog, store(changed));
    });
    dialog.run();
}

} // namespace

AccountsPage::AccountsPage(frmKarta& card) : card_(card), accounts_(practiceDatabase())
{
    Panel& page = card.addPage("Účty (F9)");
    page.enabledIf([&card] { return !card.luloz() && !card.patients().eof(); });
    Panel& sides = page.row();
    addAccountList(sides.column().narrow());
    addLines(sides.column());
    startNewLines();
}

void AccountsPage::addAccountList(Panel& side)
{
    zibgrd& list = addGrid(side, accounts_.list(), "grdUcty").onActivate([this] { activated(); }).onMove([this] {
        startNewLines();
        card_.refresh();
    });
    const auto numberOf = [](const Record& account) {
        return account[UCTY::hciv].isEmpty() ? "nový" : account[UCTY::hciv];
    };
    list.computed("Č.účtu", numberOf).chars(7);
    list.column(UCTY::hdat).unsorted();
    addTotalColumn(list);
    addStateColumn(list).unsorted();

    addAccountButtons(side.row());
}

void AccountsPage::addAccountButtons(Panel& row)
{
    const auto button = [this](Panel& column, const QString& caption, const QString& icon,
                               void (AccountsPage::*run)()) -> zibcmd& {
        return column.button(caption, [this, run] { (this->*run)(); }).icon(icon).wide();
    };
    Panel& left = row.column();
    Panel& right = row.column();
    right.setContentsMargins({});
    button(left, "Nový účet...", "new", &AccountsPage::openAccount).enabledIf([] { return mayAct(Access::Add); });
    button(left, "Tisk účtu...", "print", &AccountsPage::printAccount).enabledIf([this] {
        return !accounts_.isDraft() && mayAct(personalDataLevel());
    });
    button(right, "Hlavička...", "pen", &AccountsPage::editHeader).enabledIf([this] {
        if (accounts_.isDraft())
            return mayAct(Access::Add);
        return checkWritable(accounts_.list().record()) && mayAct(levelToChange(accounts_.list()[UCTY::datvyst]));
    });
    button(right, "Vymazat účet", "mazat", &AccountsPage::removeAccount).enabledIf([this] {
        return !accounts_.isDraft() && checkWritable(accounts_.list().record()) && mayAct(Access::Delete);
    });
}

void AccountsPage::addLines(Panel& side)
{
    Panel& top = side.row();
    top.textOf([this] { return heading(); }).named("lblUcet").bold();
    top.stretch();
    top.textOf([this] { return warning(); }).named("lblUpozorneni").alarm();
    tabs_ = &side.pages();
    panes_.push_back(makeProcedurePane(card_, tabs_->page("Výkony (F9)"), accounts_));
    panes_.push_back(makeDrugPane(card_, tabs_->page("Léky (F10)"), accounts_));
    tabs_->onPageChange([this](int) { activated(); });
    addTotals(side.row(), accounts_.list());
}

QString AccountsPage::heading()
{
    const CursorOf<UCTY>& account = accounts_.list();
    const QString name = accounts_.isDraft() ? "Nový účet" : "Účet č. " + account[UCTY::hciv];
    return QString("%1  ·  poj. %2  ·  odb. %3  ·  dg. %4")
        .arg(name, account[UCTY::hpoj], account[UCTY::hodb], account[UCTY::hpridg]);
}

QString AccountsPage::warning()
{
    const Account account = accounts_.list().record();
    if (accounts_.list().eof())
        return {};
    if (isClosed(account))
        return "Účet je uzavřen.";
    if (!isOwnDoctor(account[UCTY::lekar]))
        return "Patří lékaři " + account[UCTY::lekar];
    return accounts_.service().tariff().pointRate(account[UCTY::hpoj]) == Decimal() ? "Sazba za bod je nulová!" : "";
}

void AccountsPage::showPane(int index)
{
    tabs_->setCurrentIndex(index);
    activated();
}

void AccountsPage::startNewLines()
{
    for (const auto& pane : panes_)
        pane->startNew(workingDate());
}

void AccountsPage::reload()
{
    const Patient patient = card_.patients().record();
    const bool samePatient = patient[KARTA::id] == accounts_.patient()[KARTA::id];
    if (!samePatient)
        startNewLines();
    accounts_.load(patient, samePatient ? accounts_.list()[UCTY::hciv] : QString());
    frontPane().reloadLines();
}

void AccountsPage::openAccount()
{
    askForHeader(accounts_.service().draft(accounts_.patient()), "Nový účet", [this](const Account& draft) -> Status {
        const auto opened = accounts_.service().open(draft);
        ZEPIR_TRY(opened);
        accounts_.reload((*opened)[UCTY::hciv]);
        return {};
    });
    activated();
}

void AccountsPage::editHeader()
{
    if (accounts_.isDraft())
        return openAccount();
    const Account account = accounts_.current();
    if (!succeededOrWarn(card_, checkWritable(account)))
        return;
    askForHeader(account, "Účet č. " + account[UCTY::hciv],
                 [this](const Account& changed) { return accounts_.service().changeHeader(changed); });
    accounts_.reload(account[UCTY::hciv]);
    activated();
}

void AccountsPage::printAccount()
{
    if (tabs_->currentIndex() == 0)
        printProcedures(accounts_.current());
    else
        printDrugs(accounts_.current());
}

void AccountsPage::removeAccount()
{
    const Account account = accounts_.current();
    if (!succeededOrWarn(card_, checkWritable(account)) ||
        !msg::lanone(QString("Opravdu chcete vymazat účet č. %1 i s jeho výkony a léky?").arg(account[UCTY::hciv])))
        return;
    succeededOrWarn(card_, accounts_.service().remove(account));
    startNewLines();
    accounts_.reload();
    activated();
}

} // namespace zepir
