#include "framework/ui/kody/transfers.h"

#include "framework/sys/web.h"
#include "platform/core/text.h"
#include "platform/net/ftp.h"
#include "platform/net/http.h"

#include <QFileInfo>
#include <QUrl>

#include <pugixml.hpp>

namespace zepir {
namespace {

constexpr char kInsolvencyPath[] = "/isir_cuzk_ws/IsirWsCuzkService";
constexpr int kInsolvencyPort = 8443;
constexpr char kUnintelligible[] = "Nesrozumitelná odpověď od webové služby (isir_cuzk_ws)";

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString localName(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.name()).section(':', -1);
}

pugi::xml_node childNamed(const pugi::xml_node& node, const QString& name)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && localName(child) == name)
            return child;
    }
    return {};
}

pugi::xml_node pathOf(pugi::xml_node node, const QStringList& names)
{
    for (const QString& name : names)
        node = childNamed(node, name);
    return node;
}

} // namespace

TransferErrors& transferErrors()
{
    static TransferErrors errors;
    return errors;
}

bool http_send(const QString& protocol, const QString& domain, const QString& path, const QString& xml,
               QString& response, int port)
{
    const QString url = domain + path;
    const QString host = url.section('/', 0, 0);
    const QString target = url.section('/', 1);
    const bool plain = protocol.toUpper() == "HTTP://";
    const int usedPort = port > 0 ? port : plain ? 80 : 443;
    const Result<HttpResponse> reply = httpSend(
        {.url = QString(plain ? "http://" : "https://") + host + ':' + QString::number(usedPort) + '/' + target,
         .method = "POST",
         .headers = {"Content-Type: text/xml; charset=utf-8"},
         .body = xml.toUtf8(),
         .connection = configuredConnection()});
    if (!reply) {
        response = "Došlo k chybě při komunikaci se serverem : " + host + ':' + QString::number(usedPort);
        transferErrors().lc_chilkat_xml_error = reply.error().text;
        return false;
    }
    response = QString::fromUtf8(reply->body);
    return true;
}

bool http_soap_post(const QString& protocol, const QString& host, const QString& path, int port, const QString& action,
                    const QString& xml, QString& response)
{
    const bool secure = protocol.compare("https://", Qt::CaseInsensitive) == 0;
    const Result<HttpResponse> reply =
        httpSend({.url = QString(secure ? "https://" : "http://") + host + ':' + QString::number(port) + path,
                  .method = "POST",
                  .headers = {"Content-Type: text/xml; charset=utf-8", "SOAPAction: " + action.toUtf8()},
                  .body = xml.toUtf8(),
                  .connection = configuredConnection(),
                  .followRedirects = true});
    if (!reply) {
        transferErrors().lcerror = reply.error().text;
        response.clear();
        return false;
    }
    transferErrors().lcerror.clear();
    response = QString::fromUtf8(reply->body);
    return true;
}

bool dej_stav_insolvence(const QString& number, QString& error)
{
    const QString ic = number.trimmed();
    if (ic.isEmpty()) {
        error = "Požadované IČ je prázdné";
        return false;
    }
    const QString host = installation(kInsolvencyHost);
    if (host.isEmpty()) {
        error = installationUrl(kInsolvencyHost).error().text;
        return false;
    }
    const QString request =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:typ=\"" +
        escaped(installation(kInsolvencyNamespace)) +
        "\"><soapenv:Header/><soapenv:Body><typ:getIsirWsCuzkDataRequest><ic>" + escaped(ic) +
        "</ic><maxPocetVysledku>1</maxPocetVysledku><filtrAktualniRizeni>T</filtrAktualniRizeni>"
        "</typ:getIsirWsCuzkDataRequest></soapenv:Body></soapenv:Envelope>";
    const bool withPort = host.contains(':');
    QString response;
    if (!http_send("https://", withPort ? host.section(':', 0, 0) : host, kInsolvencyPath, request, response,
                   withPort ? host.section(':', 1).toInt() : kInsolvencyPort)) {
        error = "Nastala komunikační chyba při odesílání HTTP POST požadavku.\r" + response;
        return false;
    }
    return readInsolvencyAnswer(response.toUtf8(), ic, error);
}

