#pragma once

#include "platform/net/http.h"
#include "platform/table/cursor.h"

#include <nlohmann/json.hpp>

#include <QDate>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace zepir {

/// The transport that the drug agency's two clients share: one JSON request to one action, over verified HTTPS to
/// the host of the installation's `[hosts]`, with the account only in the request's authentication. A client object
/// serves one call.
class AgencyClient {
public:
    AgencyClient(const AgencyClient&) = delete;
    AgencyClient& operator=(const AgencyClient&) = delete;
    virtual ~AgencyClient() = default;

    // Set before the call.
    bool llDebugXml = false; ///< keeps the exchange, without the account, in the private temporary folder
    QString lc_auth_ucet_lekare;
    QString lc_auth_heslo;
    QString lc_lekar_plne_jmeno;
    bool ll_playground_server = false; ///< the agency's test environment
    QString lc_ID_Dokladu;
    QString lc_AutorizacniID;

    // Filled by a successful call.
    QString lc_resp_id_podani;
    QString lc_resp_id_zpravy;
    QString lc_resp_id_dokladu;
    QString lc_resp_upo_popis; ///< a warning that came with the success
    QString lc_resp_upo_dopor; ///< what the agency recommends about it

    /// Runs the action; false when it failed, and chyba() then tells why.
    bool Akce(const QString& action);
    /// Reads the answer to the action as a call does; false, with errorText(), for a refusal or no answer at all.
    bool take(const QString& action, const HttpResponse& response);
    /// Shows why the last call failed.
    void chyba() const;
    const QString& errorText() const { return error_; }
    /// The whole answer of the last successful call.
    const nlohmann::ordered_json& answer() const { return answer_; }
    /// Where the last exchange was kept; empty when it was not.
    const QString& keptIn() const { return keptIn_; }

protected:
    AgencyClient(const char* service, const char* testService, QString caption);

    /// The request's own part, beside what every request carries.
    virtual nlohmann::ordered_json request(const QString& action) const = 0;
    virtual void read(const QString& action, const nlohmann::ordered_json& answer);

private:
    void keep(const QString& action, const QByteArray& sent, const QByteArray& received);

    const char* service_;
    const char* testService_;
    QString caption_;
    QString error_;
    QString keptIn_;
    nlohmann::ordered_json answer_;
};

/// The rows that an answer gives under `name`, as a temporary table of `definition`; missing fields stay empty,
/// unknown ones are ignored.
Result<Cursor> rowsOf(const nlohmann::ordered_json& answer, const char* name, const TableDef& definition);

/// The same for rows whose fields the answer alone tells: each becomes a text column of its name.
Cursor textRowsOf(const nlohmann::ordered_json& answer, const char* name);

/// The drug agency's service of electronic prescriptions and vouchers.
class sukl : public AgencyClient {
public:
    sukl();

    struct Doctor {
        QString cLekarID, cPZS, cKodPracoviste, cIcz, cTelefon, cIcp, cOdb, cEmail, cOddeleni;
    } oDoctor;
    struct Document {
        QDate dDatumVystaveni;
        QDate dPlatnostDo;
        nlohmann::ordered_json oObsah = nlohmann::ordered_json::object(); ///< the prescription or voucher itself
    } oDocument;
    QString lc_kod_sukl; ///< of the drug whose stocks are asked for
    QString lc_psc;

    /// The cursor `name` of the last answer (`c_lekarny`, `cur_PREDPIS`, ...), in the shape of `definition`.
    Result<Cursor> cursor(const char* name, const TableDef& definition) const
    {
        return rowsOf(answer(), name, definition);
    }

private:
    nlohmann::ordered_json request(const QString& action) const override;
};

/// An electronic voucher as the store of vouchers holds it, page by page as its state dialog shows it.
struct VoucherState {
    struct Page {
        QString caption;
        std::vector<std::pair<QString, QString>> lines; ///< label and value, in the answer's order
    };
    std::vector<Page> pages; ///< always the eight, each possibly empty
    QString attachments;     ///< how many attachments the store holds
};

/// Reads the answer to `NacistPoukaz`; what is not an object (or, for the dispensings, a list of them) stays out.
VoucherState voucherStateOf(const nlohmann::ordered_json& answer);

/// The drug agency's store of the electronic vouchers' attachments.
class pzp : public AgencyClient {
public:
    pzp();

    struct Doctor {
        QString cLekarID, cPZS, cKodPracoviste;
    } oDoctor;
    struct Document {
        QString cID_Dokladu, cID_Prilohy;
    } oDoklad;
    struct Attachment {
        QString cTypPrilohy, cNazev, cPopis, cZP, cSoubor;
    } oPriloha;

    struct ListedAttachment {
        QString cID_Prilohy, cZalozeni, cTypPrilohy, cNazev, cPopis, cJmenoUzivatele, cRoleUzivatele;
    };
    std::vector<ListedAttachment> oPrilohy;
    QString lc_resp_id_prilohy;
    struct Downloaded {
        QString cSoubor; ///< where the attachment was saved
    } lo_resp_priloha;

private:
    nlohmann::ordered_json request(const QString& action) const override;
    void read(const QString& action, const nlohmann::ordered_json& answer) override;
};

} // namespace zepir
