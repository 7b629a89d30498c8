#pragma once

#include <QByteArray>
#include <QString>

// From the operating system's secure source.

namespace zepir {

QByteArray randomBytes(int count);

/// `length` characters, each drawn uniformly from the positions of `alphabet`.
QString randomText(int length, const QString& alphabet);

} // namespace zepir
