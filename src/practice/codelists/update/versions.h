#pragma once

#include "platform/core/error.h"
#include "practice/codelists/update/published_list.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zepir {

/// The version of a list that is not offered, or has never been loaded.
inline constexpr char kNoVersion[] = "000";

/// The highest version that a source offers, by the list's name, written as in the file's name.
using OfferedVersions = QMap<QString, QString>;

/// The number that the text begins with; 0 when there is none. Versions are compared by it.
int leadingNumber(QStringView text);

/// What a folder with these files offers.
Result<OfferedVersions> zjistiver(const QStringList& fileNames,
                                  const std::vector<PublishedList>& lists = publishedLists());

/// One entry of the makers' web list.
struct WebListEntry {
    QString nazev;
    int verze = 0;
    QString typ; ///< the edition that it is meant for
};

/// Nothing when the text is not well-formed XML.
std::optional<std::vector<WebListEntry>> dej_zib_ciselniky(const QByteArray& xml);

/// What the web list offers to an edition.
Result<OfferedVersions> zjistiweb(const std::vector<WebListEntry>& entries, const QString& edition,
                                  const std::vector<PublishedList>& lists = publishedLists());

} // namespace zepir
