#include "sibling/settings/cfg_firma.h"

#include "framework/calc/tax_forms.h"
#include "framework/config/dialogs/dlgconf.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "sibling/core/settings.h"

namespace zepir::sibling {
namespace {

std::vector<std::pair<QString, FirmSettingsPage>>& addedPages()
{
    static std::vector<std::pair<QString, FirmSettingsPage>> pages;
    return pages;
}

class cfg_firma : public dlgconf {
public:
    cfg_firma() : dlgconf("cfg_firma", "Nastavení firmy")
    {
        test_exclusive = true;
        zibpgf& pages = body().pages();
        addFirm(pages.page("\\<Firma"));
        addVat(pages.page("\\<DPH"));
        addPeriods(pages.page("\\<Účetní období"));
        addTaxOffice(pages.page("Finanční \\<úřad"));
        addRepresentative(pages.page("\\<Zástupce"));
        addStock(pages.page("\\<Sklad"));
        addPosting(pages.page("Ú\\<čtování"));
        for (const auto& [caption, fill] : addedPages())
            fill(*this, pages.page(caption));
    }

protected:
    bool validace() override
    {
        if (get(fconfig.cZibFirma).trimmed().isEmpty())
            return refuse("Název firmy nemůže být prázdný!");
        const QString year = get(fconfig.cZibRok).trimmed();
        if (year.size() != 4 || !Dej_Test_VS(year))
            return refuse("Rok zpracování musí mít 4 číslice!");
        if (get(fconfig.lZibHospRok)) {
            const QDate from = get(fconfig.dZibHospRokOd);
            const QDate to = get(fconfig.dZibHospRokDo);
            if (!from.isValid() || !to.isValid())
                return refuse("Vyplňte začátek i konec hospodářského roku!");
            if (from >= to)
                return refuse("Začátek hospodářského roku musí předcházet jeho konci!");
        }
        return true;
    }

private:
    void addFirm(Panel& page)
    {
        page.field("Název", setting(fconfig.cZibFirma)).maxLength(60).hint("Název firmy.");
        Panel& numbers = page.row();
        numbers.field("IČO", setting(fconfig.cZibIco)).mask("99999999").hint("Identifikační číslo organizace.");
        numbers.field("DIČ", setting(fconfig.cZibDic)).mask("!!9999999999").hint("Daňové identifikační číslo.");
        page.field("Ulice", setting(fconfig.cZibUlice)).maxLength(40).hint("Ulice sídla firmy.");
        Panel& house = page.row();
        house.field("Č.popisné", setting(fconfig.cZibCis_pop)).maxLength(15).hint("Číslo popisné.");
        house.field("Č.orientační", setting(fconfig.cZibCis_ori)).maxLength(15).hint("Číslo orientační.");
        Panel& town = page.row();
        town.field("Místo", setting(fconfig.cZibMisto)).maxLength(40).hint("Místo sídla firmy.");
        town.field("PSČ", setting(fconfig.cZibPsc)).mask("!!!!!!!!!!").chars(8).hint("Poštovní směrovací číslo.");
        page.field("Stát", setting(fconfig.cZibStat)).maxLength(40).hint("Stát sídla firmy.");
        page.separator();
        Panel& form = page.row();
        form.field("Právní forma", setting(fconfig.cZibSupForma)).mask("999").hint("Kód právní formy (tři číslice).");
        form.textOf(Binding([this] { return Value(DejNazevPravniFormy(get(fconfig.cZibSupForma)).trimmed()); }, {}, {}))
            .named("lblPravniForma");
        page.field("Hlavní činnost", setting(fconfig.cZibSuHlCin1)).maxLength(60).hint("Hlavní činnost firmy.");
        page.check("Fyzická osoba", setting(fconfig.lZibFyzOsoba)).hint("Poplatníkem je fyzická osoba.");
        page.check("Rychlé vyhledávání", setting(fconfig.lZibZrychleni))
            .hint("Výběr z dokladů, firem, zboží a řad dokladů otevře rychlý seznam místo celého formuláře.");
    }

    void addRate(Panel& page, const QString& caption, const Setting<Decimal>& current, const Setting<Decimal>& former,
                 const Setting<QDate>& changed)
    {
        Panel& row = page.row(caption);
        row.field(setting(current)).vatRate().hint("Sazba DPH platná nyní (%).");
        row.field("do změny", setting(former)).vatRate().hint("Sazba DPH platná před změnou (%).");
        row.date("změna od", setting(changed)).hint("Den, od kterého platí nynější sazba.");
    }

