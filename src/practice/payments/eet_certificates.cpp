#include "practice/payments/eet_certificates.h"

#include "framework/config/user_key.h"
#include "framework/context/aplikace.h"
#include "framework/sys/passwords.h"
#include "platform/crypto/crypto_library.h"
#include "platform/expr/expr.h"
#include "platform/os/files.h"
#include "platform/table/database.h"
#include "tables/eet_cert.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

namespace zepir {
namespace {

Result<Database> store()
{
    if (oApp.sys_zib_appl.isEmpty())
        return Error{0, "Nenalezena cesta k datům!"};
    const QString folder = cashCertificateFolder();
    if (!QDir().mkpath(folder))
        return Error{0, "Nastala chyba při otevírání úložiště s certifikáty!"};
    return Database::openOrCreate(QDir(folder).filePath("zib_cert.dbf"), {EET_CERT::definition()});
}

struct Bundle {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, crypto().EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{nullptr, crypto().X509_free};
};

Result<Bundle> open(const QByteArray& bytes, const QString& password)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    PKCS12* p12 = crypto().d2i_PKCS12(nullptr, &data, bytes.size());
    if (!p12)
        return Error{0, "Soubor není certifikát ve formátu PKCS#12 (PFX, P12)."};
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    const QByteArray secret = password.toUtf8();
    const bool opened = crypto().PKCS12_parse(p12, secret.constData(), &key, &certificate, nullptr) == 1;
    crypto().PKCS12_free(p12);
    Bundle bundle;
    bundle.key.reset(key);
    bundle.certificate.reset(certificate);
    if (!opened || !key || !certificate)
        return Error{0, "Heslo certifikátu není správné."};
    return bundle;
}

QDate dateOf(const ASN1_TIME* time)
{
    struct tm moment = {};
    return crypto().ASN1_TIME_to_tm(time, &moment) == 1
               ? QDate(moment.tm_year + 1900, moment.tm_mon + 1, moment.tm_mday)
               : QDate();
}

QString nameOf(X509_NAME* name)
{
    char text[256] = {};
    crypto().X509_NAME_get_text_by_NID(name, NID_commonName, text, sizeof text);
    return QString::fromUtf8(text);
}

CashCertificate certificateOf(const Record& row)
{
    return {.id = row.get<int>("id"),
            .dic = row.get<QString>("dic"),
            .provoz = row.get<int>("provoz"),
            .pokl = row.get<QString>("pokl"),
            .filename = row.get<QString>("filename"),
            .serial = row.get<QString>("serial"),
            .subject = row.get<QString>("subjekt"),
            .issuer = row.get<QString>("vydal"),
            .validFrom = row.get<QDate>("platiod"),
            .validTo = row.get<QDate>("platido")};
}

QString passwordOf(int id)
{
    Result<Database> certificates = store();
    if (!certificates)
        return {};
    const auto row = certificates->find(EET_CERT::id, id);
    return row ? sys_decrypt_string((*row)[EET_CERT::heslo]) : QString();
}

} // namespace

QString CashCertificate::period() const
{
    return validFrom.toString("dd.MM.yyyy") + " - " + validTo.toString("dd.MM.yyyy");
}

QString cashCertificateFolder()
{
    return QDir(QFileInfo(oApp.sys_zib_appl).absolutePath()).filePath("certs");
}

Result<std::vector<CashCertificate>> listCashCertificates()
{
    Result<Database> certificates = store();
    if (!certificates)
        return certificates.error();
    std::vector<CashCertificate> found;
    for (const auto& row : certificates->rows<EET_CERT>().orderedBy(EET_CERT::tags::id))
        found.push_back(certificateOf(row));
    return found;
}

