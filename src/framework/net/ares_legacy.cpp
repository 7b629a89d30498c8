// The register service's older query interface, which answers in XML.

#include "framework/net/ares.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/sys/web.h"
#include "framework/ui/kody/lookups.h"
#include "platform/table/database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <pugixml.hpp>

namespace zepir {
namespace {

/// The namespaces of one answer, by the prefixes that its paths use.
struct Schemas {
    const char* answer; ///< "ares_answer_or"
    const char* answerVersion;
    const char* dataPrefix; ///< "D" or "dtt"
    const char* dataVersion;
    const char* territorialPrefix; ///< empty when the answer has none
    const char* territorialVersion;

    QString uriOf(const QString& prefix) const
    {
        const QString base = installation(kAresLegacyNamespaces);
        if (prefix == "are")
            return base + '/' + answer + "/v_" + answerVersion;
        if (prefix == dataPrefix)
            return base + "/ares_datatypes/v_" + dataVersion;
        if (*territorialPrefix && prefix == territorialPrefix)
            return base + "/uvis_datatypes/v_" + territorialVersion;
        return {};
    }
};

/// The namespace that an element's name is in, by the declarations around it.
QString namespaceOf(const pugi::xml_node& element)
{
    const QString name = QString::fromUtf8(element.name());
    const qsizetype colon = name.indexOf(':');
    const std::string declaration = colon < 0 ? "xmlns" : "xmlns:" + name.left(colon).toStdString();
    for (pugi::xml_node node = element; node; node = node.parent()) {
        if (const pugi::xml_attribute attribute = node.attribute(declaration.c_str()))
            return QString::fromUtf8(attribute.value());
    }
    return {};
}

QString localName(const pugi::xml_node& element)
{
    return QString::fromUtf8(element.name()).section(':', -1);
}

/// The first element on a path of prefixed names; the prefixes are the schemas', whatever the answer calls them.
pugi::xml_node nodeAt(pugi::xml_node node, const QString& path, const Schemas& schemas)
{
    for (const QString& step : path.split('/', Qt::SkipEmptyParts)) {
        const QString uri = schemas.uriOf(step.section(':', 0, 0));
        const QString local = step.section(':', 1);
        pugi::xml_node next;
        for (pugi::xml_node child = node.first_child(); child && !next; child = child.next_sibling()) {
            if (child.type() == pugi::node_element && localName(child) == local && namespaceOf(child) == uri)
                next = child;
        }
        if (!next)
            return {};
        node = next;
    }
    return node;
}

std::vector<pugi::xml_node> nodesAt(pugi::xml_node node, const QString& path, const Schemas& schemas)
{
    const QString parent = path.section('/', 0, -2);
    const QString last = path.section('/', -1);
    if (!parent.isEmpty())
        node = nodeAt(node, parent, schemas);
    std::vector<pugi::xml_node> found;
    const QString uri = schemas.uriOf(last.section(':', 0, 0));
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && localName(child) == last.section(':', 1) && namespaceOf(child) == uri)
            found.push_back(child);
    }
    return found;
}

QString textAt(const pugi::xml_node& node, const QString& path, const Schemas& schemas)
{
    return QString::fromUtf8(nodeAt(node, path, schemas).child_value());
}

std::optional<Database> openPractice()
{
    // The register is asked before any practice is open too, as when a new one is made.
    if (oApp.database && oApp.database->isOpen())
        return *oApp.database;
    return {};
}

QString kod2(const QString& code)
{
    const std::optional<Database> database = openPractice();
    return database ? dej_kod2_statu(*database, code) : QString();
}

enum class Reader { Firm, Ceu, Rzz, Szr };

struct Query {
    const char* code;
    const char* file;
    Schemas schemas;
    const char* basic;
    const char* address;
    const char* name;
    Reader reader = Reader::Firm;
};

