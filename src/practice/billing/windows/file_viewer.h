#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace zepir {

/// The viewers of a batch file and of an invoice file: its records, and the fields of the current one.
/// Null, after a warning, for a file that cannot be read.
std::unique_ptr<QWidget> Cti_kd(const QString& path);
std::unique_ptr<QWidget> Cti_fd(const QString& path);

} // namespace zepir
