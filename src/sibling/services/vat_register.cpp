#include "sibling/services/vat_register.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/context/status.h"
#include "framework/context/uniq.h"
#include "framework/sys/text.h"
#include "framework/sys/web.h"
#include "framework/ui/kody/transfers.h"
#include "platform/core/clock.h"
#include "platform/core/date.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "tables/cisico.h"
#include "tables/cisicobu.h"

#include <pugixml.hpp>

#include <sstream>

namespace zepir::sibling {
namespace {

constexpr char kEnvelope[] = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr char kPath[] = "/dpr/axis2/services/rozhraniCRPDPH.rozhraniCRPDPHSOAP";
constexpr int kPort = 443;
constexpr char kTitle[] = "Závažná chyba!";
constexpr char kUnintelligible[] = "Nesrozumitelná odpověď od webové služby (ARES)";

QString attribute(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

/// The children of that local name in the namespace, whatever prefix the answer gives them.
std::vector<pugi::xml_node> children(const pugi::xml_node& parent, const char* name, const QString& space)
{
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node node : parent.children()) {
        const QString qualified = QString::fromUtf8(node.name());
        const QString local = qualified.section(':', -1);
        if (local != QLatin1String(name))
            continue;
        // The namespace of the prefix, declared on the node or on one of its ancestors.
        const QString prefix = qualified.contains(':') ? qualified.section(':', 0, 0) : QString();
        const QByteArray declaration = (prefix.isEmpty() ? QString("xmlns") : "xmlns:" + prefix).toUtf8();
        for (pugi::xml_node scope = node; scope; scope = scope.parent()) {
            if (const pugi::xml_attribute declared = scope.attribute(declaration.constData())) {
                if (QString::fromUtf8(declared.value()) == space)
                    found.push_back(node);
                break;
            }
        }
    }
    return found;
}

pugi::xml_node child(const pugi::xml_node& parent, const char* name, const QString& space)
{
    const std::vector<pugi::xml_node> found = children(parent, name, space);
    return found.empty() ? pugi::xml_node() : found.front();
}

int reliabilityCode(const QString& text)
{
    if (text == "ANO")
        return 2;
    if (text == "NE")
        return 1;
    if (text == "NENALEZEN")
        return 9;
    return 0;
}

QString requestOf(const std::vector<PayerQuery>& list, const QString& space)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("soapenv:Envelope");
    root.append_attribute("xmlns:soapenv") = kEnvelope;
    root.append_attribute("xmlns:roz") = space.toUtf8().constData();
    pugi::xml_node request = root.append_child("soapenv:Body").append_child("roz:StatusNespolehlivyPlatceRequest");
    for (const PayerQuery& row : list) {
        if (!row.dic.isEmpty())
            request.append_child("roz:dic").text() = row.dic.toUtf8().constData();
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QString::fromStdString(text.str());
}

QString withoutBlanks(QString text)
{
    return text.remove(' ');
}

/// Marks the partner's accounts as the register publishes them.
void matchAccounts(const Database& firm, int partner, const PayerStatus& status)
{
    const auto rows = [&] { return firm.rows<CISICOBU>().matching(CISICOBU::id_hlava, partner); };
    QStringList answered;
    for (const PublishedAccount& account : status.ucty) {
        const QString text = account.ucet.isEmpty() ? account.iban : account.ucet;
        if (text.isEmpty())
            continue;
        answered << text;
        const auto publish = [&](RecordOf<CISICOBU>& row) {
            row.set(CISICOBU::zverejnen, true)
                .set(CISICOBU::datzareg, account.datumZverejneni)
                .set(CISICOBU::datodreg, account.datumZverejneniUkonceni);
        };
        if (auto row = rows()
                           .where([&](const RecordOf<CISICOBU>& row) {
                               return row[CISICOBU::ucet].trimmed() == text.trimmed();
                           })
                           .first()) {
            row->set(CISICOBU::ucet, text).set(CISICOBU::iban, ucet2iban(text));
            publish(*row);
            firm.update(*row);
            continue;
        }
        if (auto row = rows()
                           .where([&](const RecordOf<CISICOBU>& row) {
                               return withoutBlanks(row[CISICOBU::iban]) == withoutBlanks(text);
                           })
                           .first()) {
            row->set(CISICOBU::iban, text);
            publish(*row);
            firm.update(*row);
            continue;
        }
        if (!fconfig.lZibTestDPHU())
            continue;
        RecordOf<CISICOBU> added;
        added.set(CISICOBU::id, nove_id("CISICOBU")).set(CISICOBU::id_hlava, partner);
        if (text.at(0).isLetter())
            added.set(CISICOBU::iban, text);
        else
            added.set(CISICOBU::ucet, text).set(CISICOBU::iban, ucet2iban(text));
        publish(added);
        firm.append(added);
    }
    // What the register no longer publishes stops counting as published.
    rows()
        .where([&](const RecordOf<CISICOBU>& row) {
            if (!row[CISICOBU::zverejnen])
                return false;
            for (const QString& text : answered) {
                if (row[CISICOBU::ucet].trimmed() == text || withoutBlanks(row[CISICOBU::iban]) == text)
                    return false;
            }
            return true;
        })
        .update([&](RecordOf<CISICOBU>& row) {
            row.set(CISICOBU::zverejnen, false).set(CISICOBU::datodreg, status.datumPosledniKontroly);
        });
    if (rows().count() == 1)
        rows().set(CISICOBU::hlavni, true);
}

/// Stores one batch's answers in one transaction, so that a failure leaves the partners as they were.
Status storeAnswers(const Database& firm, const std::vector<PayerQuery>& batch)
{
    return firm.transact([&] {
        for (const PayerQuery& row : batch) {
            if (!row.status)
                continue;
            const PayerStatus& status = *row.status;
            const auto partners = firm.rows<CISICO>().matching(CISICO::dic, "CZ" + status.dic);
            partners.update([&](RecordOf<CISICO>& partner) {
                partner.set(CISICO::reliable, Decimal(status.nespolehlivyPlatce))
                    .set(CISICO::dat_test, DateTime(status.datumPosledniKontroly))
                    .set(CISICO::dat_zvere, status.datumZverejneniNespolehlivosti)
                    .set(CISICO::fu, status.cisloFu)
                    .set(CISICO::tester, oApp.cUzivatel)
                    .set(CISICO::platcedph, status.nespolehlivyPlatce != 9);
            });
            // A partner answered without accounts keeps its accounts and their marks as they are.
            if (status.ucty.empty())
                continue;
            for (const RecordOf<CISICO>& partner : partners)
                matchAccounts(firm, partner[CISICO::id], status);
        }
    });
}

} // namespace

bool readPayerAnswer(const QByteArray& answer, const QString& space, std::vector<PayerQuery>& list, QString& error)
{
    // No document type is read, so no entity of the answer reaches outside it.
    pugi::xml_document document;
    if (answer.isEmpty() || !document.load_buffer(answer.constData(), size_t(answer.size()), pugi::parse_default)) {
        error = kUnintelligible;
        return false;
    }
    const pugi::xml_node response = child(child(child(document, "Envelope", kEnvelope), "Body", kEnvelope),
                                          "StatusNespolehlivyPlatceResponse", space);
    const pugi::xml_node status = child(response, "status", space);
    if (!status) {
        error = kUnintelligible;
        return false;
    }
    if (attribute(status, "statusCode").trimmed().toInt() != 0) {
        error = "Webová služba MFČR odeslala tuto chybovou zprávu :\r\"" + attribute(status, "statusText") + '"';
        return false;
    }
    const QDate answered = dej_datum_xml(attribute(status, "odpovedGenerovana"));
    for (const pugi::xml_node& payer : children(response, "statusPlatceDPH", space)) {
        PayerStatus found{attribute(payer, "dic"),
                          reliabilityCode(attribute(payer, "nespolehlivyPlatce")),
                          dej_datum_xml(attribute(payer, "datumZverejneniNespolehlivosti")),
                          attribute(payer, "cisloFu"),
                          answered,
                          {}};
        for (const pugi::xml_node& account : children(child(payer, "zverejneneUcty", space), "ucet", space)) {
            PublishedAccount row{{},
                                 {},
                                 dej_datum_xml(attribute(account, "datumZverejneni")),
                                 dej_datum_xml(attribute(account, "datumZverejneniUkonceni"))};
            if (const pugi::xml_node national = child(account, "standardniUcet", space)) {
                const QString prefix = attribute(national, "predcisli");
                row.ucet = (prefix.isEmpty() ? QString() : prefix + '-') + attribute(national, "cislo") + '/' +
                           attribute(national, "kodBanky");
            }
            if (const pugi::xml_node other = child(account, "nestandardniUcet", space))
                row.iban = attribute(other, "cislo");
            found.ucty.push_back(row);
        }
        for (PayerQuery& row : list) {
            if (!row.dic.isEmpty() && row.dic == found.dic)
                row.status = found;
        }
    }
    return true;
}

bool dej_stav_platce_dph(std::vector<PayerQuery>& list)
{
    const auto fail = [](const QString& text) {
        msg::fatalchyba(text, kTitle);
        return false;
    };
    if (std::ssize(list) > kMaxPayersAsked)
        return fail("Příliš mnoho požadavků! (max. počet DIČ je 100)");
    const QString host = installation(kVatPayerHost);
    if (host.isEmpty())
        return fail(installationUrl(kVatPayerHost).error().text);
    const QString space = installation(kVatPayerNamespace);
    const bool withPort = host.contains(':');
    QString response;
    if (!http_soap_post("https://", withPort ? host.section(':', 0, 0) : host, kPath,
                        withPort ? host.section(':', 1).toInt() : kPort, space + "getStatusNespolehlivyPlatce",
                        requestOf(list, space), response))
        return fail("Nastala komunikační chyba při odesílání HTTP POST požadavku.\r" + transferErrors().lcerror);
    QString error;
    if (!readPayerAnswer(response.toUtf8(), space, list, error))
        return fail(error);
    return true;
}

int ws_dph(const Database& firm, const QStringList& ids)
{
    if (!fconfig.lZibTestDPH())
        return 0;
    struct Row {
        QString id;
        bool ask;
    };
    std::vector<Row> rows;
    const QDate today = Clock::today();
    for (const QString& id : ids) {
        const auto partner = firm.rows<CISICO>().matching(CISICO::dic, id).first();
        const QDate tested = partner ? (*partner)[CISICO::dat_test].date() : QDate();
        if (tested.isValid() && tested.daysTo(today) < fconfig.nZibDPHExpire())
            rows.push_back({id, false});
        else
            rows.push_back({id.left(2).compare("CZ", Qt::CaseInsensitive) == 0 ? id.mid(2) : id, true});
    }
    const auto asked = std::count_if(rows.begin(), rows.end(), [](const Row& row) { return row.ask; });
    // It may run in a loop over many partners: without a host, as without the internet, it is silent.
    if (asked == 0 || installation(kVatPayerHost).isEmpty() || !uziconfig.lZibInternet() || !sys_isinternet())
        return 0;
    StatusProgress progress{int(asked)};
    int errors = 0;
    std::vector<PayerQuery> batch;
    const auto send = [&] {
        if (!dej_stav_platce_dph(batch)) {
            ++errors;
        } else if (const Status stored = storeAnswers(firm, batch); !stored) {
            ++errors;
            msg::fatalchyba("Odpověď registru plátců DPH se nepodařilo uložit.\r" + stored.error().text, kTitle);
        }
        batch.clear();
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].ask)
            batch.push_back({rows[i].id, {}});
        if (std::ssize(batch) == kMaxPayersAsked)
            send();
        progress.step(int(i) + 1);
    }
    if (!batch.empty())
        send();
    if (errors > 0)
        msg::info("Webová služba MFČR neposkytla žádané informace!");
    return errors;
}

