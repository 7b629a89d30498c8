#include "sibling/tags/stitky.h"

#include "framework/context/msg.h"
#include "framework/context/uniq.h"
#include "framework/net/record_pickers.h"
#include "framework/ui/agenda/frmapp.h"
#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/text.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text_box.h"
#include "tables/cisstit.h"
#include "tables/stitky.h"

#include <QLineEdit>

#include <map>
#include <set>

namespace zepir::sibling {
namespace {

constexpr char kNoTags[] = "(žádné štítky)";

QColor colourOf(int rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

/// The working list of a picker.
TableDef workingList(bool withMain)
{
    TableDef list{.name = "cur_VybRec"};
    list.fields << FieldDef{"Mark", FieldType::Logical};
    if (withMain)
        list.fields << FieldDef{.name = "Hlavni", .type = FieldType::Logical, .caption = "Hlavní"};
    list.fields << FieldDef{"Zkratka", FieldType::Character, 10}
                << FieldDef{.name = "Nazev_stitku",
                            .type = FieldType::Character,
                            .width = 60,
                            .caption = "Název štítku"}
                << FieldDef{"Mark_puv", FieldType::Logical} << FieldDef{"id", FieldType::Integer}
                << FieldDef{"id_stitku", FieldType::Integer} << FieldDef{"agenda", FieldType::Character, 20}
                << FieldDef{"barvaT", FieldType::Character, 20} << FieldDef{"barvaP", FieldType::Character, 20}
                << FieldDef{"barvaTn", FieldType::Integer} << FieldDef{"barvaPn", FieldType::Integer};
    return list;
}

void showOnly(zibgrd& grid, const Cursor& list, const QStringList& shown)
{
    for (const FieldDef& field : list.definition().fields) {
        if (!shown.contains(field.name))
            if (GridColumn* column = grid.findColumn(field.name))
                column->hidden();
    }
}

/// Puts every mark back as it was at the start.
void restoreMarks(Cursor& list)
{
    for (bool more = list.first(); more; more = list.next())
        list.set("Mark", list.get<bool>("Mark_puv"));
}

QString joined(const std::vector<Record>& definitions, const char* field, const QString& separator)
{
    QStringList parts;
    for (const Record& row : definitions)
        parts << rtrim(row.get<QString>(field));
    return parts.join(separator);
}

} // namespace

std::vector<int> tagIds(const QString& list)
{
    std::vector<int> ids;
    for (const QString& part : list.split(',', Qt::SkipEmptyParts)) {
        bool number = false;
        const int id = part.trimmed().toInt(&number);
        if (number)
            ids.push_back(id);
    }
    return ids;
}

QString tagIdList(const std::vector<int>& ids)
{
    QStringList parts;
    for (const int id : ids)
        parts << QString::number(id);
    return parts.join(", ");
}

stitky::stitky(Cursor& assignments, const Cursor* main, bool ZamezZapis)
    : ZamezZapis(ZamezZapis), assignments_(assignments), main_(main)
{
}

bool stitky::isok() const
{
    if (!cAgendaStit.trimmed().isEmpty())
        return true;
    msg::fatalchyba("Není zvolená agenda pro práci se štítky!");
    return false;
}

std::vector<stitky::Assigned> stitky::assignedTo(int recordId) const
{
    const Database database = assignments_.database();
    std::map<int, Assigned> byTag;
    const Rows mine =
        assignments_.allRows().where(Expr::field("agenda") == agenda() && Expr::field("id_hlava") == recordId);
    for (const Record& row : mine) {
        const int tagId = row.get<int>("id_stitku");
        const auto definition = database.find(CISSTIT::id, tagId);
        if (!definition)
            continue;
        Assigned& one = byTag[tagId];
        one.hlavni = one.hlavni || row.get<bool>("hlavni");
        if (one.id == 0)
            one.id = row.get<int>("id");
        one.tagId = tagId;
        one.kod = rtrim((*definition)[CISSTIT::kod]);
        one.nazev = rtrim((*definition)[CISSTIT::nazev]);
        one.barvaT = rtrim((*definition)[CISSTIT::barvat]);
        one.barvaP = rtrim((*definition)[CISSTIT::barvap]);
        one.barvaTn = (*definition)[CISSTIT::barvatn];
        one.barvaPn = (*definition)[CISSTIT::barvapn];
    }
    std::vector<Assigned> rows;
    for (auto& [tag, one] : byTag)
        rows.push_back(one);
    std::ranges::stable_sort(rows, [](const Assigned& a, const Assigned& b) { return compareCzech(a.kod, b.kod) < 0; });
    // The only tag, or the first flagged one in code order, is the main tag and comes first.
    const auto main = rows.size() == 1 ? rows.begin() : std::ranges::find_if(rows, &Assigned::hlavni);
    if (main != rows.end() && main != rows.begin())
        std::rotate(rows.begin(), main, main + 1);
    if (main == rows.end() && !rows.empty())
        rows.insert(rows.begin(), Assigned{}); // no main tag: an empty first place
    return rows;
}

QString stitky::dej_kodyproid(int recordId) const
{
    if (!isok())
        return {};
    QStringList codes;
    for (const Assigned& one : assignedTo(recordId)) {
        if (one.tagId != 0)
            codes << one.kod;
    }
    return codes.join(", ");
}

QString stitky::dej_nazvyproid(int recordId) const
{
    if (!isok())
        return {};
    QStringList names;
    for (const Assigned& one : assignedTo(recordId)) {
        if (one.tagId != 0)
            names << one.nazev;
    }
    return names.isEmpty() ? QString(kNoTags) : names.join("\r\n");
}

std::vector<Record> stitky::definitionsIn(const std::vector<int>& ids) const
{
    std::vector<Record> rows;
    const std::set<int> wanted(ids.begin(), ids.end());
    for (const int id : wanted) {
        if (const auto definition = assignments_.database().find(CISSTIT::id, id))
            rows.push_back(*definition);
    }
    std::ranges::stable_sort(rows, [](const Record& a, const Record& b) {
        return compareCzech(a.get<QString>("kod"), b.get<QString>("kod")) < 0;
    });
    return rows;
}

QString stitky::dej_kodyproseznam(const QString& list) const
{
    if (!isok())
        return {};
    return joined(definitionsIn(tagIds(list)), "kod", ", ");
}

QString stitky::dej_nazvyproseznam(const QString& list) const
{
    if (!isok())
        return {};
    const std::vector<Record> rows = definitionsIn(tagIds(list));
    return rows.empty() ? QString(kNoTags) : joined(rows, "nazev", "\r\n");
}

int stitky::dej_barvu(int recordId, const QString& which) const
{
    const bool text = which == "T";
    const int fallback = text ? kBlackText : kWhiteBackground;
    if (main_ && main_->definition().hasField("stitky") && main_->get<QString>("stitky").trimmed().isEmpty())
        return fallback;
    const std::vector<Assigned> rows = assignedTo(recordId);
    if (rows.empty() || rows.front().tagId == 0)
        return fallback;
    const Assigned& main = rows.front();
    if (text)
        return main.barvaT.isEmpty() ? kBlackText : main.barvaTn;
    return main.barvaP.isEmpty() ? kWhiteBackground : main.barvaPn;
}

std::vector<Value> stitky::recordsWith(const QString& list, bool all) const
{
    const std::vector<int> wanted = tagIds(list);
    const std::set<int> tags(wanted.begin(), wanted.end());
    std::map<int, std::set<int>> carried; // record id: its tags among those wanted
    for (const Record& row : assignments_.allRows().where(Expr::field("agenda") == agenda())) {
        const int tag = row.get<int>("id_stitku");
        if (tags.contains(tag))
            carried[row.get<int>("id_hlava")].insert(tag);
    }
    std::vector<Value> ids;
    for (const auto& [record, found] : carried) {
        if (!all || found.size() == tags.size())
            ids.emplace_back(record);
    }
    return ids;
}

QString stitky::vyber_stitky(int recordId, bool readOnly)
{
    if (!isok())
        return {};
    Cursor list = Cursor::temporary(workingList(true));
    std::map<int, std::pair<int, bool>> assigned; // tag: its assignment and main flag
    for (const Assigned& one : assignedTo(recordId)) {
        if (one.tagId != 0)
            assigned[one.tagId] = {one.id, one.hlavni};
    }
    for (const RecordOf<CISSTIT>& definition :
         assignments_.database().rows<CISSTIT>().matching(CISSTIT::agenda, agenda()).orderedBy(CISSTIT::tags::kod)) {
        const auto found = assigned.find(definition[CISSTIT::id]);
        const bool marked = found != assigned.end();
        Record row = list.blank();
        row.set("Mark", marked)
            .set("Hlavni", marked && found->second.second)
            .set("Zkratka", definition[CISSTIT::kod])
            .set("Nazev_stitku", definition[CISSTIT::nazev])
            .set("Mark_puv", marked)
            .set("id", marked ? found->second.first : 0)
            .set("id_stitku", definition[CISSTIT::id])
            .set("agenda", definition[CISSTIT::agenda])
            .set("barvaT", definition[CISSTIT::barvat])
            .set("barvaP", definition[CISSTIT::barvap])
            .set("barvaTn", definition[CISSTIT::barvatn])
            .set("barvaPn", definition[CISSTIT::barvapn]);
        list.append(row);
    }
    list.first();

    dlg_vybrech picker(list, readOnly);
    picker.setWindowTitle("Vyberte štítky k aktuálnímu záznamu " + agenda());
    zibgrd& grid = picker.grid();
    showOnly(grid, list,
             ZamezZapis ? QStringList{"Mark", "Zkratka", "Nazev_stitku"}
                        : QStringList{"Mark", "Hlavni", "Zkratka", "Nazev_stitku"});
    grid.rowTextColour([](const Record& row) {
        return colourOf(rtrim(row.get<QString>("barvaT")).isEmpty() ? kBlackText : row.get<int>("barvaTn"));
    });
    grid.rowColour([](const Record& row) {
        return colourOf(rtrim(row.get<QString>("barvaP")).isEmpty() ? kWhiteBackground : row.get<int>("barvaPn"));
    });
    const bool confirmed = picker.run();
    if (!confirmed)
        restoreMarks(list);

    if (confirmed && !ZamezZapis) {
        Cursor writing = assignments_.clone();
        for (bool more = list.first(); more; more = list.next()) {
            const bool mark = list.get<bool>("Mark");
            const bool was = list.get<bool>("Mark_puv");
            const int id = list.get<int>("id");
            if (mark && !was) {
                Record added = writing.blank();
                added.set("id", nove_id("stitky"))
                    .set("id_stitku", list.get<int>("id_stitku"))
                    .set("agenda", list.get<QString>("agenda"))
                    .set("id_hlava", recordId)
                    .set("hlavni", list.get<bool>("Hlavni"));
                writing.append(added);
            } else if (was && writing.locate(writing.allRows().matching("id", id))) {
                if (mark)
                    writing.set("hlavni", list.get<bool>("Hlavni"));
                else
                    writing.remove();
            }
        }
    }
    std::vector<int> chosen;
    for (bool more = list.first(); more; more = list.next()) {
        if (list.get<bool>("Mark"))
            chosen.push_back(list.get<int>("id_stitku"));
    }
    return tagIdList(chosen);
}

QString stitky::vyber_filtr(const QString& start)
{
    if (!isok())
        return {};
    const std::vector<int> ids = tagIds(start);
    const std::set<int> marked(ids.begin(), ids.end());
    Cursor list = Cursor::temporary(workingList(false));
    for (const RecordOf<CISSTIT>& definition :
         assignments_.database().rows<CISSTIT>().matching(CISSTIT::agenda, agenda()).orderedBy(CISSTIT::tags::kod)) {
        const bool mark = marked.contains(definition[CISSTIT::id]);
        Record row = list.blank();
        row.set("Mark", mark)
            .set("Mark_puv", mark)
            .set("id_stitku", definition[CISSTIT::id])
            .set("Zkratka", definition[CISSTIT::kod])
            .set("Nazev_stitku", definition[CISSTIT::nazev]);
        list.append(row);
    }
    list.first();
    dlg_vybrec picker(list, false);
    picker.setWindowTitle("Zvolte štítky k omezení výběru " + agenda());
    showOnly(picker.grid(), list, {"Mark", "Zkratka", "Nazev_stitku"});
    if (!picker.run())
        restoreMarks(list);
    std::vector<int> chosen;
    for (bool more = list.first(); more; more = list.next()) {
        if (list.get<bool>("Mark"))
            chosen.push_back(list.get<int>("id_stitku"));
    }
    return tagIdList(chosen);
}

cntstitky::cntstitky(frmapp& form, Panel& place, const QString& agenda, bool ZamezZapis)
    : form_(form), main_(form.mainTable()),
      tags_(form.open<STITKY>(form.mainTable().database()), &form.mainTable(), ZamezZapis)
{
    set_agendastit(agenda);
    Panel& line = place.row("Štítky");
    txtStitky_ = &line.display(Binding::holding(QString())).named("txtStitky").hint("Seznam štítků").chars(30);
    txtStitky_->widget()->setToolTip(kNoTags);
    line.button("...", [this] { choose(); })
        .named("cmdStitky")
        .hint("Vyhledání a volba štítků")
        .tip("Vyhledání a volba štítků");
    line.stretch();
}

void cntstitky::set_agendastit(const QString& agenda)
{
    if (!agenda.trimmed().isEmpty())
        cAgendaStit = agenda.trimmed();
    if (cAgendaStit.isEmpty())
        cAgendaStit = main_.alias();
    tags_.cAgendaStit = cAgendaStit;
    form_.cAgendaStit = cAgendaStit;
}

int cntstitky::currentId() const
{
    return main_.eof() ? 0 : main_.get<int>("id");
}

void cntstitky::set_txtvalues(int recordId)
{
    const int id = recordId == 0 ? currentId() : recordId;
    txtStitky_->setValue(tags_.dej_kodyproid(id));
    paint(id);
}

void cntstitky::set_tooltiptext(const Value& value)
{
    QString tip;
    if (isNumeric(typeOf(value)))
        tip = tags_.dej_nazvyproid(as<Decimal>(value).toInt());
    else if (typeOf(value) == ValueType::Text)
        tip = tags_.dej_nazvyproseznam(as<QString>(value));
    txtStitky_->widget()->setToolTip(tip);
}

void cntstitky::paint(int recordId)
{
    QLineEdit* box = txtStitky_->lineEdit();
    QPalette palette = box->palette();
    for (const QPalette::ColorGroup group : {QPalette::Disabled, QPalette::Inactive, QPalette::Active}) {
        palette.setColor(group, QPalette::Text, colourOf(tags_.dej_barvu(recordId, "T")));
        palette.setColor(group, QPalette::Base, colourOf(tags_.dej_barvu(recordId, "P")));
    }
    box->setPalette(palette);
}

void cntstitky::choose()
{
    const int id = currentId();
    if (id == 0)
        return;
    tags_.vyber_stitky(id, !form_.luloz());
    if (!form_.luloz())
        return;
    const QString codes = tags_.dej_kodyproid(id);
    // The agenda's own field keeps the codes, which the list shows and the colouring looks at.
    if (main_.definition().hasField("stitky") && !tags_.ZamezZapis)
        main_.set("stitky", codes);
    txtStitky_->setValue(codes);
    set_tooltiptext(id);
    paint(id);
}

} // namespace zepir::sibling
