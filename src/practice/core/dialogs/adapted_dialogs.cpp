#include "framework/config/dialogs/dlgconfapl.h"
#include "framework/config/dialogs/dlgconfuzi.h"
#include "framework/ui/dialogs/small_dialogs.h"
#include "practice/core/dialogs/dialogs.h"
#include "practice/core/dialogs/practice_dialog.h"
#include "practice/core/settings.h"

#include <QCheckBox>

namespace zepir {
namespace {

class cfg_apl : public dlgconfapl {
public:
    cfg_apl() : dlgconfapl("cfg_apl")
    {
        test_exclusive = true;
        setHelpContextId(410500);
        internetPage->separator();
        internetPage->check("testovat přístupy na portály i pomocí protoklu ICMP (Ping)", setting(aconfig.lZibPingTest))
            .hint("Přístup na portály zdravotnického systému bude testován pomocí protokolu ICMP (Ping)");
    }
};

class cfg_uzi : public dlgconfuzi {
public:
    cfg_uzi() : dlgconfuzi("cfg_uzi")
    {
        test_exclusive = true;
        leaveOut(
            {"lZibInfSys", "tips", "lZibArchVymaz", "lZibNoEnterBtn", "lZibAutoGenRec", "lZibHotKeyR", "lZibTisice"});
        if (auto* remember = findChild<QCheckBox*>("lZibSessSave"))
            remember->setText(" Pamatovat si seznam naposledy otevřených formulářů");
        printPage->separator();
        addBitmap(*this, *printPage, "Razítko:", uconfig.cZibRazitko,
                  "Razítko a podpis uživatele (název souboru typu *.bmp)",
                  "Vyhledání souboru s razítkem a podpisem uživatele.", "Razítko firmy.");
    }
};

class cfg_vych : public dlgvychozi {
public:
    cfg_vych() : dlgvychozi("cfg_vych", true) { setHelpContextId(410000); }

protected:
    QString practiceType() const override { return fconfig.cZibLicZepir(); }
};

} // namespace

std::unique_ptr<zibdlg> makeCfgApl()
{
    return std::make_unique<cfg_apl>();
}

std::unique_ptr<zibdlg> makeCfgUzi()
{
    return std::make_unique<cfg_uzi>();
}

std::unique_ptr<zibdlg> makeCfgVych()
{
    return std::make_unique<cfg_vych>();
}

} // namespace zepir
