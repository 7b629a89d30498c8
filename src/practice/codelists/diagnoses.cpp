#include "practice/codelists/code_list_form.h"
#include "practice/codelists/lookup.h"
#include "practice/core/settings.h"
#include "tables/jdg4.h"
#include "tables/vykony.h"
#include "tables/vykonydg.h"

namespace zepir {
namespace {

constexpr char kDiagnosisMask[] = "!9999";

void layOutDiagnoses(CodeListForm& form)
{
    form.Zibgrd1().column("Kód diagnózy", JDG4::kod);
    form.Zibgrd1().column("Název", JDG4::naz).chars(70);

    const Card card = form.card();
    form.codeBox(card, "Kód diagnózy").mask(kDiagnosisMask);
    card.box("Název", JDG4::naz, "Název diagnózy.");
    card.box("Druh diagnózy", JDG4::zna);
    card.box("Pohlaví", JDG4::poh);
    const Card age = card.row();
    age.box("Věk od", JDG4::vod);
    age.box("Věk do", JDG4::vdo);
}

/// Shows, beside the box, the name that its code has in the list.
void showNameOf(zibtxt& code, const TableDef& list, const Card& line, const QString& name)
{
    const auto nameOfCode = [&code, &list] {
        const std::optional<Record> entry = entryOf(list, as<QString>(code.value()));
        return entry ? entry->get<QString>("naz") : QString();
    };
    line->display("", nameOfCode).hint(name).wide();
}

void layOutPairs(CodeListForm& form)
{
    form.Zibgrd1().column("Výkon", VYKONYDG::kod);
    form.Zibgrd1().column("Diagnóza", VYKONYDG::dia);

    const Card first = form.card().row();
    zibtxt& procedure = form.codeBox(first, "Kód výkonu").mask("99999");
    withLookup(procedure, {VYKONY::definition(), "Vyhledání kódu výkonu v sazebníku.", false});
    showNameOf(procedure, VYKONY::definition(), first, "Název výkonu.");

    const Card second = form.card().row();
    zibtxt& diagnosis = second.box("Diagnóza", VYKONYDG::dia).mask(kDiagnosisMask);
    withLookup(diagnosis, {JDG4::definition(), "Vyhledání diagnózy dle Mezinárodní klasifikace nemocí.", false});
    showNameOf(diagnosis, JDG4::definition(), second, "Název diagnózy.");
    const auto isFilled = [&diagnosis] { return !isEmpty(diagnosis.value()); };
    form.demand(diagnosis, isFilled, "Kód diagnózy nemůže být prázdný!");
}

} // namespace

CodeList jdg4()
{
    return {
        .name = "Jdg4",
        .table = JDG4::definition(),
        .caption = "Mezinárodní klasifikace nemocí MKN-10",
        .pickCaption = "Vyhledejte diagnózu:",
        .rights = uprava.iZibCisel,
        .helpId = 508100,
        .order = "naz",
        .print = {"cisel", "Výpis mezinárodní klasifikace nemocí MKN-10", "Výpis mezinárodní klasifikace nemocí"},
        .warnings = {"Klasifikace nemocí", "Kód diagnózy nemůže být prázdný!", "Tato diagnóza již byla zapsána!"},
        .layout = layOutDiagnoses,
    };
}

CodeList vykonydg()
{
    return {
        .name = "VykonyDg",
        .table = VYKONYDG::definition(),
        .caption = "Diagnózy k výkonům",
        .pickCaption = "Vyhledejte výkon:",
        .rights = uprava.iZibCisel,
        .helpId = 508120,
        .handsBack = {},
        .print = {"vykonydg", "Výpis diagnóz k výkonům"},
        .warnings = {"Diagnózy k výkonům", "Kód výkonu nemůže být prázdný!"},
        .layout = layOutPairs,
    };
}

} // namespace zepir
