#pragma once

#include "platform/core/error.h"

#include <QByteArray>

#include <vector>

namespace zepir {

/// The ZIP container of an office document, built in memory with its parts in the order of adding.
class OfficePackage {
public:
    /// OpenDocument wants its first part unpacked, so that a reader finds the type at a fixed place.
    void add(const QString& name, QByteArray content, bool packed = true);
    /// `xml` is the root element, without the declaration.
    void addXml(const QString& name, const QString& xml);
    bool holds(const QString& name) const;

    Result<QByteArray> zipped() const;

private:
    struct Part {
        QString name;
        QByteArray content;
        bool packed;
    };

    std::vector<Part> parts_;
};

} // namespace zepir
