#pragma once

#include "platform/net/connection.h"

#include <QByteArray>
#include <QString>

namespace zepir {

/// A connection through the proxy of the application settings.
NetConnection configuredConnection();

/// Opens a page of the makers by its code ("ZIBWEB", "ZIBFAQ", ...), or else the http or https address made of both
/// arguments. "UPDATE" is the user's own request to look for updates; with any suffix it also confirms a
/// current version.
void sys_goweb(const QString& codeOrAddress, const QString& suffix = {});

/// Opens the map service's search for an address.
void sys_go_mapa_url(const QString& firm, const QString& street, const QString& town);
/// The map's question: blanks as "%20", commas as "%2C", the rest as it is but what would end the question.
QString mapSearchTerm(const QString& term);

/// Opens an http or https address in the program's browser form, or without one in the user's browser.
bool sys_gobrowser(const QString& address);

/// The download's modes of text and of a temporary file are one here: the body comes back whole, in memory, and its
/// failure is told only when `reportFailure` asks, as in the mode of text. No caller wants the name of a downloaded
/// file; one that wants a file of its own has `sys_wget`.
struct DownloadOptions {
    bool reportFailure = false;
    bool waitWindow = true;
};

/// The body of an address; empty on failure.
QByteArray sys_download(const QString& address, const DownloadOptions& options = {});

/// Downloads into a temporary file named after the address, which the caller erases. Empty, after a message, on
/// failure.
QString sys_wget(const QString& address);

/// A quick guess, by name look-ups of half a second at most. Behind a proxy it cannot be told and is taken to be true.
bool sys_isinternet();

/// The entity tag of an address, without its quotes; empty when the server gives none.
QString sys_get_etag(const QString& address);

QString sys_get_url_encode(const QString& text);

} // namespace zepir
