#include "platform/os/paths.h"

#include "platform/os/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace zepir {
namespace {

QString forwardSlashes(QString path)
{
    return path.replace('\\', '/');
}

bool hasDrive(const QString& path)
{
    return path.size() >= 2 && path[0].isLetter() && path[1] == ':' && (path.size() == 2 || path[2] == '/');
}

// Any other drive becomes an absolute path that does not exist, never a folder "D:" under the current one.
QString withoutDrive(const QString& path)
{
    if (!hasDrive(path))
        return path;
    return path[0].toUpper() == 'C' ? documentsFolder() + path.mid(3) : "/dev/null/" + path;
}

QString spellingOnDisk(const QString& folder, const QString& name)
{
    if (name.isEmpty() || QFileInfo::exists(folder + name))
        return name;
    const auto entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

QString comparable(const QString& path)
{
    const QFileInfo info(resolvePath(path));
    return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
}

} // namespace

QString resolvePath(const QString& path)
{
    const QString given = withoutDrive(forwardSlashes(path));
    if (given.isEmpty() || QFileInfo::exists(given))
        return given;
    QString resolved;
    for (const QString& part : given.split('/'))
        resolved += spellingOnDisk(resolved, part) + '/';
    return resolved.chopped(1);
}

QString joinPath(const QString& folder, const QString& name)
{
    return resolvePath(withSlash(folder) + name);
}

QString withSlash(const QString& folder)
{
    const QString bare = withoutSlash(folder);
    return bare.isEmpty() || bare == "/" ? bare : bare + '/';
}

QString withoutSlash(const QString& folder)
{
    QString bare = forwardSlashes(folder);
    while (bare.size() > 1 && bare.endsWith('/'))
        bare.chop(1);
    return bare;
}

QString folderOf(const QString& path)
{
    const QString given = forwardSlashes(path);
    return given.left(given.lastIndexOf('/') + 1);
}

QString fileNameOf(const QString& path)
{
    return path.mid(folderOf(path).size());
}

QString stemOf(const QString& path)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.left(dot);
}

QString baseNameOf(const QString& path)
{
    const QString name = fileNameOf(path);
    return name.left(name.lastIndexOf('.'));
}

QString extensionOf(const QString& path)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString withExtension(const QString& path, const QString& extension)
{
    return folderOf(path) + baseNameOf(path) + '.' + extension;
}

bool isAbsolutePath(const QString& path)
{
    const QString given = forwardSlashes(path);
    return given.startsWith('/') || hasDrive(given);
}

bool samePath(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return first == second;
    const QString one = comparable(first);
    const QString other = comparable(second);
    // Two folders that both exist may differ in case alone.
    return one.compare(other, QFileInfo::exists(one) ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

bool isInsideFolder(const QString& folder, const QString& path)
{
    const auto cleaned = [](const QString& text) {
        return QDir::cleanPath(QFileInfo(resolvePath(text)).absoluteFilePath());
    };
    return !folder.isEmpty() && !path.isEmpty() && cleaned(path).startsWith(withSlash(cleaned(folder)));
}

FolderNames::FolderNames(const QString& folder)
{
    constexpr auto kAll = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& entry : QDir(folder).entryList(kAll, QDir::Name))
        add(entry);
}

QString FolderNames::spelling(const QString& name) const
{
    return names_.value(name.toCaseFolded(), name);
}

void FolderNames::add(const QString& name)
{
    const QString folded = name.toCaseFolded();
    if (!names_.contains(folded))
        names_.insert(folded, name);
}

bool matchesMask(const QString& name, const QString& mask)
{
    QString pattern = forwardSlashes(mask);
    if (pattern.endsWith("*.*"))
        pattern.chop(2);
    pattern = QRegularExpression::escape(pattern).replace("\\*", ".*").replace("\\?", ".");
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::UseUnicodePropertiesOption);
    return expression.match(forwardSlashes(name)).hasMatch();
}

} // namespace zepir
