#include "practice/core/dialogs/dialogs.h"
#include "practice/core/dialogs/practice_dialog.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

class cfg_dr : public PracticeDialog {
public:
    cfg_dr() : PracticeDialog("cfg_dr", "Aktuální verze DR a číselníků", 404000, "Aktuální verze DR")
    {
        zibpgf& pages = body().pages();
        pages.page("\\<Datové rozhraní")
            .field("Aktuální verze datového rozhraní VZP:", setting(fconfig.cZibAktDR))
            .mask("XXXXXXXXXX")
            .hint("Aktuální verze datového rozhraní VZP.");
        addInsurerLists(pages.page("Číselníky \\<VZP"));
        addAgencyLists(pages.page("Číselníky \\<SUKL"));
    }

protected:
    bool validace() override
    {
        return !get(fconfig.cZibAktDR).trimmed().isEmpty() || refuse("Verze datového rozhraní nemůže být prázdná!");
    }

private:
    void addVersion(Panel& page, const QString& list, const Setting<QString>& version)
    {
        page.display(list, setting(version)).mask("99999").hint("Aktuální verze číselníku.");
    }

    void addInsurerLists(Panel& page)
    {
        addVersion(page, "Mezinárodní klasifikace nemocí", fconfig.cZibVerJdg4);
        addVersion(page, "Sazebník výkonů", fconfig.cZibVerVykony);
        addVersion(page, "Léky hromadně vyráběné", fconfig.cZibVerLeky);
        addVersion(page, "Ambuleky", fconfig.cZibVerAmbuleky);
        addVersion(page, "Léky individuálně připravované", fconfig.cZibVerIvlp);
        addVersion(page, "Zdravotnické prostředky", fconfig.cZibVerPzt);
        if (LicZepir("D")) {
            addVersion(page, "Stomatologické výrobky", fconfig.cZibVerStomag);
            addVersion(page, "Výkony s povinnou lokalizací zubů", fconfig.cZibVerStomagVy);
        }
        addVersion(page, "Lékařské odbornosti", fconfig.cZibVerOdborn);
        addVersion(page, "Náhrady za zdravotní péči", fconfig.cZibVerUhrady);
        addVersion(page, "Skupiny léčivých přípravků", fconfig.cZibVerDruhPol);
        addVersion(page, "Druh péče", fconfig.cZibVerDPece);
        if (!LicZepir("D"))
            addVersion(page, "Číselník dopravy", fconfig.cZibVerDoprava);
    }

    void addAgencyLists(Panel& page)
    {
        addVersion(page, "Databáze léčivých přípravků", fconfig.cZibVerDLP);
        addVersion(page, "Seznam cen a úhrad LP a PZLÚ", fconfig.cZibVerUhr);
        addVersion(page, "Seznam léčiv nehrazených ze ZP", fconfig.cZibVerBez);
        addVersion(page, "Cesty podání", fconfig.cZibVerCes);
        addVersion(page, "Lékové formy", fconfig.cZibVerFor);
        addVersion(page, "Léčivé látky", fconfig.cZibVerLec);
        addVersion(page, "Kódy léčebného konopí", fconfig.cZibVerKlp);
    }
};

} // namespace

std::unique_ptr<zibdlg> makeCfgDr()
{
    return std::make_unique<cfg_dr>();
}

} // namespace zepir
