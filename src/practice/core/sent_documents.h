#pragma once

#include "platform/core/error.h"

#include <QString>
#include <QStringList>

namespace zepir {

class Database;
class Record;

/// A sending of a row to a state service, as its note names it. The note, which also holds the row as it stood once
/// marked, is kept beside the database, one small file a sending, so that a restore of an earlier backup can mark the
/// restored row again and nothing goes out twice.
struct SentDocument {
    /// The logical field that says the row was sent this way ("erecept", "euzis", "ehpn1").
    QString mark;
    QString patient;  ///< "Novák Jan (800101/1238)"
    QString document; ///< "e-recept ze dne 03.01.2027 (BETALOC)"
};

/// "Novák Jan (800101/1238)", as a sending names its patient.
QString patientOf(const QString& name, const QString& birthNumber);

/// The folder beside the practice's database where the sendings are kept.
QString sentDocumentsFolder(const QString& practiceFolder);

/// Keeps `row`, a whole stored row with its mark set as it is about to be written, as sent: written aside, synced and
/// renamed into place before the row itself is written, so that no cut leaves a sent row unknown here.
Status keepSentDocument(const Database& database, const Record& row, const SentDocument& sent);

/// `keepSentDocument`, with a failure shown: the service holds the row whatever becomes of the note, so its mark is
/// stored all the same.
void noteSentDocument(const Database& database, const Record& row, const SentDocument& sent);

/// What a restore has to say of the sendings that it could not carry over.
struct SentAgain {
    /// A line for each sent row that the restored data lack, naming its patient and document.
    QStringList missing;
    /// A line for each note that does not read back whole, naming its file, and its patient and document where
    /// those can still be read: whether that row went out only the service can say.
    QStringList unreadable;
};

/// Marks the rows of the restored practice again that were sent after its backup, from what `practiceFolder` keeps
/// of that same practice. Only the mark is taken from a note, and only from one that reads back whole.
Result<SentAgain> markSentAgain(const QString& practiceFolder, const QString& restored);

/// The warning after a restore that names the sent rows the restored data lack and the notes it could not read; a
/// long list is cut short, as the box must fit the screen, and the log of system events holds every line.
QString sentAgainWarning(const SentAgain& said);
/// Carries what was sent over a restore, as a keeper of `numberKeepers()`.
void registerSentDocuments();

} // namespace zepir
