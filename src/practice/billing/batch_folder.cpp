#include "practice/billing/batch_folder.h"

#include "framework/context/aplikace.h"
#include "platform/core/text.h"
#include "platform/crypto/digest.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/billing/format/record_layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace zepir {
namespace {

/// The width of the fields that record a path.
constexpr int kLongestPath = 254;

QString asFileName(const QString& text)
{
    static const QRegularExpression kIllegal(R"([\\/:*?"<>|\x00-\x1f])");
    return text.trimmed().replace(kIllegal, "_");
}

Error cannotCreate(const QString& path, const Error& cause = {})
{
    // A full disk is said as such: the user can mend nothing else.
    if (cause.number == kNoRoomOnDisk)
        return {cause.number,
                "Nemohu vytvořit soubor " + QDir::toNativeSeparators(path) + ": na disku není dost místa."};
    return {0, "Nemohu vytvořit soubor " + QDir::toNativeSeparators(path)};
}

/// Beside the target, and hidden.
QString asideName(const QString& path)
{
    return folderOf(path) + ".~" + QString::number(QRandomGenerator::system()->generate64(), 36) + ".tmp";
}

QString digestOf(const QByteArray& bytes)
{
    return QString::fromLatin1(sha256Of(bytes).toHex());
}

} // namespace

QString journalAside(const QString& journal)
{
    return journal + ".tmp";
}

Result<QString> periodFolder(const BillingSettings& settings, FolderKind kind, const BatchPeriod& period)
{
    const QString user = asFileName(odhackuj(settings.user.toUpper()));
    if (user == "." || user == "..")
        return Error{0, QString("Ze jména uživatele \"%1\" nelze vytvořit adresář pro dávky.").arg(user)};
    const QStringList parts{QString(char(kind)), period.cDavRok(), period.cDavMes(), period.cDavChar()};
    return joinPath(joinPath(settings.folder, user), parts.join(u'_'));
}

QString storedRunPath(const QString& file)
{
    if (file.isEmpty() || oApp.sys_datapath1.isEmpty())
        return file;
    const QString practice = QDir::cleanPath(QFileInfo(resolvePath(oApp.sys_datapath1)).absoluteFilePath());
    const QString path = QDir::cleanPath(QFileInfo(resolvePath(file)).absoluteFilePath());
    if (!path.startsWith(practice + '/'))
        return file;
    return path.mid(practice.size() + 1);
}

