#pragma once

#include "platform/table/database.h"
#include "platform/widgets/panel.h"

#include <QString>

#include <optional>
#include <vector>

namespace zepir::sibling {

/// The firm's certificates in the list of the panel: one item each, whose key holds the certificate's `Id` from its
/// fifth character on.
class lstcerts {
public:
    struct Item {
        QString text;
        QString Key;
    };

    /// Fills the list with the certificates of the tax id, from the table, when it is open.
    void load_certs(const std::optional<Database>& table, const QString& dic);
    /// The selected item, or none.
    const Item* selectedItem() const;
    void remove(int index);

    std::vector<Item> ListItems;
    int selected = 0; ///< counted from 1; 0 for none
};

/// "Certifikáty": the firm's certificates, which the user adds from PEM or DER files and removes. They are kept in
/// `cert/zib_cert.dbf` of the firm's data folder, which the panel makes when it is missing.
class cntcerts {
public:
    /// Places the panel; `dataFolder` is the firm's data folder.
    cntcerts(Panel& place, const QString& dataFolder);

    /// Adds a certificate from a file; false after telling the user why not.
    bool import_cert(const QString& path);
    /// Asks, and removes the selected certificate.
    void delete_cert();
    /// Deletes the certificate of that id from the table; false when it is not there or cannot be deleted.
    bool remove_cert(int id);

    bool isusedcert = false;
    lstcerts Lstcerts;
    QString tableFile() const { return table_; }

private:
    void prepare(const QString& dataFolder);
    void reload();

    Panel& place_;
    QString table_;
    std::optional<Database> certs_;
    ziblst* list_ = nullptr;
};

/// Adds the page "Certifikáty" to the firm's settings.
void addCertificatePage();

} // namespace zepir::sibling
