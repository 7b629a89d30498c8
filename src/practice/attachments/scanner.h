#pragma once

#include "platform/core/error.h"

#include <QImage>
#include <QStringList>

#include <memory>

namespace zepir {

/// A source of scanned pictures: a scanner or a camera.
class Scanner {
public:
    /// Why an acquisition failed, as its codes are reported to the user.
    enum Code { AcquisitionFailed = -1, CannotOpen = -2, CannotLock = -3, CannotWrite = -4 };

    virtual ~Scanner() = default;

    /// Whether any source can be reached.
    virtual bool isAvailable() = 0;
    /// The sources, by name.
    virtual QStringList sources() = 0;
    /// One picture from the source; the error's number is a `Code`.
    virtual Result<QImage> acquire(const QString& source) = 0;
};

/// The scanners of the SANE library.
std::unique_ptr<Scanner> saneScanner();

} // namespace zepir
