#pragma once

#include "platform/core/decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace zepir {

/// The client of the electronic record of sales: its properties are set before a call, whose answer it leaves in
/// the others. Each sale is a row of `ETRZBY`, which waits until the service has given it its fiscal code.
class eet {
public:
    virtual ~eet() = default;

    bool ll_eet_evid = false;
    QString lc_id_dic;
    int li_id_provoz = 0;
    QString lc_id_pokl;
    /// Only stores the sale, with its codes, and sends nothing.
    bool ll_zjednoduseny_rezim_trzby = false;
    QString lc_zdroj_evid;
    /// Sends to the service's test environment.
    bool llEetPlayground = false;

    /// The id of the record made, and the service's answer to it.
    int li_id = 0;
    int li_ret_chybovy_kod = 0;
    QString lc_ret_chyba;
    /// The error is the service's own refusal; otherwise it arose here and nothing reached the service.
    bool answeredByService = false;

    /// What is_cert() has found of a cash-register certificate.
    bool ll_cert_ok = false;
    int liDobaplatnosticert = 0; ///< days of validity left
    bool llIsCertExpired = false;
    int lires = 0;
    QString lc_cert_serial;
    QString lc_cert_subject;
    QString lc_cert_issuer;
    QString lc_cert_od_do;

    /// Records a sale; the amounts follow the order of the service's message. False when no record was made.
    virtual bool evidence(const QString& poradoveCislo, Decimal celkovaTrzba, Decimal zakladNepodlehajiciDph,
                          Decimal zakladDan1, Decimal dan1, Decimal zakladDan2, Decimal dan2, Decimal zakladDan3,
                          Decimal dan3, Decimal cestovniSluzba, Decimal pouziteZbozi1, Decimal pouziteZbozi2,
                          Decimal pouziteZbozi3, Decimal urcenoCerpZuct, Decimal cerpZuct, int idZdroje, int idPuvodni,
                          bool storno) = 0;
    /// Sends the stored sale again and writes the answer into its row. False when it still has no code.
    virtual bool resend(int id) = 0;
    /// Shows the client's own error, after a call has failed.
    virtual void chyba() = 0;

    /// Shows in the status bar how many sales wait.
    void statusbar_refresh();
    /// Loads the certificate of that cash device and fills the answers above; false when there is none.
    bool is_cert(const QString& dic, int provoz, const QString& pokl);
};

/// Makes the client that the practice uses.
std::unique_ptr<eet> makeEet();
/// For tests: another client. An empty maker puts ours back.
void setEetMaker(std::function<std::unique_ptr<eet>()> maker);

} // namespace zepir
