#include "practice/codelists/code_list_form.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/context/print_request.h"
#include "framework/ui/kody/cursors.h"

namespace zepir {
namespace {

void handOver(const std::vector<CodeList::HandedBack>& handsBack, const Record& entry, prenosy& transfer)
{
    transfer.lRet = true;
    transfer.nId = entry.get<int>("id");
    for (const auto& [property, field] : handsBack) {
        if (property == "cKod")
            transfer.cKod = entry.get<QString>(field);
        else if (property == "cNaz")
            transfer.cNaz = entry.get<QString>(field);
        else
            transfer.row[property] = entry.value(field);
    }
}

} // namespace

zibtxt& Card::box(const QString& caption, AnyField field, const QString& tip) const
{
    return panel_.field(caption, of(field)).hint(tip.isEmpty() ? caption + '.' : tip);
}

void Card::lifetime() const
{
    const Card line = row("Životnost kódu");
    line->spin("", of("zivotkra"), 0, 999).hint("Životnost kódu - kolikrát.");
    line->spin("krát za", of("zivot"), 0, 999).hint("Životnost kódu - měsíců.");
    line->spin("měs a", of("zivotdny"), 0, 999).hint("Životnost kódu - dnů.").unit("dnů");
}

CodeListForm::CodeListForm(CodeList list, prenosy* oParametry)
    : frmhlav("frm" + list.name, list.caption), list_(std::move(list))
{
    cpristup = &list_.rights;
    setHelpContextId(list_.helpId);
    actions.withdraw({AgendaAction::mmedia});
    Cursor& entries = open(practiceDatabase(), list_.table.name);
    list_.layout(*this);
    if (list_.inUse) {
        struct Unused : DeletionTest {
            CodeListForm& form;
            explicit Unused(CodeListForm& list) : form(list) {}
            bool test() override
            {
                const Status unused = form.list_.inUse(form.mainTable().database(), form.mainTable().record());
                if (!unused)
                    msg::vystraha(unused.error().text, form.list_.caption);
                return bool(unused);
            }
        };
        ZibVymazH = std::make_unique<Unused>(*this);
    }

    if (oParametry) {
        makePicker(list_.pickCaption,
                   [this, oParametry](const Record& entry) { handOver(list_.handsBack, entry, *oParametry); });
        // The caller may offer only some entries, such as the devices of a voucher's group.
        if (const auto only = oParametry->conditions.find("cFilter"); only != oParametry->conditions.end())
            entries.setFilter(only->second).orThrow();
        standOn(*oParametry);
        carried_ = *oParametry;
    } else {
        entries.setOrder(list_.order);
        entries.first();
    }
}

void CodeListForm::vymazpod()
{
    // Another station may have used the entry since the question.
    if (list_.inUse)
        list_.inUse(mainTable().database(), mainTable().record()).orThrow();
}

void CodeListForm::standOn(const prenosy& wanted)
{
    using enum CodeList::Search;
    const bool byName = list_.search == Name || (list_.search == CodeThenName && !wanted.cNaz.trimmed().isEmpty());
    const QString sought = (byName ? wanted.cNaz : wanted.cKod).trimmed();
    Cursor& entries = mainTable();
    entries.setOrder(byName ? "naz" : "kod");
    if (sought.isEmpty())
        return;
    // Most tags of names hold only their beginning.
    const int keyLength = entries.order()->keyParts().front().length;
    entries.seekNearest(keyLength > 0 ? sought.left(keyLength) : sought);
}

void CodeListForm::pridef()
{
    // What the caller's box held is what the user came to find; when it is not there, a new entry starts with it.
    if (!carried_)
        return;
    Cursor& entries = mainTable();
    for (const auto& [field, text] : {std::pair("kod", carried_->cKod.trimmed()), {"naz", carried_->cNaz.trimmed()}})
        if (!text.isEmpty() && entries.definition().hasField(field) && entries.get<QString>(field).trimmed().isEmpty())
            std::ignore = entries.trySet(field, text);
}

zibtxt& CodeListForm::codeBox(const Card& place, const QString& caption, const QString& tip)
{
    txtKod_ = &place.box(caption, "kod", tip).named("txtKod");
    // Only a notice, as the user may be about to change the other half of the key; the save refuses.
    return txtKod_->aplValid([this] {
        if (!isrun_uloz() && !isEmpty(txtKod_->value()))
            warnIfCodeIsUsed();
        return true;
    });
}

Card CodeListForm::relatedPage(const QString& caption, const TableDef& table)
{
    Cursor& related = open(practiceDatabase(), table.name, CursorUse::ReadOnly);
    related.setRelation(mainTable(), "kod", "kod");
    return {addPage(caption).readOnlyIf([] { return true; }), related};
}

void CodeListForm::demand(Control& control, Condition holds, const QString& warning)
{
    demands_.push_back({&control, std::move(holds), warning});
}

bool CodeListForm::warnIfCodeIsUsed()
{
    const CodeList::Warnings& warnings = list_.warnings;
    if (warnings.usedCode.isEmpty())
        return false;
    QList<Value> key = {mainTable().value("kod")};
    QString warning = warnings.usedCode;
    if (!warnings.uniqueWith.isEmpty()) {
        const auto second = mainTable().get<QString>(warnings.uniqueWith);
        key.append(second);
        warning = warning.arg(second.leftJustified(list_.table.field(warnings.uniqueWith).width));
    }
    if (jedin(mainTable(), KeyValues(key), "kod"))
        return false;
    msg::varovani(warning, warnings.title);
    return true;
}

bool CodeListForm::validace()
{
    const bool noCode = isEmpty(txtKod_->value());
    if (noCode)
        msg::varovani(list_.warnings.emptyCode, list_.warnings.title);
    if (noCode || warnIfCodeIsUsed()) {
        txtKod_->focus();
        return false;
    }
    for (const Demand& demand : demands_) {
        if (!demand.holds()) {
            msg::varovani(demand.warning, list_.warnings.title);
            demand.control->focus();
            return false;
        }
    }
    return true;
}

void CodeListForm::tisk()
{
    const CodeList::Print& print = list_.print;
    oApp.oPub.set(publics::cTitulek, print.title);
    printReport({print.report, print.dialogTitle.isEmpty() ? print.title : print.dialogTitle, &mainTable()});
}

bool CodeListForm::escape()
{
    if (!isPicker() || luloz())
        return frmhlav::escape();
    msg::info("Výběr provedete stisknutím tlačítka OK nebo dvojitým kliknutím myši na zvolené položce.", windowTitle());
    return true;
}

} // namespace zepir
