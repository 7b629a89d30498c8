#pragma once

#include "platform/core/error.h"

#include <QString>

namespace zepir {

/// Opens a file or folder with the program that the desktop has for it.
Status openDocument(const QString& path);

/// Has the file manager show the folder of a file with the file selected; where none takes that request, the folder
/// opens.
Status showInFileManager(const QString& path);

/// What the desktop knows of a kind of file.
struct FileAssociation {
    QString program; ///< empty when none opens it
    QString description;
};
FileAssociation associationOf(const QString& extension);

/// Whether the text is an http or https address with a host.
bool isWebAddress(const QString& address);

/// Opens an http or https address in the browser and refuses anything else, so that an address from outside can never
/// start a program.
Status openWebAddress(const QString& address);

/// Starts playing a WAV file.
Status playSound(const QString& path);

/// Starts a new message in the user's mail client.
Status composeMail(const QString& address, const QString& subject = {}, const QString& body = {});

} // namespace zepir
