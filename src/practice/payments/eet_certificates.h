#pragma once

#include "platform/core/error.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace zepir {

/// A cash-register certificate of the record of sales: a PKCS#12 file in the data source's folder `certs`.
struct CashCertificate {
    int id = 0;
    QString dic;
    int provoz = 0;
    QString pokl;
    QString filename; ///< within the folder
    QString serial;
    QString subject;
    QString issuer;
    QDate validFrom;
    QDate validTo;

    /// "01.01.2025 - 31.12.2026".
    QString period() const;
};

/// The folder of the certificates.
QString cashCertificateFolder();
Result<std::vector<CashCertificate>> listCashCertificates();
/// Checks the file against its password, copies it into the folder and lists it for that cash device.
Result<CashCertificate> addCashCertificate(const QString& path, const QString& password, const QString& dic, int provoz,
                                           const QString& pokl);
/// Takes it from the list and erases its copy.
Status removeCashCertificate(int id);
/// The certificate of the cash device, or the one chosen by its id when `id` is not 0.
std::optional<CashCertificate> findCashCertificate(const QString& dic, int provoz, const QString& pokl, int id = 0);

/// What signs a sale: its signature code (PKP) of `text`, the security code (BKP) derived from it, and the
/// certificate itself for the service to check them.
struct SaleSignature {
    QByteArray pkp;         ///< Base64
    QString bkp;            ///< 40 hexadecimal digits in five groups
    QByteArray certificate; ///< DER, Base64
};
Result<SaleSignature> signSale(const CashCertificate& certificate, const QByteArray& text);

} // namespace zepir
