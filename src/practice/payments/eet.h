#pragma once

#include "platform/core/decimal.h"

#include <QString>

#include <functional>
#include <memory>

namespace zepir {

/// The client of the electronic record of sales: its properties are set before a call of `evidence`, whose
/// answer it leaves in the others.
class eet {
public:
    virtual ~eet() = default;

    QString lc_id_dic;
    int li_id_provoz = 0;
    QString lc_id_pokl;
    bool ll_zjednoduseny_rezim_trzby = false;
    QString lc_zdroj_evid;

    /// The id of the record made, and the portal's answer to it.
    int li_id = 0;
    int li_ret_chybovy_kod = 0;
    QString lc_ret_chyba;

    /// Records a sale; the amounts follow the order of the portal's message. False when no record was made.
    virtual bool evidence(const QString& poradoveCislo, Decimal celkovaTrzba, Decimal zakladNepodlehajiciDph,
                          Decimal zakladDan1, Decimal dan1, Decimal zakladDan2, Decimal dan2, Decimal zakladDan3,
                          Decimal dan3, Decimal cestovniSluzba, Decimal pouziteZbozi1, Decimal pouziteZbozi2,
                          Decimal pouziteZbozi3, Decimal urcenoCerpZuct, Decimal cerpZuct, int idZdroje, int idPuvodni,
                          bool storno) = 0;
    /// Shows the client's own error, after `evidence` has failed.
    virtual void chyba() = 0;
};

/// Makes the client that the practice uses. The record of sales is not reached yet, so until its module replaces
/// the maker each call fails and says so.
std::unique_ptr<eet> makeEet();
void setEetMaker(std::function<std::unique_ptr<eet>()> maker);

} // namespace zepir
