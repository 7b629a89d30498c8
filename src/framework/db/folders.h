#pragma once

#include <QStringList>

// Where things lie in a data source and in a practice's folder. Folders are returned ending in a separator. An empty
// `dataSource` is the open one.

namespace zepir {

inline constexpr char kRegisterFile[] = "ZIB_DATA.DBF";
inline constexpr char kApplicationConfigFile[] = "ZIB_APPL.DBF";
inline constexpr char kFirmConfigFile[] = "ZIB_USER.DBF";
inline constexpr char kJournalFile[] = "ZURNAL.DBF";

/// The practice's database, "zepir.dbc".
QString databaseIn(const QString& practiceFolder);

QString commonFolder(const QString& dataSource = {});
QString commonDatabasePath(const QString& dataSource = {});
/// The running version's default tables.
QString defaultsFolder(const QString& dataSource = {});
/// The side print templates of a version ("20261"), by default the running one.
QString sideTemplatesFolder(const QString& dataSource = {}, const QString& version = {});

/// Where the practice keeps what it sent to the state services, "ODESLANO/".
QString sentNotesFolder(const QString& practiceFolder);
/// The prefix of its subfolders that hold what practices that the folder held before had sent.
inline constexpr char kReplacedNotesPrefix[] = "NAHRAZENO_";

/// The seven that a practice may have: BITMAPY, ZALOHY, DAVKY, ODSUNUTO, MEDIA, DEKURZY and ERECEPTY.
const QStringList& practiceSubfolders();

/// Proposes the folder "DATA<n>/" of a new practice; empty when none is free.
QString dej_datadir(const QString& parent = {});

} // namespace zepir
