#pragma once

#include <QString>

#include <optional>

namespace zepir {

/// What a look into an archive has found. One that is missing or damaged gives `Unknown`.
enum class ZipTest { Unknown = -1, No = 0, Yes = 1 };

ZipTest is_zip_encrypted(const QString& archive);
ZipTest is_zip_password_ok(const QString& archive, const QString& password);

/// Asks for a password and trims it; empty when the user cancels.
QString dlg_dej_heslo(const QString& caption = "Zadejte bezpečnostní heslo",
                      const QString& description = "Toto heslo chrání data v .ZIP archívu");

/// The password that opens the archive: none when it needs none, else `known` if that fits, else one that the user is
/// asked for. Nothing when he gives up.
std::optional<QString> passwordFor(const QString& archive, const QString& known);

/// Packs one file into a new archive, whose name gets ".zip" when it has no extension.
bool zip_file(const QString& archive, const QString& file);

} // namespace zepir
