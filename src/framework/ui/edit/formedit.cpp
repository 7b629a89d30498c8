#include "framework/ui/edit/formedit.h"

#include "framework/context/msg.h"
#include "framework/sys/text.h"
#include "framework/ui/edit/editlabel.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/widgets/form.h"
#include "platform/widgets/panel.h"
#include "tables/pravidla.h"

#include <QStackedWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace zepir {
namespace {

constexpr char kOpen[] = "<<";
constexpr char kClose[] = ">>";
constexpr int kPathWidth = 254;
constexpr char kInfo[] = "Informace";

enum Column { ObjectName, DefaultValue, Mandatory, TabOrder, GridParam, AccessRights, SubItems, ActualGroup };

/// The field of the metadata table that stores a column.
QString fieldOf(const QString& column)
{
    static const QStringList fields{"container", "defvalue",  "mandatory", "taborder",
                                    "gridparam", "accrights", "subitems",  "groups"};
    const qsizetype index = formedit_::kColumns.indexOf(column.toLower());
    if (index < 0)
        throw Failure(0, "Neznámý sloupec pravidel: " + column);
    return fields[index];
}

zibpgf* frameOfPage(const QWidget* page)
{
    const QWidget* stack = page ? page->parentWidget() : nullptr;
    if (!qobject_cast<const QStackedWidget*>(stack))
        return nullptr;
    return dynamic_cast<zibpgf*>(stack->parentWidget());
}

/// The name that a widget has in an object path: its own, or for an unnamed page its place in the page frame.
QString nameInPath(const QWidget* widget)
{
    QString name = widget->objectName();
    if (name.startsWith("qt_"))
        return {};
    if (name.isEmpty())
        if (const zibpgf* frame = frameOfPage(widget))
            name = "page" + QString::number(frame->indexOf(const_cast<QWidget*>(widget)) + 1);
    return name.toLower();
}

QWidget* focusOf(QWidget* widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    if (widget->focusPolicy() & Qt::TabFocus)
        return widget;
    for (QWidget* next = widget->nextInFocusChain(); next != widget; next = next->nextInFocusChain())
        if (widget->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus))
            return next;
    return widget;
}

bool isTabStop(QWidget* widget)
{
    return focusOf(widget)->focusPolicy() & Qt::TabFocus;
}

void setTabStop(QWidget* widget, bool stop)
{
    QWidget* target = focusOf(widget);
    const Qt::FocusPolicy policy = target->focusPolicy();
    if (stop)
        target->setFocusPolicy(Qt::FocusPolicy(policy | Qt::TabFocus | Qt::ClickFocus));
    else if (policy & Qt::TabFocus)
        target->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

/// The control's place among the tab stops of its page, from 1; 0 when it is none.
int currentTabIndex(QWidget* page, QWidget* control, const std::vector<QWidget*>& managed)
{
    if (!isTabStop(control))
        return 0;
    QWidget* target = focusOf(control);
    int place = 0;
    QWidget* start = page;
    for (QWidget* next = start->nextInFocusChain(); next != start; next = next->nextInFocusChain()) {
        if (!page->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus))
            continue;
        const bool isManaged = std::ranges::any_of(managed, [&](QWidget* each) { return focusOf(each) == next; });
        if (!isManaged)
            continue;
        ++place;
        if (next == target)
            return place;
    }
    return 0;
}

Control* valueControl(QWidget* widget)
{
    const ManagedKind kind = managedKind(widget);
    return kind == ManagedKind::Value || kind == ManagedKind::CheckBox ? Control::of(widget) : nullptr;
}

/// The description by which the user knows a control.
QString commentOf(const Control& control)
{
    QString text = control.widget()->toolTip().trimmed();
    if (text.isEmpty())
        text = control.caption().remove("\\<").trimmed();
    return text;
}

} // namespace

const QStringList formedit_::kColumns{"objectname", "defaultvalue", "mandatory", "taborder",
                                      "gridparam",  "accessrights", "subitems",  "actualgroup"};

formedit_::~formedit_() = default;

