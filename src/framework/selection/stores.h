#pragma once

#include "framework/selection/criteria.h"
#include "platform/table/database.h"

#include <map>
#include <optional>

namespace zepir {

/// Whose stored selections these are: this workstation's, this system user's, of one agenda and table set.
struct StoreOwner {
    QString hostname;
    QString username;
    QString formname; ///< cut to the 16 characters that the stores keep, so that it is found again
    QString tabsname;

    /// The workstation and the system user of this run.
    static StoreOwner of(const QString& formName, const QString& tables);
};

/// A template as the template box offers it.
struct StoredTemplate {
    QString key; ///< "_" and nine letters or digits, or "DEFAULT"
    QString name;
    bool userdef = false;
    bool common = false;
};

/// The search form's stores in the data source's common folder: templates, their criteria, and the user's choice of
/// fields and columns. A missing table is made at its first use.
class SelectionStores {
public:
    explicit SelectionStores(StoreOwner owner);

    const StoreOwner& owner() const { return owner_; }

    /// This user's templates, the shared ones and a "DEFAULT" row, in name order.
    std::vector<StoredTemplate> templates() const;
    /// Makes the template the user's default one.
    void setDefault(const QString& key);
    /// A new template of this user; returns its key.
    QString addTemplate(const QString& name);
    /// Removes it with its criteria; "DEFAULT" stays.
    void removeTemplate(const QString& key);
    /// A template of that name, letter case and trailing blanks ignored.
    std::optional<QString> get_duplicate_id(const QString& name) const;
    /// The same, letter case counting.
    std::optional<QString> named(const QString& name) const;

    std::vector<Param> profile(const QString& key) const;
    /// Replaces the stored criteria; with none, those stored stay.
    void saveProfile(const QString& key, const std::vector<Param>& params);

    /// By table and field: whether each is offered (or, for `columns`, shown).
    std::map<std::pair<QString, QString>, bool> choice(bool columns, const QString& key) const;
    void saveChoice(bool columns, const QString& key, const std::map<std::pair<QString, QString>, bool>& choice);

    /// A new template key.
    static QString newKey();

private:
    Database open(const TableDef& table) const;
    Rows ofOwner(const Database& store, const TableDef& table) const;

    StoreOwner owner_;
};

} // namespace zepir
