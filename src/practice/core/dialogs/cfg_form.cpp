#include "practice/core/dialogs/dialogs.h"
#include "practice/core/dialogs/practice_dialog.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

class cfg_form : public PracticeDialog {
public:
    cfg_form() : PracticeDialog("cfg_form", "Nastavení formulářů", 401000)
    {
        zibpgf& pages = body().pages();
        Panel& corners = pages.page("\\<Okraj").group("Nastavení levého horního okraje:");
        addCorner(corners, "Původní recept", fconfig.nZibRecPuvRad, fconfig.nZibRecPuvSl);
        addCorner(corners, "Recept VZP", fconfig.nZibRecVzpRad, fconfig.nZibRecVzpSl);
        addCorner(corners, "Recept VZP 2009", fconfig.nZibRecVz9Rad, fconfig.nZibRecVz9Sl);
        addCorner(corners, "Široký recept", fconfig.nZibRecSirRad, fconfig.nZibRecSirSl);
        addCorner(corners, "Výměnný list", fconfig.nZibVymListRad, fconfig.nZibVymListSl);
        addCorner(corners, "Lékařská zpráva", fconfig.nZibLekZprRad, fconfig.nZibLekZprSl);
        addCorner(corners, "Neschopenka", fconfig.nZibNeschopRad, fconfig.nZibNeschopSl);
        addCorner(corners, "Poukaz na vyšetření / ošetření", fconfig.nZibPoukazRad, fconfig.nZibPoukazSl);

        Panel& kinds = pages.page("\\<Přiřazení").group("Přiřazení pojišťoven k jednotlivým typům receptů:");
        addKind(kinds, "Původní recept", fconfig.cZibRecTypPuv);
        addKind(kinds, "Široký recept", fconfig.cZibRecTypSir);
        addKind(kinds, "Recept VZP", fconfig.cZibRecTypVzp);
        addKind(kinds, "Recept VZP 2009", fconfig.cZibRecTypVz9);
    }

private:
    void addCorner(Panel& panel, const QString& form, const Setting<Decimal>& line, const Setting<Decimal>& column)
    {
        const QString name = QString(form).replace(" / ", "/");
        Panel& row = panel.row(form);
        row.field("Řádek", setting(line)).mask("99").hint(name + " - horní řádek.");
        row.field("Sloupec", setting(column)).mask("99").hint(name + " - levý sloupec.");
    }

    void addKind(Panel& panel, const QString& form, const Setting<QString>& insurers)
    {
        panel.field(form, setting(insurers)).hint(form + ".");
    }
};

} // namespace

std::unique_ptr<zibdlg> makeCfgForm()
{
    return std::make_unique<cfg_form>();
}

} // namespace zepir
