#include "sibling/accounting/pick_forms.h"

#include "framework/context/aplikace.h"
#include "framework/context/pub.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "platform/core/no_case.h"
#include "platform/expr/parser.h"
#include "platform/expr/printer.h"
#include "sibling/forms/host_form.h"
#include "sibling/forms/stock_pickers.h"
#include "tables/papzmeny.h"

namespace zepir::sibling {
namespace {

/// The kinds of change of journal lines, which no host form declares beside these lists.
const FormDefinition& changeKinds()
{
    static const FormDefinition definition = {"PapZmeny",
                                              PAPZMENY::definition(),
                                              "Typy změn",
                                              "kod",
                                              {{"Typ změny", "kod"}, {"Název", "nazev", 40}, {"Strana MD", "md"}},
                                              {{"Typ změny", "kod"}, {"Název", "nazev"}, {"Strana MD", "md"}}};
    return definition;
}

PickHandBack& furtherHandBack()
{
    static PickHandBack registered;
    return registered;
}

const FormDefinition* declarationOf(const PickList& list)
{
    return equalsNoCase(list.form, "PapZmeny") ? &changeKinds() : formDefinition(list.form);
}

/// A host form that picks: it stands on the start value, offers what its caller's conditions let through and hands
/// the chosen code back.
class PickForm : public HostForm {
public:
    PickForm(const FormDefinition& definition, const PickList& list, const PickCall& call)
        : HostForm(definition), list_(list)
    {
        prenosy& transfer = *call.transfer;
        transfer.lRet = false;
        Cursor& rows = mainTable();
        restrict(rows, transfer, call.mode);
        makePicker(list.caption, [this, &transfer](const Record& row) {
            transfer.lRet = true;
            transfer.nId = row.get<int>("id");
            transfer.row[list_.result] = row.get<QString>(list_.code);
            if (furtherHandBack())
                furtherHandBack()(list_.name, row, transfer);
        });
        setCancelButton(buttons().button("Storno", [this] { fkonec(); }).named("cmdZrus1"));
        const QString start = transferText(transfer, list.start).trimmed();
        // A partner asked for by name is sought by his name.
        const QString name = transferText(transfer, "cDejNazev").trimmed();
        if (start.isEmpty() && !name.isEmpty() && list.name == "CisIco" && rows.definition().hasTag("nazev")) {
            rows.setOrder("nazev");
            if (!rows.seekNearest(name))
                rows.first();
        } else if (start.isEmpty() || !rows.seekNearest(start)) {
            rows.first();
        }
    }

private:
    void restrict(Cursor& rows, const prenosy& transfer, const QString& mode)
    {
        if (list_.name == "UctOsnS" || list_.name == "Zak1") {
            const QString filter = transferText(transfer, "cDejFilter");
            // A caller in the program hands its condition over as built; one from outside, as text.
            if (const auto built = transfer.conditions.find("cDejFilter"); built != transfer.conditions.end()) {
                (void)rows.setFilter(built->second);
            } else if (!filter.trimmed().isEmpty()) {
                // The condition is read as an expression, which reads fields and can change nothing.
                if (const Result<Expr> condition = parseExpr(filter))
                    (void)rows.setFilter(*condition);
            }
        } else if (list_.name == "PapZmeny") {
            const std::optional<Value> side = oApp.oPub.find("llMD");
            const bool debit = side && std::holds_alternative<bool>(*side) && std::get<bool>(*side);
            rows.setRowTest([debit](const Record& row) { return row.get<bool>("md") == debit; });
        } else if (list_.name == "CisDokl") {
            const QString group = transferText(transfer, "cDejSkupina");
            rows.setRowTest(
                [group](const Record& row) { return passesGroupFilter(row.get<QString>("skupina"), group); });
        } else if (list_.name == "CisSkl1" && mode.trimmed().toUpper() == "SKLAD") {
            // Picking a warehouse for a document offers those that the user may use.
            rows.setRowTest([](const Record& row) { return mayUseWarehouse(row.get<QString>("sklad")); });
        }
    }

