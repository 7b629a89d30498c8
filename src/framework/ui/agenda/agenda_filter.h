#pragma once

#include "framework/context/setting.h"
#include "platform/expr/expr.h"

namespace zepir {

class Scope;

/// The conditions of which an agenda's list filter is composed. One that is not set lets every record through.
struct AgendaFilter {
    /// The form's own; the only one in force while a record is edited.
    Expr lcinitialfilter;

    bool lfiltrpristup = false; ///< the next two apply
    Expr cfiltrpristup;         ///< the records that the user may see
    Expr cfiltrpristupoblib;    ///< his favourite records
    bool lfiltrpristup_switch = true;
    Expr cfiltrpristup2; ///< the records that he may change

    bool validrec_on = false; ///< the form can list only its current records
    Expr validrec_filter;
    const Setting<bool>* validrec_cfg = nullptr; ///< whether it does so at its start
    bool validrec_switch = false;

    Expr cuserfilter; ///< the user's own, on main records
    Expr filtrv;      ///< and on the lines in front
    Expr filtrva;     ///< the form's, on the lines in front
    /// Where the lines' filters find the fields of other tables, as a link to the main record names them.
    const Scope* linesScope = nullptr;

    /// All but the user's own: where his selections start from.
    Expr lcvyberinitialfiltr() const;
    Expr filtrh() const { return lcvyberinitialfiltr() && cuserfilter; }

    /// What the list's caption gets behind it while a switch narrows the list.
    QString captionSuffix() const;
    /// The filter button's icon, which tells of the user's own filters only.
    QString icon() const;

    /// Adds the rule that the user's rights named `right` give for the field `kind`: "VYSTAVIL" (his own records), or
    /// "DRUH", "SKLAD" or "UCET" (a list of values).
    void filtrpristup(const QString& kind, const QString& right);
};

} // namespace zepir
