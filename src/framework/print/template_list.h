#pragma once

#include "framework/config/repoconfig.h"

#include <optional>

namespace zepir {

/// The templates among which the user chooses for one report: the default one, a separator when there are own
/// templates, then the users' own. A row's order number is its position from 1.
class TemplateList {
public:
    /// The combo's text of the separator.
    static constexpr char kSeparator[] = "\\-";

    /// Without an open data source there is only the default template.
    explicit TemplateList(const QString& reportFile);

    /// Reads the list again and answers which entry to show: the one of this file, else the only own template, else
    /// the default one.
    int ukaz_sablony(QString title, const QString& wantedFile);
    /// The same by order number; 0 chooses as above, and a number that no row has gives the default one.
    int ukaz_sablony(QString title, int wantedOrder);
    /// The first, with an empty file, is the default template.
    const std::vector<TemplateVariant>& entries() const { return entries_; }
    static bool isOwn(const TemplateVariant& entry) { return !entry.file.isEmpty(); }

    /// What a new row gets: the next after the last, and never the separator's.
    int newOrder() const;
    /// Adds an own template and answers its order number.
    int append(TemplateVariant entry);
    void erase(int index);
    /// Stores the own templates as the list holds them.
    void uloz_reporty();
    /// Whether no stored own template has this name, in any case.
    bool istemplatenameunique(const QString& name) const;

    const QString& reportFile() const { return reportFile_; }
    bool isStored() const { return loRepoConfig.has_value(); }

    /// The file that this system account chose last; empty for the default template.
    QString favourite() const;
    void setFavourite(const QString& file);

private:
    int automatic() const;

    QString reportFile_;
    std::optional<repoconfig> loRepoConfig;
    std::vector<TemplateVariant> entries_;
};

} // namespace zepir
