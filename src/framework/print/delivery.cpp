#include "framework/print/delivery.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/print/mail/document_mail.h"
#include "framework/ui/kody/file_names.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"

#include <QRegularExpression>

namespace zepir {
namespace {

constexpr char kExportFailed[] = "Chyba při exportu";

QString withoutForbidden(const QString& text)
{
    static const QRegularExpression forbidden(R"([<>:"/\\|?*])");
    return text.trimmed().remove(forbidden);
}

/// The extension always follows the format, but one that the user typed in small letters stays so.
QString targetFile(const QString& exported, const QString& where)
{
    if (fileNameOf(where).isEmpty())
        return where + fileNameOf(exported);
    return equalsNoCase(extensionOf(where), extensionOf(exported)) ? where
                                                                   : withExtension(where, extensionOf(exported));
}

bool saveToFile(const QString& exported, const QString& where)
{
    const QString target = targetFile(exported, where);
    const Status copied = copyFile(exported, target);
    std::ignore = eraseFile(exported);
    if (copied)
        msg::info("Exportovaný dokument úspěšně uložen v cílové složce.\n" + target, "Export úspěšně dokončen!", 3000,
                  "INFO");
    else
        msg::chyba("Nepodařilo se vytvořit exportovaný dokument!\n" + copied.error().text, true, kExportFailed);
    return copied.ok();
}

bool openInProgram(const QString& exported)
{
    if (openDocument(exported))
        return true;
    msg::chyba("Nepodařilo se spustit přidruženou aplikaci!", true, kExportFailed);
    return false;
}

} // namespace

QString defaultExportFolder()
{
    if (oApp.sys_datapath1.isEmpty())
        return withSlash(oApp.cfUsrAplDir.isEmpty() ? documentsFolder() : oApp.cfUsrAplDir);
    const bool isConfigurable = oApp.oMojeAplikace->ltechsettings && oApp.oFConfig.isOpen();
    if (const QString configured = firconfig.cZibRepExpAdr();
        isConfigurable && !configured.isEmpty() && folderExists(configured))
        return withSlash(configured);
    const QString folder = withSlash(joinPath(oApp.sys_datapath1, "exporty"));
    if (!makeFolder(folder))
        return withSlash(oApp.cfUsrAplDir);
    if (isConfigurable)
        firconfig.cZibRepExpAdr.save(folder).orThrow();
    return folder;
}

QString get_filename(const QString& agenda, const QString& document, const QString& extension)
{
    QString pattern = withoutForbidden(firconfig.cZibFileTmpl());
    if (agenda.isEmpty() && document.isEmpty())
        pattern = "%D-%T";
    else if (pattern.isEmpty())
        pattern = as<QString>(firconfig.cZibFileTmpl.defaultValue());
    return expand_file_name(pattern, withoutForbidden(agenda), withoutForbidden(document)) + '.' + extension;
}

bool sendto_document(const QString& exported, const Destination& destination, const QString& title,
                     const QStringList& attached)
{
    if (destination.kind == Destination::Kind::File)
        return saveToFile(exported, destination.where);
    if (destination.kind == Destination::Kind::Program)
        return openInProgram(exported);
    // The mail has the attachment's bytes in it, so the file is not needed afterwards.
    const bool sent = mailDocument(exported, destination.where, title, attached);
    std::ignore = eraseFile(exported);
    return sent;
}

} // namespace zepir
