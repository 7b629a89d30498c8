#pragma once

#include "framework/db/folders.h"
#include "framework/firms/firm_register.h"

#include <QString>

namespace zepir {

/// The data-source object `oApp.oDatovyZdroj`: finds the folder that all practices of an installation share. Each user
/// of a computer remembers it in the registry, under one key for each year.major of the running product.
/// The folder found is kept in `oApp.datovy_zdroj`. Folders are returned ending in a separator, or empty for none.
class datzdroj {
public:
    /// Whether the folder holds both tables that make a data source.
    static bool isDataSource(const QString& folder);

    /// The first name "DATA<n>/" that `base` does not hold; empty after a thousand.
    static QString get_freedatadir(const QString& base);

    /// The data source registered for this version. Sets, or empties, `datovy_zdroj` and `vedlejsi_sablony`.
    QString dejdatovyzdroj();
    /// The data source of the newest version that has one. When there is one it becomes `datovy_zdroj`.
    QString dejposlednidatovyzdroj();
    /// Year and major joined ("20261") of the newest older version that has a data source.
    QString dejposlednidzklic() const;
    bool isinstalled() const;
    /// Registers the folder for this version.
    bool regdatovyzdroj(const QString& folder);

    /// The register of practices in `datovy_zdroj`.
    FirmRegister firms() const;

    /// A version upgrade is due, so the practices that it could upgrade are listed too.
    bool dynupgrade = false;
};

} // namespace zepir
