#include "practice/vaccination/labels.h"

#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "practice/codelists/dlg_stitky.h"
#include "practice/vaccination/rules.h"

#include <span>

namespace zepir {
namespace {

struct Stationery {
    const char* entry;
    const char* report;
    const char* title;
};

constexpr Stationery kSheets[] = {
    {"Štítek 1 x 7 (105 x 42,4)", "Ocko1x7", "Očkovací štítek 1 x 7"},
    {"Štítek 2 x 7 (105 x 42,4)", "Ocko2x7", "Očkovací štítek 2 x 7"},
    {"Štítek 3 x 8 (70 x 37,12)", "Ocko3x8", "Očkovací štítek 3 x 8"},
    {"Štítek 3 x 10 (70 x 29,7)", "Ocko3x10", "Očkovací štítek 3 x 10"},
    {"Štítek 4 x 10 (52,5 x 29,7)", "Ocko4x10", "Očkovací štítek 4 x 10"},
    {"Štítek 4 x 14 (52,5 x 21,2)", "Ocko4x14", "Očkovací štítek 4 x 14"},
    {"Štítek 5 x 16 (42 x 18)", "Ocko5x16", "Očkovací štítek 5 x 16"},
};

constexpr Stationery kEnvelopes[] = {
    {"Obálka A2", "Adr_A2", "Obálka s adresou A2"},      {"Obálka A4", "Adr_A4", "Obálka s adresou A4"},
    {"Obálka C5", "Adr_C5", "Obálka s adresou C5"},      {"Obálka C6", "Adr_C6", "Obálka s adresou C6"},
    {"Obálka č.10", "Adr_c10", "Obálka s adresou č.10"}, {"Obálka DL", "Adr_DL", "Obálka s adresou DL"},
};

const Stationery* findIn(std::span<const Stationery> kinds, const QString& entry)
{
    for (const Stationery& kind : kinds) {
        if (entry == kind.entry)
            return &kind;
    }
    return nullptr;
}

} // namespace

std::optional<LabelChoice> askForLabels()
{
    dlg_stitky dialog;
    dialog.llJenJeden = true;
    dialog.lcLabel = kSheets[0].entry;
    dialog.lcObalka = kEnvelopes[0].entry;
    if (!dialog.run())
        return std::nullopt;
    return LabelChoice{.envelopes = dialog.lnMedium == dlg_stitky::Medium::Envelopes,
                       .sheet = dialog.lcLabel,
                       .envelope = dialog.lcObalka,
                       .row = dialog.lnRadek,
                       .column = dialog.lnSloupec,
                       .columns = dialog.lnPocSloupcu()};
}

void printLabels(Cursor& rows, const LabelChoice& choice)
{
    const Stationery* kind = choice.envelopes ? findIn(kEnvelopes, choice.envelope) : findIn(kSheets, choice.sheet);
    if (!kind) {
        msg::vystraha(choice.envelopes ? "Neznámý typ obálky!" : "Neznámý typ štítku!", "Tisk štítků a obálek");
        return;
    }
    if (choice.blanks() > 0)
        addBlankLabels(rows, choice.blanks());
    rows.first();
    printReport({kind->report, kind->title, &rows});
}

} // namespace zepir
