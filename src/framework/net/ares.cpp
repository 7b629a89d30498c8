#include "framework/net/ares.h"

#include "framework/context/msg.h"
#include "framework/sys/web.h"
#include "platform/core/codepage.h"
#include "platform/net/http.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QJsonObject>
#include <QUrl>
#include <cmath>

namespace zepir {
namespace {

constexpr InstallationKey<QString> kPublicRegisterHost{"hosts/publicRegister"};
constexpr InstallationKey<QString> kTradeRegisterHost{"hosts/tradeRegister"};
constexpr InstallationKey<QString> kHealthProvidersHost{"hosts/healthProviders"};
constexpr InstallationKey<QString> kFarmersRegisterHost{"hosts/farmersRegister"};
constexpr InstallationKey<QString> kPoliticalPartiesHost{"hosts/politicalParties"};
constexpr InstallationKey<QString> kVatRegistryHost{"hosts/vatRegistry"};

constexpr char kBasicPath[] = "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/";

constexpr AresRegister kRegisters[] = {
    {"ES", "Přehled ekonomických subjektů", ""},
    {"VR", "Veřejný rejstřík", "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-vr/"},
    {"RZP", "Registr živnostenského podnikání", "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-rzp/"},
    {"RES", "Statistický registr ekonomických subjektů", "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-res/"},
    {"CNS", "Registr církví a náboženských společností", "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-rcns/"},
    {"CEU", "Centrální evidence úpadců", "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-ceu/"},
    {"OSS", "Seznamu občanských sdružení a spolků", ""},
    {"RZZ", "Registr zdravotnických zařízení", "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-nrpzs/"},
    {"SZR", "Evidence zemědělského podnikatele", "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-szr/"},
    {"PSH", "Registr politických stran a hnutí", "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-rpsh/"},
    {"SKO", "Rejstřík škol", "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-rs/"},
};

QString cut(const QString& text, int width)
{
    return toRepertoire(text.left(width));
}

/// A text, or a number as its text; anything else is empty.
QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        // Whole numbers as the register writes them; a number past 2^53 is no code, and would not convert.
        const double number = value.toDouble();
        const bool whole = std::abs(number) < 9007199254740992.0 && number == std::trunc(number);
        return whole ? QString::number(qint64(number)) : QString::number(number);
    }
    return {};
}

QString textAt(const QJsonObject& object, const QString& key)
{
    return textOf(object.value(key));
}

/// The last entry without a date of deletion, or the first when every one has it.
QJsonObject currentEntry(const QJsonArray& entries)
{
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (textAt(entries[i].toObject(), "datumVymazu").isEmpty())
            return entries[i].toObject();
    }
    return entries.isEmpty() ? QJsonObject() : entries.first().toObject();
}

} // namespace

void AresRow::fit()
{
    const std::pair<QString*, int> columns[] = {
        {&rejstrik, 8}, {&firmname, 250}, {&dic, 16}, {&skupdic, 16}, {&ida, 32}, {&ks, 32},  {&ns, 32},
        {&nok, 32},     {&n, 32},         {&nco, 32}, {&nu, 32},      {&cd, 32},  {&tcd, 32}, {&co, 32},
        {&ca, 32},      {&psc, 32},       {&at, 50},  {&uri, 250},    {&pf, 3},   {&ko, 50},
    };
    for (const auto& [text, width] : columns)
        *text = cut(*text, width);
}

const AresRegister* aresRegister(const QString& code)
{
    const QString wanted = code.trimmed().toUpper() == "OR" ? "VR" : code.trimmed().toUpper();
    for (const AresRegister& entry : kRegisters) {
        if (wanted == entry.code)
            return &entry;
    }
    return nullptr;
}

ares::ares(const QString& ico) : lcIco(ico) {}

QString ares::encodedIco() const
{
    // Everything but letters and digits, so that an id cannot reach another path or another parameter.
    return QString::fromLatin1(QUrl::toPercentEncoding(lcIco.trimmed(), {}, "-._~"));
}

std::optional<QByteArray> ares::fetch(const QString& path, int* status) const
{
    const Result<QString> url = installationUrl(kAresHost, path);
    if (!url) {
        msg::info(url.error().text);
        return {};
    }
    const Result<HttpResponse> reply = httpSend({.url = *url, .connection = configuredConnection()});
    if (!reply) {
        msg::info("Connect: 0");
        return {};
    }
    *status = reply->status;
    return reply->body;
}

