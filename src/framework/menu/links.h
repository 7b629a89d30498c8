#pragma once

#include "platform/core/no_case.h"
#include "platform/core/value.h"
#include "platform/expr/expr.h"
#include "platform/table/cursor.h"

#include <functional>
#include <vector>

namespace zepir {

/// A row of the link table: a header, which names a control by its link key, or an item of a header's group.
struct SynchRow {
    bool header = false;
    QString nadriz;  ///< the link key of a header, the group of an item
    QString nazproc; ///< the group of a header, the operation of an item
    QString prompt;
    int licence = 0;
    int cislo = 0;
    QString typ;
    Expr skipfor;
    QString tooltip;
    QString kod;
    QString form;
    QString frmform;
    QString key;
    QString relace;
    int cisparam = 0;

    /// The object name of the target form.
    QString targetForm() const { return frmform.isEmpty() ? "Frm" + form : frmform; }
};

/// The rows of the "*.links" files of a folder; data/links/README.md describes them. A faulty row throws `Failure`.
std::vector<SynchRow> readSynchTable(const QString& folder = ":/data/links");

/// The link table as the program ships it.
class SynchTable {
public:
    explicit SynchTable(std::vector<SynchRow> rows);

    /// The header rows, with the field `nadriz`, for issynch().
    const Rows& headers() const { return headerRows_; }
    const SynchRow* header(const QString& key) const;
    /// The group's items from number 1 to the first missing number; an item after the first that is not of type "S"
    /// is passed over.
    std::vector<const SynchRow*> items(const QString& group) const;
    const std::vector<SynchRow>& rows() const { return rows_; }

private:
    std::vector<SynchRow> rows_;
    Cursor headerCursor_;
    Rows headerRows_;
};
const SynchTable& synchTable();

/// An operation that a link item names: value, code, form, form's object name, key and relation.
using SynchTarget = std::function<void(const Value& value, const QString& kod, const QString& form,
                                       const QString& frmform, const QString& key, const QString& relace)>;
/// By name, in any letter case.
NoCaseMap<SynchTarget>& synchTargets();

/// Runs a link item; an operation that nobody registered is a fault of the table, which the user is told of.
void provedsynch(const QString& operation, const Value& value, const QString& kod, const QString& form,
                 const QString& frmform, const QString& key, const QString& relace);

/// Gives the hooks of the controls the link table and its popups, and registers `synchagenda`.
void registerLinks();

} // namespace zepir
