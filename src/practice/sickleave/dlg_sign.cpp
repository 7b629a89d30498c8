#include "practice/sickleave/dlg_sign.h"

#include "framework/context/msg.h"
#include "framework/sys/passwords.h"
#include "platform/crypto/x509_certificate.h"
#include "platform/os/files.h"
#include "practice/core/settings.h"
#include "practice/sickleave/rules.h"

#include <QLabel>

namespace zepir {

namespace {

constexpr char kTitle[] = "Elektronický podpis";

QString joined(const X509Certificate& certificate, bool issuer)
{
    QStringList pieces;
    for (const char* label : {"CN", "O", "OU", "C"}) {
        const QStringList values = issuer ? certificate.issuerInfo(label) : certificate.subjectInfo(label);
        for (const QString& value : values)
            pieces << QString(label) + '=' + (value.contains(u',') ? '"' + value + '"' : value);
    }
    return pieces.join(", ");
}

/// The certificates of a file: PKCS#12 under the user's certificate password, or PEM or DER.
QList<X509Certificate> certificatesIn(const QString& path, const QString& password)
{
    const Result<QByteArray> bytes = readFile(path);
    if (!bytes)
        return {};
    QList<X509Certificate> found = X509Certificate::fromPem(*bytes);
    if (found.isEmpty())
        found = X509Certificate::fromDer(*bytes);
    if (found.isEmpty())
        found = X509Certificate::fromPkcs12(*bytes, password.toUtf8());
    return found;
}

class CertificateWindow : public dlgwiz {
public:
    explicit CertificateWindow(const X509Certificate& certificate)
        : dlgwiz("frmCertifikat", "Certifikát"), subject_(joined(certificate, false)),
          issuer_(joined(certificate, true)), serial_(QString::fromLatin1(certificate.serialNumber())),
          validity_(certificate.effectiveDate().toString("dd.MM.yyyy") + " - " +
                    certificate.expiryDate().toString("dd.MM.yyyy"))
    {
        body().display("Vystaven pro:", subject_).named("txtSubjekt").chars(50);
        body().display("Vydavatel:", issuer_).named("txtVydavatel").chars(50);
        body().display("Sériové číslo:", serial_).named("txtSerial").chars(50);
        body().display("Platnost:", validity_).named("txtPlatnost");
        cmdZrus.hide();
    }

private:
    QString subject_, issuer_, serial_, validity_;
};

} // namespace

void showCertificateWindow(const X509Certificate& certificate)
{
    CertificateWindow(certificate).run();
}

dlg_sign::dlg_sign() : dlgwiz("dlg_sign", kTitle)
{
    setHelpContextId(514000);
    Panel& outcome = body().row();
    auto* light = new QLabel;
    light->setObjectName("lblSemafor");
    light->setFixedSize(24, 24);
    light->setAutoFillBackground(true);
    outcome.add(light);
    outcome.textOf(result_).named("lblVysledek");
    onRefresh(this, [this, light] {
        QPalette palette = light->palette();
        palette.setColor(QPalette::Window, lnErrorCode == 0 ? Qt::green : Qt::red);
        light->setPalette(palette);
        light->setAccessibleName(lnErrorCode == 0 ? "Zelená" : "Červená");
    });
    body().display("Certifikát vystaven pro:", lcSubjekt).named("txtSubjekt").chars(50);
    body().display("Vydavatel:", lcVydavatel).named("txtVydavatel").chars(50);
    body().display("Sériové číslo:", lcSerial).named("txtSerial").chars(50);
    body().button("Zobrazit certifikát", [this] { showCertificate(); }).named("cmdCertifikat");
    cmdZrus.hide();
}

void dlg_sign::aboutToShow()
{
    setWindowTitle(lcTitulek);
    lcSubjekt = prelo_cer_dia(lcSubjekt);
    lcVydavatel = prelo_cer_dia(lcVydavatel);
    const bool valid = lnErrorCode == 0;
    result_ = valid ? "Podpis je v pořádku."
                    : "Podpis se nepodařilo ověřit. Dokument byl změněn nebo certifikát je neplatný.";
}

void dlg_sign::showCertificate()
{
    if (lnCertTyp == 1)
        showFromStore();
    else
        showFromFile();
}

void dlg_sign::showFromStore()
{
    const QString subject = lcSubjekt.trimmed();
    for (const X509Certificate& certificate :
         certificatesIn(uconfig.cZibCertSoubor(), sys_decrypt_string(uconfig.cZibCertHeslo()))) {
        const QString name = commonNamePart(joined(certificate, false)).trimmed();
        if (!name.isEmpty() && subject.contains(name)) {
            showCertificateWindow(certificate);
            return;
        }
    }
    msg::info("Certifikát nebyl nalezen v úložišti.", kTitle);
}

void dlg_sign::showFromFile()
{
    const QString path = lcCertSoubor.trimmed();
    if (!path.toUpper().endsWith("CER")) {
        msg::info("Tímto způsobem lze zobrazit pouze certifikáty typu CER.", kTitle);
        return;
    }
    if (!fileExists(path)) {
        msg::vystraha("Soubor s certifikátem nebyl nalezen.", kTitle);
        return;
    }
    const QList<X509Certificate> certificates = certificatesIn(path, {});
    if (certificates.isEmpty()) {
        msg::info("Certifikát se nepodařilo zobrazit.", kTitle);
        return;
    }
    showCertificateWindow(certificates.first());
}

} // namespace zepir
