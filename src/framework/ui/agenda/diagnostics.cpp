#include "framework/ui/agenda/diagnostics.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/zurnal.h"
#include "framework/ui/agenda/frmapp.h"
#include "platform/core/codepage.h"
#include "platform/expr/printer.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"

#include <QApplication>
#include <QMetaEnum>
#include <QTableView>

namespace zepir {
namespace {

QString nameOf(const QObject& object)
{
    return QString("%1(%2)").arg(object.objectName(), object.metaObject()->className());
}

QString numberIn(const Record& row, const char* field, const QString& label)
{
    return row.definition().hasField(field) ? label + toDisplay(row.value(field)) + ' ' : QString();
}

QString idsOf(const Record& row)
{
    return numberIn(row, "id", "ID = ") + numberIn(row, "id_hlava", "ID_HLAVA = ");
}

/// `cursor` stands on a pending row.
QString describePending(const Cursor& cursor)
{
    QString states = QString::number(int(cursor.deletionState()));
    for (int field = 0; field < cursor.definition().fields.size(); ++field)
        states += QString::number(int(cursor.fieldState(field)));
    const bool locked = cursor.recno() > 0 && cursor.holdsLock(cursor.recno());
    return QString("Tabulka %1 recno = %2").arg(cursor.alias()).arg(cursor.recno()) +
           numberIn(cursor.record(), "id_hlava", " id_hlava = ") + (locked ? " rLOCKED" : "") +
           numberIn(cursor.record(), "id", " id = ") + " fields = " + states;
}

/// True when the table has pending rows.
bool traceTable(const Cursor& table)
{
    if (table.buffering() == Buffering::None) {
        zurnal::logger("VAROVANI> Tabulka " + table.alias() + " nemá zapnutý buffering!!!");
        return false;
    }
    zurnal::logger(QString("Alias = %1 Recno = %2 (%3) ")
                       .arg(table.alias().toUpper())
                       .arg(table.recno())
                       .arg(table.allRows().count()) +
                   idsOf(table.record()));
    Cursor walker = table.clone();
    for (const RecNo recno : table.pendingRows()) {
        walker.goTo(recno);
        zurnal::logger(describePending(walker));
    }
    return table.hasChanges();
}

void traceWidget(const QString& role, const QWidget* widget)
{
    zurnal::logger(
        role + (widget ? " = " + nameOf(*widget) + (widget->isVisible() ? " Visible" : " Hidden") : " neexistuje."));
}

void traceGrid(const QTableView& grid)
{
    zurnal::logger("Grid.name = " + grid.objectName());
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        zurnal::logger("Sloupec " + grid.model()->headerData(column, Qt::Horizontal).toString() +
                       (grid.isColumnHidden(column) ? " Hidden" : " Visible"));
    }
}

void writeListing(const QStringList& lines)
{
    writeFile(joinPath(oApp.cfUsrAplDir, uniqueName() + ".txt"), encode(lines.join("\r\n"))).orThrow();
}

class EventTrace : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool ofTheUser = (event->isInputEvent() && event->type() != QEvent::MouseMove) ||
                               event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
        if (ofTheUser && watched->isWidgetType()) {
            const QString line = nameOf(*watched) + '.' + QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
            // A trace that cannot be written must not stop the input.
            static_cast<void>(appendToFile(joinPath(oApp.sys_projpath, "NEXO-EVENTS.LOG"), encode(line + "\r\n")));
        }
        return false;
    }
};

} // namespace

void logupdates(frmapp& form)
{
    if (!zurnal::isTracing())
        return;
    const std::vector<Cursor*> tables = form.session().cursors();
    zurnal::logger(QString("Vyvoláno logování změn v %1 tabulkách.").arg(tables.size()));
    zurnal::logger(form.focusWidget() ? "Aktivní objekt je " + nameOf(*form.focusWidget())
                                      : "Aktivní objekt neexistuje.");
    const Cursor& active = form.aktalias();
    zurnal::logger(QString("Aktivní Alias = %1 Recno = %2 ").arg(active.alias()).arg(active.recno()) +
                   idsOf(active.record()));

    bool found = false;
    for (const Cursor* table : tables)
        found = (!table->isReadOnly() && traceTable(*table)) || found;
    if (!found)
        zurnal::logger("Vyvolané logování změn v tabulkách nenašlo nic změněného.");
}

void logactivecontrol(const frmapp& form)
{
    zurnal::logger("Vyvoláno logování změn ActiveControl.");
    traceWidget("ActiveForm", QApplication::activeWindow());
    traceWidget("ActiveControl", QApplication::focusWidget());
    traceWidget("Form", &form);
    traceWidget("Form.ActiveControl", form.focusWidget());
    if (const Control* control = form.activeControl()) {
        const Binding::Description& source = control->binding().description();
        zurnal::logger("ControlSource = " + source.table + '.' + source.name);
    } else {
        zurnal::logger("ControlSource neexistuje.");
    }
    if (const auto* grid = qobject_cast<const QTableView*>(form.focusWidget()))
        traceGrid(*grid);
}

void logdispstat(frmapp& form)
{
    QStringList tables;
    for (const Cursor* table : form.session().cursors()) {
        tables << QString("%1 (%2): recno %3, order %4, filter %5, pending %6%7")
                      .arg(table->alias(), table->database().path(), QString::number(table->recno()),
                           table->order() ? table->order()->name : "-", toText(table->filter()),
                           QString::number(table->pendingRows().size()),
                           table->holdsLock(table->recno()) ? ", locked" : "");
    }
    writeListing(tables);

    QStringList settings;
    for (const Level level : {Level::Application, Level::Firm, Level::User}) {
        for (const auto& [name, key] : SettingList::of(level).keys()) {
            if (key->trait() != Trait::Secret)
                settings << name + " = " + toDisplay(key->value());
        }
    }
    writeListing(settings);
}

void logevents()
{
    static QPointer<EventTrace> trace;
    if (trace) {
        delete trace;
    } else {
        trace = new EventTrace(qApp);
        qApp->installEventFilter(trace);
    }
}

} // namespace zepir