const Query kQueries[] = {
    {"VR",
     "darv_or.cgi",
     {"ares_answer_or", "1.0.3", "D", "1.0.3", "U", "1.0.3"},
     "D:Vypis_OR/D:ZAU",
     "D:Vypis_OR/D:ZAU/D:SI",
     "D:OF"},
    {"RZP",
     "darv_rzp.cgi",
     {"ares_answer_rzp", "1.0.5", "D", "1.0.5", "U", "1.0.3"},
     "D:Vypis_RZP/D:ZAU",
     "D:Vypis_RZP/D:Adresy/D:A",
     "D:OF"},
    {"RES",
     "darv_res.cgi",
     {"ares_answer_res", "1.0.3", "D", "1.0.3", "U", "1.0.3"},
     "D:Vypis_RES/D:ZAU",
     "D:Vypis_RES/D:SI",
     "D:OF"},
    {"CEU",
     "darv_ceu.cgi",
     {"ares_answer_ceu", "1.0.4", "dtt", "1.0.4", "", ""},
     "dtt:S",
     "dtt:S",
     "dtt:OF",
     Reader::Ceu},
    {"OSS",
     "darv_oss.cgi",
     {"ares_answer_oss", "1.0.5", "D", "1.0.5", "", ""},
     "D:Vypis_oss/D:Nazev_OSS",
     "D:Vypis_oss/D:SI",
     "D:Nazev"},
    {"RZZ", "darv_rzz.cgi", {"ares_answer_rzz", "1.0.5", "D", "1.0.5", "", ""}, "D:ZAU", "D:SI", "D:DRZ", Reader::Rzz},
    {"SZR",
     "darv_szr.cgi",
     {"ares_answer_szr", "1.0.5", "D", "1.0.5", "", ""},
     "D:Vypis_SZR/D:Registry/D:Ezp",
     "D:Podnikatel/D:Osoba_szr/D:AS/D:AA",
     "D:Podnikatel/D:Obchodni_jmeno",
     Reader::Szr},
    {"PSH",
     "darv_psh.cgi",
     {"ares_answer_psh", "1.0.5", "D", "1.0.5", "", ""},
     "D:Vypis_RPSH/D:Nazvy/D:Nazev_subjektu",
     "D:Vypis_RPSH/D:Adresy/D:A",
     "D:Nazev"},
    {"SKO",
     "darv_sko.cgi",
     {"ares_answer_sko", "1.0.5", "D", "1.0.5", "", ""},
     "D:Vypis_SKO/D:ZAU",
     "D:Vypis_SKO/D:A",
     "D:Nazev"},
};

const Query& queryOf(const char* code)
{
    return *std::ranges::find_if(kQueries, [code](const Query& query) { return qstrcmp(query.code, code) == 0; });
}

constexpr char kAnswer[] = "are:Ares_odpovedi/are:Odpoved";

/// External entities are never read: the parser knows none.
bool load(pugi::xml_document& document, const QByteArray& text)
{
    return !text.isEmpty() && document.load_buffer(text.constData(), std::size_t(text.size()), pugi::parse_default);
}

} // namespace

struct ares::Legacy {
    static bool run(ares& client, const Query& query)
    {
        if (client.is_found(query.code))
            return true;
        const QByteArray text = client.download(
            QString("/cgi-bin/ares/") + query.file + "?ico=" + client.encodedIco() + "&jazyk=cz&xml=0", true);
        pugi::xml_document document;
        if (!load(document, text))
            return false;
        const Schemas& schemas = query.schemas;
        const pugi::xml_node answer = nodeAt(document, kAnswer, schemas);
        pugi::xml_node basic;
        pugi::xml_node address;
        if (query.reader == Reader::Rzz) {
            for (const pugi::xml_node& extract : nodesAt(answer, "D:Vypis_RZZ", schemas)) {
                if (nodeAt(extract, "D:ZAU", schemas) && textAt(extract, "D:ZAU/D:DZ", schemas).isEmpty()) {
                    basic = nodeAt(extract, query.basic, schemas);
                    address = nodeAt(extract, query.address, schemas);
                    break;
                }
            }
        } else {
            basic = nodeAt(answer, query.basic, schemas);
            address = query.reader == Reader::Szr ? nodeAt(basic, query.address, schemas)
                                                  : nodeAt(answer, query.address, schemas);
        }
        const bool active = QLatin1String(query.code) != QLatin1String("VR") ||
                            textAt(basic, "D:S/D:SSU", schemas).toUpper() == QString("AKTIVNÍ");
        if (!basic || !address || !active) {
            client.add_empty(query.code);
            return false;
        }
        const QString name = textAt(basic, query.name, schemas);
        if (query.reader == Reader::Ceu) {
            client.append({.rejstrik = query.code,
                           .stav = true,
                           .firmname = name,
                           .n = textAt(basic, "dtt:obec", schemas),
                           .nu = textAt(basic, "dtt:uvp", schemas),
                           .psc = textAt(basic, "dtt:psc", schemas)});
        } else {
            parse_address(client, query.code, address, schemas);
        }
        for (AresRow& row : client.rows_) {
            if (row.rejstrik.trimmed() != query.code)
                continue;
            row.firmname = name;
            row.dic = client.lcDic;
            row.skdic = client.llSkDic;
            if (query.reader == Reader::Szr)
                row.uri = textAt(basic, "D:Uri", schemas);
            if (QLatin1String(query.code) == QLatin1String("VR"))
                row.ks = kod2(row.ks);
            row.fit();
        }
        return true;
    }

