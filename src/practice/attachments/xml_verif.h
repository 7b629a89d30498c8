#pragma once

#include "framework/ui/base/zibdlg.h"
#include "practice/attachments/xml_signatures.h"

class QTreeWidget;

namespace zepir {

/// An XML file: read as a tree, or its electronic signatures verified.
class Xml_verif : public zibdlg {
public:
    /// `reader`: the reader of the records' XML files; otherwise the verification of a signature.
    Xml_verif(const QString& file, bool reader);

    /// Shows a file; false, after saying why, when it cannot be read.
    bool showFile(const QString& file);

    QString cFile;
    QString cResult; ///< what the verification found

private:
    void choose();
    /// The first signature in the dialog of a signature's result.
    void showSignature();

    const bool reader_;
    QTreeWidget* tree_ = nullptr;
    std::vector<SignatureCheck> checks_;
};

/// The verdict on one file, in words.
QString signatureReport(const Result<std::vector<SignatureCheck>>& checked);
QString signatureReport(const QByteArray& xml);

} // namespace zepir
