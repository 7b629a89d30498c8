#include "practice/codelists/code_list_form.h"
#include "practice/core/settings.h"
#include "tables/doprava.h"
#include "tables/dpece.h"
#include "tables/druhpol.h"
#include "tables/odborn.h"
#include "tables/uhrady.h"

namespace zepir {
namespace {

/// The code and the name, in the list and on the card.
Card layOutCodeAndName(CodeListForm& form, const QString& codeCaption, const QString& codeTip = {})
{
    form.Zibgrd1().column(codeCaption, "kod");
    form.Zibgrd1().column("Název", "naz").chars(60);
    const Card card = form.card();
    form.codeBox(card, codeCaption, codeTip);
    card.box("Název", "naz");
    return card;
}

void layOutSpecialties(CodeListForm& form)
{
    form.Zibgrd1().column("Kód", ODBORN::kod);
    form.Zibgrd1().column("Název odbornosti", ODBORN::naz).chars(60);
    const Card card = form.card();
    form.codeBox(card, "Kód odbornosti");
    card.box("Název", ODBORN::naz, "Název odbornosti.");
    for (const auto value : {ODBORN::ph1, ODBORN::ph2, ODBORN::ph3, ODBORN::ph4, ODBORN::ph5, ODBORN::pa1, ODBORN::pa2})
        card.box(QString(value.name).toUpper(), value).mask("99999.99");
}

void layOutCompensations(CodeListForm& form)
{
    const Card card = layOutCodeAndName(form, "Kód náhrady");
    card.box("Text", UHRADY::txt);
    card.box("Subjekt", UHRADY::sub);
}

void layOutTransport(CodeListForm& form)
{
    const Card card = layOutCodeAndName(form, "Kód dopravy", "Kód výkonu dopravy.");
    card.box("Text", DOPRAVA::txt);
    card.box("Čas lékaře", DOPRAVA::tle).mask("9 999.9");
    card.box("Čas ostatních", DOPRAVA::tos).mask("9 999.9");
    card.box("Materiálové náklady", DOPRAVA::pmn).mask("9 999.99");
    card.box("Mzdové náklady", DOPRAVA::pzn).mask("9 999.99");
    card.box("Režijní náklady", DOPRAVA::ren).mask("9 999.99");
    card.box("Celkové náklady", DOPRAVA::cen).mask("9 999.99");
    card.box("Max. počet bodů", DOPRAVA::bod, "Maximální počet bodů.").mask("9 999.99");
    card.box("Povolené č.dokladu", DOPRAVA::dokl, "Povolené číslo dokladu.");
}

} // namespace

CodeList odborn()
{
    return {
        .name = "Odborn",
        .table = ODBORN::definition(),
        .caption = "Lékařské odbornosti",
        .pickCaption = "Vyhledejte kód odbornosti:",
        .rights = uprava.iZibCisel,
        .helpId = 508190,
        .print = {"cisel", "Výpis lékařských odborností"},
        .warnings = {"Odbornosti", "Kód odbornosti nemůže být prázdný!", "Kód odbornosti již byl zapsán!"},
        .layout = layOutSpecialties,
    };
}

CodeList uhrady()
{
    return {
        .name = "Uhrady",
        .table = UHRADY::definition(),
        .caption = "Náhrady za zdravotní péči",
        .pickCaption = "Vyhledejte kód náhrady:",
        .rights = uprava.iZibCisel,
        .helpId = 508210,
        .print = {"cisel", "Výpis náhrad za zdravotní péči"},
        .warnings = {"Náhrady zdravotní péče", "Kód náhrady nemůže být prázdný!", "Kód náhrady již byl zapsán!"},
        .layout = layOutCompensations,
    };
}

CodeList druhpol()
{
    return {
        .name = "DruhPol",
        .table = DRUHPOL::definition(),
        .caption = "Skupiny léčivých přípravků",
        .pickCaption = "Vyhledejte kód položky:",
        .rights = uprava.iZibCisel,
        .helpId = 508220,
        .print = {"cisel", "Výpis druhů položek léčiv"},
        .warnings = {"Druhy položek léčiv", "Kód druhu položky nemůže být prázdný!",
                     "Kód druhu položky již byl zapsán!"},
        .layout = [](CodeListForm& form) { layOutCodeAndName(form, "Kód druhu", "Kód druhu položky."); },
    };
}

CodeList dpece()
{
    return {
        .name = "Dpece",
        .table = DPECE::definition(),
        .caption = "Druhy péče",
        .pickCaption = "Vyhledejte druh péče:",
        .rights = uprava.iZibCisel,
        .print = {"cisel", "Výpis druhů péče"},
        .warnings = {"Druhy péče", "Kód druhu péče nemůže být prázdný!", "Kód druhu péče již byl zapsán!"},
        .layout = [](CodeListForm& form) { layOutCodeAndName(form, "Kód druhu péče"); },
    };
}

CodeList doprava()
{
    return {
        .name = "Doprava",
        .table = DOPRAVA::definition(),
        .caption = "Číselník dopravy",
        .pickCaption = "Vyhledejte kód dopravy:",
        .rights = uprava.iZibCisel,
        .helpId = 508160,
        .print = {"cisel", "Výpis číselníku dopravy"},
        .warnings = {"Číselník dopravy", "Kód dopravy nemůže být prázdný!", "Kód dopravy již byl zapsán!"},
        .layout = layOutTransport,
    };
}

} // namespace zepir
