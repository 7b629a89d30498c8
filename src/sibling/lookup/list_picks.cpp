#include "sibling/lookup/list_picks.h"

#include "framework/context/registry.h"
#include "platform/core/no_case.h"
#include "sibling/accounting/payment_candidates.h"
#include "sibling/accounting/pick_forms.h"
#include "sibling/forms/host_form.h"
#include "sibling/lookup/handbacks.h"
#include "sibling/lookup/lookup_columns.h"
#include "sibling/lookup/pedal.h"

namespace zepir::sibling {
namespace {

/// The lists whose full form picks nothing by itself; the partners and the series have pick forms.
constexpr const char* kPickedLists[] = {"Poh1", "Poh2", "Poh3", "Poh4",    "Zav1",    "Zav1N",
                                        "Zav2", "Zav3", "Zav4", "Zav_Jcd", "SklKarta"};

/// Writes what the list hands back of the chosen row into the properties that the transfer object carries.
void handBack(const QString& list, const Record& row, prenosy& transfer)
{
    if (const ListHandBack* rules = listHandBack(list)) {
        PickValues values(transfer);
        writeHandBack(*rules, row, values);
    }
}

/// The field that holds a document's partner: the customer of issued ones, the supplier of received ones.
QString partnerField(const TableDef& table)
{
    for (const char* field : {"icoodb", "icodod", "ico"}) {
        if (table.hasField(field))
            return field;
    }
    return {};
}

struct Start {
    const char* property;
    const char* tag;
};

/// A full list in pick mode: the rows that the user may see, of the caller's warehouse where it names one, standing on
/// the first value given of those it is picked by.
class ListPick : public HostForm {
public:
    ListPick(const FormDefinition& definition, const QString& list, prenosy& transfer) : HostForm(definition)
    {
        transfer.lRet = false;
        PickValues values(transfer);
        Cursor& rows = mainTable();
        Expr condition = accessFilterOf(rows.definition());
        const QString warehouse = values.text("cDejSklad").trimmed();
        if (!warehouse.isEmpty() && !warehouse.startsWith("@@") && rows.definition().hasField("sklad"))
            condition = condition && Expr::field("sklad") == Expr::constant(warehouse.leftJustified(3, ' ', true));
        // Asked for, the unpaid documents only, and those of the caller's partner, as the lookup offers them.
        if (values.flag("lDejNezapl") && rows.definition().hasField("zaplaceno"))
            condition = condition && unpaidDocument();
        // A payment in one currency is offered the documents of that currency only.
        if (const QString currency = values.text("cDejMena").trimmed();
            !currency.isEmpty() && rows.definition().hasField("mena"))
            condition = condition && Expr::field("mena") == Expr::constant(currency.leftJustified(3, ' ', true));
        if (const QString partner = values.text("cDejIco").trimmed(); !partner.isEmpty()) {
            if (const QString field = partnerField(rows.definition()); !field.isEmpty())
                condition = condition && Expr::field(field) == Expr::constant(partner);
        }
        rows.setFilter(condition).orThrow();
        rows.first();
        for (const Start& start : startsOf(list)) {
            const QString value = values.text(start.property).trimmed();
            // A leading asterisk asks the lookup for a part of a name, which a seek cannot find.
            if (value.isEmpty() || value.startsWith('*') || !rows.definition().hasTag(start.tag))
                continue;
            rows.setOrder(start.tag);
            if (!rows.seekNearest(value))
                rows.first();
            break;
        }
        makePicker(definition.caption, [list, &transfer](const Record& row) {
            transfer.lRet = true;
            if (row.definition().hasField("id"))
                transfer.nId = row.get<int>("id");
            handBack(list, row, transfer);
        });
        setCancelButton(buttons().button("Storno", [this] { fkonec(); }).named("cmdZrus1"));
    }

private:
    static std::vector<Start> startsOf(const QString& list)
    {
        if (equalsNoCase(list, "SklKarta"))
            return {{"cDejOznaceni", "oznaceni"}, {"cDejNazev", "nazev"}};
        return {{"cDejDoklad", "doklad"}, {"cDejVariabil", "variabil"}};
    }
};

} // namespace

void registerListPicks()
{
    for (const char* list : kPickedLists) {
        const FormDefinition* definition = listFormOf(list);
        if (!definition || !forms().contains(list))
            continue;
        FormRegistry::Factory agenda = forms().at(list).make;
        forms().add(list, [list, definition, agenda](const std::any& parameter) -> std::unique_ptr<QWidget> {
            if (prenosy* const* transfer = std::any_cast<prenosy*>(&parameter); transfer && *transfer)
                return std::make_unique<ListPick>(*definition, list, **transfer);
            return agenda(parameter);
        });
    }
    setPickHandBack(handBack);
}

} // namespace zepir::sibling
