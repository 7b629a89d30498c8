#pragma once

#include "platform/os/installation.h"

#include <QStringList>

#include <functional>

namespace zepir {

class FtpSession;

inline constexpr InstallationKey<QString> kInsolvencyHost{"hosts/insolvency"};
inline constexpr InstallationKey<QString> kInsolvencyNamespace{"hosts/insolvencyNamespace"};

/// What the last transfers left: the SOAP post's error, and after a failed `http_send` the transfer's own report.
struct TransferErrors {
    QString lcerror;
    QString lc_chilkat_xml_error;
};
TransferErrors& transferErrors();

/// Posts an XML text to the domain and path; "HTTP://" in any case goes plain, by default to port 80, anything else by
/// TLS, by default to 443. False when no answer came, and then the response says so. The status is not judged.
bool http_send(const QString& protocol, const QString& domain, const QString& path, const QString& xml,
               QString& response, int port = 0);
/// A SOAP request; its error goes to `lcerror`.
bool http_soap_post(const QString& protocol, const QString& host, const QString& path, int port, const QString& action,
                    const QString& xml, QString& response);

/// Whether the insolvency register holds a current proceeding for exactly this company id.
bool dej_stav_insolvence(const QString& ic, QString& error);
/// Reads the insolvency register's answer about the company `ic` (trimmed) as `dej_stav_insolvence` does.
bool readInsolvencyAnswer(const QByteArray& bytes, const QString& ic, QString& error);

/// The percent-decoded text, read as UTF-8.
QString urltotext(const QString& text);

/// Uploads the files into the remote folder, made where missing. `encryption` is 0 none, 1 explicit and 2 implicit
/// TLS; a protocol "FTPS" without one means implicit. 1 when all went, else 0 and the error says why.
int ftp_putfile(QString& error, const QStringList& files, const QString& host, const QString& user,
                const QString& password, const QString& protocol, int encryption, int port, bool passive,
                const QString& remoteFolder, const std::function<void()>& progress = {});
/// Enters the path level by level, "\" and "/" alike, making the levels that are missing. 1 when it got there.
int ftp_changedir(FtpSession& ftp, const QString& path);

} // namespace zepir
