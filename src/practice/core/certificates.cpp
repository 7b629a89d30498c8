#include "practice/core/certificates.h"

#include "framework/config/user_key.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/rights.h"
#include "framework/sys/passwords.h"
#include "platform/crypto/crypto_library.h"
#include "platform/expr/expr.h"
#include "platform/os/files.h"
#include "platform/table/database.h"
#include "practice/core/settings.h"
#include "tables/zib_cert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace zepir {
namespace {

QString folderOf()
{
    return QDir(QFileInfo(oApp.sys_zib_appl).absolutePath()).filePath("CERT");
}

Result<Database> store()
{
    const QString folder = folderOf();
    if (oApp.sys_zib_appl.isEmpty())
        return Error{0, "Nenalezena cesta k datům!"};
    if (!QDir().mkpath(folder))
        return Error{0, "Nepodařilo se založit složku '" + QDir::toNativeSeparators(folder) + "'!"};
    return Database::openOrCreate(QDir(folder).filePath("zib_cert.dbf"), {ZIB_CERT::definition()});
}

struct Subject {
    QString name;
    QDate validTo;
};

/// The certificate's common name and last day, if the password opens the file.
Result<Subject> subjectOf(const QByteArray& bytes, const QString& password)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    PKCS12* bundle = crypto().d2i_PKCS12(nullptr, &data, bytes.size());
    if (!bundle)
        return Error{0, "Soubor není certifikát ve formátu PKCS#12 (PFX, P12)."};
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    const QByteArray secret = password.toUtf8();
    const bool opened = crypto().PKCS12_parse(bundle, secret.constData(), &key, &certificate, nullptr) == 1;
    crypto().PKCS12_free(bundle);
    crypto().EVP_PKEY_free(key);
    if (!opened || !certificate) {
        crypto().X509_free(certificate);
        return Error{0, "Heslo certifikátu není správné."};
    }
    Subject subject;
    char name[256] = {};
    crypto().X509_NAME_get_text_by_NID(crypto().X509_get_subject_name(certificate), NID_commonName, name, sizeof name);
    subject.name = QString::fromUtf8(name);
    struct tm end = {};
    if (crypto().ASN1_TIME_to_tm(crypto().X509_get0_notAfter(certificate), &end) == 1)
        subject.validTo = QDate(end.tm_year + 1900, end.tm_mon + 1, end.tm_mday);
    crypto().X509_free(certificate);
    return subject;
}

/// Begins the owner of a certificate that a login owns, followed by the practice's folder, a backslash and the login.
constexpr QChar kOwnerMark = u'#';

bool isClaimed(const QString& owner)
{
    return owner.startsWith(kOwnerMark) && owner.contains(u'\\');
}

QString practicePrefix()
{
    return kOwnerMark + QDir(oApp.sys_datapath1).dirName() + u'\\';
}

QString ownOwner()
{
    return practicePrefix() + oApp.cUzivatel.trimmed();
}

bool isOwn(const QString& owner)
{
    return owner.trimmed().compare(ownOwner(), Qt::CaseInsensitive) == 0;
}

Certificate certificateOf(const Record& row)
{
    const QString owner = row.get<QString>("vlastnik").trimmed();
    return {row.get<int>("id"),          row.get<QString>("jmeno"),
            row.get<QString>("soubor"),  row.get<QString>("stav"),
            row.get<QString>("pouziti"), isClaimed(owner) ? owner.mid(owner.indexOf(u'\\') + 1) : owner,
            row.get<QDate>("platido"),   isOwn(owner)};
}

/// Whose the certificate may be: the owner's, and the administrator's, who sees those of his practice and those that
/// nobody has claimed.
bool isVisible(const QString& stored)
{
    const QString owner = stored.trimmed();
    if (isOwn(owner))
        return true;
    return isSpravce(oApp.cUzivatel) && (!isClaimed(owner) || owner.startsWith(practicePrefix(), Qt::CaseInsensitive));
}

/// Under protection, a login password of his must guard them, as it guards his other secrets.
bool keepsCertificates(const QString& login)
{
    const QString file = QDir(folderOf()).filePath("zib_cert.dbf");
    if (oApp.sys_zib_appl.isEmpty() || oApp.sys_datapath1.isEmpty() || !QFileInfo::exists(file))
        return false;
    const Result<Database> certificates = Database::open(file);
    return certificates &&
           certificates->rows<ZIB_CERT>().matching(ZIB_CERT::vlastnik, practicePrefix() + login.trimmed()).exists();
}

[[maybe_unused]] const bool keeping = (addSecretKeeping(keepsCertificates), true);

Status ownPractice()
{
    if (oApp.sys_datapath1.isEmpty() || oApp.cUzivatel.trimmed().isEmpty())
        return Error{0, "Certifikáty lze spravovat jen v otevřené ordinaci."};
    return {};
}

} // namespace

