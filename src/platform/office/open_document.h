#pragma once

#include "platform/core/error.h"

#include <QByteArray>
#include <QSizeF>

namespace zepir {

/// The XML of an OpenDocument file that differs from one to the next.
struct OpenDocumentContent {
    QString kind;   ///< "text" or "spreadsheet"
    QString styles; ///< the automatic styles
    QString body;
    QSizeF paper{210, 297}; ///< millimetres
};

Result<QByteArray> openDocumentOf(const OpenDocumentContent& content);

/// The text as the content of a paragraph, with its blanks and line ends kept.
QString openDocumentText(const QString& text);

} // namespace zepir
