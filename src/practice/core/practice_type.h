#pragma once

#include <QString>

namespace zepir {

/// Whether the open practice is of one of the types: "P" general, "D" dental, "O" optics. One of type "X" is of all,
/// one without a type of none.
bool LicZepir(const QString& codes);

/// The type that the installed edition is made for: "P" or "D".
QString editionType();

/// The product's title for a practice type.
QString productTitle(const QString& type);

/// The diagnosis that new accounts and entries start with.
QString defaultDiagnosis();

/// The logged-in user's doctor, as the fields `lekar` and `provedl` hold the name: a long one is cut.
QString ownDoctor();

/// Whether a record's `lekar` or `provedl` names the logged-in user's doctor.
bool isOwnDoctor(const QString& doctor);

} // namespace zepir
