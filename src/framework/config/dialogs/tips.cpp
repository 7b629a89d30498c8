#include "framework/config/dialogs/tips.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/sys/web.h"
#include "platform/os/files.h"
#include "platform/os/installation.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/widgets/notice.h"
#include "platform/zip/zip_reader.h"

namespace zepir {
namespace {

const QStringList kTipFiles{"_TIPS.DBF", "_TIPS.FPT"};
/// Anything shorter is the server's excuse, not the archive.
constexpr int kSmallestArchive = 4000;

QString inCommonFolder(const QString& name)
{
    return joinPath(folderOf(oApp.sys_zib_appl), "SPOLECNE/" + name);
}

Status installTips(const QByteArray& archive)
{
    const auto files = tipFilesIn(archive);
    ZEPIR_TRY(files);
    for (const auto& [name, bytes] : *files)
        ZEPIR_TRY(writeFile(inCommonFolder(name), bytes));
    return {};
}

} // namespace

Result<std::map<QString, QByteArray>> tipFilesIn(const QByteArray& archive)
{
    const WorkFolder work;
    const QString path = joinPath(work.path(), "tips.zip");
    ZEPIR_TRY(writeFile(path, archive));
    const Result<ZipReader> zip = ZipReader::open(path);
    ZEPIR_TRY(zip);

    std::map<QString, QByteArray> files;
    for (const QString& entry : zip->entries()) {
        if (!kTipFiles.contains(entry, Qt::CaseInsensitive))
            return Error{0, "Archiv obsahuje cizí soubor " + entry + "."};
        const Result<QByteArray> bytes = zip->read(entry);
        ZEPIR_TRY(bytes);
        files[entry.toUpper()] = *bytes;
    }
    if (!files.contains(kTipFiles.first()))
        return Error{0, "Archiv neobsahuje tabulku tipů."};
    return files;
}

void resetTips()
{
    for (const QString& name : kTipFiles) {
        if (!eraseFile(inCommonFolder(name))) {
            notice("Nezdařilo se, zkuste to jindy nebo smažte ručně soubor " + inCommonFolder(name), {});
            return;
        }
    }
}

void downloadTips()
{
    const Result<QString> address = installationUrl(kMakersHost, "/download/nexo/tips.zip");
    if (!address)
        return msg::vystraha(address.error().text);
    const QByteArray archive = sys_download(*address);
    if (archive.size() < kSmallestArchive)
        msg::info("Na Internetu patrně není nová verze tipů.");
    else if (const Status installed = installTips(archive))
        msg::info("Hotovo");
    else
        msg::vystraha("Tipy se nepodařilo aktualizovat.\n" + installed.error().text);
}

} // namespace zepir
