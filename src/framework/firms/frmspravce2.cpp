#include "framework/firms/frmspravce2.h"

#include "framework/config/version_marks.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/firms/datzdroj.h"
#include "framework/sys/versions.h"
#include "framework/ui/base/zibdlg.h"

#include <QPushButton>

namespace zepir {

constexpr int kFirstPlaceInColumn = 10;

std::map<int, ManagerCommand>& serviceCommands()
{
    static std::map<int, ManagerCommand> commands = {
        {60,
         {"cmdUpgFirms", "Upgrade firem", "Povolí hromadný upgrade firem na vyšší verzi", ManagerCommand::Nothing,
          [](frmspravce2& manager) {
              if (upgrade_org())
                  manager.hide();
          }}},
    };
    return commands;
}

frmspravce2::frmspravce2(FirmChoice::Code mode)
    : FirmWindow("frmspravce2", mode == FirmChoice::ServiceTool ? oApp.oMojeAplikace->oFirmWords.serviceTool
                                                                : oApp.oMojeAplikace->oFirmWords.manager)
{
    setHelpContextId(940000);
    Panel& parts = side.row();
    Panel& middle = parts.column();
    Panel& top = middle.row();
    addLogo(middle);
    Panel& column = parts.column();
    column.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    const auto addButton = [&](const QString& caption, Action action) -> zibcmd& {
        zibcmd& button = column.button(caption, std::move(action));
        button.pushButton()->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 18);
        return button;
    };
    for (const auto& [place, command] : mode == FirmChoice::ServiceTool ? serviceCommands() : managerCommands()) {
        const auto run = [this, command] {
            if (command.needs == ManagerCommand::Nothing || selectedFirm())
                command.run(*this);
        };
        zibcmd& button =
            place < kFirstPlaceInColumn ? top.button(command.caption, run) : addButton(command.caption, run);
        button.named(command.name).tip(command.tip);
        if (!command.picture.isEmpty())
            button.icon(command.picture).widget()->setAccessibleName(command.tip);
    }
    top.stretch();
    column.stretch();
    setCancelButton(addButton(cmdkonec, [this] { hide(); }).named("cmdKonec"));
    reload();
    oApp.cUzivatel = "Supersprávce";
}

frmspravce2::~frmspravce2()
{
    oApp.cUzivatel.clear();
}

bool frmspravce2::stillHolds(const Firm& firm)
{
    if (oApp.oDatovyZdroj->firms().holds(firm))
        return true;
    msg::vystraha("Tuto firmu mezitím změnila jiná stanice. Vyberte ji prosím znovu.");
    reload(0, FirmCache::Refresh);
    return false;
}

void manageFirms(FirmChoice::Code mode)
{
    frmspravce2(mode).showModal();
}

bool upgrade_org()
{
    if (!msg::lanone("Přejete si umožnit hromadný upgrade zpracovávaných organizací na aktuální verzi?", true,
                     "Prosím, odpovězte!"))
        return false;
    const QString product = oApp.oMojeAplikace->cNazevProduktu;
    if (!dejverziapp(*oApp.oAZumpa, product, currentDataVersion()))
        return true;
    if (!zrusverziapp(*oApp.oAZumpa, product, currentDataVersion())) {
        msg::info("Bohužel, nepodařilo se znovu aktivovat import zpracovávaných organizací.", "Zpráva");
        return false;
    }
    oApp.oDatovyZdroj->dynupgrade = true;
    return true;
}

} // namespace zepir
