#pragma once

#include <QByteArray>
#include <QString>

namespace zepir::office {

/// A Compound File Binary container ([MS-CFB], version 3) that holds one stream.
QByteArray compoundFile(const QString& streamName, QByteArray stream);

} // namespace zepir::office
