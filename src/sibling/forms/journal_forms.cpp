#include "sibling/forms/journal_forms.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/ui/kody/cursors.h"
#include "sibling/core/settings.h"
#include "sibling/forms/grouped_mask.h"

namespace zepir::sibling {
namespace {

QStringList words(const char* text)
{
    return QString(text).split(' ', Qt::SkipEmptyParts);
}

/// An amount of two decimals shows its thousands apart.
void showAmount(GridColumn& column, const FieldDef& field)
{
    if (field.type == FieldType::Numeric && field.decimals == 2 && field.mask.isEmpty())
        column.mask(groupedMask(field.width));
}

} // namespace

const std::vector<JournalForm::Definition>& journalDefinitions()
{
    static const std::vector<JournalForm::Definition> definitions = {
        {"Uct2", "Účetní deník", "UCT2", "UCT2R", words("doklad datum druh obsah obdobi kcs"),
         words("datum druh doklad obsah datpripad obdobi kcs variabil poznamka firma ico schvaleno zdroj"),
         words("md d kcs text stred zakazka"), "obdobi"},
        {"Uct8", "Peněžní deník", "UCT8", "UCT8R", words("doklad datpripad druh pv obsah kcs"),
         words("datpripad datum druh doklad pv obsah kcs variabil poznamka firma ico schvaleno zdroj"),
         words("sloupec pv kcs text stred zakazka"), "datpripad"},
    };
    return definitions;
}

JournalForm::JournalForm(const Definition& definition)
    : frmhlav("frm" + definition.name, definition.caption), definition_(definition)
{
    cpristup = &uprava.iZibUct;
    Cursor& documents = open(practiceDatabase(), definition.header);
    Cursor& lines = open(practiceDatabase(), definition.lines);
    const TableDef& header = documents.definition();
    for (const QString& field : definition.list)
        showAmount(Zibgrd1().column(header.field(field).caption, field), header.field(field));
    for (const QString& field : definition.card) {
        const Binding binding = bindingOf(documents, field);
        switch (header.field(field).type) {
        case FieldType::Logical:
            Page2.check(header.field(field).caption, binding);
            break;
        case FieldType::Date:
            Page2.date(header.field(field).caption, binding);
            break;
        default:
            Page2.field(header.field(field).caption, binding);
        }
    }
    Page2.readOnlyIf([] { return true; });
    Panel& page = addLinePage("\\<Řádky", lines, "id", "id_hlava");
    zibgrd& grid = addLineGrid(page, lines);
    for (const QString& field : definition.lineItems)
        showAmount(grid.column(lines.definition().field(field).caption, field), lines.definition().field(field));
    documents.setOrder(definition.order);
    documents.first();
}

void JournalForm::refuse()
{
    msg::info("Deník se mění zaúčtováním dokladů a na jejich záložce Zaúčtování.", definition_.caption);
}

bool JournalForm::pridejh()
{
    refuse();
    return false;
}

bool JournalForm::zmena()
{
    refuse();
    return false;
}

bool JournalForm::vymazh(bool)
{
    refuse();
    return false;
}

void registerJournalForms()
{
    for (const JournalForm::Definition& definition : journalDefinitions())
        forms().add(definition.name,
                    [&definition](const std::any&) { return std::make_unique<JournalForm>(definition); });
}

} // namespace zepir::sibling
