#include "practice/billing/windows/batch_overview.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/ui/grid/personal_data.h"
#include "practice/billing/run.h"
#include "practice/billing/windows/dialog_parts.h"
#include "practice/billing/windows/hand_over.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

constexpr int kIconSize = 24;

struct PortalButton {
    Portal portal;
    const char* name;
    const char* caption;
};

constexpr PortalButton kPortalButtons[] = {
    {Portal::Vzp, "cmdVZP", " Odeslání na portál VZP"},
    {Portal::Zp, "cmdZP", " Odeslání na portál ZP"},
    {Portal::Zpmv, "cmdZPMV", " Odeslání na portál ZPMVČR"},
};

} // namespace

BatchOverview::BatchOverview(const QString& name, const QString& caption, const QString& notByHand)
    : frmhlav(name, caption), caption_(caption), notByHand_(notByHand)
{
    setDesignSize(920, 520);
    cpristup = &uprava.iZibDavky;
    actions.withdraw({AgendaAction::pridejh, AgendaAction::copydok});
}

void BatchOverview::Init()
{
    // A run cut off after it stored its rows still owes their files their names.
    if (const Result<QString> settled = settleRuns(practiceDatabase()); !settled)
        msg::vystraha(settled.error().text, caption_);
    else if (!settled->isEmpty())
        msg::info(*settled, caption_);
    frmhlav::Init();
    presunh(Move::Last);
}

bool BatchOverview::refuseByHand()
{
    msg::info(notByHand_, caption_);
    return false;
}

bool BatchOverview::zmena()
{
    if (mainTable().eof())
        return refuseByHand();
    if (!isOwnDoctor(mainTable().get<QString>("lekar")))
        return warned("Do této dávky nemůžete zasahovat, protože ji vytvořil jiný lékař.", caption_);
    return frmhlav::zmena();
}

zibtxt& BatchOverview::show(Panel& panel, const QString& caption, AnyField field)
{
    return panel.display(caption, {mainTable(), field});
}

zibtxt& BatchOverview::showAmount(Panel& panel, const QString& caption, AnyField field, const QString& mask)
{
    return show(panel, caption, field).mask(mask).chars(14);
}

void BatchOverview::showPeriod(Panel& line)
{
    show(line, "Období", "mes");
    show(line, "/", "rok");
}

void BatchOverview::showIdentity(Panel& page)
{
    Panel& line = page.row();
    showPeriod(line);
    show(line, "Pojišťovna", "poj");
    show(line, "IČZ", "icz");
    show(line, "Charakter dávky", "char").hint("Charakter dávky (P-původní, O-opravná).");
    show(page, "Lékař", "lekar");
}

zibcmd& BatchOverview::addPrintButton(Panel& line, const QString& name, const QString& caption, Action print)
{
    // The toolbar's print is refused below this level, and these print the same data.
    return line.button(caption, std::move(print)).named(name).icon("119", kIconSize).enabledIf([this] {
        return !mainTable().eof() && npravo() >= int(Access::Print);
    });
}

void BatchOverview::addHandOverButtons(Panel& page, Panel& line, const Files& files)
{
    // The files hold the patients' birth numbers, procedures and diagnoses.
    const auto toMedium = [this, files] {
        if (mayTakeOutPersonalFiles(npravo(), caption_) && handOverOnMedium(files.consignment()))
            recordHandOver(files.handOverDay);
    };
    line.button("Uložení na médium", toMedium).named("cmdMedium").icon("702", kIconSize).hint(files.mediumHint);

    Panel& portals = page.row();
    for (const PortalButton& button : kPortalButtons) {
        const auto toPortal = [this, files, button] {
            if (mayTakeOutPersonalFiles(npravo(), caption_) && handOverThrough(button.portal, files.consignment()))
                recordHandOver(files.handOverDay);
        };
        portals.button(button.caption, toPortal)
            .named(button.name)
            .icon(kConnectionIcon, kIconSize)
            .hint(files.portalHints[size_t(button.portal)])
            .enabledIf([] { return uziconfig.lZibInternet(); });
    }
}

void BatchOverview::recordHandOver(const char* field)
{
    if (mainTable().eof() || !mayEdit(false) || !lockRecord(caption_))
        return;
    mainTable().set(field, workingDate());
    const Status stored = tblupdate();
    if (!luloz()) {
        tblrevert();
        sysunlock();
    }
    if (!stored)
        msg::vystraha(notStored(stored.error()).text, "Chyba");
}

} // namespace zepir
