#include "practice/accounts/ucty.h"

#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "practice/accounts/account_dialogs.h"
#include "practice/accounts/account_prints.h"
#include "practice/accounts/account_views.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"

namespace zepir {

frmUcty::frmUcty() : frmhlav("frmUcty", "Přehled ambulantních účtů")
{
    cpristup = &uprava.iZibHromad;
    setHelpContextId(505100);
    npravogdpr = int(personalDataLevel());
    maskedFields = {UCTY::hcenbod.name, UCTY::hcelkem.name, UCTYVYK::cenbod.name};
    setDesignSize(960, 540);
    addList();
    addCard();
    addLinePages();
    addButtons();
    ucty_.setOrder(UCTY::hciv);
    ucty_.last();
}

void frmUcty::addList()
{
    zibgrd& list = Zibgrd1();
    zibvyber.add_table("UCTY", colvyber::TableKind::TABLE, &list);
    list.column(UCTY::hciv);
    list.column(UCTY::hdat);
    list.column(UCTY::hrod);
    list.column(UCTY::hjmeno).chars(24);
    list.column("Poj.", UCTY::hpoj);
    list.column("Dg.", UCTY::hpridg);
    list.column(UCTY::hbod);
    addTotalColumn(list);
    addStateColumn(list);
    list.column(UCTY::lekar).chars(16);
}

void frmUcty::addCard()
{
    Panel& patient = Page2.group("Účet");
    Panel& who = patient.row();
    who.display({ucty_, UCTY::hciv});
    who.display({ucty_, UCTY::hrod});
    who.display({ucty_, UCTY::hjmeno});
    Panel& whose = patient.row();
    whose.display({ucty_, UCTY::lekar}).chars(26);
    whose.display({ucty_, UCTY::hico});
    whose.display({ucty_, UCTY::hukl});
    addHeaderFields(Page2, ucty_, checks_);
    Page2.stretch();
    addTotals(Page2.row(), ucty_);
}

void frmUcty::addLinePages()
{
    const auto page = [this](const QString& caption, Cursor& lines, const QString& name) -> zibgrd& {
        Panel& panel = addLinePage(caption, lines, UCTY::hciv, "hciv");
        panel.textOf([this] { return "Účet č. " + ucty_[UCTY::hciv] + " – " + ucty_[UCTY::hjmeno]; }).bold();
        zibgrd& grid = addLineGrid(panel, lines, name);
        addTotals(panel.row(), ucty_);
        zibvyber.add_table(lines.alias(), colvyber::TableKind::SUBTABLE, &grid);
        zibvyber.add_relation(colvyber::RelationKind::OneToMany, lines.alias() + ".HCIV", "UCTY.HCIV");
        return grid;
    };
    addProcedureColumns(page("\\<Výkony", vykony_, "grdVykony"), ucty_);
    addDrugColumns(page("\\<Léky", leky_, "grdLeky"), ucty_);
}

void frmUcty::addButtons()
{
    actions.withdraw({AgendaAction::pridejh, AgendaAction::pridejv, AgendaAction::vymazh, AgendaAction::vymazv,
                      AgendaAction::copydok});
    actions[AgendaAction::tisk].level = npravogdpr;

    int number = 0;
    const auto add = [&](const QString& icon, const QString& tip, Access level, Action run) -> ActionOffer& {
        ActionOffer& offer = actions.buton(++number, icon, tip, std::move(run));
        offer.level = int(level);
        offer.enabledIf = [this] { return !ucty_.eof(); };
        return offer;
    };
    add("lock", "Uzavřít nebo otevřít účet (F9)", Access::EditAll, [this] { toggleClosed(); });
    add("unlock", "Hromadné otevření účtů (F10)", Access::EditAll, [this] { reopenInBulk(); });
    add("117a", "Tisk výkonů účtu nebo poukazu (F11)", personalDataLevel(),
        [this] { printProcedures(ucty_.record()); });
    add("textfile", "Tisk léků účtu (F12)", personalDataLevel(), [this] { printDrugs(ucty_.record()); });
}

bool frmUcty::zmena()
{
    ucty_.refresh();
    return (ucty_.eof() || succeededOrWarn(*this, checkWritable(ucty_.record()))) && frmhlav::zmena();
}

void frmUcty::faze3_save()
{
    const auto stored = accounts_.find(ucty_[UCTY::hciv]);
    const Status followed = attempt([&]() -> Status {
        ZEPIR_TRY(checkWritable(stored.value()));
        Account account = ucty_.record();
        accounts_.followHeader(account, *stored);
        accounts_.resum(account);
        ZEPIR_TRY(accounts_.checkLineDates(account));
        ucty_.update(account);
        return {};
    });
    if (!followed)
        bug_add("Účet nelze uložit.", followed.error().text);
}

namespace {

/// Whether to open the accounts again: asked when batches bill any of them.
bool mayReopen(const Database& database, const std::vector<Account>& accounts)
{
    const Result<QMap<QString, QString>> billed = billedClaims(database, accounts);
    if (!billed) {
        msg::vystraha(billed.error().text, "Otevření účtů");
        return false;
    }
    if (billed->isEmpty())
        return true;
    constexpr int kListed = 20;
    QStringList lines = billed->values().mid(0, kListed);
    if (billed->size() > kListed)
        lines << QString("a další (%1)").arg(billed->size() - kListed);
    const QString correction = "opravu je třeba vyúčtovat opravnou dávkou (Charakter dávky \"O Opravná dávka\"). "
                               "Dávku, která dosud nebyla předána, můžete místo toho vymazat v Přehledu vytvořených "
                               "dávek a vytvořit znovu.";
    if (accounts.size() == 1)
        return msg::lanone("Tento účet již vyúčtovala původní dávka:\n\n" + lines.join('\n') +
                               "\n\nPojišťovna jej v další původní dávce nepřijme: dávka jej ponechá otevřený a " +
                               correction + "\n\nPřejete si účet přesto otevřít?",
                           false, "Otevření účtu");
    return msg::lanone("Tyto účty již vyúčtovala původní dávka:\n\n" + lines.join('\n') +
                           "\n\nPojišťovna je v další původní dávce nepřijme: dávka je ponechá otevřené a " +
                           correction + "\n\nPřejete si účty přesto otevřít?",
                       false, "Otevření účtů");
}

} // namespace

bool frmUcty::mayChangeInsurer()
{
    const std::optional<Account> stored = accounts_.find(ucty_[UCTY::hciv]);
    return !stored || zepir::mayChangeInsurer(ucty_.database(), *stored, ucty_[UCTY::hpoj], windowTitle());
}

void frmUcty::toggleClosed()
{
    if (isClosed(ucty_.record()) && !mayReopen(ucty_.database(), {ucty_.record()}))
        return;
    const Status toggled = accounts_.setClosed(ucty_[UCTY::hciv], !isClosed(ucty_.record()));
    ucty_.refresh();
    pohyb();
    succeededOrWarn(*this, toggled);
}

void frmUcty::reopenInBulk()
{
    dlg_otevri dialog;
    dialog.ldOd = firstOfMonth(workingDate().addMonths(-1));
    dialog.ldDo = lastOfMonth(dialog.ldOd);
    if (!dialog.run())
        return;
    const QString insurer = dialog.lnTypPoj == 2 ? dialog.lcPojistov : "";
    if (!mayReopen(ucty_.database(), accounts_.toReopen(dialog.ldOd, dialog.ldDo, insurer)))
        return;
    const auto count = accounts_.reopen(dialog.ldOd, dialog.ldDo, insurer);
    ucty_.refresh();
    pohyb();
    if (succeededOrWarn(*this, count))
        msg::info(QString("Počet otevřených účtů: %1").arg(*count), "Otevření účtů");
}

void frmUcty::tisk()
{
    printReport({.report = "Ucty", .title = "Přehled ambulantních účtů", .cursor = &ucty_});
}

} // namespace zepir
