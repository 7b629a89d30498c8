#include "practice/billing/batch_folder.h"

#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/billing/format/record_layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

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

/// Beside the target, and hidden.
QString asideName(const QString& path)
{
    return folderOf(path) + ".~" + QString::number(QRandomGenerator::system()->generate64(), 36) + ".tmp";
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

RunFiles::~RunFiles()
{
    if (!settled_)
        discard();
}

QString RunFiles::add(const QString& folder, const QString& name, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    const QString path = QDir().absoluteFilePath(joinPath(folder, name));
    files_.push_back({path, bytes});
    return QDir::toNativeSeparators(path);
}

Status RunFiles::writeAside(const QString& journal, const QString& decision)
{
    for (const File& file : files_) {
        if (file.path.size() > kLongestPath)
            return Error{0, "Cesta k souboru je příliš dlouhá: " + QDir::toNativeSeparators(file.path)};
        if (!makeFolder(folderOf(file.path)) || folderExists(file.path))
            return cannotCreate(file.path);
    }
    if (files_.empty())
        return {};

    QStringList lines{decision};
    for (File& file : files_) {
        file.aside = asideName(file.path);
        lines << file.aside + '\t' + file.path;
    }
    settled_ = false;
    journal_ = journal;
    if (!writeFile(journal_, lines.join('\n').toUtf8())) {
        discard();
        return Error{0, "Nemohu vytvořit soubor " + QDir::toNativeSeparators(journal_)};
    }
    for (const File& file : files_) {
        if (!writeNewFile(file.aside, file.bytes)) {
            discard();
            return cannotCreate(file.path);
        }
    }
    return {};
}

Status RunFiles::giveNames()
{
    settled_ = true;
    QStringList folders;
    for (const File& file : files_) {
        ZEPIR_TRY(renameFile(file.aside, resolvePath(file.path)));
        folders << folderOf(file.path);
    }
    folders.removeDuplicates();
    for (const QString& folder : folders)
        (void)syncFolder(folder, Depth::Entries);
    return journal_.isEmpty() ? Status() : eraseFile(journal_);
}

void RunFiles::discard()
{
    settled_ = true;
    for (const File& file : files_) {
        if (!file.aside.isEmpty())
            QFile::remove(file.aside);
    }
    if (!journal_.isEmpty())
        QFile::remove(journal_);
}

Status settleRun(const QString& journal, const std::function<bool(const QString& decision)>& stored)
{
    if (!fileExists(journal))
        return {};
    const Result<QByteArray> bytes = readFile(journal);
    ZEPIR_TRY(bytes);
    QStringList lines = QString::fromUtf8(*bytes).split('\n');
    const bool done = stored(lines.takeFirst());
    QStringList folders;
    for (const QString& line : lines) {
        const QString aside = line.section('\t', 0, 0);
        const QString path = line.section('\t', 1);
        if (aside.isEmpty() || !QFileInfo(aside).isFile())
            continue;
        if (done) {
            ZEPIR_TRY(renameFile(aside, resolvePath(path)));
            folders << folderOf(path);
        } else {
            QFile::remove(aside);
        }
    }
    folders.removeDuplicates();
    for (const QString& folder : folders)
        (void)syncFolder(folder, Depth::Entries);
    return eraseFile(journal);
}

} // namespace zepir
