#pragma once

#include "platform/core/error.h"

#include <QDate>
#include <QString>

#include <vector>

namespace zepir {

/// A certificate that a user signs with: a PKCS#12 file, copied into the folder CERT of the data source, and its
/// password, kept under its owner's own key.
struct Certificate {
    int id = 0;
    QString name;  ///< the subject's common name
    QString file;  ///< the copy's full path
    QString state; ///< "USR" for a user's own
    QString use;   ///< the service it is for: "SUKL", ...
    QString owner; ///< the owner's login; for one stored before logins owned them, the name that it was stored under
    QDate validTo;
    bool isOwn = false; ///< the logged-in user's
};

// A certificate belongs to a login of one practice: the data source's folder CERT serves all its practices, and the
// password lies under the owner's key of that practice. Those stored before were kept by the name that their owner
// gave in his settings, which anyone could type; `claimCertificates` gives them to the login that has that name.

/// The logged-in user's certificates of that state and use; for the administrator those of every user of the
/// practice, and those stored before that nobody has claimed yet, so that he can remove them.
Result<std::vector<Certificate>> listCertificates(const QString& state, const QString& use);
/// Checks the file against its password, copies it and lists it as the logged-in user's.
Result<Certificate> addCertificate(const QString& path, const QString& password, const QString& state,
                                   const QString& use);
/// Takes it from the list and erases its copy; only its owner or the administrator may.
Status removeCertificate(int id);
/// The clear password of one of the logged-in user's own, for the call that signs with it; empty otherwise.
QString certificatePassword(int id);
/// Gives the logged-in user the certificates stored before under the name in his settings, with their passwords
/// under his key, unless another user of the practice has the same name there.
Status claimCertificates();

} // namespace zepir
