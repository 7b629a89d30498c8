#include "practice/prescriptions/agency_pickers.h"

#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/ui/agenda/frmhlav.h"
#include "practice/core/settings.h"
#include "tables/sukl_ces.h"
#include "tables/sukl_for.h"
#include "tables/sukl_klp.h"
#include "tables/sukl_lec.h"
#include "tables/sukl_zp.h"

namespace zepir {
namespace {

struct AgencyList {
    const char* name;
    const TableDef& table;
    const char* caption;
    const char* key;
    const char* keyCaption;
    const char* nameField;
};

/// A list that the agency's update fills and nobody edits here.
class AgencyListForm : public frmhlav {
public:
    AgencyListForm(const AgencyList& list, prenosy* transfer) : frmhlav(QString("frm") + list.name, list.caption)
    {
        cpristup = &uprava.iZibCisel;
        actions.withdraw({AgendaAction::zmena, AgendaAction::pridejh, AgendaAction::pridejv, AgendaAction::vymazh,
                          AgendaAction::vymazv, AgendaAction::uloz, AgendaAction::vratit, AgendaAction::copydok,
                          AgendaAction::mmedia});
        Cursor& entries = open(practiceDatabase(), list.table.name, CursorUse::ReadOnly);
        Zibgrd1().column(list.keyCaption, list.key);
        Zibgrd1().column("Název", list.nameField).chars(60);
        Page2.readOnlyIf([] { return true; });
        Page2.display(list.keyCaption, {entries, list.key});
        Page2.display("Název", {entries, list.nameField});
        entries.setOrder(list.key);
        if (!transfer) {
            entries.first();
            return;
        }
        makePicker(QString("Vyhledejte: ") + list.caption, [transfer, list](const Record& entry) {
            transfer->lRet = true;
            transfer->nId = entry.get<int>("id");
            transfer->cKod = entry.get<QString>(list.key);
            transfer->cNaz = entry.get<QString>(list.nameField);
        });
        // The caller may offer only some entries, such as the devices of a voucher's group.
        if (const auto only = transfer->conditions.find("cFilter"); only != transfer->conditions.end())
            entries.setFilter(only->second).orThrow();
        if (!transfer->cKod.trimmed().isEmpty())
            entries.seekNearest(transfer->cKod.trimmed());
        else
            entries.first();
    }

private:
    bool escape() override
    {
        if (!isPicker())
            return frmhlav::escape();
        msg::info("Výběr provedete stisknutím tlačítka OK nebo dvojitým kliknutím myši na zvolené položce.",
                  windowTitle());
        return true;
    }
};

} // namespace

void registerAgencyPickers()
{
    static const AgencyList lists[] = {
        {"Sukl_ces", SUKL_CES::definition(), "Cesty podání", "cesta", "Cesta", "nazev"},
        {"Sukl_for", SUKL_FOR::definition(), "Lékové formy", "forma", "Forma", "nazev"},
        {"Sukl_lec", SUKL_LEC::definition(), "Léčivé látky", "kod", "Kód", "nazev"},
        {"Sukl_klp", SUKL_KLP::definition(), "Kódy léčebného konopí", "kod", "Kód", "nazev"},
        {"Sukl_zp", SUKL_ZP::definition(), "Zdravotnické prostředky SUKL", "kod", "Kód", "naz"},
    };
    for (const AgencyList& list : lists) {
        forms().add(list.name, [&list](const std::any& parameter) {
            const auto* transfer = std::any_cast<prenosy*>(&parameter);
            return std::make_unique<AgencyListForm>(list, transfer ? *transfer : nullptr);
        });
    }
}

} // namespace zepir
