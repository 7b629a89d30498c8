#pragma once

#include "platform/os/files.h"
#include "practice/billing/billing_settings.h"
#include "practice/billing/options.h"

#include <vector>

namespace zepir {

/// The first letter of a period's folder.
enum class FolderKind : char { National = 'D', Eu = 'E', Registrations = 'R' };

/// Such as <batch folder>/UCETNI/D_2025_03_P. No user's name can lead out of the batch folder.
Result<QString> periodFolder(const BillingSettings& settings, FolderKind kind, const BatchPeriod& period);

/// "KDAVKA.111" and "FDAVKA.111".
QString kdavkaName(const QString& insurer);
QString fdavkaName(const QString& insurer);

/// The files of one run. None gets its name before all are on the disk, so a failed run leaves earlier ones whole.
class RunFiles {
public:
    /// Returns the path to record. Without any bytes it is empty, and a file of an earlier run stays: it may be all
    /// that is left to send of accounts already closed.
    QString add(const QString& folder, const QString& name, const QByteArray& bytes);

    Status write() const;

private:
    struct File {
        QString path;
        QByteArray bytes;
    };

    std::vector<File> files_;
};

} // namespace zepir
