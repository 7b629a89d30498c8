#pragma once

#include "framework/db/product_schema.h"

namespace zepir {

/// The shipped empty logo, which is named without a folder.
inline constexpr char kEmptyLogo[] = "prazdno.bmp";

/// What tells one practice from another.
struct PracticeIdentity {
    QString name;
    QString logo = kEmptyLogo; ///< the picture to copy in
    int year = 0;
    int variant = 1;
    QString note = {};
};

/// Creates a practice with its folders, default rows, administrator and settings, and leaves it closed. `type` is "P"
/// or "D", or empty for the installed edition's. A folder that already holds a practice is refused.
bool zaloz_firmu(const QString& folder, const PracticeIdentity& identity, const QString& type = {});

/// Gives the folder an empty database, the two free tables and the pictures; it keeps the tables that it has.
bool zaloz_db(const QString& folder);

/// Erases a practice's files and those of its subfolders that are named (see `practiceSubfolders`). False, with nothing
/// erased, while anyone has the practice open.
bool zrus_firmu(const QString& folder, const QStringList& subfolders);

// Steps that creation, copy and upgrade share. They throw `Failure`.

/// The database and the two free tables, all empty. Rows written to them are not stamped.
PracticeFiles createPracticeFiles(const QString& folder);
/// Copies the logo into the folder's BITMAPY, and returns what the settings store for it.
QString copyLogo(const QString& logo, const QString& folder);
/// Makes a folder, or fails with the complaint.
void requireFolder(const QString& folder, const QString& complaint);
/// Refuses a folder that holds a practice.
void requireNoPractice(const QString& folder);

} // namespace zepir