    static void parse_address(ares& client, const QString& code, const pugi::xml_node& node, const Schemas& schemas)
    {
        const auto at = [&](const char* name) { return textAt(node, QString("D:") + name, schemas); };
        AresRow row{.rejstrik = code, .stav = true};
        row.ida = at("IDA");
        row.ks = at("KS").isEmpty() ? "CZ" : at("KS");
        row.ns = at("NS").isEmpty() ? "Česko" : at("NS");
        row.nok = at("NOK");
        row.n = at("N");
        row.nco = at("NCO");
        row.nu = at("NU");
        row.cd = at("CD");
        row.tcd = at("TCD");
        row.co = at("CO");
        row.ca = at("CA");
        row.psc = at("PSC");
        row.at = at("AT");
        client.lcKodStatu = row.ks;
        client.lcNazevStatu = row.ns;
        client.append(std::move(row));
    }
};

QByteArray ares::download(const QString& query, bool waitWindow) const
{
    const Result<QString> url = installationUrl(kAresLegacyHost, query);
    if (!url) {
        msg::info(url.error().text);
        return {};
    }
    return sys_download("http://" + url->mid(int(qstrlen("https://"))), {.waitWindow = waitWindow});
}

bool ares::get_or()
{
    return Legacy::run(*this, queryOf("VR"));
}

bool ares::get_rzp()
{
    return Legacy::run(*this, queryOf("RZP"));
}

bool ares::get_res()
{
    return Legacy::run(*this, queryOf("RES"));
}

bool ares::get_ceu()
{
    return Legacy::run(*this, queryOf("CEU"));
}

bool ares::get_oss()
{
    return Legacy::run(*this, queryOf("OSS"));
}

bool ares::get_rzz()
{
    return Legacy::run(*this, queryOf("RZZ"));
}

bool ares::get_szr()
{
    return Legacy::run(*this, queryOf("SZR"));
}

bool ares::get_psh()
{
    return Legacy::run(*this, queryOf("PSH"));
}

bool ares::get_sko()
{
    return Legacy::run(*this, queryOf("SKO"));
}

bool ares::get_std()
{
    liPocetNalezenych = 0;
    llSkDic = false;
    llDphDic = false;
    const Schemas schemas{"ares_answer", "1.0.1", "dtt", "1.0.4", "udt", "1.0.1"};
    pugi::xml_document document;
    if (!load(document, download("/cgi-bin/ares/darv_std.cgi?ico=" + encodedIco() + "&jazyk=cz&xml=0", true)))
        return false;
    const pugi::xml_node answer = nodeAt(document, kAnswer, schemas);
    if (!answer)
        return false;
    const int count = textAt(answer, "are:Pocet_zaznamu", schemas).trimmed().toInt();
    if (count == 1) {
        const pugi::xml_node record = nodeAt(answer, "are:Zaznam", schemas);
        const pugi::xml_node address = nodeAt(record, "are:Identifikace/are:Adresa_ARES", schemas);
        lcObchodniNazev = textAt(record, "are:Obchodni_firma", schemas);
        lcPriznakySubjektu = textAt(record, "are:Priznaky_subjektu", schemas);
        const QChar vat = lcPriznakySubjektu.size() >= 6 ? lcPriznakySubjektu[5] : QChar();
        llDphDic = vat == 'A' || vat == 'S';
        llSkDic = vat == 'S';
        const auto at = [&](const char* name) { return textAt(address, QString("dtt:") + name, schemas); };
        const QString state = at("Kod_statu").isEmpty() ? "203" : at("Kod_statu");
        if (const std::optional<Database> database = openPractice()) {
            lcNazevStatu = dej_nazev_statu(*database, state, CountryCode::ISO);
            lcKodStatu = dej_kod2_statu(*database, state);
        }
        const QString town = at("Nazev_obce");
        const QString part = at("Nazev_casti_obce");
        const QString street = at("Nazev_ulice");
        const QString house = at("Cislo_domovni");
        const QString orientation = at("Cislo_orientacni");
        lcPSC = at("PSC");
        const QString number = !house.isEmpty() && !orientation.isEmpty() ? house + '/' + orientation
                               : !house.isEmpty()                         ? "č.p. " + house
                                                                          : orientation;
        lcUlice = street;
        lcCisloOrientacni = orientation;
        lcCisloPopisne = house;
        lcAdresaUliceCislo = street.isEmpty() ? QString() : number.isEmpty() ? street : street + ' ' + number;
        lcObec = part.startsWith(town, Qt::CaseInsensitive) ? part : town + " - " + part;
        if (street.isEmpty())
            lcObec += ' ' + house;
        while (lcObec.endsWith(' '))
            lcObec.chop(1);
    }
    liPocetNalezenych = count;
    return true;
}

