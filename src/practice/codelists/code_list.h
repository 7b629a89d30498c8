#pragma once

#include "framework/context/rights.h"

#include <QString>

#include <functional>
#include <vector>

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

    /// A property of `prenosy` that a pick fills beside `lRet` and `nId`, and the field of the chosen entry that fills
    /// it. `cKod` and `cNaz` are members of their own, the others lie in its `row`.
    struct HandedBack {
        QString property;
        QString field;
    };

    QString name; ///< the name that it is opened by
    const TableDef& table;
    QString caption;
    QString pickCaption;
    const Right& rights;
    int helpId = 0;
    QString order = "kod"; ///< the tag that sorts the agenda
    Search search = Search::Code;
    /// Whatever it does not name stays as the caller left it.
    std::vector<HandedBack> handsBack = {{"cKod", "kod"}};
    Print print;
    Warnings warnings;
    /// Declares the columns, the card, and whatever else is the list's own.
    std::function<void(CodeListForm&)> layout;
    /// Why the entry may not be deleted, as other records use it; asked before the question and again as it is
    /// deleted, in the same transaction.
    std::function<Status(const Database&, const Record& entry)> inUse = {};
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
