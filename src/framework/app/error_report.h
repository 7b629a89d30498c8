#pragma once

#include "framework/context/guard.h"
#include "platform/core/error.h"

#include <QByteArray>

namespace zepir {

/// What the user saw and how the program stood at the moment of an error. It shows patients' data, so it is held only
/// in memory, and only while the error dialog is up.
struct ErrorEvidence {
    static ErrorEvidence collect();
    /// What the user is told of the picture that goes with the report.
    QString pictureNote() const;

    QByteArray screenshot; ///< JPEG; none while a window stands open that may show a patient
    QString status;        ///< the practice and its open forms
    QString memory;        ///< the settings, but for the secret ones
    bool pictureLeftOut = false;
};

/// The XML document for the makers' error logger.
QByteArray xml_create(const ErrorReport& error, const ErrorEvidence& evidence);

/// Where reports go; an error while the installation names no host.
Result<QString> errorLoggerUrl();

/// Posts the report over verified TLS. It fails unless the logger answers as it should; without the Internet
/// nothing is tried.
Status send_details(const QString& url, const ErrorReport& error, const ErrorEvidence& evidence);

} // namespace zepir
