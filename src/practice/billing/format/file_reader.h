#pragma once

#include "practice/billing/format/record_layout.h"

namespace zepir {

/// One line of a batch or invoice file, taken apart.
struct ReadRecord {
    QString line;
    QString title;
    QList<ReadField> fields = {};
    bool isWellFormed = false; ///< of a known kind, and as long as that kind is

    /// Empty when the record has no such field.
    QString operator[](const QString& caption) const;
};

QList<ReadRecord> readKdavka(const QByteArray& bytes);
QList<ReadRecord> readFdavka(const QByteArray& bytes);

} // namespace zepir
