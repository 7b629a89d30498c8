#include "practice/codelists/update/list_source.h"

#include "framework/context/msg.h"
#include "framework/sys/files.h"
#include "framework/sys/web.h"
#include "framework/ui/dialogs/frmteplo.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/installation.h"
#include "platform/zip/zip_reader.h"
#include "practice/codelists/update/published_list.h"
#include "practice/core/practice_type.h"

#include <QScopeGuard>

namespace zepir {
namespace {

/// The makers' names of the two editions.
QString webEdition()
{
    return LicZepir("D") ? "KORVI" : "VOLTIS";
}

bool refuse(const QString& warning)
{
    msg::vystraha(warning, kUpdateTitle);
    return false;
}

template <typename T>
std::optional<T> orWarning(const Result<T>& result)
{
    if (result)
        return *result;
    refuse(result.error().text);
    return std::nullopt;
}

Result<QString> downloadsAddress()
{
    return installationUrl(kMakersHost, "/download/xml/");
}

std::optional<std::vector<WebListEntry>> dej_zibciselniky(const QString& downloads)
{
    const QString list = sys_wget(downloads + "zibciselniky.xml");
    const QString schema = sys_wget(downloads + "zibciselniky_schema.XSD");
    const auto erase = qScopeGuard([&] {
        (void)eraseFile(list);
        (void)eraseFile(schema);
    });
    if (list.isEmpty() || schema.isEmpty())
        return std::nullopt;
    return dej_zib_ciselniky(readFile(list).valueOr({}));
}

std::optional<OfferedVersions> versionsOnWeb(const std::vector<PublishedList>& lists)
{
    const std::optional<QString> downloads = orWarning(downloadsAddress());
    if (!downloads)
        return std::nullopt;
    if (const auto entries = dej_zibciselniky(*downloads))
        return orWarning(zjistiweb(*entries, webEdition(), lists));
    msg::vystraha("Nepodařilo se připojení na internet.\rPřekontrolujte nastavení připojení k síti a internetu.",
                  "Chyba připojení na internet");
    return std::nullopt;
}

} // namespace

std::optional<OfferedVersions> ListSource::findVersions()
{
    if (kind_ == Kind::Web)
        return versionsOnWeb(*lists_);
    if (kind_ == Kind::Medium && !copyMedium())
        return std::nullopt;
    return orWarning(zjistiver(listFiles(cAdresar_), *lists_));
}

std::optional<QString> ListSource::fetchFiles()
{
    if (kind_ == Kind::Web && !rozbalweb())
        return std::nullopt;
    return cAdresar_;
}

bool ListSource::copyMedium()
{
    if (!statusOf([this] { copy_.emplace(); }))
        return refuse("Nepodařilo se založit pomocný adresář. Operace bude přerušena.");
    if (!sys_copyadr(cAdresar_, copy_->path()))
        return refuse("Nepodařilo se překopírovat soubory do pomocného adresáře. Operace bude přerušena.");
    cAdresar_ = copy_->path();
    return true;
}

bool ListSource::rozbalweb()
{
    const QString archive = sys_wget(*downloadsAddress() + "cis_" + webEdition().toLower() + ".zip");
    if (archive.isEmpty())
        return refuse("Nepodařilo se stáhnout ZIP archivy z webu. Operace bude přerušena.");
    const Status unpacked = attempt([&] { return unpack(archive); });
    (void)eraseFile(archive);
    return unpacked || refuse("Nepodařilo se rozbalit ZIP archiv. Operace bude přerušena.\r" + unpacked.error().text);
}

Status ListSource::unpack(const QString& archive)
{
    cAdresar_ = copy_.emplace().path();
    frmteplo window("frmRozbaleni", "Rozbalování číselníků");
    const auto draw = [&](const ZipStep& step) { window.kresliteplo(step.entry, step.archivePercent, 100); };
    return statusOf([&] { window.run([&] { ZipReader::open(archive)->extractAll(cAdresar_, {}, draw).orThrow(); }); });
}

} // namespace zepir
