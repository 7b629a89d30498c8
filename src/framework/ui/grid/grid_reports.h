#pragma once

#include "framework/ui/grid/grid_column.h"

#include <QObject>

class QMenu;

#include <map>

namespace zepir {

class zibgrd;

/// One column of a user's report.
struct ReportColumn {
    QString cName;
    int nWidth = 0; ///< pixels
    QString cCaption;
    QString cControlsource;
    QString cTyp; ///< the type letter of what the column shows
    bool lSort = false;
    QString cInputMask;
    int nColumnOrder = 0;
    bool lUpdate = false;
};

/// A named and titled choice of a grid's columns, which travels between the grid, the store, the printer and the
/// export.
struct ReportDefinition {
    QString cReport;
    QString cTitle;
    QString cFilter; ///< for the record; a loaded report keeps the grid's own filter
    QString cOrder;
    QString cAlias;
    bool lGroup = false;
    QString cPath_Report;
    std::map<int, ReportColumn> columns; ///< by position
};

struct SavedReport {
    QString name; ///< "Sestava1"
    QString title;
};

/// What a grid knows of its user's reports; it lives as long as the grid.
class GridReports : public QObject {
public:
    explicit GridReports(zibgrd& grid);
    static GridReports* of(const zibgrd& grid);

    QString cReport;
    QString cTitle;
    QString cAlias;
    QString cOrder;
    bool lGroup = false;
    QString cOrderInit;
    QString cRozlozeni = "Grid";
    std::vector<SavedReport> aReports;

    /// The user's own view, to which the grid returns from a report.
    std::vector<ColumnLayout> userView;
    QString userSort; ///< the name of the column sorted in it
};

/// Prepares the grid for its reports, once.
GridReports& reportgrid(zibgrd& grid);

/// "LOAD", "READ", "WRITE", "SAVE", "DELETE", "TITLE", "COUNT", "REINITIAL" or "DEFAULT", in any case. "LOAD" and
/// "READ" fill `definition`; "WRITE", "SAVE" and "DELETE" need one. A store that cannot be used is reported to the
/// user.
bool reportsource(const QString& action, zibgrd& grid, ReportDefinition* definition = nullptr);

/// The name that a new report of the grid gets: one more than the highest number among its reports.
QString nextReportName(const GridReports& reports);

/// A report's line in a menu of reports: the name padded to 10 characters, a blank and the title. The items carry the
/// name itself, so a longer one is never cut or misread.
QString reportItemText(const SavedReport& report);

/// Asks where to export the report's columns, and writes them; each column is evaluated on each row.
void reportexcel(zibgrd& grid, const ReportDefinition& definition);

/// Adds the grid's saved reports to `menu`, after a separator when it asks for one; choosing one prints it. False when
/// the grid has none, or no printer is given.
bool reportmenu_short(QMenu& menu, zibgrd& grid, bool separator);

/// Shows the saved report on the grid, prints it and gives the grid back as it was.
void reportmenu_click(zibgrd& grid, const QString& name);

/// The type letter of what the column shows: its field's, or that of its value on the current row.
QChar typeLetter(zibgrd& grid, const GridColumn& column);

/// How the print module prints a report of the grid's columns; until it is given, the menus offer no print.
std::function<void(zibgrd& grid, ReportDefinition& definition)>& reportPrinter();

/// The header colours of a shown report and of the user's own view.
inline const QColor kReportHeader(192, 192, 192);
inline const QColor kUserViewHeader(236, 233, 216);

} // namespace zepir
