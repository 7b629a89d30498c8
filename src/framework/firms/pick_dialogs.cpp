#include "framework/firms/pick_dialogs.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/os/paths.h"

#include <QHeaderView>
#include <QTableView>

namespace zepir {
namespace {

Cursor cursorOf(const FirmList& firms)
{
    Cursor cursor = Cursor::temporary(TableDef{"curfirmy",
                                               {{"id", FieldType::Integer},
                                                {"mark", FieldType::Logical},
                                                {"nazev", FieldType::Character, 30},
                                                {"verzedat", FieldType::Character, 10},
                                                {"datapath", FieldType::Character, 254},
                                                {"zpracrok", FieldType::Integer},
                                                {"varianta", FieldType::Integer},
                                                {"danevid", FieldType::Logical}}});
    for (const Firm& firm : firms) {
        cursor.append(cursor.blank()
                          .set("id", firm.id)
                          .set("mark", oApp.oMojeAplikace->lDefaultUpgrade)
                          .set("nazev", firm.nazev)
                          .set("verzedat", firm.verzedat)
                          .set("datapath", firm.datapath)
                          .set("zpracrok", firm.zpracrok)
                          .set("varianta", firm.varianta)
                          .set("danevid", firm.danevid));
    }
    cursor.first();
    return cursor;
}

} // namespace

dlg_upgrall::dlg_upgrall(FirmList firms)
    : zibpdlg("dlg_upgrall", "Upgrade firem"), firms_(std::move(firms)), curfirmy(cursorOf(firms_))
{
    setOpeningSize(860, 380);
    zibgrd& grid = addGrid(body(), curfirmy);
    grid.column("*", "mark").tickable();
    grid.column("Název firmy", "nazev").chars(24);
    grid.column("Verze dat", "verzedat").chars(8);
    grid.column("Cesta k datům", "datapath").chars(32);
    grid.column("Rok", "zpracrok").mask("9999");
    grid.column("Varianta", "varianta").mask("999");
    if (std::ranges::any_of(firms_, &Firm::danevid) && !std::ranges::all_of(firms_, &Firm::danevid))
        grid.computed("Licence", [](const Record& row) { return QString(row.get<bool>("danevid") ? "DE" : "UČ"); })
            .chars(7);
    grid.rowColour([](const Record& row) { return row.get<bool>("danevid") ? QColor(200, 200, 255) : QColor(); });

    connect(grid.view().horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column == 0)
            runAction([this] { curfirmy.rows().update([](Record& row) { row.set("mark", !row.get<bool>("mark")); }); });
    });
}

std::vector<Firm> dlg_upgrall::marked() const
{
    std::vector<Firm> firms;
    for (const Record& row : curfirmy.matching("mark", true))
        firms.push_back(*firms_.withId(row.get<int>("id")));
    return firms;
}

dlgselectfirm::dlgselectfirm(FirmList firms)
    : zibpdlg("dlgselectfirm", "Výběr firmy"), firms_(std::move(firms)), curfirmy(cursorOf(firms_))
{
    setOpeningSize(760, 360);
    zibgrd& grid = addGrid(body(), curfirmy).onActivate([this] { cmdOk.click(); });
    grid.column("Název firmy", "nazev").chars(24);
    grid.column("Rok", "zpracrok").mask("9999");
    grid.column("Varianta", "varianta").mask("999");
    grid.column("Cesta k datům", "datapath").chars(32);
}

bool dlgselectfirm::accept()
{
    const Firm* firm = firms_.withId(curfirmy.get<int>("id"));
    if (!firm)
        return false;
    lcSelectedFirm = joinPath(firm->datapath, oApp.oMojeAplikace->cDatabaze1 + ".DBC");
    lcNazev = firm->nazev.trimmed();
    lcDetails = QString("(%1, %2)").arg(firm->verzedat).arg(firm->varianta);
    return true;
}

int dlgvs(const Rows& slonaz)
{
    constexpr int kNone = -1;
    int id = kNone;
    std::vector<Choice> dictionaries;
    for (const Record& row : slonaz) {
        dictionaries.emplace_back(row.get<int>("id"), row.get<QString>("nazev"));
        // The setting holds the id that was picked, which stays right when dictionaries come and go.
        if (id == kNone || row.get<int>("id") == uziconfig.iZibSloFra())
            id = row.get<int>("id");
    }
    zibdlg dialog("dlgvs", "Výběr slovníčku frází");
    dialog.body().list({}, id, dictionaries).named("slonaz").saveval(false).onDoubleClick([&] {
        dialog.cmdOk.click();
    });
    return dialog.run() ? id : kNone;
}

} // namespace zepir
