#pragma once

#include "platform/os/temp.h"
#include "practice/codelists/update/versions.h"

namespace zepir {

/// Where the new lists come from. It tells the user of its failures, and takes its temporary files with it.
class ListSource {
public:
    enum class Kind { Web = 1, Medium, Folder };

    /// The web needs no folder.
    ListSource(Kind kind, const QString& folder, const std::vector<PublishedList>& lists = publishedLists())
        : kind_(kind), cAdresar_(folder), lists_(&lists)
    {
    }

    /// A medium is copied first, and not read again.
    std::optional<OfferedVersions> findVersions();
    /// The folder that holds the files; from the web they are downloaded only now.
    std::optional<QString> fetchFiles();

private:
    bool copyMedium();
    bool rozbalweb();
    Status unpack(const QString& archive);

    Kind kind_;
    QString cAdresar_;
    const std::vector<PublishedList>* lists_;
    std::optional<WorkFolder> copy_;
};

} // namespace zepir
