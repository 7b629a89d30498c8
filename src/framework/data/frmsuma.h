#pragma once

#include "framework/ui/base/zibform.h"
#include "platform/table/cursor.h"

#include <optional>
#include <vector>

namespace zepir {

/// One labelled row of sums. A value is a number or a text; one that is missing leaves its cell empty.
struct SumRow {
    QString cPopis;
    std::vector<std::optional<Value>> values = {0};
    bool lCara = false; ///< a line under the row
};

/// In pixels, for that many columns of values.
int frmsumaWidth(int columns);

/// Shows an agenda's sums in up to four columns, and prints them.
///
///     frmsuma(windowTitle(), {{"Počet účtů", {count}, true}, {"Body", {points}}}).showModal();
class frmsuma : public zibform {
public:
    static constexpr int kMostColumns = 4;

    frmsuma(const QString& cTitulek, std::vector<SumRow> rows, QStringList headings = {});

    /// The rows as the reports "Suma1" to "Suma4" read them.
    Cursor printTable() const;

private:
    void addTable();
    void tisk();

    std::vector<SumRow> rows_;
    QStringList headings_;
    int nPocetSloupcu = 1;
};

} // namespace zepir
