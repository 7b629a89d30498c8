#pragma once

#include "platform/net/connection.h"
#include "platform/table/cursor.h"

#include <QDate>
#include <QString>

#include <map>
#include <nlohmann/json_fwd.hpp>

namespace zepir {

/// The client of the social-security case register. The caller sets the properties, runs one action by name and reads
/// what it left: `Akce` is true when the register accepted, and `chyba()` tells the user why it did not.
///
/// Each action is one JSON request over verified HTTPS to the installation setting `hosts/ikr` (`hosts/ikrTest` for
/// the test environment). The doctor's password travels only in the request's authentication; the exchanged messages
/// are kept only while the installation setting `ikr/keepMessages` says so, and never with the password.
class hpn {
public:
    struct Doctor {
        QString cKlientID;
        QString cJmenoUzivatele;
        QString cOrganizaceNazev;
        QString cOrganizaceICO;
        QString cPZS;
    };
    struct Document {
        QDate dDatumVystaveni;
        bool lBezPodani = false;
        bool lBezPripadu = false;
    };
    struct Podani {
        QString cCisloRozhodnuti;
        QString cIcpe;
        QString cIdPodani;
    };

    hpn();
    ~hpn();

    /// Sets the credentials, the test-environment switch, the computer's date and the doctor from the settings.
    void setUpFromSettings(bool withWorkplace = true);

    bool Akce(const QString& action);
    /// Shows why the last action failed.
    void chyba() const;
    const QString& errorText() const { return error_; }

    /// The result cursor of that alias; the caller takes it over.
    std::optional<Cursor> take(const QString& alias);
    /// The reply's own values beside its cursors (the id of a filing, its time).
    QString replyValue(const char* name) const;
    /// All of them, by name.
    std::map<QString, QString> replyValues() const;

    QString lc_auth_ucet_lekare;
    QString lc_auth_heslo;
    QString lc_lekar_plne_jmeno;
    bool ll_playground_server = false;
    Document oDocument;
    Doctor oDoctor;
    Podani oPodani;
    /// What a filing carries, field by field.
    std::map<QString, QString> data;

    QString lc_resp_podani_alias;
    QString lc_resp_nezprac_alias;
    QString lc_resp_zadosti_alias;
    QString lc_resp_pripady_alias;
    QString lc_resp_registry_alias;
    QString lc_resp_notif_alias;

    NetConnection connection;

private:
    QByteArray request(const QString& action) const;
    bool read(const QByteArray& reply);
    void keep(const QString& action, const QByteArray& sent, const QByteArray& received) const;

    QString error_;
    bool notConfigured_ = false;
    std::map<QString, Cursor> cursors_;
    std::unique_ptr<nlohmann::ordered_json> reply_;
};

/// The cursor that the register's rows of that alias go into.
std::optional<Cursor> registerCursor(const QString& alias);

} // namespace zepir
