#include "framework/app/error_report.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/product.h"
#include "framework/context/sezeni.h"
#include "framework/sys/web.h"
#include "platform/core/clock.h"
#include "platform/net/http.h"
#include "platform/os/installation.h"
#include "platform/os/workstation.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QPrinterInfo>
#include <QScreen>
#include <QStorageInfo>

#include <pugixml.hpp>

#include <sstream>

namespace zepir {
namespace {

constexpr InstallationKey<QString> kErrorLogger{"hosts/errorLogger"};
constexpr InstallationKey<QString> kBetaErrorLogger{"hosts/betaErrorLogger"};

QString listSettings()
{
    QString listing;
    for (const config* settings : {&oApp.oAConfig, &oApp.oFConfig, &oApp.oUConfig, &oApp.oUPrava})
        for (const auto& [name, key] : SettingList::of(settings->level()).keys())
            if (key->trait() != Trait::Secret)
                listing += name + " = " + toDisplay(settings->value(*key)) + '\n';
    return listing;
}

QString listState()
{
    QStringList lines{oApp.datovy_zdroj, oApp.sys_datapath1, oApp.cFirma, oApp.cUzivatel};
    if (oApp.oSession)
        for (const OpenForm& open : oApp.oSession->openForms())
            lines << open.sys_sessname;
    return lines.join(u'\n');
}

void addText(pugi::xml_node parent, const char* name, const QString& text)
{
    parent.append_child(name).text() = qUtf8Printable(text);
}

void addElement(pugi::xml_node parent, const char* name,
                std::initializer_list<std::pair<const char*, QString>> attributes)
{
    pugi::xml_node element = parent.append_child(name);
    for (const auto& [attribute, value] : attributes)
        element.append_attribute(attribute) = qUtf8Printable(value);
}

/// As zlib in Base64.
void addFile(pugi::xml_node parent, const char* name, const QByteArray& bytes)
{
    constexpr int kQtLengthPrefix = 4;
    addText(parent, name, QString::fromLatin1(qCompress(bytes).mid(kQtLengthPrefix).toBase64()));
}

void addError(pugi::xml_node root, const ErrorReport& error)
{
    const QString number = QString::number(error.number);
    const QString line = QString::number(error.lineNumber);
    addText(root, "ErrorNumber", number);
    addText(root, "ErrorMessage", error.message);
    addText(root, "Procedure", error.procedure);
    addText(root, "LineNumber", line);
    addText(root, "ErrorLine", error.sourceLine);
    const pugi::xml_node detail = root.append_child("ErrorDetail");
    addElement(detail, "StackLevel", {{"Level", "1"}, {"Detail", number}});
    addElement(detail, "StackLevel", {{"Level", "2"}, {"Detail", error.message}});
    // The stack has been unwound by now; only the place of the throw is known.
    addElement(root.append_child("CallStack"), "StackLevel",
               {{"CallStackLevel", "1"},
                {"CurrentProgramFilename", QCoreApplication::applicationFilePath()},
                {"ModuleOrObjectName", error.procedure},
                {"ModuleOrObjectSourceFileName", error.sourceLine},
                {"LineNumberInObjectSouceFile", line},
                {"SourceLineContent", {}}});
}

void addEnvironment(pugi::xml_node root)
{
    const OsDetails os = osDetails();
    const QStorageInfo disk(oApp.sys_datapath1.isEmpty() ? oApp.sys_projpath : oApp.sys_datapath1);
    const std::pair<const char*, QString> elements[] = {
        {"DateTime", ttoc(Clock::now())},
        {"RuntimeVersion", QLibraryInfo::build()},
        {"RuntimeDateSerial", {}},
        {"RuntimeType", "0"},
        {"RuntimeLocLang", os.locale},
        {"RuntimeVersion", qVersion()},
        {"RuntimeRelease", {}},
        {"OperatingSystem", os.name},
        {"Processor", os.architecture},
        {"Graphics", QGuiApplication::platformName()},
        {"Monitor", QGuiApplication::primaryScreen()->name()},
        {"ResourceFile", {}},
        {"LaunchDir", oApp.sys_projpath},
        {"CurrentDir", oApp.sys_datapath1},
        {"RuntimeConfig", {}},
        {"Memory", QString("%1 KB OR %2 BYTES").arg(os.memoryKb).arg(os.memoryKb * 1024)},
        {"Conventional", QString::number(os.memoryKb * 1024)},
        {"EMSLimit", {}},
        {"CtrlableMemory", {}},
        {"CurrentConsole", {}},
        {"CurrentDevice", {}},
        {"CurrentPrinter", QPrinterInfo::defaultPrinterName()},
        {"LastKey", {}},
        {"DefaultDrive", disk.rootPath()},
        {"DriveSize", QString::number(disk.bytesTotal())},
        {"DriveFreeSpace", QString::number(disk.bytesAvailable())},
        {"DefaultDir", oApp.sys_datapath1},
        {"TmpFilesDir", oApp.lcTempDir},
    };
    for (const auto& [name, text] : elements)
        addText(root, name, text);
}

bool xml_parse(const QByteArray& reply)
{
    pugi::xml_document document;
    return document.load_buffer(reply.constData(), reply.size()) && document.document_element().child("Result") &&
           document.document_element().child("Message");
}

} // namespace

/// Whether a form or a dialog stands open, which may show a patient: the framework cannot tell which do.
bool isAnyWindowOpen()
{
    if (const auto* area = oApp.mainWindow->findChild<QMdiArea*>(); area && !area->subWindowList().isEmpty())
        return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::ranges::any_of(windows, [](const QWidget* window) {
        return window != oApp.mainWindow && window->isVisible() && window->isWindow() &&
               (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog);
    });
}

ErrorEvidence ErrorEvidence::collect()
{
    ErrorEvidence evidence{{}, listState(), listSettings()};
    if (!oApp.mainWindow)
        return evidence;
    evidence.pictureLeftOut = isAnyWindowOpen();
    if (!evidence.pictureLeftOut) {
        QBuffer buffer(&evidence.screenshot);
        oApp.mainWindow->grab().save(&buffer, "JPEG");
    }
    return evidence;
}

QString ErrorEvidence::pictureNote() const
{
    if (!screenshot.isEmpty())
        return "K informacím se připojí i obrázek hlavního okna programu, jak vypadalo ve chvíli chyby.";
    return pictureLeftOut ? "Obrázek hlavního okna se nepřipojí, protože otevřená okna mohou ukazovat údaje pacientů."
                          : QString();
}

QByteArray xml_create(const ErrorReport& error, const ErrorEvidence& evidence)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("standalone") = "yes";

