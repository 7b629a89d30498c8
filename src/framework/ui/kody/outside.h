#pragma once

#include <QString>

namespace zepir {

/// Opens an exported spreadsheet in the user's office program. It shows nothing when that fails.
void spustexcel(const QString& file);

/// Starts the outside XML manager `cZibXMLManExe`; false when there is none.
bool spustxmlman(const QString& type = {}, const QString& file = {});

/// Plays the sound file, or the desktop's own warning sound when the file or a player is missing.
void hlaseni(const QString& soundFile = {});

} // namespace zepir
