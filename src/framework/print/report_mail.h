#pragma once

#include "framework/print/report_audience.h"
#include "framework/ui/dialogs/dlgprubeh.h"
#include "platform/core/value.h"

#include <vector>

namespace zepir {

class Cursor;

/// One column of the report catalogue: 1 the title (and any other number), 2 the condition, 3 the initial alias,
/// 4 the mask of export formats, 5 the newer rendering, 6 the modal view, 7 the whole page, 8 the alternative report,
/// 9 the journal flag. A report that the catalogue lacks gives an empty text, 0 or false.
Value zjistinazev(const QString& report, int what);

/// The folder that exported reports go to: `cZibRepExpAdr` when it names one that exists, else "exporty" in the
/// practice's data folder, made and stored when missing; the data folder itself when it cannot be made.
QString reportExportFolder();

/// Renders one report to a PDF in the temporary folder, for a caller that hands the file on.
class dlg_export_report : public dlgprubeh {
public:
    /// "COPY", "MOVE", or else the deleting animation.
    explicit dlg_export_report(const QString& kind);

    /// False, after a word, when no PDF was made.
    bool vypocet();

    QString cSestava;
    QString cKomentar;
    QString cPodminka;
    QString cInitSelect;
    QString cOdkud;
    QString cZprava;
    /// What the report may read of the caller's open cursors.
    const Cursor* cursor = nullptr;
    std::vector<const Cursor*> cursors;

    QString cExportFileName;

private:
    /// Who exports it: the caller in front when the dialog is made.
    const ReportAudience audience_;
};

/// Renders one report to a PDF in the practice's export folder and mails it by the user's method, optionally with
/// further files and in a ZIP under a password; or only makes the PDF.
class dlg_sendemail : public dlgprubeh {
public:
    /// `attachments` are further files, one a line.
    dlg_sendemail(const QString& kind, const QString& attachments = {}, bool JenPDF = false,
                  const QString& PrefixJmena = {});

    /// False when it stopped before rendering; the outcome is in `PDFFile` and `odeslano`.
    bool vypocet();

    QString cSestava;
    QString cKomentar;
    QString cPodminka;
    QString cInitSelect;
    QString cOdkud;
    QString cText;
    QString addition_attach;
    QString lcEncPwd;
    QString lcZipName;
    QString cHtmlBody;
    const bool JenPDF;
    const QString PrefixJmena;

    QString PDFFile;
    bool odeslano = false;

private:
    void mail(const QString& pdf, const QString& recipient);

    /// Who mails it: the caller in front when the dialog is made.
    const ReportAudience audience_;
};

} // namespace zepir