ManagedKind managedKind(const QWidget* widget)
{
    if (!widget || dynamic_cast<const editlabel*>(widget))
        return ManagedKind::None;
    if (dynamic_cast<const zibgrd*>(widget))
        return ManagedKind::Grid;
    const Control* control = Control::of(widget);
    if (!control || control->widget() != widget || dynamic_cast<const ziblbl*>(control) ||
        dynamic_cast<const zibimg*>(control))
        return ManagedKind::None;
    if (dynamic_cast<const zibcmd*>(control))
        return widget->objectName().endsWith("_pick") ? ManagedKind::None : ManagedKind::Button;
    if (dynamic_cast<const zibchk*>(control))
        return ManagedKind::CheckBox;
    return ManagedKind::Value;
}

std::vector<QWidget*> managedControls(QWidget* page)
{
    std::vector<QWidget*> found;
    const std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        for (QObject* child : parent->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget || widget->isWindow() || dynamic_cast<zibpgf*>(widget))
                continue;
            if (managedKind(widget) != ManagedKind::None) {
                if (widget->isVisibleTo(page))
                    found.push_back(widget);
                continue;
            }
            walk(widget);
        }
    };
    walk(page);
    return found;
}

QString formedit_::GetObjectPath(const QWidget* object)
{
    QStringList names;
    for (const QWidget* each = object; each; each = each->isWindow() ? nullptr : each->parentWidget())
        if (const QString name = nameInPath(each); !name.isEmpty())
            names.prepend(name);
    return names.join('.').left(kPathWidth);
}

// Running on a page.

int formedit_::ActivateForm(QWidget* container, int action)
{
    auto* frame = dynamic_cast<zibpgf*>(container);
    if (!frame && !frameOfPage(container))
        return -1;
    if (action < 1 || action > 4)
        return -3;
    if (isDesigning()) {
        msg::info(action == int(FormEditAction::Design)
                      ? "Editační režim je již zapnut na jiné záložce."
                      : "Nelze parametrizovat prvky, načítat výchozí hodnoty a testovat vyplněnost polí když je "
                        "zapnut editační režim.",
                  kInfo);
        return 1;
    }
    if (!frame)
        return runPage(container, FormEditAction(action));
    if (action != int(FormEditAction::Apply))
        return frame->currentWidget() ? ActivateForm(frame->currentWidget(), action) : 1;
    int result = 1;
    for (int page = 0; page < frame->count(); ++page)
        if (result = ActivateForm(frame->widget(page), action); result < 0)
            return result;
    return result;
}

int formedit_::runPage(QWidget* page, FormEditAction action)
{
    int result = 1;
    try {
        ResetObject();
        if (const int loaded = LoadMetaData(page); loaded < 0) {
            metaFile_.reset();
            return loaded;
        }
        CheckMetaData();
        collect(page);
        switch (action) {
        case FormEditAction::Apply:
            LoadMode(false);
            CheckMandatory(false);
            break;
        case FormEditAction::Design:
            CheckMandatory(false);
            result = EditMode(page);
            metaFile_.reset();
            return result;
        case FormEditAction::Defaults:
            LoadMode(true);
            CheckMandatory(false);
            break;
        case FormEditAction::Check:
            result = CheckMandatory(true) ? 1 : 0;
            break;
        }
    } catch (const Failure& failure) {
        LastError = failure.error().text + " " + QString::number(failure.where().line());
        result = -500;
    } catch (const std::exception& failure) {
        LastError = QString::fromUtf8(failure.what()) + " " + QString::number(__LINE__);
        result = -500;
    }
    // A run that failed half-way leaves no design mode behind.
    for (Item& item : ObjectArray)
        delete item.marker.data();
    ResetObject();
    return result;
}

int formedit_::LoadMetaData(QWidget* page)
{
    try {
        for (QWidget* control : managedControls(page)) {
            std::vector<std::optional<Value>> row;
            for (const QString& column : kColumns)
                row.push_back(LoadData(control, column));
            MetaData.push_back(std::move(row));
        }
    } catch (const Failure& failure) {
        LastError = failure.error().text + " " + QString::number(failure.where().line());
        MetaData.clear();
        return -500;
    }
    return 1;
}

