#pragma once

#include "framework/context/rights.h"
#include "platform/core/no_case.h"
#include "platform/expr/expr.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace zepir {

class Cursor;

/// What a caller asks of the print dialog. The caller has tested the right to print; the job itself asks the level that
/// the personal data which it shows need. No cursor is moved.
///
///     printReport({"cisel", "Výpis lékařských odborností", &odborn});        // the window's rows, as it shows them
///     printReport({.report = "UcetVyk", .condition = UCTY::id == id});        // the template opens its own tables
struct PrintRequest {
    enum class Type {
        Any, ///< a report or labels, whichever bears the name
        R,   ///< a report
        L,   ///< labels
        G,   ///< `report` is the path of a generated template, which the dialog erases
        XFF, ///< `report` is the path of a finished document
    };

    QString report;
    QString title; ///< empty: the catalogue's
    /// The records, with the cursor's filter and order. Without it the template's first table gives them.
    const Cursor* cursor = nullptr;
    /// Not given: the catalogue's, but only for a caller that hands over a cursor.
    std::optional<Expr> condition;
    /// Read in the template by their names, before the public values and the settings.
    NoCaseMap<Value> values;
    /// Further cursors, read by their aliases.
    std::vector<const Cursor*> cursors;

    Type type = Type::Any;
    /// With a stated type: whether the preview may stay open beside the other windows.
    bool background = false;
    /// The agenda and the document, for the names of exported files.
    QString lcFileAgenda;
    QString lcFileDoklad;
    /// The folder that an export to a file starts in; empty: the practice's folder of exports.
    QString exportFolder;
    /// The open password of an export that is saved or mailed, which must then be a PDF.
    QString lcEncryptPassword;

    /// The one record that is printed, whose attachments a mail of it may take along.
    struct OneRecord {
        QString table;
        int id = 0;
        QStringList lines; ///< tables of its lines with their link to it: "UCTYVYK.hciv=hciv"
    };
    std::optional<OneRecord> attachmentsOf;

    /// The area in whose right the user prints the personal data that it shows. None: the agenda in front, else the
    /// product's rule for prints that no area owns.
    const Right* area = nullptr;
    /// Tables whose rows a finished document holds, beside those that the template shows.
    QStringList tables;
    /// A document that the user's own operation has just made, such as his receipt: it belongs to that operation, and
    /// the switch that gives the reports does not hold it back.
    bool partOfOperation = false;
};

/// Shows the print dialog `dlgtisk` and returns when it is closed, or when it has told the user why it cannot open.
void printReport(const PrintRequest& request);

} // namespace zepir
