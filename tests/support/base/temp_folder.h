#pragma once

#include <QTemporaryDir>

namespace zepir {

/// A folder that goes with the test.
class TempFolder {
public:
    QString path() const { return folder_.path(); }
    QString operator/(const QString& name) const { return folder_.filePath(name); }

    /// Writes a file, with the folders above it, and returns its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    /// Makes a named pipe, with the folders above it, and returns its path: a reader that opens it waits for ever.
    QString pipe(const QString& name) const;
    /// A missing file fails the test.
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir folder_;
};

} // namespace zepir