void formedit_::CheckMetaData()
{
    std::vector<size_t> ordered;
    for (size_t row = 0; row < MetaData.size(); ++row)
        if (const auto& tab = MetaData[row][TabOrder]; tab && as<int>(*tab) > 0)
            ordered.push_back(row);
    std::ranges::stable_sort(ordered, {}, [this](size_t row) { return as<int>(*MetaData[row][TabOrder]); });
    int next = 0;
    for (size_t row : ordered)
        MetaData[row][TabOrder] = ++next;
}

void formedit_::collect(QWidget* page)
{
    const std::vector<QWidget*> controls = managedControls(page);
    for (size_t index = 0; index < controls.size(); ++index) {
        const auto& stored = index < MetaData.size() ? MetaData[index][TabOrder] : std::nullopt;
        const int tab = stored ? as<int>(*stored) : currentTabIndex(page, controls[index], controls);
        ObjectArray.push_back({tab, controls[index], nullptr});
    }
    CountOfControls = int(ObjectArray.size());
}

std::optional<Value> formedit_::GetMetaData(const QWidget* control, const QString& column) const
{
    const qsizetype index = kColumns.indexOf(column.toLower());
    if (index < 0 || !control)
        return std::nullopt;
    const QString path = GetObjectPath(control);
    for (const auto& row : MetaData)
        if (row[ObjectName] && as<QString>(*row[ObjectName]) == path)
            return row[index];
    return std::nullopt;
}

void formedit_::LoadMode(bool defaultsOnly)
{
    std::ranges::stable_sort(ObjectArray, {}, &Item::tab);
    if (defaultsOnly) {
        for (const Item& item : ObjectArray) {
            Control* control = valueControl(item.control);
            const auto stored = GetMetaData(item.control, "defaultvalue");
            if (!control || !stored || as<QString>(*stored).isEmpty() || !control->binding().isWritable())
                continue;
            const QString text = MacroInterpreter(as<QString>(*stored));
            switch (const Value current = control->value(); typeOf(current)) {
            case ValueType::Text:
                control->setValue(text);
                break;
            case ValueType::Integer:
            case ValueType::Number:
                control->setValue(leadingNumber(text));
                break;
            case ValueType::Date:
                control->setValue(parseDate(text.trimmed()).value_or(QDate()));
                break;
            case ValueType::DateTime:
                control->setValue(parseDateTime(text.trimmed()).value_or(DateTime()));
                break;
            case ValueType::Logical:
                control->setValue(text == "1");
                break;
            default:
                break;
            }
        }
        return;
    }
    // A page that was never designed keeps the order it was built with.
    const bool anyStored = std::ranges::any_of(MetaData, [](const auto& row) { return row[TabOrder].has_value(); });
    QWidget* previous = nullptr;
    for (const Item& item : ObjectArray) {
        if (!item.control)
            continue;
        if (auto* grid = dynamic_cast<zibgrd*>(item.control.data())) {
            const auto layout = GetMetaData(grid, "gridparam");
            if (layout && !as<QString>(*layout).isEmpty() && !applyGridLayoutXml(*grid, as<QString>(*layout)))
                msg::info("XML data u gridu nelze načíst.", "Error informace");
        }
        if (!anyStored)
            continue;
        const auto stored = GetMetaData(item.control, "taborder");
        const bool stop = stored && as<int>(*stored) > 0;
        setTabStop(item.control, stop);
        if (!stop)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, focusOf(item.control));
        previous = focusOf(item.control);
        // A control's picker button keeps its place right behind it.
        if (QWidget* pick = item.control->parentWidget()->findChild<QWidget*>(item.control->objectName() + "_pick")) {
            QWidget::setTabOrder(previous, focusOf(pick));
            previous = focusOf(pick);
        }
    }
}

bool formedit_::CheckMandatory(bool check)
{
    // Mandatory controls are known to the user by their colour; without it none is held to account either.
    if (!MandatoryColorEnabled)
        return true;
    Control* culprit = nullptr;
    for (const Item& item : ObjectArray) {
        Control* control = valueControl(item.control);
        const auto mandatory = GetMetaData(item.control, "mandatory");
        if (!control || !mandatory || as<int>(*mandatory) == 0)
            continue;
        control->setBackColor(MandatoryColor);
        // A check box always holds a value.
        const bool empty = managedKind(item.control) != ManagedKind::CheckBox && isEmpty(control->value());
        if (check && !culprit && empty) {
            msg::info("Není vyplněno povinné pole : " + commentOf(*control), "Kontrola povinných hodnot");
            culprit = control;
        }
    }
    if (culprit)
        culprit->focus();
    return !culprit;
}