Result<std::vector<Certificate>> listCertificates(const QString& state, const QString& use)
{
    ZEPIR_TRY(ownPractice());
    Result<Database> certificates = store();
    if (!certificates)
        return certificates.error();
    std::vector<Certificate> found;
    for (const auto& row :
         certificates->rows<ZIB_CERT>().where(Expr::field("stav") == state && Expr::field("pouziti") == use)) {
        if (isVisible(row[ZIB_CERT::vlastnik]))
            found.push_back(certificateOf(row));
    }
    return found;
}

Result<Certificate> addCertificate(const QString& path, const QString& password, const QString& state,
                                   const QString& use)
{
    ZEPIR_TRY(ownPractice());
    ZEPIR_TRY(mayStoreSecrets());
    // A missing one cannot be read as below.
    if (nameTaken(path))
        ZEPIR_TRY(regularFile(path));
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return Error{0, "Soubor '" + QDir::toNativeSeparators(path) + "' nelze přečíst."};
    const QByteArray bytes = source.readAll();
    const Result<Subject> subject = subjectOf(bytes, password);
    if (!subject)
        return subject.error();
    Result<Database> certificates = store();
    if (!certificates)
        return certificates.error();
    const int id = [&] {
        const auto last = certificates->rows<ZIB_CERT>().orderedBy(ZIB_CERT::tags::id).last();
        return last ? (*last)[ZIB_CERT::id] + 1 : 1;
    }();
    QString name = QFileInfo(path).fileName();
    name.replace(QRegularExpression(R"([^\w.\-]+)"), "_");
    const QString copy = QDir(folderOf()).filePath(QString("%1_%2").arg(id).arg(name));
    QFile target(copy);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.flush())
        return Error{0, "Certifikát nelze uložit do '" + QDir::toNativeSeparators(copy) + "'."};
    target.close();
    const auto row = RecordOf<ZIB_CERT>()
                         .set(ZIB_CERT::id, id)
                         .set(ZIB_CERT::jmeno, subject->name.isEmpty() ? name : subject->name)
                         .set(ZIB_CERT::soubor, copy)
                         .set(ZIB_CERT::heslo, storedOwnSecret(password))
                         .set(ZIB_CERT::stav, state)
                         .set(ZIB_CERT::pouziti, use)
                         .set(ZIB_CERT::vlastnik, ownOwner())
                         .set(ZIB_CERT::platido, subject->validTo);
    if (const Status stored = certificates->transact([&] { certificates->append(row); }); !stored) {
        QFile::remove(copy);
        return stored.error();
    }
    return certificateOf(row);
}

Status removeCertificate(int id)
{
    ZEPIR_TRY(ownPractice());
    Result<Database> certificates = store();
    if (!certificates)
        return certificates.error();
    const auto row = certificates->find(ZIB_CERT::id, id);
    if (!row)
        return Status();
    if (!isVisible((*row)[ZIB_CERT::vlastnik]))
        return Error{0, "Certifikát může odebrat jen jeho vlastník nebo správce."};
    const QString file = (*row)[ZIB_CERT::soubor];
    const Status removed =
        certificates->transact([&] { certificates->rows<ZIB_CERT>().where(Expr::field("id") == id).remove(); });
    if (removed)
        QFile::remove(file);
    return removed;
}

QString certificatePassword(int id)
{
    if (!ownPractice())
        return {};
    Result<Database> certificates = store();
    if (!certificates)
        return {};
    const auto row = certificates->find(ZIB_CERT::id, id);
    return row && isOwn((*row)[ZIB_CERT::vlastnik]) ? sys_decrypt_string((*row)[ZIB_CERT::heslo]) : QString();
}

Status claimCertificates()
{
    ZEPIR_TRY(ownPractice());
    const QString doctor = uconfig.cZibLekar().trimmed();
    if (doctor.isEmpty() || !oApp.oZumpa)
        return {};
    // The name in his stored settings, not one typed into a dialog; and his alone in the practice.
    QStringList holders;
    for (const Record& setting : oApp.oZumpa->rows({"CHODNOTA", std::nullopt, uconfig.cZibLekar.storedName()})) {
        const QString login = setting.get<QString>("nazev1").trimmed();
        if (setting.get<QString>("hodn_chr").trimmed().compare(doctor, Qt::CaseInsensitive) == 0 &&
            !holders.contains(login, Qt::CaseInsensitive))
            holders << login;
    }
    if (holders.size() != 1 || holders.front().compare(oApp.cUzivatel.trimmed(), Qt::CaseInsensitive) != 0)
        return {};
    Result<Database> certificates = store();
    if (!certificates)
        return certificates.error();
    const Rows former =
        certificates->rows<ZIB_CERT>().matching(ZIB_CERT::vlastnik, doctor).where([](const Record& row) {
            return !isClaimed(row.get<QString>("vlastnik").trimmed());
        });
    if (!former.exists())
        return {};
    return certificates->transact([&] {
        former.update([](Record& row) {
            // One that this data source's key no longer opens keeps its stored form: the file is still his.
            const QString stored = row.get<QString>("heslo").trimmed();
            if (const QString clear = sys_decrypt_string(stored); !clear.isEmpty())
                row.set("heslo", storedOwnSecret(clear));
            row.set("vlastnik", ownOwner());
        });
    });
}

} // namespace zepir
