#include "sibling/forms/form_definition.h"

#include "platform/core/no_case.h"
#include "tables/banucty.h"
#include "tables/cisakt.h"
#include "tables/cisdokl.h"
#include "tables/cisico.h"
#include "tables/cispterm.h"
#include "tables/cisskl.h"
#include "tables/cisstit.h"
#include "tables/cisstred.h"
#include "tables/druhfa.h"
#include "tables/kurzy.h"
#include "tables/pokladny.h"
#include "tables/sklkarta.h"
#include "tables/uctosn.h"
#include "tables/zak1.h"

namespace zepir::sibling {

const std::vector<FormDefinition>& formDefinitions()
{
    static const std::vector<FormDefinition> definitions = {
        {"CisIco",
         CISICO::definition(),
         "Adresář firem",
         "nazev",
         {{"IČO", "ico"}, {"Název", "nazev", 40}, {"Obec", "mesto", 20}, {"Štítky", "stitky", 20}},
         {{"IČO", "ico"},
          {"DIČ", "dic"},
          {"Název", "nazev"},
          {"Název 2", "nazev2"},
          {"Ulice", "ulice"},
          {"Obec", "mesto"},
          {"PSČ", "psc"},
          {"Stát", "stat"},
          {"Telefon", "telefon"},
          {"E-mail", "email"},
          {"Bankovní účet", "ucet"},
          {"Kód banky", "kodbanky"},
          {"IBAN", "iban"},
          {"Splatnost", "splatnost"},
          {"Cenová skupina", "censku"}}},
        {"CisStit",
         CISSTIT::definition(),
         "Štítky",
         "kod",
         {{"Agenda", "agenda"}, {"Zkratka", "kod"}, {"Název štítku", "nazev", 40}},
         {{"Agenda", "agenda"},
          {"Zkratka", "kod"},
          {"Název štítku", "nazev"},
          {"Barva textu", "barvat"},
          {"Barva pozadí", "barvap"}}},
        {"SklKarta",
         SKLKARTA::definition(),
         "Skladové karty",
         "sklad",
         {{"Sklad", "sklad"},
          {"Kód zboží", "material"},
          {"Název", "nazev", 40},
          {"Stav", "stavpj"},
          {"MJ", "mer_jed"},
          {"Cena dodavatele", "cenadod1"},
          {"Prodejní cena", "cenapj0"}},
         {{"Sklad", "sklad"},
          {"Kód zboží", "material"},
          {"Název", "nazev"},
          {"Označení", "oznaceni"},
          {"MJ", "mer_jed"},
          {"Sazba DPH", "dan"},
          {"Skupina zboží", "skupina"},
          {"EAN", "ean"},
          {"Hmotnost MJ", "hmotp"},
          {"Cena dodavatele", "cenadod1"},
          {"Prodejní cena", "cenapj0"},
          {"Stav", "stavpj"}}},
        {"CisSkl",
         CISSKL::definition(),
         "Sklady",
         "sklad",
         {{"Sklad", "sklad"}, {"Název", "nazev", 40}, {"Pobočka", "pobocka"}},
         {{"Sklad", "sklad"}, {"Název", "nazev"}, {"Pobočka", "pobocka"}}},
        {"UctOsn",
         UCTOSN::definition(),
         "Účtový rozvrh",
         "ucet",
         {{"Účet", "ucet"}, {"Název", "nazev", 40}},
         {{"Účet", "ucet"},
          {"Název", "nazev"},
          {"Typ", "typ"},
          {"Vždy středisko", "vzdystred"},
          {"Vždy zakázka", "vzdyzakaz"}}},
        {"CisStred",
         CISSTRED::definition(),
         "Střediska",
         "stred",
         {{"Středisko", "stred"}, {"Název", "nazev", 40}},
         {{"Středisko", "stred"}, {"Název", "nazev"}}},
        {"Zak1",
         ZAK1::definition(),
         "Zakázky",
         "zakazka",
         {{"Zakázka", "zakazka"}, {"Název", "nazev", 40}},
         {{"Zakázka", "zakazka"}, {"Název", "nazev"}}},
        {"CisAkt",
         CISAKT::definition(),
         "Činnosti",
         "aktivita",
         {{"Činnost", "aktivita"}, {"Název", "nazev", 40}},
         {{"Činnost", "aktivita"}, {"Název", "nazev"}}},
        {"CisDokl",
         CISDOKL::definition(),
         "Číselné řady dokladů",
         "druh",
         {{"Řada", "druh"}, {"Název", "nazev", 30}, {"Předčíslí", "prefix"}, {"Poslední číslo", "poslcis"}},
         {{"Řada", "druh"},
          {"Název", "nazev"},
          {"Agenda", "agenda"},
          {"Rok", "rok"},
          {"Předčíslí", "prefix"},
          {"Délka čísla", "delka"},
          {"Poslední číslo", "poslcis"},
          {"Pohledávka/závazek", "pohlzav"},
          {"Sloupec", "sloupec"},
          {"Má dáti", "uctmd"},
          {"Dal", "uctd"}}},
        {"Pokladny",
         POKLADNY::definition(),
         "Pokladny",
         "pokladna",
         {{"Pokladna", "pokladna"}, {"Název", "nazev", 30}, {"Měna", "mena"}},
         {{"Pokladna", "pokladna"},
          {"Název", "nazev"},
          {"Účet", "uct"},
          {"Měna", "mena"},
          {"Řada příjmů", "druhp"},
          {"Řada výdajů", "druhv"}}},
        {"BanUcty",
         BANUCTY::definition(),
         "Bankovní účty",
         "banucet",
         {{"Kód", "banucet"}, {"Název", "nazev", 30}, {"Číslo účtu", "ucet"}, {"Kód banky", "kodbanky"}},
         {{"Kód", "banucet"},
          {"Název", "nazev"},
          {"Číslo účtu", "ucet"},
          {"Kód banky", "kodbanky"},
          {"IBAN", "iban"},
          {"SWIFT", "swift"},
          {"Účet", "uct"},
          {"Měna", "mena"},
          {"Řada výpisů", "druh"}}},
        {"Kurzy",
         KURZY::definition(),
         "Kurzovní lístek",
         "mena",
         {{"Měna", "mena"}, {"Název", "nazev", 20}, {"Kurz", "devizy"}, {"Množství", "mnozstvi"}},
         {{"Měna", "mena"},
          {"Název", "nazev"},
          {"Země", "zeme"},
          {"Kurz", "devizy"},
          {"Množství", "mnozstvi"},
          {"Kurz k euru", "euro"}}},
        {"CisPTerm",
         CISPTERM::definition(),
         "Platební terminály",
         "nazev",
         {{"Název", "nazev", 30}, {"Typ", "typ"}},
         {{"Název", "nazev"}, {"Typ", "typ"}, {"Adresa", "host"}, {"Port", "port"}}},
        {"DruhFa",
         DRUHFA::definition(),
         "Druhy faktur",
         "typfa",
         {{"Druh", "typfa"}, {"Název", "nazev", 30}, {"Řada", "druh"}},
         {{"Druh", "typfa"}, {"Název", "nazev"}, {"Řada", "druh"}, {"Zálohová", "zaloha"}}},
    };
    return definitions;
}

const FormDefinition* formDefinition(const QString& name)
{
    for (const FormDefinition& definition : formDefinitions()) {
        if (equalsNoCase(definition.name, name))
            return &definition;
    }
    return nullptr;
}

} // namespace zepir::sibling
