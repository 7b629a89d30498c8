#include "practice/codelists/update/published_list.h"

#include "practice/codelists/update/loaders.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"

namespace zepir {

bool PublishedList::isForThisPractice() const
{
    return edition == Edition::Both || (edition == Edition::Dental) == LicZepir("D");
}

const std::vector<PublishedList>& publishedLists()
{
    using enum PublishedList::Edition;
    // AMBULEKY may take its names from LEKY, and so follows it.
    static const std::vector<PublishedList> lists = {
        {"JDG4", fconfig.cZibVerJdg4, nactiJdg4, "Mezinárodní klasifikace nemocí",
         "Aktualizovat mezinárodní klasifikaci nemocí?", "Načítám mezinárodní klasifikaci nemocí..."},
        {"VYKONY", fconfig.cZibVerVykony, nactiVykony, "Sazebník výkonů", "Aktualizovat sazebník výkonů?",
         "Načítám sazebník výkonů..."},
        {"LEKY", fconfig.cZibVerLeky, nactiLeky, "Léky hromadně vyráběné", "Aktualizovat léky hromadně vyráběné?",
         "Načítám léky hromadně vyráběné..."},
        {"AMBULEKY", fconfig.cZibVerAmbuleky, nactiAmbuleky, "Ambuleky", "Aktualizovatl Ambuleky ?",
         "Načítám Ambuleky..."},
        {"IVLP", fconfig.cZibVerIvlp, nactiIvlp, "Léky individuálně připravované",
         "Aktualizovat léky individuálně připravované?", "Načítám léky individuálně připravované..."},
        {"PZT", fconfig.cZibVerPzt, nactiPzt, "Zdravotnické prostředky", "Aktualizovat zdravotnické prostředky?",
         "Načítám zdravotnické prostředky..."},
        {"STOMAG", fconfig.cZibVerStomag, nactiStomag, "Stomatologické výrobky", "Aktualizovat stomatologické výrobky?",
         "Načítám stomatologické výrobky...", Dental},
        {"STOMAGVY", fconfig.cZibVerStomagVy, nactiStomagVy, "Výkony s povinnou lokalizací",
         "Aktualizovat výkony s povinnou lokalizací zubů?", "Načítám výkony s povinnou lokalizací...", Dental},
        {"ODBORN", fconfig.cZibVerOdborn, nactiOdborn, "Lékařské odbornosti", "Aktualizovat lékařské odbornosti?",
         "Načítám lékařské odbornosti..."},
        {"UHRADY", fconfig.cZibVerUhrady, nactiUhrady, "Náhrady za zdravotní péči",
         "Aktualizovat náhrady za zdravotní péči?", "Načítám náhrady za zdravotní péči..."},
        {"DRUHPOL", fconfig.cZibVerDruhPol, nactiDruhPol, "Skupiny léčivých přípravků",
         "Aktualizovat druhy položek léčiv?", "Načítám skupiny léčivých přípravků..."},
        {"DPECE", fconfig.cZibVerDPece, nactiDpece, "Druh péče", "Aktualizovat číselník druh péče?",
         "Načítám druhy péče..."},
        {"DOPRAVA", fconfig.cZibVerDoprava, nactiDoprava, "Číselník dopravy", "Aktualizovat číselník dopravy?",
         "Načítám číselník dopravy...", General},
        {"UHRVYHL", fconfig.cZibVerUhrVyhl, nactiUhrVyhl, "Úhradová vyhláška", "Aktualizovat úhradovou vyhlášku?",
         "Načítám úhradovou vyhlášku..."},
    };
    return lists;
}

} // namespace zepir
