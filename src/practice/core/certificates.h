#pragma once

#include "platform/core/error.h"

#include <QDate>
#include <QString>

#include <vector>

namespace zepir {

/// A certificate that a user signs with: a PKCS#12 file, copied into the folder CERT of the data source, and its
/// password, kept enciphered.
struct Certificate {
    int id = 0;
    QString name;  ///< the subject's common name
    QString file;  ///< the copy's full path
    QString state; ///< "USR" for a user's own
    QString use;   ///< the service it is for: "SUKL", ...
    QString owner; ///< the user's name as the settings give it
    QDate validTo;
};

/// The certificates of one owner, state and use.
Result<std::vector<Certificate>> listCertificates(const QString& owner, const QString& state, const QString& use);
/// Checks the file against its password, copies it and lists it.
Result<Certificate> addCertificate(const QString& path, const QString& password, const QString& owner,
                                   const QString& state, const QString& use);
/// Takes it from the list and erases its copy.
Status removeCertificate(int id);
/// The clear password, for the call that signs with it; empty when it cannot be deciphered.
QString certificatePassword(int id);

} // namespace zepir