    const PickList& list_;
};

} // namespace

const std::vector<PickList>& pickLists()
{
    static const std::vector<PickList> lists = {
        {"UctOsn", "UctOsn", "ucet", "cDejUcet", "cZapisUcet", "Vyhledejte účet:"},
        {"UctOsnS", "UctOsn", "ucet", "cDejUcet", "cZapisUcet", "Vyhledejte sloupec:"},
        {"CisStred", "CisStred", "stred", "cDejStred", "cZapisStred", "Vyhledejte středisko:"},
        {"Zak1", "Zak1", "zakazka", "cDejZak", "cZapisZak", "Vyhledejte zakázku:"},
        {"CisAkt", "CisAkt", "aktivita", "cDejAkt", "cZapisAkt", "Vyhledejte činnost:"},
        {"CisSkl1", "CisSkl", "sklad", "cDejSklad", "cZapisSklad", "Vyhledejte sklad:"},
        {"PapZmeny", "PapZmeny", "kod", "cDejZmena", "cZapisZmena", "Vyhledejte typ změny:"},
        {"CisIco", "CisIco", "ico", "cDejIco", "cZapisIco", "Vyhledejte firmu:"},
        {"CisDokl", "CisDokl", "druh", "cDejDruh", "cZapisDruh", "Vyhledejte řadu dokladů:"},
        {"Pokladny", "Pokladny", "pokladna", "cDejPokladna", "cZapisPokladna", "Vyhledejte pokladnu:"},
    };
    return lists;
}

const PickList* pickList(const QString& name)
{
    for (const PickList& list : pickLists()) {
        if (equalsNoCase(list.name, name))
            return &list;
    }
    return nullptr;
}

void openPickList(const QString& name, prenosy& transfer, const QString& mode)
{
    // The fast lookup hands back only what the object carries, so it carries the list's result from the start.
    if (const PickList* list = pickList(name); list && !transfer.row.contains(list->result))
        transfer.row[list->result] = QString();
    oApp.oSession->spustform(name, PickCall{&transfer, mode});
}

QString transferText(const prenosy& transfer, const QString& property)
{
    // The picker of company ids writes its start value as "cDejICO".
    for (const auto& [name, value] : transfer.row) {
        if (equalsNoCase(name, property))
            return toDisplay(value);
    }
    return {};
}

Expr analyticAccounts(const QString& pv)
{
    const Expr ucet = Expr::field("ucet");
    Expr condition = Expr::call(Fn::Len, {Expr::call(Fn::AllTrim, {ucet})}) > 3;
    if (!pv.trimmed().isEmpty())
        condition = condition && Expr::call(Fn::AllTrim, {Expr::field("pv")}) == Expr::constant(pv.trimmed());
    return condition;
}

bool passesGroupFilter(const QString& group, const QString& filter, bool withXP)
{
    const QString wanted = filter.trimmed();
    const QString own = group.trimmed();
    if (wanted.isEmpty())
        return true;
    if (withXP && wanted == "XP")
        return own.startsWith("FP") || own.startsWith("OP");
    return !own.isEmpty() && wanted.contains(own);
}

void setPickHandBack(PickHandBack handBack)
{
    furtherHandBack() = std::move(handBack);
}

void registerPickForms()
{
    for (const PickList& list : pickLists()) {
        const FormDefinition* definition = declarationOf(list);
        if (!definition)
            continue;
        // Opened without a transfer object, the name stays the agenda that it was.
        FormRegistry::Factory agenda;
        if (forms().contains(list.name))
            agenda = forms().at(list.name).make;
        forms().add(list.name, [&list, definition, agenda](const std::any& parameter) -> std::unique_ptr<QWidget> {
            if (const PickCall* call = std::any_cast<PickCall>(&parameter); call && call->transfer)
                return std::make_unique<PickForm>(*definition, list, *call);
            if (const auto* transfer = std::any_cast<prenosy*>(&parameter); transfer && *transfer)
                return std::make_unique<PickForm>(*definition, list, PickCall{*transfer, {}});
            return agenda ? agenda(parameter) : std::make_unique<HostForm>(*definition);
        });
    }
}

} // namespace zepir::sibling
