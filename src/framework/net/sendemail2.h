#pragma once

#include "framework/print/report_audience.h"

#include <QString>

#include <functional>

namespace zepir {

class Cursor;

/// Sends documents one mail each: the user marks them in a picker, and for each the report goes to a PDF in the
/// export folder, optionally into a ZIP archive with a password, and out through SMTP. The form that holds the sender
/// gives the method that prepares each document: it sets the properties below and `cExportEmailAddress`, then calls
/// `vypocet`.
class sendemail2 {
public:
    using Method = std::function<void(sendemail2&)>;

    sendemail2();

    /// `candidates` has the logical `Mark` first and an `Id` that finds the document in `documents` by its tag `Id`.
    void start(Cursor& documents, Cursor& candidates, const Method& method);
    /// Renders, saves and sends the current document. False only without an address or a template; `Odeslano`
    /// tells whether the mail went.
    bool vypocet();
    /// The defaults of every property of a document, its recipient included.
    void reset();

    QString cSestava;
    QString cPodminka;
    QString cKomentar;
    QString cText;
    QString cHtmlBody;
    QString Addition_Attach;
    QString lcEncPwd;
    QString lcZipName;
    QString PrefixJmena;
    QString PDFFile;
    bool Odeslano = false;

private:
    /// The saved PDF, or empty; `prepared` tells whether the report template could be prepared at all.
    QString savePdf(const QString& report, const QString& folder, const QString& stamp, bool& prepared);
    QStringList archived(const QStringList& attachments, const QString& stamp, QStringList& temporary) const;

    Cursor* documents_ = nullptr;
    /// Who sends them: the form in front when the run starts.
    ReportAudience audience_;
    /// The defaults, once put in, stay for the rest of the run.
    QString defaultText_;
    QString defaultHtml_;
};

} // namespace zepir
