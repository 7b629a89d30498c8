#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

#include <array>

namespace zepir {

/// Asks what to export to a spreadsheet, in which format and into which file. The caller writes the file.
class dlgexdat : public dlgwiz {
public:
    /// The file is offered under the name of `table` unless `lcSoubXls` is set.
    explicit dlgexdat(const QString& table);

    QString lcTitulek = "Export dat";
    int lnTyp = 1;
    std::array<QString, 4> lcOption; ///< captions of the content variants; an empty one is not offered
    int lnFormat = 1;                ///< 1 Excel 5.0, 2 Excel 2.0, 3 XML, 4 CSV
    std::array<bool, 4> llFormat{true, true, false, false};
    QString lcSoubXls;
    bool llSpustExcel = false;
    QString lcTeplo; ///< the agenda, for the operation log; at first the title of the active form

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    std::vector<Choice> contentOptions() const;

    QString table_;
    Panel* content_; ///< until the caller's options have been put into it
    zibtxt* file_;
};

} // namespace zepir