void ares::append(AresRow row)
{
    row.fit();
    rows_.push_back(std::move(row));
}

bool ares::get_aresinfo(QString path, QString code)
{
    if (path.isEmpty()) {
        path = kBasicPath;
        code.clear();
    }
    int status = 0;
    const std::optional<QByteArray> body = fetch(path + encodedIco(), &status);
    if (!body)
        return false;
    if (!readAnswer(status, *body, code)) {
        msg::info("Odpověď služby ARES nemá očekávaný tvar, a nelze ji proto použít.");
        return false;
    }
    return true;
}

bool ares::readAnswer(int status, const QByteArray& body, const QString& code)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const bool answered = status >= 200 && status < 300;
    if (!document.isObject() && answered)
        return false;
    const QJsonObject top = document.object();
    const QString kod = textAt(top, "kod");
    // A refusal of any kind is a row without data, which the caller words.
    if (!kod.isEmpty() || !answered) {
        lcKodOdpovedi = kod.isEmpty() ? QString::number(status) : kod;
        add_empty(code, lcKodOdpovedi);
        return true;
    }
    // An answer names the subject that it found; one that names none is not an answer, however it is wrapped.
    const QJsonObject record = code.isEmpty() ? top : top.value("zaznamy").toArray().at(0).toObject();
    if (!record.contains("ico") && !record.contains("obchodniJmeno"))
        return false;
    lcKodOdpovedi = kod;
    const auto readAddress = [this](const QJsonObject& address) {
        lcNazevUlice = textAt(address, "nazevUlice");
        lcCisloDomovni = textAt(address, "cisloDomovni");
        lcCisloOrientacni = textAt(address, "cisloOrientacni");
        lcNazevCastiObce = textAt(address, "nazevCastiObce");
        lcNazevObce = textAt(address, "nazevObce");
        lcKodObce = textAt(address, "kodObce");
        lcPSC = textAt(address, "psc");
        lcNazevOkresu = textAt(address, "nazevOkresu");
        lcNazevKraje = textAt(address, "nazevKraje");
        lcKodStatu = textAt(address, "kodStatu");
        lcNazevStatu = textAt(address, "nazevStatu");
        lcKodAdresnihoMista = textAt(address, "kodAdresnihoMista");
        lcTextovaAdresa = textAt(address, "textovaAdresa");
    };
    if (code.isEmpty()) {
        lcJmenoFirmy = textAt(top, "obchodniJmeno");
        lcPravniForma = textAt(top, "pravniForma");
        readAddress(top.value("sidlo").toObject());
        lcDic = textAt(top, "dic");
        llPlatceDph = textAt(top.value("seznamRegistraci").toObject(), "stavZdrojeDph") == "AKTIVNI";
        lcSkupDic = textAt(top, "dicSkDph");
        llSkDic = !lcSkupDic.isEmpty();
        if (!lcSkupDic.isEmpty() && lcSkupDic.trimmed() == lcDic.trimmed())
            lcSkupDic = "Skupinové DIČ";
        if (llSkDic)
            llPlatceDph = true;
        return true;
    }
    const QJsonValue names = record.value("obchodniJmeno");
    if (names.isArray()) {
        lcJmenoFirmy = textAt(currentEntry(names.toArray()), "hodnota");
        const QJsonArray forms = record.value("pravniForma").toArray();
        lcPravniForma = forms.isEmpty() ? QString() : textAt(forms.last().toObject(), "hodnota");
    } else {
        lcJmenoFirmy = textOf(names);
        lcPravniForma = textAt(record, "pravniForma");
    }
    const QJsonObject seat = record.value("sidlo").toObject();
    const QJsonArray addresses = record.value("adresy").toArray();
    const QJsonArray subjectAddresses = record.value("adresySubjektu").toArray();
    if (!textAt(seat, "nazevObce").isEmpty())
        readAddress(seat);
    else if (!textAt(addresses.at(0).toObject().value("adresa").toObject(), "nazevObce").isEmpty())
        readAddress(currentEntry(addresses).value("adresa").toObject());
    else
        readAddress(subjectAddresses.isEmpty() ? QJsonObject() : subjectAddresses.last().toObject());
    append({.rejstrik = code,
            .stav = true,
            .firmname = lcJmenoFirmy,
            .ks = lcKodStatu,
            .ns = lcNazevStatu,
            .nok = lcNazevOkresu,
            .n = lcNazevObce,
            .nco = lcNazevCastiObce,
            .nu = lcNazevUlice,
            .cd = lcCisloDomovni,
            .co = lcCisloOrientacni,
            .ca = lcKodAdresnihoMista,
            .psc = lcPSC,
            .at = lcTextovaAdresa,
            .pf = lcPravniForma,
            .ko = lcKodOdpovedi});
    return true;
}

