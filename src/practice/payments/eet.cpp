#include "practice/payments/eet.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/status.h"
#include "framework/context/uniq.h"
#include "platform/core/clock.h"
#include "platform/net/http.h"
#include "platform/net/json_text.h"
#include "platform/os/installation.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "practice/payments/eet_certificates.h"
#include "practice/payments/sales_record.h"
#include "tables/etrzby.h"

#include <nlohmann/json.hpp>

#include <QUuid>

namespace zepir {

namespace {

using json = nlohmann::ordered_json;

constexpr char kCaption[] = "EET";
constexpr int kNotSent = -1;

std::string utf8(const QString& text)
{
    return text.trimmed().toStdString();
}

std::string amount(Decimal value)
{
    return value.toString(2).toStdString();
}

std::string moment(const DateTime& time)
{
    return time.isNull() ? std::string() : QDateTime(time.date(), time.time()).toString(Qt::ISODate).toStdString();
}

DateTime momentOf(const QString& text)
{
    const QDateTime time = QDateTime::fromString(text.left(19), Qt::ISODate);
    return time.isValid() ? DateTime(time) : DateTime();
}

/// What the signature code covers, as the service checks it.
QByteArray signedText(const Record& sale)
{
    return QString("%1|%2|%3|%4|%5|%6")
        .arg(sale.get<QString>("dic_popl").trimmed())
        .arg(sale.get<int>("id_provoz"))
        .arg(sale.get<QString>("id_pokl").trimmed(), sale.get<QString>("porad_cis").trimmed(),
             QString::fromStdString(moment(sale.get<DateTime>("dat_trzby"))),
             sale.get<Decimal>("celk_trzba").toString(2))
        .toUtf8();
}

/// Ours, over verified HTTPS to the host of the installation settings.
class SalesRecordClient : public eet {
public:
    bool evidence(const QString& poradoveCislo, Decimal celkovaTrzba, Decimal zakladNepodlehajiciDph,
                  Decimal zakladDan1, Decimal dan1, Decimal zakladDan2, Decimal dan2, Decimal zakladDan3, Decimal dan3,
                  Decimal cestovniSluzba, Decimal pouziteZbozi1, Decimal pouziteZbozi2, Decimal pouziteZbozi3,
                  Decimal urcenoCerpZuct, Decimal cerpZuct, int idZdroje, int idPuvodni, bool storno) override;
    bool resend(int id) override;
    void chyba() override
    {
        msg::varovani(lc_ret_chyba.isEmpty() ? "Tržbu se nepodařilo zaevidovat." : lc_ret_chyba, kCaption);
    }

private:
    bool fail(int code, const QString& reason)
    {
        li_ret_chybovy_kod = code;
        lc_ret_chyba = reason;
        return false;
    }
    /// The customisation dialog switches the whole run to the test environment through the product object.
    bool playground() const
    {
        return llEetPlayground || oApp.oMojeAplikace->llEetPlayground || oApp.sys_pltf_developer ||
               oApp.sys_pltf_betauser;
    }
    /// Signs the sale when it has no codes yet; false, with the reason, when there is no certificate for it.
    bool sign(Record& sale);
    /// Sends the locked sale and puts the answer into it.
    bool send(Record& sale);
};

bool SalesRecordClient::sign(Record& sale)
{
    if (!sale.get<QString>("pkp").isEmpty())
        return true;
    if (sale.get<QString>("dic_popl").trimmed().isEmpty())
        return fail(kNotSent, "V nastavení evidence tržeb chybí DIČ poplatníka, tržbu nelze podepsat.");
    const auto certificate = findCashCertificate(sale.get<QString>("dic_popl"), sale.get<int>("id_provoz"),
                                                 sale.get<QString>("id_pokl"), uconfig.iZibEetCertId());
    if (!certificate)
        return fail(kNotSent, QString("Pro DIČ %1, provozovnu %2 a pokladní zařízení %3 není zaveden pokladní "
                                      "certifikát.")
                                  .arg(sale.get<QString>("dic_popl").trimmed())
                                  .arg(sale.get<int>("id_provoz"))
                                  .arg(sale.get<QString>("id_pokl").trimmed()));
    const auto signature = signSale(*certificate, signedText(sale));
    if (!signature)
        return fail(kNotSent, signature.error().text);
    sale.set("pkp", QString::fromLatin1(signature->pkp));
    sale.set("bkp", signature->bkp);
    sale.set("serialnum", certificate->serial);
    return true;
}

bool SalesRecordClient::send(Record& sale)
{
    const bool test = sale.get<bool>("piskoviste");
    const Result<QString> address =
        installationUrl(InstallationKey<QString>{test ? "hosts/eet-test" : "hosts/eet"}, "/trzba");
    if (!address)
        return fail(kNotSent, address.error().text);
    if (!sign(sale))
        return false;
    const bool first = sale.get<DateTime>("dat_odesl").isNull();
    const DateTime sent = Clock::now();
    json body{{"uuid_zpravy", utf8(sale.get<QString>("uuid_zpr"))},
              {"dat_odesl", moment(sent)},
              {"prvni_zaslani", first},
              {"overeni", sale.get<bool>("overeni")},
              {"dic_popl", utf8(sale.get<QString>("dic_popl"))},
              {"id_provoz", sale.get<int>("id_provoz")},
              {"id_pokl", utf8(sale.get<QString>("id_pokl"))},
              {"porad_cis", utf8(sale.get<QString>("porad_cis"))},
              {"dat_trzby", moment(sale.get<DateTime>("dat_trzby"))},
              {"celk_trzba", amount(sale.get<Decimal>("celk_trzba"))},
              {"rezim", sale.get<int>("rezim")},
              {"pkp", sale.get<QString>("pkp").toStdString()},
              {"bkp", sale.get<QString>("bkp").toStdString()}};
    for (const char* field : {"zakl_nepod", "zakl_dan1", "dan1", "zakl_dan2", "dan2", "zakl_dan3", "dan3", "cest_sluz",
                              "pouz_zboz1", "pouz_zboz2", "pouz_zboz3", "urc_cer_zu", "cerp_zuct"})
        if (const Decimal value = sale.get<Decimal>(field); !value.isZero())
            body[field] = amount(value);
    const auto certificate = findCashCertificate(sale.get<QString>("dic_popl"), sale.get<int>("id_provoz"),
                                                 sale.get<QString>("id_pokl"), uconfig.iZibEetCertId());
    if (certificate)
        body["certifikat"] = certificate->serial.toStdString();

    sale.set("dat_odesl", sent);
    sale.set("prvni_zasl", first);
    const Result<HttpResponse> response = httpSend({.url = *address,
                                                    .method = "POST",
                                                    .headers = {"Content-Type: application/json"},
                                                    .body = QByteArray::fromStdString(body.dump())});
    if (!response)
        return fail(kNotSent, "Spojení se službou elektronické evidence tržeb se nezdařilo: " + response.error().text);
    const json answer = json::parse(response->body.toStdString(), nullptr, false);
    if (answer.is_discarded() || !answer.is_object())
        return fail(
            kNotSent,
            QString("Služba elektronické evidence tržeb odpověděla nesrozumitelně (stav %1).").arg(response->status));
    if (const auto refusal = answer.find("chyba"); refusal != answer.end() && refusal->is_object()) {
        const int code = refusal->value("kod", kNotSent);
        const QString reason = memberText(*refusal, "text");
        sale.set("kod_ch", code);
        sale.set("chyba", reason);
        sale.set("dat_odmit", Clock::now());
        answeredByService = true;
        return fail(code, reason.isEmpty() ? QString("Služba odmítla tržbu (kód %1).").arg(code) : reason);
    }
    const QString fik = memberText(answer, "fik");
    if (!response->ok() || fik.isEmpty())
        return fail(kNotSent,
                    QString("Služba elektronické evidence tržeb nevrátila FIK (stav %1).").arg(response->status));
    sale.set("fik", fik);
    sale.set("dat_prij", momentOf(memberText(answer, "dat_prij")));
    sale.set("varovani", memberText(answer, "varovani").left(20));
    sale.set("kod_ch", 0);
    sale.set("chyba", QString());
    return true;
}

bool SalesRecordClient::evidence(const QString& poradoveCislo, Decimal celkovaTrzba, Decimal zakladNepodlehajiciDph,
                                 Decimal zakladDan1, Decimal dan1, Decimal zakladDan2, Decimal dan2, Decimal zakladDan3,
                                 Decimal dan3, Decimal cestovniSluzba, Decimal pouziteZbozi1, Decimal pouziteZbozi2,
                                 Decimal pouziteZbozi3, Decimal urcenoCerpZuct, Decimal cerpZuct, int idZdroje,
                                 int idPuvodni, bool storno)
{
    li_id = 0;
    li_ret_chybovy_kod = 0;
    lc_ret_chyba.clear();
    answeredByService = false;
    const Database& database = practiceDatabase();
    RecordOf<ETRZBY> sale;
    const int id = nove_id("ETRZBY");
    sale.set(ETRZBY::id, id).set(ETRZBY::zdr_evid, lc_zdroj_evid).set(ETRZBY::id_zdr_ev, idZdroje);
    sale.set(ETRZBY::uuid_zpr, QUuid::createUuid().toString(QUuid::WithoutBraces));
    sale.set(ETRZBY::piskoviste, playground()).set(ETRZBY::test, playground());
    sale.set(ETRZBY::dic_popl, lc_id_dic).set(ETRZBY::id_provoz, li_id_provoz).set(ETRZBY::id_pokl, lc_id_pokl);
    sale.set(ETRZBY::doklad, poradoveCislo).set(ETRZBY::porad_cis, poradoveCislo);
    sale.set(ETRZBY::verze_dokl, idPuvodni != 0 ? 2 : 1).set(ETRZBY::storno, storno);
    sale.set(ETRZBY::dat_trzby, Clock::now());
    sale.set(ETRZBY::rezim, ll_zjednoduseny_rezim_trzby ? 1 : 0);
    const std::pair<Field<ETRZBY, Decimal>, Decimal> amounts[] = {
        {ETRZBY::celk_trzba, celkovaTrzba},   {ETRZBY::zakl_nepod, zakladNepodlehajiciDph},
        {ETRZBY::zakl_dan1, zakladDan1},      {ETRZBY::dan1, dan1},
        {ETRZBY::zakl_dan2, zakladDan2},      {ETRZBY::dan2, dan2},
        {ETRZBY::zakl_dan3, zakladDan3},      {ETRZBY::dan3, dan3},
        {ETRZBY::cest_sluz, cestovniSluzba},  {ETRZBY::pouz_zboz1, pouziteZbozi1},
        {ETRZBY::pouz_zboz2, pouziteZbozi2},  {ETRZBY::pouz_zboz3, pouziteZbozi3},
        {ETRZBY::urc_cer_zu, urcenoCerpZuct}, {ETRZBY::cerp_zuct, cerpZuct}};
    for (const auto& [field, value] : amounts)
        if (!sale.trySet(field, value))
            return fail(kNotSent, "Částka tržby je příliš velká pro evidenci tržeb.");
    // Signed now, so that the receipt can carry the codes even when it cannot be sent.
    const bool signed_ = sign(sale);
    if (const Status stored = database.transact([&] { database.append(sale); }); !stored)
        return fail(kNotSent, "Tržbu nelze uložit: " + stored.error().text);
    li_id = id;
    statusbar_refresh();
    if (!signed_ || ll_zjednoduseny_rezim_trzby)
        return true;
    resend(id);
    return true;
}

bool SalesRecordClient::resend(int id)
{
    li_ret_chybovy_kod = 0;
    lc_ret_chyba.clear();
    answeredByService = false;
    CursorOf<ETRZBY> sales = practiceDatabase().cursor<ETRZBY>();
    if (!sales.seek(ETRZBY::tags::id, KeyValues(id)))
        return fail(kNotSent, QString("Tržba č. %1 není v evidenci.").arg(id));
    // Another station that is sending it holds the row; once it has let go the row has its code.
    if (!sales.lock())
        return fail(kNotSent, "Tržbu právě odesílá jiná stanice.");
    const auto unlock = qScopeGuard([&] { sales.unlockAll(); });
    if (!sales[ETRZBY::fik].trimmed().isEmpty())
        return true;
    if (sales[ETRZBY::overeni])
        return fail(kNotSent, "Tržba odeslaná v ověřovacím režimu se znovu neodesílá.");
    Record sale = sales.record();
    const bool sent = send(sale);
    for (const QString& field : {"pkp", "bkp", "serialnum", "dat_odesl", "prvni_zasl", "fik", "dat_prij", "varovani",
                                 "kod_ch", "chyba", "dat_odmit"})
        if (sale.value(field) != sales.value(field))
            sales.Cursor::set(field, sale.value(field));
    if (sales.hasChanges())
        if (const Status stored = sales.database().transact([&] { sales.save().orThrow(); }); !stored)
            return fail(kNotSent, "Odpověď na tržbu nelze uložit: " + stored.error().text);
    return sent;
}

std::function<std::unique_ptr<eet>()>& maker()
{
    static std::function<std::unique_ptr<eet>()> made;
    return made;
}

} // namespace

void eet::statusbar_refresh()
{
    if (oApp.oStatusBar && oApp.database)
        oApp.oStatusBar->showSales(int(pendingSales(practiceDatabase())));
}

bool eet::is_cert(const QString& dic, int provoz, const QString& pokl)
{
    ll_cert_ok = false;
    llIsCertExpired = false;
    liDobaplatnosticert = 0;
    lires = 0;
    const auto certificate = findCashCertificate(dic, provoz, pokl);
    if (!certificate)
        return false;
    ll_cert_ok = true;
    lc_cert_serial = certificate->serial;
    lc_cert_subject = certificate->subject;
    lc_cert_issuer = certificate->issuer;
    lc_cert_od_do = certificate->period();
    liDobaplatnosticert = int(Clock::today().daysTo(certificate->validTo));
    llIsCertExpired = liDobaplatnosticert < 0;
    return true;
}

std::unique_ptr<eet> makeEet()
{
    return maker() ? maker()() : std::make_unique<SalesRecordClient>();
}

void setEetMaker(std::function<std::unique_ptr<eet>()> made)
{
    maker() = std::move(made);
}

} // namespace zepir
