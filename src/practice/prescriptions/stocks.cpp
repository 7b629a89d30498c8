#include "practice/prescriptions/stocks.h"

#include "framework/context/msg.h"
#include "framework/ui/base/decorations.h"
#include "framework/ui/grid/zibgrd3.h"
#include "practice/core/settings.h"
#include "practice/prescriptions/service_calls.h"

namespace zepir {

dlg_dejsklad::dlg_dejsklad(CursorOf<C_LEKARNY>& pharmacies) : dlgwiz("dlg_dejsklad", "Skladové zásoby LP")
{
    cmdZrus.hide();
    // The information picture stands in for the wizard's strip.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dynamic_cast<Banner*>(child))
            child->hide();
    }
    Panel& query = body().row();
    query.icon("information", 32);
    query.display("Kód SÚKL: ", lc_kod_sukl).named("txtKodSukl");
    query.display("PSČ:", lc_psc).named("txtPsc");
    query.display("GPS:", lc_gps).named("txtGps");
    zibgrd3& grid = addGrid3(body(), pharmacies, "grdSklad");
    grid.column("Kód", C_LEKARNY::kodsukl).chars(12).hint("Kód SUKL.");
    grid.column("Název lékárny", C_LEKARNY::nazev).chars(26).hint("Název lékárny.");
    grid.column("Adresa lékárny", C_LEKARNY::adresa).chars(30).hint("Adresa lékárny.");
    grid.column("Balení", C_LEKARNY::pocbaleni).hint("Počet balení.");
    grid.column("Vzdálenost", C_LEKARNY::vzdalenost).hint("Vzdálenost.");
    grid.column("Datum zásob", C_LEKARNY::datcaszasob).hint("Datum a čas skladových zásob.");
    grid.column("GPS", C_LEKARNY::gps).hint("GPS souřadnice");
}

void showRows(const QString& title, Cursor& rows)
{
    dlgwiz window("dlgSeznam", title);
    window.cmdZrus.hide();
    zibgrd3& grid = addGrid3(window.body(), rows, "grdSeznam");
    for (const FieldDef& field : rows.definition().fields)
        grid.column(field.caption.isEmpty() ? field.name : field.caption, field.name).chars(16);
    window.run();
}

bool showStocks(const QString& drugCode)
{
    sukl client;
    prepareDoctor(client);
    client.lc_kod_sukl = drugCode.trimmed();
    client.lc_psc = uconfig.cZibFakPsc().trimmed();
    if (!callAgency(client, "DEJSKLADOVEZAZNAMY", "Načítám data z CÚ SUKL..."))
        return false;
    Result<Cursor> answer = client.cursor("c_lekarny", C_LEKARNY::definition());
    if (!answer) {
        msg::vystraha(answer.error().text, "Skladové zásoby LP");
        return false;
    }
    CursorOf<C_LEKARNY> pharmacies(std::move(*answer));
    dlg_dejsklad dialog(pharmacies);
    dialog.lc_kod_sukl = client.lc_kod_sukl;
    dialog.lc_psc = client.lc_psc;
    dialog.lc_gps = fconfig.cZibGps();
    dialog.run();
    return true;
}

} // namespace zepir