    void addVat(Panel& page)
    {
        page.check("Plátce DPH", setting(fconfig.lZibPlatceDph)).hint("Firma je plátcem DPH.");
        page.check("Daňová evidence", setting(fconfig.lZibDanEvid))
            .hint("Firma vede daňovou evidenci, nikoli podvojné účetnictví.");
        page.field("Měna", setting(fconfig.cZibMena)).mask("!!!").hint("Účetní měna firmy.");
        Panel& rates = page.group("Sazby DPH");
        addRate(rates, "Základní", fconfig.nZibSazDph2, fconfig.nZibSazDph2old, fconfig.dZibZmenaDph2);
        addRate(rates, "První snížená", fconfig.nZibSazDph1, fconfig.nZibSazDph1old, fconfig.dZibZmenaDph1);
        addRate(rates, "Druhá snížená", fconfig.nZibSazDph3, fconfig.nZibSazDph3old, fconfig.dZibZmenaDph3);
        page.combo("Zaokrouhlení faktur", setting(fconfig.nZibZaokrFakVyd),
                   {"nezaokrouhlovat", "na desetiny", "na padesátníky", "na celé koruny"})
            .hint("Jak se zaokrouhlí celková částka vydané faktury; rozdíl jde do základu s nulovou sazbou.");
    }

    void addPeriods(Panel& page)
    {
        page.field("Rok zpracování", setting(fconfig.cZibRok)).mask("9999").hint("Zpracovávaný kalendářní rok.");
        page.check("Hospodářský rok", setting(fconfig.lZibHospRok))
            .hint("Účetním obdobím je hospodářský rok odlišný od kalendářního.");
        Panel& business = page.row();
        business.date("od", setting(fconfig.dZibHospRokOd))
            .enabledIf(isOn(fconfig.lZibHospRok))
            .hint("První den hospodářského roku.");
        business.date("do", setting(fconfig.dZibHospRokDo))
            .enabledIf(isOn(fconfig.lZibHospRok))
            .hint("Poslední den hospodářského roku.");
        page.spin("Posun období", setting(fconfig.nZibObdobiPosun), 0, 11)
            .unit("měsíců")
            .hint("O kolik měsíců po lednu leží první účetní období.");
        page.combo("Jazyk tisku", setting(fconfig.nZibMutace), {"česky", "anglicky", "německy"})
            .hint("Jazyk tištěných textů.");
        page.field("Výchozí sklad", setting(fconfig.cZibZakSklad)).mask("!!!").hint("Sklad nabízený v dokladech.");
    }

    void addTaxOffice(Panel& page)
    {
        page.field("Ulice", setting(fconfig.cZibFuosUlice)).maxLength(40).hint("Ulice adresy pro finanční úřad.");
        Panel& house = page.row();
        house.field("Č.popisné", setting(fconfig.cZibFuosCis_pop)).maxLength(15).hint("Číslo popisné.");
        house.field("Č.orientační", setting(fconfig.cZibFuosCis_ori)).maxLength(15).hint("Číslo orientační.");
        Panel& town = page.row();
        town.field("Místo", setting(fconfig.cZibFuosMisto)).maxLength(40).hint("Místo adresy pro finanční úřad.");
        town.field("PSČ", setting(fconfig.cZibFuosPsc)).mask("!!!!!!!!!!").chars(8).hint("Poštovní směrovací číslo.");
        page.field("Stát", setting(fconfig.cZibFuosStat)).maxLength(40).hint("Stát.");
        page.field("Telefon", setting(fconfig.cZibFuosTelefon)).maxLength(30).hint("Telefon pro finanční úřad.");
        page.field("e-mail", setting(fconfig.cZibFuosEmail)).maxLength(60).hint("E-mail pro finanční úřad.");
    }

    void addRepresentative(Panel& page)
    {
        Panel& representative = page.group("Zástupce poplatníka");
        representative.field("Kód", setting(fconfig.cZibFuZastKod))
            .maxLength(3)
            .hint("Kód druhu zástupce; prázdný, nemá-li poplatník zástupce.");
        const Condition represented = [this] { return !get(fconfig.cZibFuZastKod).trimmed().isEmpty(); };
        Panel& legal = representative.group("Právnická osoba");
        legal.enabledIf(represented);
        legal.field("Název", setting(fconfig.cZibFuZastNaz)).maxLength(60).hint("Název zástupce.");
        legal.field("IČ", setting(fconfig.cZibFuZastIc)).mask("99999999").hint("IČ zástupce.");
        Panel& natural = representative.group("Fyzická osoba");
        natural.enabledIf(represented);
        Panel& name = natural.row();
        name.field("Jméno", setting(fconfig.cZibFuZastJm2)).maxLength(20).hint("Jméno zástupce.");
        name.field("Příjmení", setting(fconfig.cZibFuZastPrij2)).maxLength(35).hint("Příjmení zástupce.");
        Panel& identity = natural.row();
        identity.date("Datum narození", setting(fconfig.dZibFuZastNar)).hint("Datum narození zástupce.");
        identity.field("Ev. číslo", setting(fconfig.cZibFuZastEvCis)).maxLength(10).hint("Evidenční číslo.");
        Panel& signing = page.group("Podepisující osoba");
        Panel& signer = signing.row();
        signer.field("Jméno", setting(fconfig.cZibFuZastJm)).maxLength(20).hint("Jméno podepisující osoby.");
        signer.field("Příjmení", setting(fconfig.cZibFuZastPrij)).maxLength(35).hint("Příjmení podepisující osoby.");
        signing.field("Postavení", setting(fconfig.cZibFuPostav)).maxLength(40).hint("Vztah k poplatníkovi.");
    }