void ares::add_empty(const QString& code, const QString& reply)
{
    append({.rejstrik = code, .ko = reply});
}

bool ares::is_found(const QString& code, bool withData)
{
    position_ = 0;
    while (position_ < rows_.size() && rows_[position_].rejstrik.trimmed() != code)
        ++position_;
    const AresRow* row = current();
    return row && (!withData || row->stav);
}

const AresRow* ares::current() const
{
    return position_ < rows_.size() ? &rows_[position_] : nullptr;
}

void ares::openPage(InstallationKey<QString> host, const QString& path, bool plain) const
{
    const Result<QString> url = installationUrl(host, path);
    if (!url)
        return msg::info(url.error().text);
    sys_goweb(plain ? "http://" + url->mid(int(qstrlen("https://"))) : *url);
}

void ares::go_es() const
{
    openPage(kAresHost, "/ekonomicke-subjekty?ico=" + encodedIco());
}

void ares::go_or() const
{
    openPage(kPublicRegisterHost, "/ias/ui/rejstrik-$firma?ico=" + encodedIco() + "&jenPlatne=VSECHNY");
}

void ares::go_rzp() const
{
    openPage(kTradeRegisterHost, "/verejne-udaje/cs/udaje/vyber-subjektu;ico=" + encodedIco() + ";roleSubjektu=P");
}

void ares::go_res() const
{
    openPage(kAresHost, "/ekonomicke-subjekty/res/" + encodedIco());
}

void ares::go_cns() const
{
    openPage(kAresHost, "/ekonomicke-subjekty/rcns/" + encodedIco());
}

void ares::go_ceu() const
{
    openPage(kAresLegacyHost, "/cgi-bin/ares/darv_ceu.cgi?ico=" + encodedIco() + "&jazyk=cz&xml=1", true);
}

void ares::go_oss() const
{
    openPage(kAresLegacyHost, "/cgi-bin/ares/darv_oss.cgi?ico=" + encodedIco() + "&jazyk=cz&xml=1", true);
}

void ares::go_rzz() const
{
    openPage(kHealthProvidersHost, "/index.php?q=" + encodedIco() +
                                       "&Submit=Vyhledat&kraj=&okres=&obec=&ulice=&obvod=&obor=&forma=&druh=&centrum="
                                       "&pg=vyhledavani-poskytovatele--pro-verejnost");
}

void ares::go_szr() const
{
    openPage(kFarmersRegisterHost, "/public/app/SZR/EZP#filter--Ico=" + encodedIco() +
                                       "&Firma=&Jmeno=&Prijmeni=&Nastupce=True&Nastupce-hidden=False&Obec=&Ulice=&Psc="
                                       "&page=&pageSizeValue=");
}

void ares::go_psh() const
{
    openPage(kPoliticalPartiesHost, "/seznam-politickych-stran/Default.aspx");
}

void ares::go_sko() const
{
    openPage(kAresHost, "/ekonomicke-subjekty/rs/" + encodedIco());
}

void ares::go_web_skupinove_dic() const
{
    openPage(kVatRegistryHost, "/adistc/DphReg?id=1&pocet=1&fu=&OK=+Search+&ZPRAC=RDPHI1&dic=" + encodedIco());
}

bool ares::goPage(const QString& code) const
{
    const AresRegister* entry = aresRegister(code);
    if (!entry)
        return false;
    using Page = void (ares::*)() const;
    const std::pair<const char*, Page> pages[] = {
        {"ES", &ares::go_es},   {"VR", &ares::go_or},   {"RZP", &ares::go_rzp}, {"RES", &ares::go_res},
        {"CNS", &ares::go_cns}, {"CEU", &ares::go_ceu}, {"OSS", &ares::go_oss}, {"RZZ", &ares::go_rzz},
        {"SZR", &ares::go_szr}, {"PSH", &ares::go_psh}, {"SKO", &ares::go_sko},
    };
    for (const auto& [name, page] : pages) {
        if (QLatin1String(name) == QLatin1String(entry->code))
            (this->*page)();
    }
    return true;
}

} // namespace zepir