int formedit_::EditMode(QWidget* page)
{
    QStringList groups;
    for (const auto& row : MetaData)
        if (const auto& group = row[ActualGroup]; group && !as<QString>(*group).trimmed().isEmpty())
            if (const QString name = as<QString>(*group).trimmed(); !groups.contains(name))
                groups << name;
    groups.sort();
    for (int index = 0; index < CountOfControls; ++index) {
        Item& item = ObjectArray[size_t(index)];
        QWidget* control = item.control;
        auto* marker = new editlabel(page, "_fe_con" + QString::number(index + 1));
        item.marker = marker;
        marker->Initialize(control, GetMetaData(control, "defaultvalue"), GetMetaData(control, "mandatory"), item.tab,
                           GetMetaData(control, "gridparam"), GetMetaData(control, "accessrights"),
                           GetMetaData(control, "subitems"), groups, GetMetaData(control, "actualgroup"), this);
    }
    if (CountOfControls == 0)
        ResetObject();
    return 1;
}

int formedit_::DeactivateForm(bool save)
{
    if (!isDesigning())
        return 0;
    try {
        if (save) {
            const Status saved = metaFile().transact([&] {
                for (const Item& item : ObjectArray) {
                    const editlabel* marker = item.marker;
                    QWidget* control = item.control;
                    if (!marker || !control)
                        continue;
                    auto* grid = dynamic_cast<zibgrd*>(control);
                    SaveData(control, "objectname", GetObjectPath(control));
                    SaveData(control, "defaultvalue", marker->DefaultValue);
                    SaveData(control, "mandatory", marker->Mandatory);
                    SaveData(control, "taborder", marker->TabOrder);
                    SaveData(control, "accessrights", marker->AccessRights);
                    SaveData(control, "gridparam", grid && marker->SaveColumn ? gridLayoutXml(*grid) : QString());
                    SaveData(control, "subitems", marker->SubItems);
                    if (grid)
                        SaveOverWrite(grid->cursor().alias(), marker->SubItems, true);
                    else if (const Control* bound = Control::of(control);
                             bound && !bound->binding().description().name.isEmpty())
                        SaveOverWrite(bound->binding().description().table + "." + bound->binding().description().name,
                                      marker->SubItems, false);
                    SaveData(control, "actualgroup", marker->ActualGroup);
                }
            });
            saved.orThrow();
        }
    } catch (const Failure& failure) {
        LastError = failure.error().text + " " + QString::number(failure.where().line());
        failure_ = -500;
    }
    for (Item& item : ObjectArray)
        if (item.marker) {
            item.marker->hide();
            item.marker->deleteLater();
        }
    ResetObject();
    return std::exchange(failure_, 0) < 0 ? -500 : 1;
}

int formedit_::TestValue(QWidget* container)
{
    return ActivateForm(container, int(FormEditAction::Check));
}

void formedit_::ResetObject()
{
    ObjectArray.clear();
    MetaData.clear();
    CountOfControls = 0;
    metaFile_.reset();
}

// The metadata table.

const Database& formedit_::metaFile()
{
    if (!metaFile_) {
        const QString path = GetMetaDbf();
        if (path.isEmpty())
            throw Failure(0, "Není určena tabulka pravidel formuláře.");
        metaFile_ = Database::openOrCreate(path, {PRAVIDLA::definition()}).orThrow();
    }
    return *metaFile_;
}

std::optional<Value> formedit_::LoadData(QWidget* control, const QString& column)
{
    const QString path = GetObjectPath(control);
    if (column.toLower() == "objectname")
        return path;
    const QString field = fieldOf(column);
    const auto row = metaFile().rows<PRAVIDLA>().matching(PRAVIDLA::container, path).first();
    if (!row)
        return std::nullopt;
    return row->value(field);
}

