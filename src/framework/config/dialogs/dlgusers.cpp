#include "framework/config/dialogs/dlgusers.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/rights.h"
#include "framework/ui/grid/zibgrd.h"

namespace zepir {

namespace {

TableDef listDefinition()
{
    TableDef list = users::definition();
    list.fields.append({"Zamek", FieldType::Logical});
    return list;
}

} // namespace

std::unique_ptr<QWidget> dlgusers::create()
{
    if (oApp.oUsers) {
        if (const auto logins = oApp.oUsers->nactiusers())
            return std::make_unique<dlgusers>(*logins);
    }
    msg::info("Tato funkce není momentálně k dispozici!", "Funkce není k dispozici!");
    return nullptr;
}

dlgusers::dlgusers(const std::vector<UserLogin>& logins)
    : zibdlg("dlgusers", "Seznam aktuálně přihlášených uživatelů"), list_(Cursor::temporary(listDefinition()))
{
    setHelpContextId(580400);
    setOpeningSize(980, 380);
    fill(logins);

    zibgrd& grid = addGrid(body(), list_);
    // Who works where and from which computer is the administrator's to take away.
    grid.rightOf([] { return int(isSpravce(oApp.cUzivatel) ? Access::Unlimited : Access::None); });
    grid.column("", "Zamek");
    grid.column("Počítač", "HostName").chars(14);
    grid.column("WIN uživatel", "UserName").chars(12);
    grid.column("Firma", "Firma").chars(18);
    grid.column("Uživatel", "Uzivatel").chars(12);
    grid.column("Přihlášen", "T_Login");
    grid.column("Odhlášen", "T_Exit");
    grid.column("Cesta k datům", "DataPath").chars(30);
    grid.onMove([this] { refresh(); });

    Panel& current = body().row();
    current.display("Naposled přihlášen", {list_, "T_Login"});
    current.display("Naposled odhlášen", {list_, "T_Exit"});
    current.stretch();
    current.check("Všechna přihlášení", all_).onChange([this] { fill(oApp.oUsers->nactiusers().orThrow()); });
    cmdOk.hidden();
    cmdZrus.text("\\<Ukončit");
}

void dlgusers::fill(const std::vector<UserLogin>& logins)
{
    list_.zap();
    for (const UserLogin& login : logins) {
        if (!all_ && !(login.active && users::isInOpenPractice(login)))
            continue;
        Record row = list_.blank();
        row.set("Zamek", login.active).set("HostName", login.HostName).set("UserName", login.UserName);
        row.set("Firma", login.Firma).set("Uzivatel", login.Uzivatel).set("DataPath", login.DataPath);
        list_.append(row.set("T_Login", login.T_Login).set("T_Exit", login.T_Exit));
    }
    list_.first();
}

} // namespace zepir
