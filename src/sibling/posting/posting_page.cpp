#include "sibling/posting/posting_page.h"

#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/uniq.h"
#include "framework/ui/agenda/line_order.h"
#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "framework/ui/kody/control_links.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"

namespace zepir::sibling {

PostingPage::PostingPage(Form& form, QWidget* parent, Cursor& header, Cursor& lines, std::function<bool()> editing)
    : Panel(form, parent), form_(form), header_(header), lines_(lines), editing_(std::move(editing))
{
}

bool PostingPage::povolitPap()
{
    return fconfig.lZibPovolitPap();
}

void PostingPage::zapocti_do_uct1(const QString& /*cOdkud*/, const Value& /*nValue*/, const Value& /*nPuvValue*/)
{
    // The engine's direct edit carries every change of the lines into the totals when the document is saved.
}

const PostingPage::CellCheck& PostingPage::centreCheck()
{
    static const CellCheck check{"stred",
                                 "stredisko",
                                 "CISSTRED",
                                 "stred",
                                 false,
                                 "STRED",
                                 "Středisko",
                                 "nebylo nalezeno v číselníku středisek.",
                                 "Číselník středisek"};
    return check;
}

const PostingPage::CellCheck& PostingPage::orderCheck()
{
    static const CellCheck check{
        "zakazka",         "zakazka", "ZAK1", "zakazka", true, {}, "Zakázka", "nebyla nalezena evidenci zakázek.",
        "Evidence zakázek"};
    return check;
}

const PostingPage::CellCheck& PostingPage::activityCheck()
{
    static const CellCheck check{"aktivita",
                                 "aktivita",
                                 "CISAKT",
                                 "aktivita",
                                 false,
                                 {},
                                 "Aktivita",
                                 "nebyla nalezena v číselníku aktivit.",
                                 "Číselník aktivit"};
    return check;
}

zibtxt& PostingPage::zibtxtdis(Panel& panel, const QString& caption, Binding binding)
{
    return panel.display(caption, std::move(binding));
}

zibtxt& PostingPage::zibtxtrea(Panel& panel, const QString& caption, Binding binding)
{
    return panel.field(caption, std::move(binding)).readOnly();
}

QStringList PostingPage::withheldFields()
{
    return povolitPap() ? QStringList{} : QStringList{"typzmenymd", "typzmenyd"};
}

zibgrd& PostingPage::addLinesGrid(const QStringList& withheld)
{
    grid_ = &addGrid(*this, lines_, "zibgrdradky");
    grid_->editableIf([this] { return editing_(); });
    grid_->zib_savedesign().laddcolumns(withheld);
    return *grid_;
}

void PostingPage::addSplitButton(Panel& panel, std::function<void()> split)
{
    split_ = &panel.button({}, std::move(split))
                  .named("cmdRozuct")
                  .icon("rozuct", 24)
                  .tip("Rozúčtování řádku.")
                  .enabledIf([this] { return editing_() && !lines_.eof(); });
}

zibtxt& PostingPage::textColumn(const QString& caption, AnyField field, int chars)
{
    return grid_->column(caption, field).editor().maxLength(chars);
}

zibtxt& PostingPage::codeColumn(const QString& caption, const CellCheck& check, int chars)
{
    return textColumn(caption, check.field, chars).aplLostFocus([this, check] { checkCode(check); });
}

bool PostingPage::holds(const QString& alias, const QString& field, const QString& value,
                        const std::function<bool(const Record&)>& also) const
{
    const Database database = lines_.database();
    if (!database.hasTable(alias))
        return false;
    return database.rows(alias)
        .where([&](const Record& row) { return row.get<QString>(field).trimmed() == value && (!also || also(row)); })
        .exists();
}

void PostingPage::pick(const QString& picker, const QString& field, const QString& pv)
{
    GridColumn* const column = grid_->findColumn(field);
    Control* const cell = column ? Control::of(column->editor().widget()) : nullptr;
    if (Uctvyb && cell)
        Uctvyb(picker, *cell, pv);
}

void PostingPage::hook(const QString& field, const QString& cOdkud)
{
    const Control* cell = Control::of(grid_->findColumn(field)->editor().widget());
    const Value now = lines_.value(field);
    if (cell && now != cell->puvvalue())
        zapocti_do_uct1(cOdkud, now, cell->puvvalue());
}

bool PostingPage::checkCode(const CellCheck& check)
{
    if (check.skippable && llnedociselniku)
        return true;
    bool valid = true;
    QString value = lines_.get<QString>(check.field).trimmed();
    if (!value.isEmpty() && !holds(check.table, check.tag, value, check.also)) {
        pick(check.picker, check.field);
        value = lines_.get<QString>(check.field).trimmed();
        if (!holds(check.table, check.tag, value, check.also)) {
            msg::info(check.first + ' ' + value + ' ' + check.last, check.title);
            lines_.set(check.field, QString());
            valid = false;
        }
    }
    if (!check.hooked.isEmpty())
        hook(check.field, check.hooked);
    return valid;
}

bool PostingPage::inAccountFile(const QString& code) const
{
    const QString centre = lines_.get<QString>("stred").trimmed();
    return !centre.isEmpty() && lines_.database()
                                    .rows("UCT1")
                                    .where([&](const Record& row) {
                                        const QString on = row.get<QString>("stred").trimmed();
                                        return row.get<QString>("ucet").trimmed() == code &&
                                               (on == centre || on.isEmpty());
                                    })
                                    .exists();
}

std::optional<PostingPage::Split> PostingPage::runSplit(const QString& name,
                                                        const std::vector<std::pair<const char*, QVariant>>& line,
                                                        const std::vector<SplitField>& fields)
{
    // The split dialogs take the line and hand back their rows as properties of these names.
    if (!forms().contains(name))
        return std::nullopt;
    const std::unique_ptr<QWidget> dialog = forms().at(name).make({});
    if (!dialog)
        return std::nullopt;
    for (const auto& [property, value] : line)
        dialog->setProperty(property, value);
    if (auto* modal = dynamic_cast<Form*>(dialog.get()))
        modal->showModal();
    const auto text = [&](const QString& property) { return dialog->property(property.toUtf8()).toString(); };
    const auto amount = [&](const QString& property) { return Decimal::parse(text(property)).value_or(Decimal()); };
    Split split;
    split.lRetVal = dialog->property("lRetVal").toBool();
    split.lnPuvKcs = amount("lnPuvKcs");
    for (int k = 1; k <= 10; ++k) {
        const QString n = k == 1 ? QString() : QString::number(k);
        Split::Row& row = split.rows[k - 1];
        for (const auto& [field, property] : fields)
            row.fields.emplace_back(field, text(property + n));
        row.kcs = amount("lnNovKcs" + n);
    }
    return split;
}

void PostingPage::takeSplit(const Split& split, const std::vector<const char*>& kept, bool notify)
{
    if (!split.lRetVal || lines_.eof())
        return;
    // The remainder may be zero or below.
    Decimal rest = split.lnPuvKcs;
    for (const Split::Row& row : split.rows)
        rest -= row.kcs;
    const RecNo splitLine = lines_.recno();
    const Record from = lines_.record();
    if (notify)
        zapocti_do_uct1("KCS", rest, lines_.value("kcs"));
    lines_.set("kcs", rest);
    std::vector<RecNo> added;
    for (const Split::Row& row : split.rows) {
        if (row.kcs.isZero())
            continue;
        Record line = lines_.blank();
        line.set("id", nove_id(lines_.definition().name));
        for (const char* field : kept)
            line.set(field, from.value(field));
        for (const auto& [field, value] : row.fields)
            line.set(field, value);
        line.set("kcs", row.kcs);
        added.push_back(lines_.append(line));
        if (notify)
            zapocti_do_uct1("KCS", row.kcs, Decimal());
    }
    // The new lines stand in the split line's place.
    placeAfter(lines_, "id_hlava", splitLine, added);
}

void PostingPage::linkSource(zibtxt& box, std::function<QString()> source, std::function<Value()> id)
{
    auto link = std::make_shared<SynchLink>();
    link->synchtype = 1;
    link->synchpath = "Příjemdoskladu";
    const auto keyed = [link, source] { link->synchpath = source().simplified().remove(' '); };
    box.onRightClick([&box, link, keyed, id] {
        keyed();
        synchrightclick(*link, box.value(), id());
    });
    box.onDoubleClick([&box, link, keyed, id] {
        keyed();
        synchdblclick(*link, box.value(), id());
    });
}

} // namespace zepir::sibling
