#include "sibling/forms/host_form.h"

#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/context/uniq.h"
#include "framework/ui/kody/cursors.h"
#include "sibling/core/settings.h"
#include "sibling/forms/grouped_mask.h"
#include "sibling/transfer/agenda_hooks.h"
#include "tables/uct1.h"
#include "tables/uct10.h"

namespace zepir::sibling {

HostForm::HostForm(const FormDefinition& definition, const std::function<void(Panel&)>& aboveList)
    : frmhlav("frm" + definition.name, definition.caption), definition_(definition)
{
    cpristup = &uprava.iZibCisel;
    Cursor& rows = open(practiceDatabase(), definition_.table.name);
    if (aboveList)
        aboveList(Page1);
    for (const FormDefinition::Column& column : definition_.columns) {
        GridColumn& shown = Zibgrd1().column(column.caption, column.field);
        const FieldDef& field = definition_.table.field(column.field);
        // An amount shows its thousands apart.
        if (field.type == FieldType::Numeric && field.decimals == 2 && field.mask.isEmpty())
            shown.mask(groupedMask(field.width));
        if (column.chars > 0)
            shown.chars(column.chars);
    }
    for (const FormDefinition::CardField& field : definition_.card) {
        const Binding binding = bindingOf(rows, field.field);
        switch (definition_.table.field(field.field).type) {
        case FieldType::Logical:
            Page2.check(field.caption, binding);
            break;
        case FieldType::Date:
            Page2.date(field.caption, binding);
            break;
        default:
            if (field.readOnly)
                Page2.field(field.caption, binding).hint(field.caption + '.').readOnly();
            else
                Page2.field(field.caption, binding).hint(field.caption + '.');
        }
    }
    if (!definition_.accounts.empty()) {
        Panel& page = addPage("Předkontace");
        const auto name = [](const QString& field) { return "txt" + field.left(1).toUpper() + field.mid(1); };
        for (const FormDefinition::Accounts& pair : definition_.accounts) {
            Panel& row = page.row(pair.caption);
            row.field("MD", bindingOf(rows, pair.debit)).named(name(pair.debit)).hint(pair.caption + ": účet MD.");
            row.field("D", bindingOf(rows, pair.credit)).named(name(pair.credit)).hint(pair.caption + ": účet D.");
        }
    }
    rows.setOrder(definition_.order);
    rows.first();
    offerAgendaTransfer(
        *this, actions, definition_.table.name, definition_.caption, [this] { presunh(Move::First); },
        [this] { return selection(); });
}

void HostForm::pridef()
{
    frmhlav::pridef();
    if (definition_.table.name == "SKLKARTA" && &aktalias() == &mainTable())
        mainTable().set("typ", QString("1"));
}

void HostForm::faze3_save()
{
    frmhlav::faze3_save();
    // A card's stock follows its movements: an opening stock comes by a receipt, never by a typed figure.
    if (definition_.table.name == "SKLKARTA" && !mainTable().eof()) {
        const bool added = mainTable().recno() < 0;
        const Decimal stock = mainTable().get<Decimal>("stavpj");
        if (added ? !stock.isZero() : stock != as<Decimal>(mainTable().oldValue("stavpj")))
            bug_add("Stav skladové karty mění jen skladové doklady.",
                    "Stav skladové karty mění jen skladové doklady. Počáteční stav zadejte příjemkou.");
    }
    // An account of the chart has its totals from the start, so that the accounts' file shows it and every posting
    // finds them; a column of the tax records has its own.
    if (definition_.table.name != "UCTOSN" || mainTable().eof())
        return;
    const QString account = mainTable().get<QString>("ucet").trimmed();
    if (account.isEmpty())
        return;
    Database firm = mainTable().database();
    if (fconfig.lZibDanEvid()) {
        if (!firm.rows<UCT10>().matching(UCT10::sloupec, account).exists())
            firm.append(RecordOf<UCT10>().set(UCT10::id, nove_id("uct10")).set(UCT10::sloupec, account));
    } else if (!firm.rows<UCT1>().matching(UCT1::ucet, account).exists()) {
        firm.append(RecordOf<UCT1>().set(UCT1::id, nove_id("uct1")).set(UCT1::ucet, account));
    }
}

void registerHostForms()
{
    for (const FormDefinition& definition : formDefinitions())
        forms().add(definition.name, [&definition](const std::any&) { return std::make_unique<HostForm>(definition); });
}

} // namespace zepir::sibling
