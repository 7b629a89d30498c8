#include "practice/codelists/code_list_form.h"
#include "practice/codelists/lookup.h"
#include "practice/core/settings.h"
#include "tables/pojistov.h"
#include "tables/uhrvyhl.h"
#include "tables/vykony.h"

namespace zepir {
namespace {

void layOutCard(CodeListForm& form)
{
    const Card card = form.card();
    const Card key = card.row();
    form.codeBox(key, "Kód výkonu");
    withLookup(key.box("Pojišťovna", VYKONY::pojistov), {POJISTOV::definition(), "Vyhledání pojišťovny."});
    card.box("Název", VYKONY::naz, "Název výkonu.");
    card.box("Vysvětlivky k výkonu", VYKONY::vys);

    const Card groups = card.row();
    const Card value = groups.group("Ohodnocení");
    value.box("Body", VYKONY::bod).mask("999 999");
    value.box("Sazba za bod", VYKONY::cenbod).mask("9.99");
    value.box("Čas", VYKONY::ctn).mask("9 999.9");
    value.box("Přímý materiál", VYKONY::pma).mask("9 999 999.99");
    value.box("Mzdové náklady", VYKONY::pmz, "Přímé mzdové náklady.").mask("9 999 999.99");
    const Card limits = groups.group("Úhrada");
    limits.box("Kategorie úhrady", VYKONY::kat);
    limits.box("Příznak výkonu", VYKONY::pjp, "Příznak výkonu (kapitace).");
    limits.box("Omezení místem", VYKONY::ome, "Omezení úhrady místem.");
    limits.box("Omezení odbornosti", VYKONY::omo, "Omezení provádění na určité odbornosti.");
    card.lifetime();
}

void layOutDecree(CodeListForm& form)
{
    const Card decree = form.relatedPage("Úhradová \\<vyhláška", UHRVYHL::definition());
    decree->display("Kód výkonu", form.card().of(VYKONY::kod));
    decree->display("Název výkonu", form.card().of(VYKONY::naz));
    const Card limits = decree.group("Regulační omezení");
    for (const auto text : {UHRVYHL::regul1, UHRVYHL::regul2, UHRVYHL::regul3})
        limits->memo("", limits.of(text)).lines(3).hint("Regulační omezení.");
}

void layOut(CodeListForm& form)
{
    zibgrd& list = form.Zibgrd1();
    list.column("Kód výkonu", VYKONY::kod);
    list.column("Název", VYKONY::naz).chars(55);
    list.column("Poj.", VYKONY::pojistov);
    list.column("Body", VYKONY::bod);
    list.column("PMA", VYKONY::pma);
    layOutCard(form);
    layOutDecree(form);
}

} // namespace

CodeList vykony()
{
    return {
        .name = "Vykony",
        .table = VYKONY::definition(),
        .caption = "Sazebník výkonů",
        .pickCaption = "Vyhledejte výkon:",
        .rights = uprava.iZibCisel,
        .helpId = 508110,
        .order = "naz",
        .handsBack = {{"cKod", "kod"}, {"cNaz", "naz"}, {"nBody", "bod"}, {"nMaterial", "pma"}, {"nCenBod", "cenbod"}},
        .print = {"vykony", "Výpis sazebníku výkonů"},
        .warnings = {"Sazebník výkonů", "Kód výkonu nemůže být prázdný!",
                     "Kód výkonu pro pojišťovnu \"%1\" již byl zapsán!", "pojistov"},
        .layout = layOut,
    };
}

} // namespace zepir