    pugi::xml_node root = document.append_child("OrmelaErrorDetail");
    addText(root, "Authenticode", {});
    addText(root, "ProductName", oApp.oMojeAplikace->cTitulek);
    addText(root, "ProductVersion", oApp.oMojeAplikace->cVerzeProduktu);
    addText(root, "WindowsUserName", oApp.sys_uziv_jmeno.toUpper());
    addText(root, "WindowsHostName", oApp.sys_hostname.toUpper());
    addError(root, error);
    addEnvironment(root);
    addFile(root, "JpgScreenShot", evidence.screenshot);
    addFile(root, "StatusFile", evidence.status.toUtf8());
    addFile(root, "MemoryFile", evidence.memory.toUtf8());
    const pugi::xml_node printers = root.append_child("Printers");
    for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters())
        addElement(printers, "Printer",
                   {{"PrinterName", printer.printerName()},
                    {"PortName", {}},
                    {"DriverName", printer.makeAndModel()},
                    {"Comment", printer.description()},
                    {"Location", printer.location()}});

    std::ostringstream text;
    document.save(text);
    return QByteArray::fromStdString(text.str());
}

Result<QString> errorLoggerUrl()
{
    const bool tester = oApp.sys_pltf_betauser || oApp.sys_pltf_developer;
    return installationUrl(tester ? kBetaErrorLogger : kErrorLogger, "/errorlogger/senderror.php");
}

Status send_details(const QString& url, const ErrorReport& error, const ErrorEvidence& evidence)
{
    if (!sys_isinternet())
        return {};
    const auto reply = httpFetch(
        {url, "POST", {"Content-Type: text/xml; charset=utf-8"}, xml_create(error, evidence), configuredConnection()});
    if (!reply)
        return Error{reply.error().number, "Nepodařilo se odeslat chybu na server."};
    if (!xml_parse(*reply))
        return Error{0, "Nepodařilo se porozumět návratové hodnotě po odeslání chyby."};
    return {};
}

} // namespace zepir
