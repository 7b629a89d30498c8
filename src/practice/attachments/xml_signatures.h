#pragma once

#include "platform/core/error.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace zepir {

/// What one XML signature of a document says.
struct SignatureCheck {
    bool unchanged = false; ///< the signed parts are as they were signed
    QString signer;         ///< the subject of the signing certificate
    QString issuer;         ///< who issued that certificate
    QString serial;         ///< its serial number, in hexadecimal
    QByteArray certificate; ///< the certificate itself, DER; empty when the signature carries none
    bool trusted = false;   ///< the certificate leads to an authority that this computer trusts
    QString problem;        ///< why the signature could not be checked
};

/// Checks every signature of the document with the certificate that it carries. The file is read without its DTD
/// and without anything from the network.
Result<std::vector<SignatureCheck>> checkSignatures(const QByteArray& xml);

} // namespace zepir