void formedit_::SaveData(QWidget* control, const QString& column, const Value& value)
{
    const QString path = GetObjectPath(control);
    const auto rows = metaFile().rows<PRAVIDLA>().matching(PRAVIDLA::container, path);
    if (column.toLower() == "objectname") {
        if (!rows.exists())
            metaFile().append(RecordOf<PRAVIDLA>().set(PRAVIDLA::container, path));
        return;
    }
    const QString field = fieldOf(column);
    rows.update([&](Record& row) { row.set(field, value); });
}

// Macros.

QString formedit_::MacroInterpreter(const QString& text) const
{
    const qsizetype opening = text.count(kOpen);
    if (opening != text.count(kClose)) {
        msg::vystraha("Chybná syntaxe makrojazyka. Makra nebudou fungovat.", "Chyba");
        return text;
    }
    QString expanded = text;
    bool toldUnknown = false;
    for (qsizetype round = 0; round < opening; ++round) {
        const qsizetype start = expanded.indexOf(kOpen);
        const qsizetype end = expanded.indexOf(kClose, start + 2);
        if (start < 0 || end < 0)
            break;
        const QString macro = expanded.mid(start + 2, end - start - 2);
        QString name = macro;
        QString parameter;
        if (const qsizetype bracket = macro.indexOf('('); bracket >= 0) {
            const qsizetype closing = macro.indexOf(')');
            parameter = macro.mid(bracket + 1, closing < 0 ? -1 : closing - bracket - 1);
            name = macro.left(bracket);
        }
        name = name.trimmed().toUpper();
        QString value;
        if (name == "DATUM") {
            value = " " + dtoc(Clock::today()) + " ";
        } else if (name == "DATUMCAS") {
            value = " " + ttoc(Clock::now()) + " ";
        } else if (name == "ABS") {
            value = leadingNumber(parameter).abs().rounded(0).toString(0);
        } else if (!std::exchange(toldUnknown, true)) {
            msg::vystraha("V příkazu makrojazyka je naznámý příkaz.", "Chyba");
        }
        expanded.replace(start, end - start + 2, value);
    }
    return expanded;
}

// Grid layouts.

QString gridLayoutXml(zibgrd& grid)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartDocument("1.0", true);
    xml.writeStartElement("ZepirData");
    xml.writeStartElement("xsd:schema");
    xml.writeAttribute("id", "ZepirData");
    xml.writeAttribute("xmlns:xsd", "http://www.w3.org/2001/XMLSchema");
    xml.writeStartElement("xsd:element");
    xml.writeAttribute("name", "c_temp_xml");
    xml.writeStartElement("xsd:complexType");
    xml.writeStartElement("xsd:sequence");
    for (const char* name : {"namecolumn", "csize", "cposition"}) {
        xml.writeStartElement("xsd:element");
        xml.writeAttribute("name", name);
        xml.writeAttribute("type", QString(name) == "namecolumn" ? "xsd:string" : "xsd:int");
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    for (GridColumn* column : grid.columns()) {
        const ColumnLayout layout = grid.layoutOf(*column);
        xml.writeStartElement("c_temp_xml");
        xml.writeTextElement("namecolumn", column->name().left(50));
        xml.writeTextElement("csize", QString::number(layout.width));
        xml.writeTextElement("cposition", QString::number(layout.position));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

bool applyGridLayoutXml(zibgrd& grid, const QString& text)
{
    struct Row {
        QString name;
        int width = 0;
        int position = 0;
    };
    std::vector<Row> rows;
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("ZepirData"))
        return false;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("c_temp_xml")) {
            xml.skipCurrentElement();
            continue;
        }
        Row row;
        while (xml.readNextStartElement()) {
            const QString value = xml.readElementText();
            if (xml.name() == QLatin1String("namecolumn"))
                row.name = value.trimmed();
            else if (xml.name() == QLatin1String("csize"))
                row.width = value.toInt();
            else if (xml.name() == QLatin1String("cposition"))
                row.position = value.toInt();
        }
        rows.push_back(row);
    }
    if (xml.hasError())
        return false;
    for (const Row& row : rows) {
        GridColumn* column = grid.findColumn(row.name);
        if (!column)
            continue;
        ColumnLayout layout = grid.layoutOf(*column);
        layout.width = row.width;
        layout.position = row.position;
        grid.setLayout(*column, layout);
    }
    return true;
}

} // namespace zepir
