#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir::sibling {

/// The spreadsheet file name that OK keeps: trimmed, the file's name (not its folder) in capitals, ending in ".XLS",
/// with the system's separators.
QString normalisedXlsName(const QString& typed);

/// "Vyhodnocení zakázek": how the evaluation of jobs is output (a printed report or a spreadsheet file of an old
/// format), into which file, and for which dates of the jobs and of their documents. It only asks; the caller works.
class dlgexpdat : public dlgwiz {
public:
    dlgexpdat();

    QString lcTitulek = "Vyhodnocení zakázek";
    int lnFormat = 1; ///< 1 a printed report, 2 "Microsoft Excel 5.0", 3 "Microsoft Excel 2.0"
    QString lcSoubXls;
    bool llSpustExcel = false;
    QDate lDatumZakOd, lDatumZakDo;
    QDate lDatumOd, lDatumDo;
    /// What the proposed file is named after: the table or view that the caller evaluates.
    QString lcAlias;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    void cmdSoubXls();

    int format_ = 1;
    QString soubor_;
    bool spust_ = false;
    QDate zakOd_, zakDo_, od_, do_;
    zibtxt* txtSoubXls_ = nullptr;
    zibcmd* cmdSoubXls_ = nullptr;
};

} // namespace zepir::sibling