QString runFilePath(const QString& stored)
{
    const QString path = stored.trimmed();
    if (path.isEmpty() || isAbsolutePath(path) || oApp.sys_datapath1.isEmpty())
        return path;
    return joinPath(oApp.sys_datapath1, path);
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

Status RunFiles::makeFolders() const
{
    for (const File& file : files_) {
        if (file.path.size() > kLongestPath)
            return Error{0, "Cesta k souboru je příliš dlouhá: " + QDir::toNativeSeparators(file.path) + "\n\n" +
                                kNotRecorded};
        if (!makeFolder(folderOf(file.path)) || folderExists(file.path))
            return Error{0, cannotCreate(file.path).text + "\n\n" + kNotRecorded};
    }
    return {};
}

Status RunFiles::writeAside(const QString& journal, const QString& decision)
{
    const Status written = writeAllAside(journal, decision);
    if (written)
        return {};
    return Error{written.error().number, written.error().text + "\n\n" + kNotRecorded};
}

Status RunFiles::writeAllAside(const QString& journal, const QString& decision)
{
    if (files_.empty())
        return {};

    QStringList lines{decision};
    for (File& file : files_) {
        file.aside = asideName(file.path);
        lines << file.aside + '\t' + file.path + '\t' + digestOf(file.bytes);
    }
    settled_ = false;
    journal_ = journal;
    if (const Status journal = writeFileThrough(journal_, journalAside(journal_), lines.join('\n').toUtf8());
        !journal) {
        discard();
        return cannotCreate(journal_, journal.error());
    }
    for (const File& file : files_) {
        if (const Status written = writeNewFile(file.aside, file.bytes); !written) {
            discard();
            return cannotCreate(file.path, written.error());
        }
    }
    return {};
}

Status RunFiles::giveNames()
{
    const auto undone = [this](const Error& cause) {
        const bool erased = eraseAll();
        QString text = cause.text + "\n\n" + kNotRecorded;
        if (!erased)
            text += "\n\nNěkteré soubory této dávky se nepodařilo vymazat; vymažou se při příštím spuštění dávky.";
        return Error{cause.number, text};
    };
    QStringList folders;
    for (File& file : files_) {
        // Each run has a folder of its own, so a name that is taken belongs to someone else.
        const QString target = resolvePath(file.path);
        const Status renamed = nameTaken(target) ? cannotCreate(file.path) : renameFile(file.aside, target);
        if (!renamed)
            return undone(renamed.error());
        file.named = true;
        folders << folderOf(file.path);
    }
    folders.removeDuplicates();
    // The names must outlast a power cut before any row points at them.
    for (const QString& folder : folders) {
        if (const Status synced = syncFolder(folder, Depth::Entries); !synced)
            return undone(synced.error());
    }
    return {};
}

Status RunFiles::inPlace() const
{
    for (const File& file : files_) {
        const Result<QByteArray> found = fileExists(file.path) ? readFile(file.path) : Result<QByteArray>(Error{});
        if (!found || *found != file.bytes) {
            return Error{0, "Soubor " + QDir::toNativeSeparators(file.path) +
                                " po zápisu není na svém místě; adresář pro dávky přestal být dostupný.\n\n" +
                                kNotRecorded};
        }
    }
    return {};
}

QStringList RunFiles::restoreMissing() const
{
    const auto isInPlace = [](const File& file) {
        return fileExists(file.path) && readFile(file.path).valueOr({}) == file.bytes;
    };
    // A folder that was away may be back by the time its files are read back, so what is missing is written again
    // while a round brings any back; only what is then seen in place counts.
    constexpr int kRounds = 3;
    QStringList missing;
    for (int round = 0; round < kRounds; ++round) {
        QStringList folders;
        for (const File& file : files_) {
            if (!isInPlace(file) && makeFolder(folderOf(file.path)) && writeFile(file.path, file.bytes))
                folders << folderOf(file.path);
        }
        folders.removeDuplicates();
        for (const QString& folder : folders)
            (void)syncFolder(folder, Depth::Entries);
        QStringList still;
        for (const File& file : files_) {
            if (!isInPlace(file))
                still << QDir::toNativeSeparators(file.path);
        }
        const bool better = round == 0 || still.size() < missing.size();
        missing = still;
        if (missing.isEmpty() || !better)
            break;
    }
    return missing;
}

void RunFiles::finish()
{
    settled_ = true;
    // A journal left behind is erased by the next run, which finds the rows stored.
    if (!journal_.isEmpty())
        (void)eraseFile(journal_);
}

void RunFiles::discard()
{
    (void)eraseAll();
}

bool RunFiles::eraseAll()
{
    settled_ = true;
    bool erased = true;
    QStringList folders;
    for (File& file : files_) {
        if (file.aside.isEmpty())
            continue;
        const bool gone = bool(eraseFile(file.named ? resolvePath(file.path) : file.aside));
        erased = erased && gone;
        if (file.named)
            folders << folderOf(file.path);
        file.named = file.named && !gone;
    }
    folders.removeDuplicates();
    for (const QString& folder : folders)
        (void)syncFolder(folder, Depth::Entries);
    // Without the journal no later run would find what is left.
    if (erased && !journal_.isEmpty())
        erased = bool(eraseFile(journal_));
    return erased;
}

Result<std::optional<SettledRun>>
settleRun(const QString& journal, const std::function<Settled(const QString& decision, bool allNamed)>& decide,
          const std::function<bool(const QString& path)>& mayErase, const std::function<void()>& undone)
{
    if (!fileExists(journal))
        return std::optional<SettledRun>();
    const Result<QByteArray> bytes = readFile(journal);
    ZEPIR_TRY(bytes);
    QStringList lines = QString::fromUtf8(*bytes).split('\n');
    const QString decision = lines.takeFirst();
    lines.removeIf([](const QString& line) { return line.section('\t', 0, 0).isEmpty(); });
    const bool allNamed =
        std::ranges::none_of(lines, [](const QString& line) { return QFileInfo(line.section('\t', 0, 0)).isFile(); });
    SettledRun run{.settled = decide(decision, allNamed)};
    const Settled settled = run.settled;
    QStringList folders;
    for (const QString& line : lines) {
        const QString aside = line.section('\t', 0, 0);
        const QString path = resolvePath(line.section('\t', 1, 1));
        const QString digest = line.section('\t', 2, 2);
        if (settled == Settled::Recorded && QFileInfo(aside).isFile()) {
            ZEPIR_TRY(renameFile(aside, path));
        } else if (settled != Settled::Recorded) {
            ZEPIR_TRY(eraseFile(aside));
            // Only what this run wrote: the digest tells it from anything that took the name later.
            const bool own =
                !digest.isEmpty() && QFileInfo(path).isFile() && digestOf(readFile(path).valueOr({})) == digest;
            if (settled == Settled::Undone && own && mayErase(path)) {
                ZEPIR_TRY(eraseFile(path));
                run.erased << QDir::toNativeSeparators(path);
            } else if (settled == Settled::Undone && own) {
                run.kept << QDir::toNativeSeparators(path);
            }
        }
        if (settled != Settled::Undone && QFileInfo(path).isFile())
            run.named << QDir::toNativeSeparators(path);
        folders << folderOf(path);
    }
    folders.removeDuplicates();
    for (const QString& folder : folders)
        (void)syncFolder(folder, Depth::Entries);
    if (settled == Settled::Undone && undone)
        undone();
    ZEPIR_TRY(eraseFile(journal));
    return std::optional(run);
}

} // namespace zepir
