#pragma once

#include "framework/selection/colvyber.h"
#include "framework/ui/agenda/frmjed.h"
#include "platform/expr/scope.h"
#include "sibling/lookup/lookup_columns.h"
#include "sibling/lookup/pick_values.h"

#include <memory>
#include <optional>

namespace zepir {
class zibcmd;
class zibgrd;
} // namespace zepir

namespace zepir::sibling {

/// How the fast lookup is asked for: a list, and for a pick the caller's transfer object.
struct LookupRequest {
    QString list;
    prenosy* transfer = nullptr;
};

/// The fast lookup: one grid over the main table of a list's full form, with its columns. With a transfer object it is
/// a modal pick that stands on the value being picked and hands the chosen row back; without one a plain list.
class pedal : public frmjed {
public:
    /// Null when the list's columns cannot be determined.
    static std::unique_ptr<pedal> create(const LookupRequest& request);

    /// Ends the lookup. False (the full-form switch and the agenda's own end) blocks the lookup for the transfer
    /// object's next pick and, during the switch, opens the list's full form with the same object first.
    void Release(bool tlOkCancel = false);
    /// Sorts by the first column of that source, ignoring case, as a click on its header does. False when there is
    /// none.
    bool setordercolumn(const QString& cControlSource);
    /// The number of the first column of that source, ignoring case, from 1; 0 when there is none.
    int dejcolumn(const QString& cControlSource);
    /// Hides the stock and supplier prices of the store cards from a user whose rights say so; shows nothing.
    void utajenicen();
    /// Restricts the list to the records of a selection; a later selection replaces an earlier one.
    void zibsynchx(const std::vector<int>& ids);

    /// Writes the whole current row into the transfer object's hand-back values of its fields' names and types, and
    /// says that a row was chosen; the two arguments have no effect.
    void dej_property(const QString& lcType = {}, const QString& lcField = {});
    /// The store cards' modal lookup takes the place and size that the user stored for its window, and keeps a
    /// least size; `set_size_sk` stores them.
    void get_size_sk();
    void set_size_sk();

    // The states of an order, as the lists of orders name them; a caller's condition reads them as
    // "thisform.<name>".
    static constexpr char mAktualni[] = "Aktuální";
    static constexpr char mCastecne[] = "Částečně";
    static constexpr char mNerealizovana[] = "Nereal.";
    static constexpr char mNevyrizena[] = "Nevyřízená";
    static constexpr char mReakce[] = "Reakce";
    static constexpr char mRealizovana[] = "Realizov.";
    static constexpr char mStorno[] = "Storno";
    static constexpr char mVyrizena[] = "Vyřízená";

    QString pnazev;
    QString formname;
    QString frmform;
    bool lSwitch2full = false;
    prenosy* oParametry = nullptr;

    // What the per-list opening works with.

    PickValues& values() { return *values_; }
    Cursor& table() const { return mainTable(); }
    zibgrd& Zibgrd2() const { return *grid_; }
    AgendaFilter& filters() { return filter; }
    /// The condition as the form's user filter, joined to the form's own.
    void formFilter(const Expr& condition);
    /// The condition set directly on the table, always with the access filter of the rows the user may see.
    void tableFilter(const Expr& condition);
    /// What the table's filter is without the access filter: the table filter last set, else the form's.
    Expr tableCondition() const;
    /// The pick must end by a choice: Storno and the close box go.
    void requirePick();
    bool pickRequired() const { return pickRequired_; }
    /// Values that a filter reads anew at each evaluation, as "oparametry.<name>".
    const Scope& liveValues() const { return liveValues_; }
    Expr filtrh;
    Expr puvfiltrh;
    /// Replaces what a column of the grid shows and makes it visible; the source it answers to changes with it.
    void showSource(int column, const QString& cControlSource);
    void setColumnShown(int column, bool shown);

    bool fkonec() override;
    /// With the newer selection engine, the selection over the main table; the list then shows what it found.
    void filtr() override;

protected:
    void Init() override;
    bool KeyPress(QKeyCombination key) override;
    bool escape() override;
    void aboutToShow() override;
    void closeEvent(QCloseEvent* event) override;

private:
    pedal(const LookupRequest& request, LookupColumns columns);
    void def_sloupce();
    void ok();
    void storno();
    void full();
    /// Each field of the main table whose hand-back value the transfer object carries, with that value's name; an
    /// integer field without an integer value goes to a number one.
    void eachHandBack(const std::function<void(const FieldDef&, const QString&)>& write);
    /// Only the store cards' modal lookup remembers its size.
    bool remembersSize() const;

    LookupColumns columns_;
    colvyber zibvyber{*this};
    std::vector<QString> sources_;
    std::optional<PickValues> values_;
    NamedValues liveValues_;
    zibgrd* grid_ = nullptr;
    Expr tableCondition_;
    bool tableFiltered_ = false;
    bool pickRequired_ = false;
    bool released_ = false;
};

/// The rows of a table that the user may see: with `nZibSklady` 2, only those of his warehouses where the table has
/// one.
Expr accessFilterOf(const TableDef& table);

} // namespace zepir::sibling
