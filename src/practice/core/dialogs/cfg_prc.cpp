#include "framework/context/title.h"
#include "practice/core/appkody.h"
#include "practice/core/dialogs/dialogs.h"
#include "practice/core/dialogs/practice_dialog.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

class cfg_prc : public PracticeDialog {
public:
    cfg_prc() : PracticeDialog("cfg_prc", "Nastavení pracovní konfigurace", 0)
    {
        if (!QStringList{"P", "D", "O", "X"}.contains(get(fconfig.cZibLicZepir)))
            set(fconfig.cZibLicZepir, "P");

        Panel& period = body().group("Pracovní období").row();
        period.field("Rok", setting(fconfig.cZibRok)).mask("9999").hint("Aktuálně zpracovávaný rok");
        period.field("Měsíc", setting(fconfig.nZibMes)).mask("99").hint("Aktuálně zpracovávaný měsíc");
        body().separator();
        const auto never = [] { return false; };
        body()
            .radio("", setting(fconfig.cZibLicZepir),
                   {{"P", "VOLTIS"}, {"D", "KORVI"}, {"O", "TAVIR"}, {"X", "Všechen přístup (ladění)"}})
            .optionEnabledIf(3, never)
            .optionEnabledIf(4, never)
            .confirmsWith(cmdOk);
    }

protected:
    bool validace() override
    {
        if (get(fconfig.cZibRok).size() != 4)
            return refuse("Rok musí mít 4 místa!");
        return (get(fconfig.nZibMes) >= 1 && get(fconfig.nZibMes) <= 12) || refuse("Měsíc musí být od 1 do 12!");
    }

    void post_save() override
    {
        appkody::nastavtitulekzepir();
        refreshTitle();
    }
};

} // namespace

std::unique_ptr<zibdlg> makeCfgPrc()
{
    return std::make_unique<cfg_prc>();
}

} // namespace zepir
