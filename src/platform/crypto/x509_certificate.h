#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace zepir {

/// What the program shows and keeps of an X.509 certificate.
class X509Certificate {
public:
    /// The values of one attribute of the subject or issuer, given by its short name: "CN", "O", "OU", "C".
    QStringList subjectInfo(const char* attribute) const { return valuesOf(subject_, attribute); }
    QStringList issuerInfo(const char* attribute) const { return valuesOf(issuer_, attribute); }
    /// The serial number as lower-case hexadecimal pairs joined by colons, "01:a2:…", as it is stored.
    const QByteArray& serialNumber() const { return serial_; }
    const QDateTime& effectiveDate() const { return effective_; }
    const QDateTime& expiryDate() const { return expiry_; }
    const QByteArray& toDer() const { return der_; }

    /// Every certificate of a PEM text, in its order; a private key among them is passed over.
    static QList<X509Certificate> fromPem(const QByteArray& pem);
    /// The certificates of DER bytes, one after another.
    static QList<X509Certificate> fromDer(const QByteArray& der);
    /// The certificate of a PKCS#12 file that the password opens, followed by the chain that it carries; nothing for a
    /// wrong password or another file.
    static QList<X509Certificate> fromPkcs12(const QByteArray& bytes, const QByteArray& password);

private:
    using Name = QList<std::pair<QByteArray, QString>>;
    static QStringList valuesOf(const Name& name, const char* attribute);
    friend struct X509Reading;

    Name subject_, issuer_;
    QByteArray serial_, der_;
    QDateTime effective_, expiry_;
};

} // namespace zepir
