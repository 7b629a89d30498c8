#pragma once

#include "framework/selection/colvyber.h"
#include "framework/selection/criteria.h"
#include "framework/selection/query.h"

namespace zepir {

/// What the search form captures of its agenda when it opens (`dej_env`): the tables it searches and how they link.
struct AgendaEnv {
    QString lcInitialAlias;      ///< the main table
    QString lcParentAktAlias;    ///< the table the agenda worked on: the main one or a detail table
    QString lcParentAktID;       ///< the main table's field that the detail rows hold
    QString lcParentAktID_Hlava; ///< the detail table's field that holds it
    QString lcParentFormName;
    int lnParentPocetTab = 1;
    Expr lcInitialFiltr; ///< with its fields named after the main table

    /// Every table of the selection, which the full text over all tables searches whatever page the agenda shows.
    struct FullTextTable {
        QString table;
        QString link; ///< the field of its rows that holds the main row's key; empty for the main table
        QString key;  ///< the main table's field that it holds
    };
    std::vector<FullTextTable> lcFullTextTables;

    /// The key of the table set: "UCTY", or "UCTY,UCTYVYK".
    QString lcTablesNames() const;
    QString lcParentRadky() const { return lnParentPocetTab == 2 ? lcParentAktAlias : QString(); }
    QStringList tables() const;
    QStringList fullTextTables() const;
    /// For each of them, the table whose id the condition of its look-up tests: its own where the statement reads
    /// it, else the main table, whose rows own the rows found.
    QStringList fullTextConditionTables() const;
};

AgendaEnv dej_env(const colvyber& definition);

/// The working lists of the search form, as cursors that the field chooser can show.
TableDef wFieldsDefinition();
TableDef wColumnsDefinition();

/// `_w_fields`: the full text over all tables first, then the fields that the definition offers as criteria.
void fillFields(Cursor& fields, const colvyber& definition, const AgendaEnv& env);
/// `_w_columns`: the mark first, then every field of the tables, with a name unique within the result.
void fillColumns(Cursor& columns, const colvyber& definition, const AgendaEnv& env);

/// A column's name in the result: its field's, or its first 8 characters with "_B", "_C" ... where another table's
/// column has it.
QString resultName(const QString& table, const QString& field, const std::vector<std::pair<QString, QString>>& taken);

/// The ids that each look-up of the plan finds, as the conditions of `fullTextConditionTables` take them.
std::vector<std::vector<Value>> fullTextFound(const Database& database, const AgendaEnv& env, const FullTextPlan& plan,
                                              const QStringList& withheld);

/// The query of the chosen columns and the condition; the lines are joined whenever a criterion or a column needs them.
SelectionQuery queryOf(const AgendaEnv& env, const Cursor& columns, const Expr& criteria);

} // namespace zepir
