#include "practice/vaccination/record_dialogs.h"

#include "framework/context/msg.h"
#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/grid_view.h"
#include "platform/table/database.h"
#include "tables/eo_nemoc.h"

#include <QHeaderView>
#include <QTableView>

namespace zepir {

dlg_ockovani::dlg_ockovani() : dlgwiz("dlg_ockovani", "Nové očkování")
{
    body()
        .radio("Zadejte typ vakcíny:", lnLtyp, {"\\<1 - registrované vakcíny", "\\<2 - neregistrované vakcíny"})
        .named("Zibopg1")
        .confirmsWith(cmdOk);
}

dlg_pripravcuzo::dlg_pripravcuzo() : dlgwiz("dlg_pripravcuzo", "Příprava očkování")
{
    Panel& form = body();
    form.display("Jméno:", lc_jmeno).named("txtJmeno").hint("Příjmení a jméno pacienta.");
    form.display("Č.dokladu:", lc_cisdokl).named("txtCisDokl").hint("Druh a číslo dokladu pacienta.");
    form.display("ROB:", lc_rob).named("txtRob").hint("Ztotožnění pacienta.");
    form.display("Kód:", lc_kod).named("txtKod").hint("Kód očkovací látky.");
    form.display("Šarže:", lc_sarze).named("txtSarze").hint("Šarže.");
    form.display("Dat.aplikace:", ld_datumaplikace).named("txtDatumAplikace").hint("Datum aplikace.");
    form.display("Očk.schéma:", lc_ockovacischema).named("txtSchema").hint("Dohledané očkovací schéma.");
    form.display("Pořadí dávky:", lc_poradidavky).named("txtPoradi").hint("Navrhované pořadí dávky.");
    form.display("Onemocnění:", lc_onemocneni).named("txtOnemocneni").hint("Onemocnění.");
    form.display("Příští dávka od:", ld_datumpristidavkyod).named("txtPristiOd").hint("Datum přístí dávky od.");
    form.display("Příští dávka do:", ld_datumpristidavkydo).named("txtPristiDo").hint("Datum příští dávky do.");
    form.memo("Popis:", lc_popis)
        .named("edtPopis")
        .lines(6)
        .hint("Textový výpis všech očkování pacienta k dané nemoci.")
        .readOnlyIf([] { return true; });
    cmdZrus.hide();
}

dlg_nacistockzaz::dlg_nacistockzaz() : dlgwiz("dlg_nacistockzaz", "Načíst výpis provedeného očkování")
{
    Panel& form = body();
    form.radio("Identifikace pacienta:", identification_,
               {" stálý pacient", " podle občanského průkazu", " podle pasu"})
        .named("Zibopg1")
        .confirmsWith(cmdOk, 2);
    Panel& card = form.row("číslo");
    card.field("", identityCard_)
        .named("txtCisloOP")
        .mask("999999999")
        .enabledIf([this] { return identification_ == 2; })
        .unit("*");
    Panel& passport = form.row("číslo");
    passport.field("", passport_)
        .named("txtCisloPasu")
        .mask("999999999")
        .enabledIf([this] { return identification_ == 3; })
        .unit("**");
    form.text("* načtěte čárový kód nebo opište číslo dokladu");
    form.text("* opište číslo dokladu");
    Panel& filter = form.group("Filtr:");
    filter.date("Datum od", ldFiltrOd).named("txtFiltrOd");
    filter.date("Datum do", ldFiltrDo).named("txtFiltrDo");
    filter
        .combo("Kód nemoci", lcFiltrKod,
               [] {
                   std::vector<Choice> diseases;
                   for (const auto& disease : practiceDatabase().rows<EO_NEMOC>().orderedBy(EO_NEMOC::tags::kod))
                       diseases.push_back(
                           {disease[EO_NEMOC::kod], disease[EO_NEMOC::kod] + '\t' + disease[EO_NEMOC::naz]});
                   return diseases;
               })
        .named("txtFiltrKod")
        .hint("Kód nemoci.")
        .lzeprazdne()
        .opensWhenEmpty();
}

void dlg_nacistockzaz::aboutToShow()
{
    setWindowTitle(lcTitulek);
    identification_ = lnIdentif;
    identityCard_.clear();
    passport_.clear();
}

bool dlg_nacistockzaz::accept()
{
    // The warnings keep the dialog's own title whatever caption the caller gave it.
    const auto refuseWith = [](const QString& warning) {
        msg::vystraha(warning, "Načíst výpis provedeného očkování");
        return false;
    };
    if (identification_ == 2 && identityCard_.trimmed().isEmpty())
        return refuseWith("Nezadali jste číslo občanského průkazu!");
    if (identification_ == 3 && passport_.trimmed().isEmpty())
        return refuseWith("Nezadali jste číslo pasu!");
    lnIdentif = identification_;
    if (identification_ == 2)
        lcCisloDokladu = identityCard_.trimmed();
    else if (identification_ == 3)
        lcCisloDokladu = passport_.trimmed();
    return true;
}

dlg_ockovacizaznam::dlg_ockovacizaznam(Cursor& doctors, Cursor& vaccinations)
    : dlgwiz("dlg_ockovacizaznam", "Výpis provedeného očkování pacienta"), doctors_(doctors),
      vaccinations_(vaccinations)
{
    setDesignSize(900, 520);
    Panel& form = body();
    form.icon("INFO");
    form.display("Pacient:", lc_Pacient).named("txtPacient");
    form.display("Datum narození:", lc_DatNar).named("txtDatNar");
    form.display("Období:", lc_FiltrOdDo).named("txtFiltrOdDo");
    form.display("Nemoci:", lc_FiltrKod).named("txtFiltrKod");
    zibpgf& pages = form.pages();
    pages.setObjectName("pgfLekZaz");
    addSortedGrid(pages.page("Očkující"), doctors_, "grdOckujici",
                  {{"Lékař", "lekarjmeno", "jmeno", "Jméno očkujícího lékaře."},
                   {"PZS", "pzsnazev", "pzsnazev", "Název PZS."},
                   {"Telefon", "telefon", "", "Telefon."},
                   {"Obec", "pzsobec", "", "Název obce."},
                   {"Adresa", "pzsulice", "", "Adresa PZS."},
                   {"IČZ", "icz", "", "IČZ."},
                   {"IČP", "icp", "", "IČP."}});
    addSortedGrid(pages.page("Očkování"), vaccinations_, "grdOckovani",
                  {{"Dat.aplikace", "datumaplikace", "datum", "Datum aplikace očkování."},
                   {"Kód", "kod", "kod", "Kód očkovací látky."},
                   {"Název", "nazev", "nazev", "Název očkovací látky."},
                   {"Onemocnění", "onemocneni", "onemocneni", "Onemocnění."},
                   {"Množství", "mnozstvi", "", "Množství."},
                   {"Šarže", "sarze", "", "Šarže."},
                   {"Očkující", "lekarjmeno", "jmeno", "Očkuící lékař."},
                   {"PZS", "pzsnazev", "pzsnazev", "Název PZS."}});
    cmdZrus.hide();
}

zibgrd3& dlg_ockovacizaznam::addSortedGrid(Panel& page, Cursor& rows, const QString& name,
                                           std::initializer_list<SortColumn> columns)
{
    zibgrd3& grid = addGrid3(page, rows, name);
    std::vector<SortColumn> sorted(columns);
    for (const SortColumn& column : sorted) {
        GridColumn& added = grid.column(column.heading, column.field).hint(column.tip).unsorted();
        if (QString(column.field) == "mnozstvi")
            added.mask("9999.99");
    }
    QHeaderView* header = grid.view().horizontalHeader();
    if (auto* lettered = dynamic_cast<GridHeader*>(header))
        lettered->setLettered(true);
    header->setSectionsClickable(true);
    const auto at = [sorted](int section) {
        return section >= 0 && section < int(sorted.size()) ? &sorted[section] : nullptr;
    };
    connect(header, &QHeaderView::sectionClicked, this, [this, &grid, at](int section) {
        if (const SortColumn* column = at(section); column && *column->tag)
            sort(grid, *column, false);
    });
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this, [this, &grid, header, at](QPoint where) {
        if (const SortColumn* column = at(header->logicalIndexAt(where)); column && *column->tag)
            sort(grid, *column, true);
    });
    return grid;
}

void dlg_ockovacizaznam::sort(zibgrd3& grid, const SortColumn& column, bool descending)
{
    grid.setrid(column.field, column.tag, descending);
    const_cast<Cursor&>(grid.cursor()).first();
    grid.refresh();
    grid.setFocus();
}

void dlg_ockovacizaznam::aboutToShow()
{
    doctors_.first();
    vaccinations_.first();
}

bool dlg_ockovacizaznam::accept()
{
    // The dialog owns the cursors from its showing on.
    doctors_.zap();
    vaccinations_.zap();
    return true;
}

} // namespace zepir
