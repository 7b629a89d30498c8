#include "platform/crypto/x509_certificate.h"

#include "platform/crypto/crypto_library.h"

#include <memory>

namespace zepir {

struct X509Reading {
    static X509Certificate::Name nameOf(const X509_NAME* name)
    {
        X509Certificate::Name entries;
        for (int i = 0; i < crypto().X509_NAME_entry_count(name); ++i) {
            const X509_NAME_ENTRY* entry = crypto().X509_NAME_get_entry(name, i);
            const char* attribute =
                crypto().OBJ_nid2sn(crypto().OBJ_obj2nid(crypto().X509_NAME_ENTRY_get_object(entry)));
            unsigned char* text = nullptr;
            const int length = crypto().ASN1_STRING_to_UTF8(&text, crypto().X509_NAME_ENTRY_get_data(entry));
            if (attribute && length >= 0)
                entries.push_back({attribute, QString::fromUtf8(reinterpret_cast<const char*>(text), length)});
            crypto().free(text);
        }
        return entries;
    }

    static QDateTime timeOf(const ASN1_TIME* time)
    {
        struct tm parts = {};
        if (!time || crypto().ASN1_TIME_to_tm(time, &parts) != 1)
            return {};
        return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                         QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
    }

    static X509Certificate read(X509* certificate)
    {
        X509Certificate read;
        read.subject_ = nameOf(crypto().X509_get_subject_name(certificate));
        read.issuer_ = nameOf(crypto().X509_get_issuer_name(certificate));
        if (const ASN1_INTEGER* serial = crypto().X509_get0_serialNumber(certificate)) {
            const QByteArray bytes(reinterpret_cast<const char*>(crypto().ASN1_STRING_get0_data(serial)),
                                   crypto().ASN1_STRING_length(serial));
            read.serial_ = bytes.toHex(':');
        }
        read.effective_ = timeOf(crypto().X509_get0_notBefore(certificate));
        read.expiry_ = timeOf(crypto().X509_get0_notAfter(certificate));
        unsigned char* der = nullptr;
        const int length = crypto().i2d_X509(certificate, &der);
        if (length > 0)
            read.der_ = QByteArray(reinterpret_cast<const char*>(der), length);
        crypto().free(der);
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
    std::unique_ptr<BIO, decltype(&BIO_free)> input(crypto().BIO_new_mem_buf(pem.constData(), int(pem.size())),
                                                    crypto().BIO_free);
    if (!input)
        return found;
    // Reading goes on past a key or other block, and stops at the end or at damaged text.
    for (;;) {
        char* name = nullptr;
        char* header = nullptr;
        unsigned char* data = nullptr;
        long length = 0;
        if (crypto().PEM_read_bio(input.get(), &name, &header, &data, &length) != 1)
            break;
        const bool isCertificate = qstrcmp(name, PEM_STRING_X509) == 0 || qstrcmp(name, PEM_STRING_X509_OLD) == 0 ||
                                   qstrcmp(name, PEM_STRING_X509_TRUSTED) == 0;
        if (isCertificate) {
            const unsigned char* bytes = data;
            Owned certificate(qstrcmp(name, PEM_STRING_X509_TRUSTED) == 0
                                  ? crypto().d2i_X509_AUX(nullptr, &bytes, length)
                                  : crypto().d2i_X509(nullptr, &bytes, length),
                              crypto().X509_free);
            if (certificate)
                found << X509Reading::read(certificate.get());
        }
        crypto().free(name);
        crypto().free(header);
        crypto().free(data);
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
        Owned certificate(crypto().d2i_X509(nullptr, &bytes, long(end - bytes)), crypto().X509_free);
        if (!certificate)
            break;
        found << X509Reading::read(certificate.get());
    }
    return found;
}

QList<X509Certificate> X509Certificate::fromPkcs12(const QByteArray& bytes, const QByteArray& password)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> bundle(crypto().d2i_PKCS12(nullptr, &data, long(bytes.size())),
                                                           crypto().PKCS12_free);
    if (!bundle)
        return {};
    EVP_PKEY* key = nullptr;
    X509* own = nullptr;
    STACK_OF(X509)* chain = nullptr;
    const bool opened = crypto().PKCS12_parse(bundle.get(), password.constData(), &key, &own, &chain) == 1;
    crypto().EVP_PKEY_free(key);
    Owned certificate(own, crypto().X509_free);
    auto* stack = reinterpret_cast<OPENSSL_STACK*>(chain);
    QList<X509Certificate> found;
    if (opened && certificate) {
        found << X509Reading::read(certificate.get());
        for (int i = 0; i < crypto().OPENSSL_sk_num(stack); ++i)
            found << X509Reading::read(static_cast<X509*>(crypto().OPENSSL_sk_value(stack, i)));
    }
    crypto().OPENSSL_sk_pop_free(stack, reinterpret_cast<OPENSSL_sk_freefunc>(crypto().X509_free));
    return found;
}

} // namespace zepir
