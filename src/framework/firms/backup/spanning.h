#pragma once

#include "platform/core/error.h"
#include "platform/os/media.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zepir {

/// One part of an archive spread over several removable media. Each medium holds its part under the archive's own
/// name: a header that names the archive and the part, then the part's bytes.
struct ArchivePart {
    QByteArray archive; ///< the same random id in every part of one archive
    int number = 0;     ///< from 1
    bool last = false;
    qint64 length = 0;      ///< of the part's bytes
    QByteArray hash;        ///< of the part's bytes
    qint64 wholeLength = 0; ///< of the whole archive
    QByteArray wholeHash;   ///< of the whole archive
};

/// The part that a file holds, or nothing for a file of another kind, such as a whole archive.
std::optional<ArchivePart> archivePartOf(const QString& file);

/// Asks for the medium of a part by its number: the folder at which it is mounted, or nothing when the user gives up.
using AskForMedium = std::function<std::optional<QString>(int part)>;

/// Whether a file of so many bytes fits on the medium whole.
bool fitsWhole(const RemovableMedium& medium, qint64 bytes);

/// Writes the whole archive onto the removable medium of `target`, under its name, as far as there is room there, and
/// the rest onto the next media that `ask` names, each part read back and checked before the next medium is asked
/// for. With `wipeMedia` a later medium's contents may go first, after a question that names it. Gives the number of
/// parts.
Result<int> spreadOverMedia(const QString& whole, const QString& target, const AskForMedium& ask, bool wipeMedia);

/// Joins the parts of the archive whose first part is `first` into the file `joined`, asking for the medium of each
/// further part in turn; each part is checked, and the whole at the end.
Status gatherFromMedia(const QString& first, const QString& joined, const AskForMedium& ask);

/// The window that asks for a medium with `text`, with where the previous one was as its proposal.
std::optional<QString> dlgmedium(const QString& title, const QString& text, const QString& proposal);

} // namespace zepir
