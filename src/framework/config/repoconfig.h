#pragma once

#include "platform/core/error.h"

#include <QStringList>

#include <vector>

namespace zepir {

class zumpa;

/// A user's own version of a report template.
struct TemplateVariant {
    QString file; ///< its name in the folder of side templates, at most 16 characters
    QString description;

    bool operator==(const TemplateVariant&) const = default;
};

/// The variants of one report, and each system account's favourite among them, in the application's table.
class repoconfig {
public:
    /// `report` is the main template's file name, and `folder` holds the variants' files.
    repoconfig(zumpa& store, QString product, QString report, QString folder);

    /// In their order, without those whose file has gone.
    std::vector<TemplateVariant> dej_reporty() const;
    void uloz_reporty(std::vector<TemplateVariant> variants);
    /// Whether no variant has this description, in any case.
    bool istemplatenameunique(const QString& description) const;

    /// The favourite's file; "" for none.
    QString dejreport(const QString& account) const;
    void ulozreport(const QString& account, const QString& file);

    /// Brings the previous version's side templates into the new folder. One that is named like a report of
    /// `catalogue` becomes that report's variant under a new name; any other keeps its name and replaces nothing.
    static Status upgrade_templates(zumpa& store, const QString& product, const QString& oldFolder,
                                    const QString& newFolder, const QStringList& catalogue);

private:
    bool isUsable(const TemplateVariant& variant) const;

    zumpa& store_;
    QString product_;
    QString pcTemplate;
    QString folder_;
};

} // namespace zepir
