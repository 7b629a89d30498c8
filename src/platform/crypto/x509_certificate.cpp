#include "platform/crypto/x509_certificate.h"

#include <openssl/asn1.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

namespace zepir {

struct X509Reading {
    static X509Certificate::Name nameOf(const X509_NAME* name)
    {
        X509Certificate::Name entries;
        for (int i = 0; i < X509_NAME_entry_count(name); ++i) {
            const X509_NAME_ENTRY* entry = X509_NAME_get_entry(name, i);
            const char* attribute = OBJ_nid2sn(OBJ_obj2nid(X509_NAME_ENTRY_get_object(entry)));
            unsigned char* text = nullptr;
            const int length = ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(entry));
            if (attribute && length >= 0)
                entries.push_back({attribute, QString::fromUtf8(reinterpret_cast<const char*>(text), length)});
            OPENSSL_free(text);
        }
        return entries;
    }

    static QDateTime timeOf(const ASN1_TIME* time)
    {
        struct tm parts = {};
        if (!time || ASN1_TIME_to_tm(time, &parts) != 1)
            return {};
        return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                         QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
    }

    static X509Certificate read(X509* certificate)
    {
        X509Certificate read;
        read.subject_ = nameOf(X509_get_subject_name(certificate));
        read.issuer_ = nameOf(X509_get_issuer_name(certificate));
        if (const ASN1_INTEGER* serial = X509_get0_serialNumber(certificate)) {
            const QByteArray bytes(reinterpret_cast<const char*>(ASN1_STRING_get0_data(serial)),
                                   ASN1_STRING_length(serial));
            read.serial_ = bytes.toHex(':');
        }
        read.effective_ = timeOf(X509_get0_notBefore(certificate));
        read.expiry_ = timeOf(X509_get0_notAfter(certificate));
        unsigned char* der = nullptr;
        const int length = i2d_X509(certificate, &der);
        if (length > 0)
            read.der_ = QByteArray(reinterpret_cast<const char*>(der), length);
        OPENSSL_free(der);
        return read;
    }
};

namespace {

using Owned = std::unique_ptr<X509, decltype(&X509_free)>;

} // namespace

QStringList X509Certificate::valuesOf(const Name& name, const char* attribute)
{
    QStringList values;
    for (const auto& [key, value] : name)
        if (key == attribute)
            values << value;
    return values;
}

QList<X509Certificate> X509Certificate::fromPem(const QByteArray& pem)
{
    QList<X509Certificate> found;
    std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free);
    if (!input)
        return found;
    // Reading goes on past a key or other block, and stops at the end or at damaged text.
    for (;;) {
        char* name = nullptr;
        char* header = nullptr;
        unsigned char* data = nullptr;
        long length = 0;
        if (PEM_read_bio(input.get(), &name, &header, &data, &length) != 1)
            break;
        const bool isCertificate = qstrcmp(name, PEM_STRING_X509) == 0 || qstrcmp(name, PEM_STRING_X509_OLD) == 0 ||
                                   qstrcmp(name, PEM_STRING_X509_TRUSTED) == 0;
        if (isCertificate) {
            const unsigned char* bytes = data;
            Owned certificate(qstrcmp(name, PEM_STRING_X509_TRUSTED) == 0 ? d2i_X509_AUX(nullptr, &bytes, length)
                                                                          : d2i_X509(nullptr, &bytes, length),
                              X509_free);
            if (certificate)
                found << X509Reading::read(certificate.get());
        }
        OPENSSL_free(name);
        OPENSSL_free(header);
        OPENSSL_free(data);
    }
    return found;
}

QList<X509Certificate> X509Certificate::fromDer(const QByteArray& der)
{
    QList<X509Certificate> found;
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    const auto* end = bytes + der.size();
    // A file may hold several certificates one after another.
    while (bytes < end) {
        Owned certificate(d2i_X509(nullptr, &bytes, long(end - bytes)), X509_free);
        if (!certificate)
            break;
        found << X509Reading::read(certificate.get());
    }
    return found;
}

QList<X509Certificate> X509Certificate::fromPkcs12(const QByteArray& bytes, const QByteArray& password)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> bundle(d2i_PKCS12(nullptr, &data, long(bytes.size())), PKCS12_free);
    if (!bundle)
        return {};
    EVP_PKEY* key = nullptr;
    X509* own = nullptr;
    STACK_OF(X509)* chain = nullptr;
    const bool opened = PKCS12_parse(bundle.get(), password.constData(), &key, &own, &chain) == 1;
    EVP_PKEY_free(key);
    Owned certificate(own, X509_free);
    QList<X509Certificate> found;
    if (opened && certificate) {
        found << X509Reading::read(certificate.get());
        for (int i = 0; i < sk_X509_num(chain); ++i)
            found << X509Reading::read(sk_X509_value(chain, i));
    }
    sk_X509_pop_free(chain, X509_free);
    return found;
}

} // namespace zepir
