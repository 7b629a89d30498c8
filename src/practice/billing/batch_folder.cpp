#include "practice/billing/batch_folder.h"

#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/billing/format/record_layout.h"

#include <QDir>
#include <QRegularExpression>

#include <list>

namespace zepir {
namespace {

/// The width of the fields that record a path.
constexpr int kLongestPath = 254;

QString asFileName(const QString& text)
{
    static const QRegularExpression kIllegal(R"([\\/:*?"<>|\x00-\x1f])");
    return text.trimmed().replace(kIllegal, "_");
}

Error cannotCreate(const QString& path)
{
    return {0, "Nemohu vytvořit soubor " + QDir::toNativeSeparators(path)};
}

} // namespace

Result<QString> periodFolder(const BillingSettings& settings, FolderKind kind, const BatchPeriod& period)
{
    const QString user = asFileName(odhackuj(settings.user.toUpper()));
    if (user == "." || user == "..")
        return Error{0, QString("Ze jména uživatele \"%1\" nelze vytvořit adresář pro dávky.").arg(user)};
    const QStringList parts{QString(char(kind)), period.cDavRok(), period.cDavMes(), period.cDavChar()};
    return joinPath(joinPath(settings.folder, user), parts.join(u'_'));
}

QString kdavkaName(const QString& insurer)
{
    return "KDAVKA." + asFileName(insurer);
}

QString fdavkaName(const QString& insurer)
{
    return "FDAVKA." + asFileName(insurer);
}

QString RunFiles::add(const QString& folder, const QString& name, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    const QString path = QDir().absoluteFilePath(joinPath(folder, name));
    files_.push_back({path, bytes});
    return QDir::toNativeSeparators(path);
}

Status RunFiles::write() const
{
    std::list<std::pair<QString, AsideFile>> ready;
    for (const auto& [path, bytes] : files_) {
        if (path.size() > kLongestPath)
            return Error{0, "Cesta k souboru je příliš dlouhá: " + QDir::toNativeSeparators(path)};
        if (!makeFolder(folderOf(path)) || folderExists(path) ||
            !writeFile(ready.emplace_back(path, path).second.path(), bytes))
            return cannotCreate(path);
    }

    for (auto& [path, aside] : ready) {
        if (!aside.commit())
            return cannotCreate(path);
    }
    return {};
}

} // namespace zepir
