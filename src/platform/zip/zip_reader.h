#pragma once

#include "platform/core/error.h"
#include "platform/zip/zip_progress.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct zip;

namespace zepir {

/// An open ZIP archive.
class ZipReader {
public:
    static Result<ZipReader> open(const QString& archive);

    /// With "/" between their parts; a folder ends in "/".
    const QStringList& entries() const { return entries_; }
    QString comment() const;
    bool isEncrypted() const;
    /// Deciphers the smallest enciphered entry whole, because the quick check lets some wrong passwords through.
    bool opensWith(const QString& password) const;

    /// The bytes of one entry, whose name is found in any case.
    Result<QByteArray> read(const QString& entry, const QString& password = {}) const;

    enum class Syncing {
        EachFile, ///< each file is written aside and synced, so that a failure leaves the old one whole
        ByCaller, ///< into a new folder, which the caller syncs whole or throws away
    };

    /// Unpacks everything over what the folder holds, read-only files too, and gives the number of files. Nothing is
    /// written when an entry would leave the folder, two would land in one file, the password is wrong or the disk is
    /// too small.
    Result<int> extractAll(const QString& folder, const QString& password = {}, const ZipProgress& progress = {},
                           Syncing syncing = Syncing::EachFile) const;

private:
    using Sink = std::function<bool(const char*, qint64)>;

    ZipReader(const QString& path, ::zip* handle);
    qint64 sizeOf(int index) const;
    int smallestEncrypted() const;
    Status stream(int index, const QString& password, const Sink& sink) const;
    Status checkBeforeExtracting(const QString& folder, const QString& password) const;
    Status extract(int index, const QString& target, const QString& password, Syncing syncing,
                   const std::function<void(qint64)>& wrote) const;
    qint64 totalSize() const;
    Error failure(const QString& reason) const;

    QString path_;
    std::shared_ptr<::zip> handle_;
    QStringList entries_;
};

} // namespace zepir
