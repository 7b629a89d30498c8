#pragma once

#include "platform/core/value.h"
#include "platform/table/database.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

class QWidget;

namespace zepir {

class Control;
class editlabel;
class zibgrd;
class zibpgf;

/// What the editor does on a page: `ActivateForm`'s actions.
enum class FormEditAction { Apply = 1, Design = 2, Defaults = 3, Check = 4 };

/// The form-metadata editor: it keeps, per control of a form's pages and outside the form itself, a default value, a
/// mandatory flag, a place in the tab order, a grid's column layout, an access level, the flag "Nepřepisovat z
/// podřízených položek" and a group, and puts them on the controls when asked. The settings live in a table of one row
/// a control, keyed by the control's object path (`GetObjectPath`).
///
/// Design mode places a marker (`editlabel`) on every managed control of a page; the user edits through them, and
/// `DeactivateForm` saves or drops what he did.
class formedit_ : public QObject {
public:
    /// The columns of a settings row, in their order.
    static const QStringList kColumns;

    formedit_() = default;
    ~formedit_() override;

    /// 1 done (also when refused in design mode), -1 no page frame or page, -3 no such action, -500 a failure whose
    /// text GetLastError() gives. A page is a page of a `zibpgf`.
    int ActivateForm(QWidget* container, int action);
    /// Ends design mode, saving what the markers hold or dropping it: 1 done, 0 design mode was not on.
    int DeactivateForm(bool save);
    /// Checks the mandatory controls of the page in front. 1 when all are filled, 0 when one is empty (the user has
    /// been told of it and it has the focus), negative as ActivateForm.
    int TestValue(QWidget* container);
    QString GetLastError() const { return LastError; }
    /// The text with its macros (`<<DATUM>>`, `<<DATUMCAS>>`, `<<ABS(n)>>`) expanded.
    QString MacroInterpreter(const QString& text) const;
    /// The lower-case names of the control and of the objects that hold it, outermost first, joined by ".".
    static QString GetObjectPath(const QWidget* object);

    bool isDesigning() const { return !ObjectArray.empty(); }

    QString LastError;
    int CountOfControls = 0;
    int HelpId = 0;
    QColor MandatoryColor{128, 255, 255};
    bool MandatoryColorEnabled = true;

    /// One managed control of the current run.
    struct Item {
        int tab = 0;
        QPointer<QWidget> control;
        QPointer<editlabel> marker;
    };
    std::vector<Item> ObjectArray;
    /// The loaded settings, one row a managed control; a column without a stored value is empty.
    std::vector<std::vector<std::optional<Value>>> MetaData;

protected:
    /// The metadata table's file. The base has none, so every user of the editor names one.
    virtual QString GetMetaDbf() { return {}; }
    /// One stored value of a control, or none when the table has no row for it.
    virtual std::optional<Value> LoadData(QWidget* control, const QString& column);
    virtual void SaveData(QWidget* control, const QString& column, const Value& value);
    /// Told at save of each data-bound control's "do not overwrite from the sub-items" flag.
    virtual void SaveOverWrite(const QString& /*source*/, bool /*subitems*/, bool /*isgrid*/) {}

    /// The loaded value of a column for a control.
    std::optional<Value> GetMetaData(const QWidget* control, const QString& column) const;

private:
    friend class editlabel;

    int runPage(QWidget* page, FormEditAction action);
    int LoadMetaData(QWidget* page);
    void CheckMetaData();
    void collect(QWidget* page);
    void LoadMode(bool defaultsOnly);
    /// True when every mandatory control is filled, or nothing was tested.
    bool CheckMandatory(bool check);
    int EditMode(QWidget* page);
    void ResetObject();
    const Database& metaFile();

    std::optional<Database> metaFile_;
    int failure_ = 0;
};

/// Whether the editor manages this widget, and what kind of control it is.
enum class ManagedKind { None, Value, CheckBox, Grid, Button };
ManagedKind managedKind(const QWidget* widget);

/// The managed controls of a page, in the page's own order.
std::vector<QWidget*> managedControls(QWidget* page);

/// A grid's column layout as the editor stores it, and back. Rows naming no column of the grid are passed over; false
/// when the text is no such layout.
QString gridLayoutXml(zibgrd& grid);
bool applyGridLayoutXml(zibgrd& grid, const QString& xml);

} // namespace zepir