bool ares::get_es()
{
    const Schemas schemas{"ares_answer_es", "1.0.0", "dtt", "1.0.4", "udt", "1.0.1"};
    pugi::xml_document document;
    if (!load(document, download("/cgi-bin/ares/ares_es.cgi?ico=" + encodedIco() + "&jazyk=cz&xml=0", false)))
        return false;
    const pugi::xml_node answer = nodeAt(document, kAnswer, schemas);
    const QString kind = textAt(answer, "dtt:V/dtt:S/dtt:dph", schemas).trimmed();
    QString id = textAt(answer, "dtt:V/dtt:S/dtt:p_dph", schemas);
    if (id.trimmed().toUpper().startsWith("DIC="))
        id = id.section('=', 1);
    if (kind == "3") {
        llSkDic = true;
        llDphDic = true;
    } else {
        lcDic = id;
        llDphDic = !id.isEmpty();
    }
    return true;
}

bool ares::get_dic()
{
    lcDic.clear();
    llSkDic = false;
    llDphDic = false;
    get_std();
    if (!llDphDic)
        return false;
    if (llSkDic) {
        lcDic = "Skupinové DIČ";
        return true;
    }
    return get_es() && !lcDic.isEmpty();
}

void ares::get_cns(AresAddress& address)
{
    int status = 0;
    const std::optional<QByteArray> body =
        fetch("/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-res/" + encodedIco(), &status);
    if (!body)
        return;
    const QJsonObject record = QJsonDocument::fromJson(*body).object().value("zaznamy").toArray().first().toObject();
    const QJsonObject seat = record.value("sidlo").toObject();
    const auto text = [](const QJsonObject& object, const char* key) {
        const QJsonValue value = object.value(key);
        return value.isDouble() ? QString::number(value.toInteger()) : value.toString();
    };
    address.jmenoFirmy = text(record, "obchodniJmeno");
    address.nazevUlice =
        text(seat, "nazevUlice") + ' ' + text(seat, "cisloDomovni") + '/' + text(seat, "cisloOrientacni");
    address.nazevCastiObce = text(seat, "nazevCastiObce");
    address.nazevObce = text(seat, "nazevObce");
    address.PSC = text(seat, "psc");
    address.nazevOkresu = text(seat, "nazevOkresu");
    address.nazevStatu = text(seat, "nazevStatu");
}

QString ares::get_street() const
{
    const AresRow* row = current();
    if (!row || !row->stav)
        return {};
    const QString orientation = !row->ca.isEmpty() ? row->ca : row->co;
    const QString number = !row->cd.isEmpty() && !orientation.isEmpty() ? row->cd + '/' + orientation
                           : !row->cd.isEmpty()                         ? row->cd
                                                                        : orientation;
    const QString line = !row->nu.isEmpty() ? row->nu + ' ' + number : row->n + ' ' + row->cd;
    return line.trimmed().isEmpty() ? row->at : line;
}

} // namespace zepir
