#pragma once

#include <QByteArray>
#include <QString>

namespace zepir {

/// What a fuzz target defines. Bad bytes must end in an error result: an exception that leaves it is a finding.
void fuzz(const QByteArray& bytes);

/// Makes a broken promise a finding.
void require(bool holds, const QString& promise);

/// The path of a temporary file with these bytes, for a reader that takes no others. The next call replaces it.
QString fileWith(const QByteArray& bytes);

} // namespace zepir
