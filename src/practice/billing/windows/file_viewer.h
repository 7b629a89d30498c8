#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace zepir {

/// The viewers of a batch file and of an invoice file: its records, and the fields of the current one.
/// Without a name they ask for the file. Null when it is not chosen, or after a warning when it cannot be read.
std::unique_ptr<QWidget> Cti_kd(const QString& path);
std::unique_ptr<QWidget> Cti_fd(const QString& path);

} // namespace zepir
