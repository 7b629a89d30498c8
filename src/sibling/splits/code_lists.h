#pragma once

#include "platform/expr/expr.h"
#include "sibling/splits/split_model.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace zepir {
class Database;
}

namespace zepir::sibling {

/// The code lists of a line split, read whole when the dialog is made. A code that reaches a list later is not in
/// them.
class CodeSnapshots {
public:
    CodeSnapshots() = default;
    /// The lists of these kinds; a table that the firm lacks gives an empty list.
    CodeSnapshots(const Database& firm, const std::vector<CodeKind>& kinds);

    /// Exact, trailing blanks aside: leading blanks and letter case count, and the beginning of a code is not enough.
    /// A kind of change must belong to its side.
    bool holds(CodeKind kind, const QString& code) const;

private:
    std::array<QStringList, kCodeKinds> codes_;
};

/// What a code box hands the code list that it opens to pick from.
struct CodePick {
    QString form;        ///< "UctOsn", "UctOsnS", "CisStred", "Zak1", "CisAkt", "CisSkl1", "PapZmeny", "CisIco"
    QString startField;  ///< "cDejUcet" ...
    QString resultField; ///< "cZapisUcet" ...
    QString start;       ///< the typed code without trailing blanks
    QString mode;        ///< "SKLAD" for the warehouses
    Expr filter;         ///< what the chart offers as tax-records columns; all when it is always true
    std::optional<bool> debitSide; ///< the side of the kinds of change (`llMD`)
};

/// The pick of one kind of code: its form and the transfer object's fields. The tax-records split restricts the columns
/// to those of its line's income/expense flag `pv`; the others offer all.
CodePick codePick(CodeKind kind, const QString& typed, const std::optional<QString>& pv = std::nullopt);

/// The form that a code list is picked in, or "" when the firm's program has none.
QString codeListForm(const QString& form);

/// What came of a pick: whether a list let the user pick, and the code chosen.
struct Picked {
    bool picker = false;
    std::optional<QString> code;
};

/// Opens the code list by name with a transfer object (`prenosy`) and waits until it closes. A list that opens as an
/// agenda of its own, and so picks nothing, is closed again.
Picked openCodeList(const CodePick& pick);

} // namespace zepir::sibling