QDate dej_datum_xml(const QString& text)
{
    if (text.size() < 10)
        return {};
    bool year = false, month = false, day = false;
    const QDate date(text.mid(0, 4).toInt(&year), text.mid(5, 2).toInt(&month), text.mid(8, 2).toInt(&day));
    return year && month && day && date.isValid() ? date : QDate();
}

bool is_dph_inlist(const QString& rate, const QString& list)
{
    const QString wanted = rate.trimmed();
    const Decimal value = dph2val(QString(wanted).replace(',', '.'));
    for (const QString& part : list.split(',')) {
        const QString item = part.trimmed();
        if (item.isEmpty()) {
            if (wanted.isEmpty())
                return true;
            continue;
        }
        const Decimal itemValue = dph2val(QString(item).replace(',', '.'));
        if (itemValue == 0 ? item == wanted : itemValue == value)
            return true;
    }
    return false;
}

QString ucet2iban(const QString& account)
{
    const QString text = account.trimmed();
    const qsizetype slash = text.indexOf('/');
    if (slash < 0)
        return {};
    const QString bank = text.mid(slash + 1).trimmed();
    QString number = text.left(slash).trimmed();
    QString prefix;
    if (const qsizetype hyphen = number.indexOf('-'); hyphen >= 0) {
        prefix = number.left(hyphen);
        number = number.mid(hyphen + 1);
    }
    const QString bban = bank.rightJustified(4, '0') + prefix.rightJustified(6, '0') + number.rightJustified(10, '0');
    for (const QChar c : bban) {
        if (!c.isDigit())
            return {};
    }
    if (bban.size() != 20)
        return {};
    // ISO 13616: the country "CZ" as 12 35 and two zeros go behind, and 98 less the remainder by 97 checks it.
    int remainder = 0;
    for (const QChar c : bban + "123500")
        remainder = (remainder * 10 + c.digitValue()) % 97;
    return "CZ" + QString::number(98 - remainder).rightJustified(2, '0') + bban;
}

} // namespace zepir::sibling