    /// Without these nothing posts: each evidence posts its documents when they are saved only once it is let.
    void addPosting(Panel& page)
    {
        Panel& evidences = page.group("Automaticky účtovat při uložení");
        const std::pair<const char*, const Setting<bool>*> switches[] = {
            {"Vydané faktury", &fconfig.lZibAutoFakVyd},
            {"Přijaté faktury", &fconfig.lZibAutoFakPri},
            {"Ostatní pohledávky", &fconfig.lZibAutoOstPoh},
            {"Ostatní závazky", &fconfig.lZibAutoOstZav},
            {"Jednotné celní doklady", &fconfig.lZibAutoJcd},
            {"Daňové doklady k zálohám", &fconfig.lZibAutoDanZal},
            {"Daň odvedená odběratelem", &fconfig.lZibAutoDphOdna},
            {"Pokladní doklady", &fconfig.lZibAutoPokl},
            {"Bankovní výpisy", &fconfig.lZibAutoBan},
            {"Zápočty", &fconfig.lZibAutoZapoc},
            {"Interní doklady", &fconfig.lZibAutoIntDokl},
            {"Zaúčtování mezd", &fconfig.lZibAutoMzdy},
            {"Příjemky", &fconfig.lZibAutoSklPri},
            {"Výdejky", &fconfig.lZibAutoSklVyd},
        };
        for (const auto& [caption, each] : switches)
            evidences.check(caption, setting(*each))
                .hint(QString("Doklady agendy %1 se účtují, když se uloží.").arg(caption));
        page.check("Období podle data účetního případu", setting(fconfig.lZibAutoObdobi))
            .hint("Účetní období dokladu se odvodí z data účetního případu.");
        page.check("Zaúčtované doklady schválené", setting(fconfig.lZibAutoSchvaleno))
            .hint("Nové doklady účetního deníku jsou rovnou schválené.");
        Panel& analytic = page.group("Analytické účty");
        analytic.check("Pokladní doklady na účet pokladny", setting(fconfig.lZibPoklUct))
            .hint("Pokladní doklady se účtují na analytický účet své pokladny místo účtu řady.");
        analytic.check("Bankovní výpisy na účet bankovního účtu", setting(fconfig.lZibBanUct))
            .hint("Bankovní výpisy se účtují na analytický účet svého bankovního účtu místo účtu řady.");
        page.check("Typy změn a IČO v zaúčtování", setting(fconfig.lZibPovolitPap))
            .hint("Řádky zaúčtování nesou typy změn a IČO partnera.");
    }

    void addStock(Panel& page)
    {
        page.check("Akční ceny", setting(fconfig.lZibSklAC)).hint("V cenách se uplatňují akční ceny.");
        page.check("Pravidla slev", setting(fconfig.lZibSklPrisl)).hint("V cenách se uplatňují pravidla slev.");
        // Any value but fixed or average prices values the stock first in first out; a new firm holds 0.
        const Binding method(
            [this]() -> Value {
                const int stored = get(fconfig.nZibZpusobSkladu).toInt();
                return Decimal(stored == 1 || stored == 2 ? stored : 0);
            },
            [this](const Value& chosen) { set(fconfig.nZibZpusobSkladu, as<Decimal>(chosen)); },
            {.name = "nZibZpusobSkladu"});
        page.combo("Oceňování zásob", method, {{1, "pevnými cenami"}, {2, "průměrnými cenami"}, {0, "FIFO"}})
            .named("cmbZpusobSkladu")
            .hint("Jak se ocení zboží vydané ze skladu: pevnou cenou karty, průměrnou cenou, nebo cenami nejstarších "
                  "příjmů (FIFO).");
    }
};

} // namespace

void addFirmSettingsPage(const QString& caption, FirmSettingsPage fill)
{
    addedPages().emplace_back(caption, std::move(fill));
}

void registerFirmSettings()
{
    forms().add("cfg_firma", [](const std::any&) -> std::unique_ptr<QWidget> {
        if (uprava.lZibNastaveni())
            return std::make_unique<cfg_firma>();
        msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        return nullptr;
    });
}

} // namespace zepir::sibling
