#include "practice/core/dialogs/dialogs.h"
#include "practice/core/dialogs/practice_dialog.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

/// A code that is added by itself, and by age group the codes that add it.
struct Area {
    const char* caption;
    const char* tip;
    const Setting<QString>& code;
    std::array<const Setting<QString>*, 6> lists;
};

std::array<Area, 4> areas()
{
    const FConfigKeys& c = fconfig;
    return {{
        {"Přidat \\<2.kód",
         "Přidat druhý kód.",
         c.cZibKKod,
         {&c.cZibKKody, &c.cZibKKody2, &c.cZibKKody3, &c.cZibKKody4, &c.cZibKKody5, &c.cZibKKody6}},
        {"+ \\<3.kód",
         "Přidat třetí kód.",
         c.cZibTKod,
         {&c.cZibTKody, &c.cZibTKody2, &c.cZibTKody3, &c.cZibTKody4, &c.cZibTKody5, &c.cZibTKody6}},
        {"+ \\<4.kód",
         "Přidat čtvrtý kód.",
         c.cZibCKod,
         {&c.cZibCKody, &c.cZibCKody2, &c.cZibCKody3, &c.cZibCKody4, &c.cZibCKody5, &c.cZibCKody6}},
        {"+ \\<5.kód",
         "Přidat pátý kód.",
         c.cZibPKod,
         {&c.cZibPKody, &c.cZibPKody2, &c.cZibPKody3, &c.cZibPKody4, &c.cZibPKody5, &c.cZibPKody6}},
    }};
}

/// In the order of `Area::lists`.
constexpr const char* kListCaptions[] = {"Vyjmenované kódy pro dospělé",
                                         "Vyjmenované kódy pro děti od 15 do 18 let",
                                         "Vyjmenované kódy pro děti do 6 let",
                                         "Vyjmenované kódy pro děti od 6 do 10 let",
                                         "Vyjmenované kódy pro děti od 10 do 12 let",
                                         "Vyjmenované kódy pro děti od 12 do 15 let"};

class cfg_plat : public PracticeDialog {
public:
    cfg_plat() : PracticeDialog("cfg_plat", "Nastavení poplatků a kódů", 403000)
    {
        zibpgf& pages = body().pages();
        addFees(pages.page("\\<Regulační poplatky", "Regulační poplatky."));
        for (const Area& area : areas()) {
            Panel& page = pages.page(area.caption, area.tip);
            addCode(page, "Kód pro automatické přidání", area.code);
            for (std::size_t group = 0; group < area.lists.size(); ++group) {
                const QString caption = kListCaptions[group];
                page.field(caption, setting(*area.lists[group])).hint(caption + ".");
            }
        }
    }

protected:
    /// An added code that is itself listed would add codes without end.
    bool validace() override
    {
        bool valid = true;
        for (const Area& area : areas()) {
            const QString code = get(area.code).trimmed();
            if (!code.isEmpty() && isListed(code))
                valid = refuse("Snažíte se přidat kód " + code +
                               ", který je ve vyjmenovaných kódech v téže nebo jiné "
                               "oblasti. Tato kombinace není možná. Mohlo by dojít k zacyklení programu.");
        }
        return valid;
    }

private:
    bool isListed(const QString& code)
    {
        for (const Area& area : areas())
            for (const Setting<QString>* list : area.lists)
                if (get(*list).contains(code))
                    return true;
        return false;
    }

    void addCode(Panel& page, const QString& caption, const Setting<QString>& code)
    {
        pickFrom(page.field(caption, setting(code)).mask("99999").hint(caption + "."), "vykony",
                 "Vyhledání kódu výkonu.");
    }

    void addFees(Panel& page)
    {
        addCode(page, "Kód zaplacení za návštěvu", fconfig.cZibJeKod);
        addCode(page, "Kód zaplacení za pohotovost", fconfig.cZibJeKod2);
        Panel& visit = page.row();
        visit.field("Částka za návštěvu", setting(fconfig.nZibJeCastka))
            .mask("999")
            .unit("Kč")
            .hint("Částka za návštěvu.");
        visit.check("EET", setting(fconfig.lZibJeEet)).hint("Částka za návštěvu patří do EET?");
        Panel& emergency = page.row();
        emergency.field("Částka za pohotovostní službu", setting(fconfig.nZibJeCastka2))
            .mask("999")
            .unit("Kč")
            .hint("Částka za pohotovosntí službu.");
        emergency.check("EET", setting(fconfig.lZibJeEet2)).hint("Částka za pohotovost patří do EET?");
        page.group("Po vytištění účtenky na tlačítko z chorobopisu:")
            .radio("", setting(fconfig.nZibZapsReg),
                   {"\\<automaticky zapsat kód do výkonů", "zapsat kód do výkonů na \\<dotaz",
                    "nezapisovat nikdy kód do výkonů"})
            .confirmsWith(cmdOk);
    }
};

} // namespace

std::unique_ptr<zibdlg> makeCfgPlat()
{
    return std::make_unique<cfg_plat>();
}

} // namespace zepir
