#include "practice/core/web_forms.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/sys/web.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/installation.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/zip/zip_reader.h"

#include <QDir>
#include <QScopeGuard>

namespace zepir {

namespace {

constexpr char kTitle[] = "Problém s webem";

/// Unpacks beside the folder and swaps it in only when it is complete.
Status replaceFolder(const QString& folder, const QByteArray& package)
{
    const WorkFolder work;
    const QString archive = work.path() + "zepirforms.zip";
    const QString fresh = folder + uniqueName();
    const QString old = folder + uniqueName();
    const auto tidy = qScopeGuard([&] {
        QDir(fresh).removeRecursively();
        QDir(old).removeRecursively();
    });

    ZEPIR_TRY(writeFile(archive, package));
    const auto reader = ZipReader::open(archive);
    ZEPIR_TRY(reader);
    ZEPIR_TRY(makeFolder(fresh));
    ZEPIR_TRY(reader->extractAll(fresh));
    if ((folderExists(folder) && !QDir().rename(folder, old)) || !QDir().rename(fresh, folder)) {
        QDir().rename(old, folder);
        return Error{0, "Nelze nahradit složku " + folder + "."};
    }
    return {};
}

} // namespace

void refreshWebForms()
{
    const auto address = installationUrl(kMakersHost, "/downloads/zepirforms.zip");
    if (!address)
        return;
    const QString folder = joinPath(oApp.cfUsrAplDir, "zepirforms");
    // The tag lives beside the user's own copy, not in the shared settings: a tag that another user stored would
    // leave this user's older copy standing.
    const QString tagFile = folder + ".etag";
    const bool present = folderExists(folder);

    const QByteArray tag = sys_get_etag(*address).toUtf8();
    if (tag.isEmpty() && !present)
        return msg::vystraha("Nepodařilo se nalézt webové formuláře.", kTitle);
    if (present && tag == readFile(tagFile).valueOr({}))
        return;

    const QByteArray package = sys_download(*address, {.waitWindow = false});
    if (package.isEmpty() && !present)
        msg::vystraha("Nepodařilo se získat webové formuláře.", kTitle);
    else if (package.isEmpty())
        msg::info("Nepodařilo se získat webové formuláře. Pokračujeme.", kTitle);
    else if (!replaceFolder(folder, package) || !writeFile(tagFile, tag))
        msg::vystraha("Nepodařilo se rozbalit webové formuláře.", kTitle);
}

} // namespace zepir