Result<CashCertificate> addCashCertificate(const QString& path, const QString& password, const QString& dic, int provoz,
                                           const QString& pokl)
{
    if (dic.trimmed().isEmpty())
        return Error{0, "Zadejte DIČ, pro které certifikát platí."};
    ZEPIR_TRY(mayStoreSecrets());
    // A missing one cannot be read as below.
    if (nameTaken(path))
        ZEPIR_TRY(regularFile(path));
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return Error{0, "Soubor '" + QDir::toNativeSeparators(path) + "' nelze přečíst."};
    const QByteArray bytes = source.readAll();
    const auto bundle = open(bytes, password);
    if (!bundle)
        return bundle.error();
    Result<Database> certificates = store();
    if (!certificates)
        return certificates.error();
    const int id = [&] {
        // A removed certificate keeps its number, so that no setting that names it points at another one.
        const auto last = certificates->rows<EET_CERT>().withDeleted().orderedBy(EET_CERT::tags::id).last();
        return last ? (*last)[EET_CERT::id] + 1 : 1;
    }();
    QString name = QFileInfo(path).fileName();
    name.replace(QRegularExpression(R"([^\w.\-]+)"), "_");
    name = QString("%1_%2").arg(id).arg(name);
    const QString copy = QDir(cashCertificateFolder()).filePath(name);
    QFile target(copy);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.flush())
        return Error{0, "Certifikát nelze uložit do '" + QDir::toNativeSeparators(copy) + "'."};
    target.close();

    X509* certificate = bundle->certificate.get();
    BIGNUM* number = crypto().ASN1_INTEGER_to_BN(crypto().X509_get_serialNumber(certificate), nullptr);
    char* hex = crypto().BN_bn2hex(number);
    const QString serial = QString::fromLatin1(hex);
    crypto().free(hex);
    crypto().BN_free(number);
    const auto row = RecordOf<EET_CERT>()
                         .set(EET_CERT::id, id)
                         .set(EET_CERT::dic, dic.trimmed())
                         .set(EET_CERT::provoz, provoz)
                         .set(EET_CERT::pokl, pokl.trimmed())
                         .set(EET_CERT::filename, name)
                         .set(EET_CERT::heslo, sys_encrypt_string(password))
                         .set(EET_CERT::serial, serial)
                         .set(EET_CERT::subjekt, nameOf(crypto().X509_get_subject_name(certificate)))
                         .set(EET_CERT::vydal, nameOf(crypto().X509_get_issuer_name(certificate)))
                         .set(EET_CERT::platiod, dateOf(crypto().X509_get0_notBefore(certificate)))
                         .set(EET_CERT::platido, dateOf(crypto().X509_get0_notAfter(certificate)));
    if (const Status stored = certificates->transact([&] { certificates->append(row); }); !stored) {
        QFile::remove(copy);
        return stored.error();
    }
    return certificateOf(row);
}

Status removeCashCertificate(int id)
{
    Result<Database> certificates = store();
    if (!certificates)
        return certificates.error();
    const auto row = certificates->find(EET_CERT::id, id);
    if (!row)
        return Status();
    const QString file = QDir(cashCertificateFolder()).filePath((*row)[EET_CERT::filename]);
    const Status removed =
        certificates->transact([&] { certificates->rows<EET_CERT>().where(Expr::field("id") == id).remove(); });
    if (removed)
        QFile::remove(file);
    return removed;
}

std::optional<CashCertificate> findCashCertificate(const QString& dic, int provoz, const QString& pokl, int id)
{
    const auto all = listCashCertificates();
    if (!all)
        return std::nullopt;
    for (const CashCertificate& certificate : *all) {
        const bool chosen = id != 0 ? certificate.id == id
                                    : certificate.dic.trimmed() == dic.trimmed() && certificate.provoz == provoz &&
                                          certificate.pokl.trimmed() == pokl.trimmed();
        if (chosen)
            return certificate;
    }
    return std::nullopt;
}

Result<SaleSignature> signSale(const CashCertificate& certificate, const QByteArray& text)
{
    QFile file(QDir(cashCertificateFolder()).filePath(certificate.filename));
    if (!file.open(QIODevice::ReadOnly))
        return Error{0, "Soubor pokladního certifikátu " + certificate.filename + " nelze přečíst."};
    const auto bundle = open(file.readAll(), passwordOf(certificate.id));
    if (!bundle)
        return Error{0, "Pokladní certifikát " + certificate.serial + " nelze otevřít: " + bundle.error().text};

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(crypto().EVP_MD_CTX_new(),
                                                                    crypto().EVP_MD_CTX_free);
    size_t length = 0;
    QByteArray signature;
    const auto* data = reinterpret_cast<const unsigned char*>(text.constData());
    if (crypto().EVP_DigestSignInit(context.get(), nullptr, crypto().EVP_sha256(), nullptr, bundle->key.get()) != 1 ||
        crypto().EVP_DigestSign(context.get(), nullptr, &length, data, size_t(text.size())) != 1)
        return Error{0, "Tržbu nelze podepsat pokladním certifikátem."};
    signature.resize(qsizetype(length));
    if (crypto().EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, data,
                                size_t(text.size())) != 1)
        return Error{0, "Tržbu nelze podepsat pokladním certifikátem."};
    signature.resize(qsizetype(length));

    SaleSignature signed_;
    signed_.pkp = signature.toBase64();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(signature, QCryptographicHash::Sha1).toHex());
    QStringList groups;
    for (int i = 0; i < digest.size(); i += 8)
        groups << digest.mid(i, 8).toUpper();
    signed_.bkp = groups.join('-');
    unsigned char* der = nullptr;
    const int derLength = crypto().i2d_X509(bundle->certificate.get(), &der);
    if (derLength > 0) {
        signed_.certificate = QByteArray(reinterpret_cast<const char*>(der), derLength).toBase64();
        crypto().free(der);
    }
    return signed_;
}

} // namespace zepir
