#pragma once

#include "platform/os/installation.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zepir {
class Database;
}

namespace zepir::sibling {

inline constexpr InstallationKey<QString> kVatPayerHost{"hosts/vatPayerService"};
inline constexpr InstallationKey<QString> kVatPayerNamespace{"hosts/vatPayerServiceNamespace"};

/// An account that the register publishes for a payer.
struct PublishedAccount {
    QString ucet; ///< "prefix-number/bank", without the prefix when it has none
    QString iban; ///< an account in another form
    QDate datumZverejneni;
    QDate datumZverejneniUkonceni;
};

/// The register's answer for one VAT id.
struct PayerStatus {
    QString dic;
    int nespolehlivyPlatce = 0; ///< 2 unreliable, 1 reliable, 9 not found, 0 anything else
    QDate datumZverejneniNespolehlivosti;
    QString cisloFu;
    QDate datumPosledniKontroly;
    std::vector<PublishedAccount> ucty; ///< empty when none is published
};

/// A row of a request: the id as it is sent, and the answer when the register gave one.
struct PayerQuery {
    QString dic;
    std::optional<PayerStatus> status;
};

inline constexpr int kMaxPayersAsked = 100;

/// Asks the register about at most 100 ids. False after a failure, which the user has been shown.
bool dej_stav_platce_dph(std::vector<PayerQuery>& list);
/// Reads the register's answer, whose elements are of the namespace `space`, into the list; false with the reason in
/// `error`.
bool readPayerAnswer(const QByteArray& answer, const QString& space, std::vector<PayerQuery>& list, QString& error);

/// Asks about the partners of these ids whose answer is older than `nZibDPHExpire` days, and stores the answers in
/// `CISICO` and `CISICOBU`. The number of requests that failed, each told to the user.
int ws_dph(const Database& firm, const QStringList& ids);

/// "yyyy-mm-dd", anything after it ignored; an empty date for an empty or invalid text.
QDate dej_datum_xml(const QString& text);

/// Whether the rate is one of the comma-separated rates, 21, 21.0 and 21,0 alike.
bool is_dph_inlist(const QString& rate, const QString& list);

/// The IBAN of a national account "prefix-number/bank"; empty when it has no bank code.
QString ucet2iban(const QString& account);

} // namespace zepir::sibling
