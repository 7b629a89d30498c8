#pragma once

#include "framework/context/session_form.h"
#include "platform/expr/expr.h"
#include "platform/table/definition.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace zepir {

class zibfrm;
class zibgrd;

/// An agenda's selection definition: which tables it offers for searching, and which of their fields serve as criteria
/// and as columns of the result. The agenda declares; the selection tools read.
class colvyber {
public:
    enum class TableKind { TABLE, SUBTABLE };
    enum class RelationKind { OneToOne, OneToMany };

    struct Relation {
        RelationKind typ;
        QString relklicrodic; ///< "UCTYVYK.HCIV"
        QString relklicdite;
    };

    /// One field, both as a criterion and as a column.
    struct Field {
        QString jmeno; ///< "UCTY.HCIV"
        FieldDef definition;
        QString caption;
        QString header;
        QString descrip;
        QString comment;
        bool sys_field = false;
        bool nabizet = false;    ///< offered as a criterion
        bool sel_param = false;  ///< it has a tag of its own, so its criterion is shown at first
        bool zobrazovat = false; ///< the agenda's list shows it, so the result does too
        int sirka = 0;           ///< the column's width in pixels
    };

    struct Table {
        QString jmeno;
        TableKind typ;
        QPointer<QWidget> grid = {}; ///< only until the table is expanded

        // Filled by `init_tables`.
        QString comment = {};
        QString cursorname = {}; ///< the holder's cursor over the table; empty when it has none
        Expr filter = {};        ///< that cursor's
        std::vector<Field> fields = {};
    };

    explicit colvyber(zibfrm& holder) : holder_(holder) {}

    /// The grid, as the user has it at the expansion, says which fields the result shows.
    void add_table(const QString& name, TableKind kind, zibgrd* grid = nullptr);
    void add_relation(RelationKind kind, const QString& from, const QString& to);
    /// Declares the list's table, if it is one of the practice's and the holder has declared none.
    void defvyber(zibgrd& list);
    bool llEnable() const { return !latables_.empty(); }

    /// Describes the fields of the declared tables. That is left until a selection first needs them.
    void init_tables();
    const std::vector<Table>& latables() const { return latables_; }
    const std::vector<Relation>& relations() const { return relations_; }

    /// The holder, for what a selection reads of its state: its name, its rights, its cursors.
    zibfrm& loParentForm() const { return holder_; }
    /// Hands the chosen record, or records, back to the holder. False when it is no longer shown.
    bool synch_parent_form(int id) const { return synch(SynchRequest::one("id", id)); }
    bool synch_parent_form(const std::vector<int>& ids) const { return synch(SynchRequest::among(ids)); }

    /// The holder's table in front, and the user's right level in it; the holder tells.
    std::function<QString()> aktalias;
    std::function<int()> npravo;

    /// What every selection starts from; the holder keeps it current.
    Expr lcInitialFiltr;
    /// Fields that serve neither as criteria nor as columns.
    QStringList withheld;

private:
    void add_table_0(Table& table) const;
    bool synch(const SynchRequest& request) const;

    zibfrm& holder_;
    std::vector<Table> latables_;
    std::vector<Relation> relations_;
};

} // namespace zepir
