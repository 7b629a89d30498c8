#pragma once

#include "platform/office/sheet_writer.h"
#include "platform/report/document.h"

namespace zepir::report {

/// A PDF of Qt's that opens only with the password.
Result<QByteArray> lockedPdf(const QByteArray& pdf, const QString& password);

Result<QByteArray> docxOf(const Document& document, bool flowing);
QByteArray rtfOf(const Document& document, bool flowing);
Result<QByteArray> odtOf(const Document& document);
QByteArray htmlOf(const Document& document);
QByteArray mhtOf(const Document& document);
QByteArray xmlOf(const Document& document);
Result<QByteArray> sheetOf(const Document& document, SheetFormat format, bool plain);

} // namespace zepir::report