bool readInsolvencyAnswer(const QByteArray& bytes, const QString& ic, QString& error)
{
    pugi::xml_document document;
    if (bytes.isEmpty() || !document.load_buffer(bytes.constData(), std::size_t(bytes.size()))) {
        error = kUnintelligible;
        return false;
    }
    const pugi::xml_node body = pathOf(document, {"Envelope", "Body"});
    // A fault or another answer is no clean record.
    if (const pugi::xml_node fault = childNamed(body, "Fault")) {
        error = peerReason(QString::fromUtf8(childNamed(fault, "faultstring").child_value()));
        return false;
    }
    const pugi::xml_node answer = childNamed(body, "getIsirWsCuzkDataResponse");
    if (!answer) {
        error = kUnintelligible;
        return false;
    }
    const pugi::xml_node found = pathOf(answer, {"data", "ic"});
    if (!found)
        return false;
    if (QString::fromUtf8(found.child_value()).trimmed() == ic)
        return true;
    error = "Webová služba odpověděla odlišným IČ";
    return false;
}

QString urltotext(const QString& text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

int ftp_changedir(FtpSession& ftp, const QString& path)
{
    if (path.isEmpty())
        return 1;
    const qsizetype slash = path.indexOf('/');
    const qsizetype backslash = path.indexOf('\\');
    const qsizetype separator = slash < 0 ? backslash : backslash < 0 ? slash : std::min(slash, backslash);
    const QString level = (separator < 0 ? path : path.left(separator)).trimmed();
    const QString rest = separator < 0 ? QString() : path.mid(separator + 1).trimmed();
    if (!level.isEmpty() && !ftp.enter(level) && !(ftp.make(level) && ftp.enter(level)))
        return 0;
    return rest.isEmpty() ? 1 : ftp_changedir(ftp, rest);
}

int ftp_putfile(QString& error, const QStringList& files, const QString& host, const QString& user,
                const QString& password, const QString& protocol, int encryption, int port, bool passive,
                const QString& remoteFolder, const std::function<void()>& progress)
{
    QStringList paths;
    for (const QString& file : files) {
        const QString path = QFileInfo(file).absoluteFilePath();
        if (!QFileInfo(path).isFile()) {
            error = "Zdrojový soubor \"" + path + "\" nebyl nalezen!";
            return 0;
        }
        paths << path;
    }
    using Security = FtpAccount::Security;
    const Security security = encryption == 1 ? Security::ExplicitTls
                              : encryption == 2 || protocol.trimmed().compare("FTPS", Qt::CaseInsensitive) == 0
                                  ? Security::ImplicitTls
                                  : Security::None;
    FtpSession ftp({host, port, user, password, security, passive}, configuredConnection());
    // The server's reason follows the fixed text, which callers may look for.
    const auto withReason = [](const QString& text, const Status& failed) {
        return text + "\r\n" + failed.error().text;
    };
    if (const Status connected = ftp.connect(); !connected) {
        error = withReason("Na FTP server se nepodařilo připojit!", connected);
        return 0;
    }
    if (!ftp_changedir(ftp, remoteFolder)) {
        error = "Na FTP serveru se nepodařilo najít ani vytvořit výchozí složku!";
        return 0;
    }
    for (const QString& path : paths) {
        if (progress)
            progress();
        const QString name = QFileInfo(path).fileName();
        if (const Status uploaded = ftp.upload(path, name); !uploaded) {
            error = withReason("Zápis souboru \"" + name + "\" na FTP server se nezdařil!", uploaded);
            return 0;
        }
    }
    return 1;
}

} // namespace zepir
