#include "framework/firms/backup/dlgimport.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/db/folders.h"
#include "framework/firms/firm_register.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

namespace zepir {

dlgimport::dlgimport() : zibdlg("dlgimport", "Import dat firmy")
{
    setOpeningSize(640, 0);
    const auto is = [this](Kind kind) { return [this, kind] { return ZibTypImportu == kind; }; };
    const auto startAgain = [this] {
        txtAdresar.clear();
        ZibtxtCilAdr.clear();
        Zibchkponechat = false;
    };
    Panel& form = body();
    form.group("Určete typ importovaných dat")
        .radio({}, ZibTypImportu,
               {"Data jsou umístěna v ZIP archívu", "Data jsou uložena ve složce", "Upgrade více složek najednou"})
        .named("ZibTypImportu")
        .onChange(startAgain);
    const auto addSource = [&](const QString& caption, Kind kind) {
        return &form.field(caption, txtAdresar)
                    .named("txtAdresar")
                    .wide()
                    .visibleIf(is(kind))
                    .picker([this] { pickSource(); })
                    .pickOnly();
    };
    archive_ = addSource("ZIP archív s daty firmy", Kind::Archive);
    folder_ = addSource("Adresář s daty firmy", Kind::Folder);
    form.field("Cílové umístění dat", ZibtxtCilAdr)
        .named("ZibtxtCilAdr")
        .wide()
        .visibleIf(std::not_fn(is(Kind::UpgradeAll)))
        .picker([this] { pickTarget(); }, "Vyhledání adresáře")
        .pickOnly();
    form.check("Ponechat původní data nezměněna", Zibchkponechat)
        .named("Zibchkponechat")
        .visibleIf(is(Kind::Folder))
        .onChange([this] { proposeTarget(); });
    form.text("Po potvrzení této akce Vám budou nabídnuty k upgrade všechny zpracovávané organizace vhodné k povýšení "
              "na aktuální verzi.")
        .named("lblWarnUpg")
        .visibleIf(is(Kind::UpgradeAll));
    form.stretch();
}

bool dlgimport::accept()
{
    if (ZibTypImportu == Kind::UpgradeAll)
        return true;
    const bool isArchive = ZibTypImportu == Kind::Archive;
    if (txtAdresar.isEmpty()) {
        msg::info(isArchive ? "Musíte určit ZIP archív s daty firmy!" : "Musíte určit adresář s daty firmy!");
        (isArchive ? archive_ : folder_)->focus();
        return false;
    }
    if (ZibtxtCilAdr.isEmpty()) {
        msg::info("Musíte určit kořenový adresář pro firmy!");
        return false;
    }
    const Status fits = FirmRegister::canHold(ZibtxtCilAdr);
    return fits || refuse(fits.error().text);
}

void dlgimport::pickSource()
{
    const bool isArchive = ZibTypImportu == Kind::Archive;
    if (const auto picked =
            isArchive ? chooseFile("Určete importovaný ZIP archív", documentsFolder(), "Zip archív (*.zip *.ZIP)")
                      : chooseFolder(oApp.datovy_zdroj, "Určete data firmy?")) {
        txtAdresar = isArchive ? *picked : withSlash(*picked);
        proposeTarget();
    }
}

void dlgimport::pickTarget()
{
    if (const auto picked = chooseFolder(oApp.datovy_zdroj, "Určete kořenový adresář firem:"))
        ZibtxtCilAdr = dej_datadir(*picked);
}

void dlgimport::proposeTarget()
{
    if (!txtAdresar.isEmpty())
        ZibtxtCilAdr = ZibTypImportu == Kind::Archive || Zibchkponechat ? dej_datadir() : txtAdresar;
}

} // namespace zepir
