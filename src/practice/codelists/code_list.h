#pragma once

#include "framework/context/rights.h"

#include <QString>

#include <functional>

namespace zepir {

class CodeListForm;
struct TableDef;

/// All that tells one code list from another; `CodeListForm` makes the window of it. The table has the field and the
/// tag `kod`.
struct CodeList {
    /// By what a picker finds the entry to stand on.
    enum class Search { Code, CodeThenName, Name };

    struct Print {
        QString report;
        QString title;
        QString dialogTitle = {}; ///< where it differs from the title
    };

    struct Warnings {
        QString title;
        QString emptyCode;
        QString usedCode = {};   ///< without it a code may repeat
        QString uniqueWith = {}; ///< the second field of the tag `kod`; its value replaces "%1" in `usedCode`
    };

    QString name; ///< the name that it is opened by
    const TableDef& table;
    QString caption;
    QString pickCaption;
    const Right& rights;
    int helpId = 0;
    QString order = "kod"; ///< the tag that sorts the agenda
    Search search = Search::Code;
    Print print;
    Warnings warnings;
    /// Declares the columns, the card, and whatever else is the list's own.
    std::function<void(CodeListForm&)> layout;
};

// diagnoses.cpp
CodeList jdg4();
CodeList vykonydg();
// procedures.cpp
CodeList vykony();
// drugs.cpp
CodeList leky();
CodeList ivlp();
CodeList szm();
// insurers.cpp
CodeList pojistov();
// small_lists.cpp
CodeList odborn();
CodeList uhrady();
CodeList druhpol();
CodeList dpece();
CodeList doprava();
// dental_lists.cpp
CodeList stomagdo();
CodeList stomagvy();
CodeList stomav();
// laboratories.cpp
CodeList labor();
CodeList cenlab();
// price_list_form.cpp
CodeList cenikvyk();

} // namespace zepir
