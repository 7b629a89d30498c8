#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace zepir {

/// A body, or with a "multipart/..." type a list of parts.
struct MimePart {
    QByteArray type;
    QByteArray body;
    QByteArray id;    ///< by which HTML refers to it ("cid:")
    QString fileName; ///< makes it an attachment
    std::vector<MimePart> parts;
};

struct MimeHeader {
    QByteArray name;
    QString value;
};

/// The text of a message, in plain ASCII with short lines. Empty headers are left out, and no value can add another.
QByteArray mimeMessage(const std::vector<MimeHeader>& headers, const MimePart& content);

} // namespace zepir
