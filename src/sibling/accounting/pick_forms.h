#pragma once

#include "framework/context/picker.h"
#include "platform/expr/expr.h"

#include <QString>

#include <functional>
#include <vector>

namespace zepir {
class Record;
}

namespace zepir::sibling {

/// A code list that the line splits, the series box and the posting pages pick from: the form that it opens as,
/// the host form whose list it shows, the field of the code, and the properties of the transfer object that carry
/// the start value in and the chosen code out.
struct PickList {
    QString name;    ///< "CisSkl1"
    QString form;    ///< the host form's declaration that gives the table, caption and columns
    QString code;    ///< the field of the code
    QString start;   ///< "cDejSklad"
    QString result;  ///< "cZapisSklad"
    QString caption; ///< the picker's title
};

/// The nine lists, in the order of their callers' table.
const std::vector<PickList>& pickLists();
const PickList* pickList(const QString& name);

/// What a pick form is opened with: the transfer object and, for the warehouses, the mode "SKLAD".
struct PickCall {
    prenosy* transfer = nullptr;
    QString mode;
};

/// Opens a list by name to pick from, and waits until it is closed.
void openPickList(const QString& name, prenosy& transfer, const QString& mode = {});

/// A text property of the transfer object; empty when it is not there.
QString transferText(const prenosy& transfer, const QString& property);

/// The accounts that serve as the journal columns of tax records: analytic ones (more than three characters), and
/// of the given income or expense type when one is given.
Expr analyticAccounts(const QString& pv);

/// Whether a document series' group passes the group filter of the series list: all with an empty filter, those
/// beginning "FP" or "OP" with "XP", else those whose group stands within the filter's text.
/// A series without a group passes only an empty filter. The series box knows no "XP": `withXP` false.
bool passesGroupFilter(const QString& group, const QString& filter, bool withXP = true);

/// What a pick form hands back of the chosen row beyond its code: the properties that the list's rows fill in any
/// picker of that list, written by a higher layer that knows them.
using PickHandBack = std::function<void(const QString& list, const Record& row, prenosy& transfer)>;
/// Registers the one further hand-back of the pick forms; an empty one removes it.
void setPickHandBack(PickHandBack handBack);

/// Registers the nine lists under their names, over the host forms of their tables: opened with a transfer object
/// they pick, opened without one they are the agenda.
void registerPickForms();

} // namespace zepir::sibling
