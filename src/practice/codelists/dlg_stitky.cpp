#include "practice/codelists/dlg_stitky.h"

#include "framework/context/aplikace.h"
#include "framework/context/print_request.h"
#include "platform/table/declaration.h"

#include <algorithm>
#include <span>

namespace zepir {
namespace {

constexpr int kLargestOffset = 5;
constexpr int kMostLabels = 80;

struct Stationery {
    const char* entry;
    const char* report;
    const char* title;
    int startRows = 1;
    int columns = 1;
};

constexpr Stationery kSheets[] = {
    {"Štítek 1 x 7 (105 x 42,4)", "Adr1x7", "Adresní štítek 1 x 7", 6, 1},
    {"Štítek 2 x 7 (105 x 42,4)", "Adr2x7", "Adresní štítek 2 x 7", 6, 2},
    {"Štítek 3 x 8 (70 x 37,12)", "Adr3x8", "Adresní štítek 3 x 8", 7, 3},
    {"Štítek 3 x 10 (70 x 29,7)", "Adr3x10", "Adresní štítek 3 x 10", 10, 3},
    {"Štítek 4 x 10 (52,5 x 29,7)", "Adr4x10", "Adresní štítek 4 x 10", 10, 4},
    {"Štítek 4 x 14 (52,5 x 21,2)", "Adr4x14", "Adresní štítek 4 x 14", 14, 4},
    {"Štítek 5 x 16 (42 x 18)", "Adr5x16", "Adresní štítek 5 x 16", 16, 5},
};

constexpr Stationery kEnvelopes[] = {
    {"Obálka A2", "Adr_A2", "Obálka s adresou A2"},      {"Obálka A4", "Adr_A4", "Obálka s adresou A4"},
    {"Obálka C5", "Adr_C5", "Obálka s adresou C5"},      {"Obálka C6", "Adr_C6", "Obálka s adresou C6"},
    {"Obálka č.10", "Adr_c10", "Obálka s adresou č.10"}, {"Obálka DL", "Adr_DL", "Obálka s adresou DL"},
};

const Stationery* findIn(std::span<const Stationery> kinds, const QString& entry)
{
    const auto found = std::ranges::find_if(kinds, [&](const Stationery& kind) { return entry == kind.entry; });
    return found == kinds.end() ? nullptr : &*found;
}

const Stationery& sheetOrFirst(const QString& entry)
{
    const Stationery* sheet = findIn(kSheets, entry);
    return sheet ? *sheet : kSheets[0];
}

QStringList entriesOf(std::span<const Stationery> kinds)
{
    QStringList entries;
    for (const Stationery& kind : kinds)
        entries << kind.entry;
    return entries;
}

std::vector<Choice> numbers(int first, int last)
{
    std::vector<Choice> choices;
    for (int number = first; number <= last; ++number)
        choices.emplace_back(number, QString::number(number));
    return choices;
}

} // namespace

dlg_stitky::dlg_stitky()
    : dlgwiz("dlg_stitky", "Tisk štítků a obálek"), lcLabel(kSheets[0].entry), lcObalka(kEnvelopes[0].entry)
{
    Panel& form = body();
    form.radio("Tisknout:", lnMedium, {"\\<Nálepky", "O\\<bálky"})
        .horizontal()
        .confirmsWith(cmdOk)
        .optionEnabledIf(2, [this] { return !llJenStitky; });
    addLabelControls(form.group("Štítky").enabledIf([this] { return lnMedium == Medium::Labels; }));
    Panel& envelopes = form.group("Pošta v obálce").enabledIf([this] { return lnMedium == Medium::Envelopes; });
    envelopes.combo("Typ obálky:", lcObalka, entriesOf(kEnvelopes)).named("cmbObalka").hint("Typ obálky.");
    envelopes.check("tisknout na obálky odesilatele", withSender_)
        .named("chkOdesilatel")
        .hint("Tisknout na obálky odesilatele?");
}

void dlg_stitky::addLabelControls(Panel& group)
{
    group.combo("Typ štítku:", lcLabel, entriesOf(kSheets)).named("cmbLabel").hint("Typ štítku.").onChange([this] {
        lnRadek = lnSloupec = 1;
    });
    Panel& start = group.row("Tisknout od pozice:");
    start.combo("řada", lnRadek, [this] { return numbers(1, sheetOrFirst(lcLabel).startRows); })
        .named("cmbRadek")
        .hint("Řádek, na kterém se má začít tisknout.");
    start.combo("sloupec", lnSloupec, [this] { return numbers(1, lnPocSloupcu()); })
        .named("cmbSloupec")
        .hint("Sloupec, na kterém se má začít tisknout.");
    group.combo("Odsazení řádků od horního okraje:", offset_, numbers(0, kLargestOffset))
        .named("cmbOdsad")
        .hint("Posun tištěného textu o zadaný počet řádků od horního okraje.");
    group.combo("Počet štítků:", lnPocStitku, numbers(1, kMostLabels))
        .named("cmbPocStitku")
        .hint("Počet štítků pro 1 pacienta.")
        .enabledIf([this] { return !llJenJeden; });
    group.check("tisknout na štítky datum", withDate_)
        .named("chkTiskDat")
        .hint("Tisknout na štítky datum?")
        .visibleIf([this] { return llTiskDat; });
}

int dlg_stitky::lnPocSloupcu() const
{
    return sheetOrFirst(lcLabel).columns;
}

bool dlg_stitky::accept()
{
    if (lnMedium == Medium::Labels && !findIn(kSheets, lcLabel))
        return refuse(lcLabel.isEmpty() ? "Typ štítku nemůže být prázdný!" : "Neznámý typ štítku!");
    if (lnMedium == Medium::Envelopes && !findIn(kEnvelopes, lcObalka))
        return refuse(lcObalka.isEmpty() ? "Typ obálky nemůže být prázdný!" : "Neznámý typ obálky!");

    for (int line = 1; line <= kLargestOffset; ++line)
        oApp.oPub.AddProperty("lOdsazeni" + QString::number(line), line <= offset_);
    oApp.oPub.AddProperty("llOdesilatel", withSender_);
    oApp.oPub.AddProperty("llTiskDat", withDate_);
    return true;
}

Cursor dlg_stitky::cStitek(const std::vector<PostalAddress>& addresses) const
{
    // As wide as what the address book, the code lists and the card keep, so that no address is cut short.
    Cursor rows = Cursor::temporary(*parseTable("table cStitek\n id I\n jmeno C(40)\n rod_cis C(13)\n adr1 C(60)\n"
                                                " psc C(11)\n adr2 C(40)\n telefon C(40)"));
    const bool labels = lnMedium == Medium::Labels;
    const int used = labels ? (lnRadek - 1) * lnPocSloupcu() + lnSloupec - 1 : 0;
    for (int id = 1; id <= used; ++id)
        rows.append(rows.blank().set("id", id));

    int id = 100;
    for (const PostalAddress& address : addresses) {
        Record row = rows.blank().set("jmeno", address.jmeno).set("rod_cis", address.rod_cis);
        row.set("adr1", address.adr1).set("psc", address.psc).set("adr2", address.adr2).set("telefon", address.telefon);
        for (int copy = 0; copy < (labels ? lnPocStitku : 1); ++copy)
            rows.append(row.set("id", ++id));
    }
    return rows;
}

void dlg_stitky::print(const std::vector<PostalAddress>& addresses) const
{
    const Stationery& kind = lnMedium == Medium::Labels ? *findIn(kSheets, lcLabel) : *findIn(kEnvelopes, lcObalka);
    const Cursor rows = cStitek(addresses);
    printReport({kind.report, kind.title, &rows});
}

} // namespace zepir
