#include "sibling/lookup/pedal.h"

#include "framework/config/saved_session.h"
#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/selection/dlgvyber_ng.h"
#include "framework/ui/base/zibdlg.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/no_case.h"
#include "sibling/core/settings.h"
#include "sibling/dialogs/zibgrd4.h"
#include "sibling/lookup/handbacks.h"
#include "sibling/lookup/openings.h"

#include <QCloseEvent>
#include <QMainWindow>

namespace zepir::sibling {
namespace {

/// The lookup keeps its designed width and takes most of the main window's height.
constexpr int kDesignedWidth = 800;

/// The type letter of the hand-back fields of a field's type; none for a type that is never handed back.
QChar letterOf(FieldType type)
{
    if (type == FieldType::General)
        return {};
    if (type == FieldType::Varchar || type == FieldType::Memo)
        return 'c';
    return QChar(char(type)).toLower();
}

} // namespace

Expr accessFilterOf(const TableDef& table)
{
    if (uprava.nZibSklady().toInt() != 2 || !table.hasField("sklad"))
        return {};
    std::vector<Value> warehouses;
    for (const QString& code : uprava.cZibSklady().split(',')) {
        if (!code.trimmed().isEmpty())
            warehouses.emplace_back(code.trimmed().toUpper());
    }
    return inList(Expr::call(Fn::Upper, {Expr::call(Fn::AllTrim, {Expr::field("sklad")})}), warehouses);
}

std::unique_ptr<pedal> pedal::create(const LookupRequest& request)
{
    std::optional<LookupColumns> columns = dej_sloupce(request.list);
    if (!columns)
        return nullptr;
    return std::unique_ptr<pedal>(new pedal(request, std::move(*columns)));
}

pedal::pedal(const LookupRequest& request, LookupColumns columns)
    : frmjed("ped_" + request.list.trimmed(), columns.cCaption), pnazev(request.list.trimmed()),
      formname("ped_" + pnazev), frmform("FRM" + pnazev.toUpper()), oParametry(request.transfer),
      columns_(std::move(columns))
{
    Cursor& rows = open(practiceDatabase(), columns_.table->name, CursorUse::ReadOnly);
    filter.lfiltrpristup = true;
    filter.cfiltrpristup = accessFilterOf(rows.definition());
    grid_ = &addGrid(body(), rows, "Zibgrd2");
    def_sloupce();
    zibgrd4(*grid_, pnazev);
    grid_->utajenicen([this] { utajenicen(); });

    for (const auto& [name, word] : {std::pair{"maktualni", mAktualni},
                                     {"mcastecne", mCastecne},
                                     {"mnerealizovana", mNerealizovana},
                                     {"mnevyrizena", mNevyrizena},
                                     {"mreakce", mReakce},
                                     {"mrealizovana", mRealizovana},
                                     {"mstorno", mStorno},
                                     {"mvyrizena", mVyrizena}})
        liveValues_.set(QString("thisform.") + name, Value(QString(word)));
    if (oParametry) {
        values_.emplace(*oParametry);
        liveValues_.set("oparametry.dzapisdatum", [this]() -> Value {
            const Value date = values_->value("dzapisdatum");
            return typeOf(date) == ValueType::Date ? date : Value(QDate());
        });
        makeModal(true);
        buttons().button(cmdok, [this] { ok(); }).named("cmdOk1");
        buttons().button(cmdzrus, [this] { storno(); }).named("cmdZrus1").enabledIf([this] { return !pickRequired_; });
        buttons().button("\\<Plný formulář", [this] { full(); }).named("CmdOk2");
    }
}

void pedal::def_sloupce()
{
    setWindowTitle(columns_.cCaption);
    for (const LookupColumn& descriptor : columns_.oCol) {
        GridColumn& column = grid_->column(descriptor.cHeader1_Caption, descriptor.cField);
        if (descriptor.nWidth > 0)
            column.chars(descriptor.nWidth);
        // Only a column that sorts chooses at a double click: one with a click of its own does not.
        if (descriptor.Tag.isEmpty())
            column.unsorted().onClick([] {});
        else
            column.sortedBy(descriptor.Tag);
        sources_.push_back(descriptor.cControlSource);
    }
}

void pedal::aboutToShow()
{
    // Centred across the main window, from 5 % of its height down to 95 %.
    if (const QMainWindow* main = oApp.mainWindow) {
        const QRect area = main->geometry();
        const int width = std::min(kDesignedWidth, area.width());
        setGeometry(area.x() + (area.width() - width) / 2, area.y() + area.height() * 5 / 100, width,
                    area.height() * 90 / 100);
    }
    frmjed::aboutToShow();
}

void pedal::Init()
{
    zibvyber.defvyber(*grid_);
    zibvyber.aktalias = [this] { return mainTable().alias(); };
    zibvyber.npravo = [this] { return npravo(); };
    frmjed::Init();
    if (oParametry)
        init_form(*this, pnazev);
    // At every opening, so that no way of opening the list shows hidden prices.
    utajenicen();
}

bool pedal::KeyPress(QKeyCombination key)
{
    // Before the grid, which would take Esc for Storno; the agenda's own keys do not serve a lookup.
    if (key.key() == Qt::Key_Escape && key.keyboardModifiers() == Qt::NoModifier)
        return escape();
    return false;
}

bool pedal::escape()
{
    // The transfer object stays as it came.
    released_ = true;
    frameOf(this)->close();
    return true;
}

bool pedal::fkonec()
{
    Release(false);
    return true;
}

void pedal::closeEvent(QCloseEvent* event)
{
    if (pickRequired_ && !released_) {
        event->ignore();
        return;
    }
    frmjed::closeEvent(event);
}

void pedal::Release(bool tlOkCancel)
{
    if (!tlOkCancel) {
        hide();
        if (oParametry)
            oParametry->row["lBlokujPedal"] = true;
        if (std::exchange(lSwitch2full, false))
            oApp.oSession->spustform(pnazev, oParametry);
    }
    released_ = true;
    frameOf(this)->close();
}

void pedal::ok()
{
    if (!oParametry)
        return;
    oParametry->lRet = true;
    ok_form(*this, pnazev);
    Release(true);
}

void pedal::eachHandBack(const std::function<void(const FieldDef&, const QString&)>& write)
{
    for (const FieldDef& field : table().definition().fields) {
        const QChar letter = letterOf(field.type);
        if (letter.isNull())
            continue;
        const QString name = "Zapis" + field.name;
        if (letter == 'i' && !values_->has('i' + name)) {
            if (values_->has('n' + name))
                write(field, 'n' + name);
            continue;
        }
        if (values_->has(letter + name))
            write(field, letter + name);
    }
}

void pedal::storno()
{
    if (!oParametry)
        return;
    oParametry->lRet = false;
    eachHandBack([this](const FieldDef& field, const QString& property) {
        switch (field.type) {
        case FieldType::Integer:
            values_->write(property, property.startsWith('n') ? Value(Decimal()) : Value(0));
            break;
        case FieldType::Numeric:
            values_->write(property, Decimal());
            break;
        case FieldType::Logical:
            values_->write(property, false);
            break;
        case FieldType::Date:
            values_->write(property, QDate());
            break;
        case FieldType::DateTime:
            values_->write(property, DateTime());
            break;
        default:
            values_->write(property, QString());
        }
    });
    Release(true);
}

void pedal::dej_property(const QString&, const QString&)
{
    if (!oParametry)
        return;
    oParametry->lRet = true;
    if (table().eof())
        return;
    const Record row = table().record();
    eachHandBack([&](const FieldDef& field, const QString& property) {
        const Value value = row.value(field.name);
        // A whole number handed to a number value keeps its kind of value.
        values_->write(property, field.type == FieldType::Integer && property.startsWith('n')
                                     ? Value(Decimal(row.get<int>(field.name)))
                                     : value);
    });
}

bool pedal::remembersSize() const
{
    return oParametry && equalsNoCase(formname, "ped_sklkarta") && oApp.oZumpa;
}

void pedal::get_size_sk()
{
    if (!remembersSize())
        return;
    if (const std::optional<FormState> stored = dejform(*oApp.oZumpa, oApp.cUzivatel, objectName())) {
        QRect place = geometry();
        if (stored->it_form != 0)
            place.moveTop(stored->it_form);
        if (stored->il_form != 0)
            place.moveLeft(stored->il_form);
        if (stored->ih_form != 0)
            place.setHeight(stored->ih_form);
        if (stored->iw_form != 0)
            place.setWidth(stored->iw_form);
        setGeometry(place);
    }
    setMinimumSize(750, 333);
}

void pedal::set_size_sk()
{
    if (!remembersSize())
        return;
    FormState state = dejform(*oApp.oZumpa, oApp.cUzivatel, formname).value_or(FormState());
    const QRect place = geometry();
    state.il_form = place.x();
    state.it_form = place.y();
    state.iw_form = place.width();
    state.ih_form = place.height();
    state.iws_form = 1;
    ulozform(*oApp.oZumpa, oApp.cUzivatel, formname, state);
}

void pedal::full()
{
    lSwitch2full = true;
    Release(false);
}

int pedal::dejcolumn(const QString& cControlSource)
{
    for (size_t i = 0; i < sources_.size(); ++i) {
        if (equalsNoCase(sources_[i], cControlSource.trimmed()))
            return int(i) + 1;
    }
    return 0;
}

bool pedal::setordercolumn(const QString& cControlSource)
{
    const int number = dejcolumn(cControlSource);
    if (number == 0)
        return false;
    GridColumn& column = *grid_->columns()[size_t(number - 1)];
    if (column.zib_sort_tag().isEmpty())
        return true;
    const RecNo current = table().recno();
    grid_->setrid(column);
    if (current != 0)
        table().goTo(current);
    return true;
}

void pedal::showSource(int number, const QString& cControlSource)
{
    if (number < 1 || size_t(number) > sources_.size())
        return;
    const QString field = cControlSource.section('.', 1);
    sources_[size_t(number - 1)] = cControlSource.toLower();
    GridColumn& column = *grid_->columns()[size_t(number - 1)];
    column.shows([field](const Record& row) { return row.value(field); });
    grid_->setShown(column, true);
}

void pedal::setColumnShown(int number, bool shown)
{
    if (number >= 1 && size_t(number) <= sources_.size())
        grid_->setShown(*grid_->columns()[size_t(number - 1)], shown);
}

void pedal::utajenicen()
{
    if (pnazev.toUpper() != "SKLKARTA" || !uprava.lZibUtajeniCen())
        return;
    // Every column of these fields, also one that the user added from the header's menu.
    for (GridColumn* column : grid_->columns()) {
        const QString source = column->zib_controlsource();
        if (equalsNoCase(source, "sklkarta.cenapj0") || equalsNoCase(source, "sklkarta.cenadod1"))
            grid_->setShown(*column, false);
    }
}

void pedal::filtr()
{
    if (!aplconfig.lZibVyberNG() || !zibvyber.llEnable())
        return frmjed::filtr();
    zibvyber.init_tables();
    dlgvyber_ng dialog(zibvyber, windowTitle());
    if (dialog.refused() || !dialog.run())
        return;
    zibsynchx(dialog.result);
}

void pedal::zibsynchx(const std::vector<int>& ids)
{
    // The selection's records take the place of any earlier selection.
    SynchRequest found = SynchRequest::among(ids);
    found.restoreWindow = false;
    zibsynch(found);
    grid_->zibrefresh();
}

void pedal::formFilter(const Expr& condition)
{
    filter.cuserfilter = condition;
    tableFiltered_ = false;
    set_filter();
    filtrh = filter.filtrh();
}

void pedal::tableFilter(const Expr& condition)
{
    tableCondition_ = condition;
    tableFiltered_ = true;
    table().setFilter(filter.cfiltrpristup && condition, &liveValues_).orThrow();
}

Expr pedal::tableCondition() const
{
    return tableFiltered_ ? tableCondition_ : filter.filtrh();
}

void pedal::requirePick()
{
    pickRequired_ = true;
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

} // namespace zepir::sibling
