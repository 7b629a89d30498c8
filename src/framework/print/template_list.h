#pragma once

#include "framework/config/repoconfig.h"

#include <optional>

namespace zepir {

/// The templates among which the user chooses for one report: the default one, then the users' own.
class TemplateList {
public:
    /// Without an open data source there is only the default template.
    explicit TemplateList(const QString& reportFile);

    /// Reads the list again and answers which entry to show: the one of this file, else the only own template, else
    /// the default one.
    int ukaz_sablony(QString title, const QString& wantedFile);
    /// The first, with an empty file, is the default template.
    const std::vector<TemplateVariant>& entries() const { return entries_; }

    /// The file that this system account chose last; empty for the default template.
    QString favourite() const;
    void setFavourite(const QString& file);

private:
    std::optional<repoconfig> loRepoConfig;
    std::vector<TemplateVariant> entries_;
};

} // namespace zepir
