#include "framework/ui/kody/attachments.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/uniq.h"
#include "framework/ui/base/row_markers.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/workstation.h"
#include "platform/widgets/notice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <set>
#include <unordered_set>

namespace zepir {
namespace {

constexpr int kCleanupMark = 9;

bool hasFile(int kind)
{
    return kind != int(AttachmentKind::Internet) && kind != int(AttachmentKind::Task);
}

/// A shortcut that the user asked for is a link of this name; any other link stands for its file.
bool isShortcut(const QFileInfo& file)
{
    return file.isSymLink() && file.suffix().compare("lnk", Qt::CaseInsensitive) == 0;
}

/// Copies without ever replacing a file: the target is made anew, so two stations cannot write one name. A shortcut
/// is copied as a shortcut to the same file; any other link gives its file's bytes, which stay when the file goes.
/// The copy is on the disk itself before this returns, so that no row names a file that a power cut empties.
Status copyAsNew(const QString& source, const QString& target)
{
    if (const QFileInfo link(source); isShortcut(link)) {
        if (!QFile::link(link.symLinkTarget(), target))
            return Error{0, "Nemohu založit soubor " + target};
        return {};
    }
    QFile from;
    ZEPIR_TRY(openToRead(from, source));
    QFile to(target);
    if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Error{0, "Nemohu založit soubor " + target};
    QByteArray block;
    while (!(block = from.read(1 << 20)).isEmpty()) {
        if (to.write(block) != block.size()) {
            to.close();
            QFile::remove(target);
            return Error{0, "Nemohu zapsat soubor " + target};
        }
    }
    if (from.error() != QFileDevice::NoError || !to.flush() || ::fsync(to.handle()) != 0) {
        to.close();
        QFile::remove(target);
        return Error{0, "Nemohu zkopírovat soubor " + source};
    }
    return {};
}

/// `stem` cut so that "folder/stem(suffix).ext" fits.
QString fitted(const QString& folder, const QString& stem, const QString& number, const QString& extension, int width)
{
    const QString tail = number + (extension.isEmpty() ? QString() : "." + extension);
    const int room = width - int(withSlash(folder).size()) - int(tail.size());
    return room <= 0 ? QString() : joinPath(folder, stem.left(room) + tail);
}

std::optional<Record> stillThere(const Cursor& media, const Record& row)
{
    return media.allRows().matching("id", row.value("id")).first();
}

} // namespace

QString attachmentFile(const QString& address)
{
    return joinPath(attachmentFolder(), fileNameOf(address.trimmed()));
}

QString storedAttachmentAddress(const QString& file)
{
    const bool ownFolder = isBlank(as<QString>(oApp.oFConfig.find("cZibMMdir").value_or(Value())));
    if (ownFolder &&
        samePath(folderOf(QFileInfo(file).absoluteFilePath()), QFileInfo(attachmentFolder()).absoluteFilePath()))
        return fileNameOf(file);
    return file;
}

Result<QString> copyIntoFolder(const QString& source, const QString& folder, int width)
{
    if (!isShortcut(QFileInfo(source)))
        ZEPIR_TRY(regularFile(source));
    if (!QDir().mkpath(folder))
        return Error{0, "Nemohu založit složku " + folder};
    // A name without a dot is all stem, so "Zprava" stays "Zprava" and a taken one becomes "Zprava(1)".
    const QString stem = baseNameOf(source);
    const QString extension = extensionOf(source);
    for (int number = 0; number < 100000; ++number) {
        const QString target =
            fitted(folder, stem, number ? "(" + QString::number(number) + ")" : QString(), extension, width);
        if (target.isEmpty())
            return Error{0, "Cesta ke složce příloh " + folder + " je příliš dlouhá."};
        if (QFileInfo::exists(target))
            continue;
        const Status copied = copyAsNew(source, target);
        if (copied) {
            // The new name is on the disk too before a row names it.
            ZEPIR_TRY(syncFolder(folder, Depth::Entries));
            return target;
        }
        // Another station may have taken the name in the meantime.
        if (!QFileInfo::exists(target))
            return copied.error();
    }
    return Error{0, "Nemohu zkopírovat soubor " + source};
}

QString dej_strmasku_id(const TableDef& table, const QString& tag)
{
    const int position = table.tagIndexOf(tag);
    if (position < 0)
        return QString(10, '#');
    for (const KeyPart& part : table.tags[position].keyParts()) {
        if (part.field.compare("id_table", Qt::CaseInsensitive) == 0 && (part.length == 8 || part.length == 10))
            return QString(part.length, '#');
    }
    return QString(10, '#');
}

Status media_add(const MediaFiling& filing)
{
    const QString folder = attachmentFolder();
    const bool inside =
        samePath(folderOf(QFileInfo(filing.file).absoluteFilePath()), QFileInfo(folder).absoluteFilePath());
    QString target = filing.file;
    if (!inside) {
        const Result<QString> copied = copyIntoFolder(filing.file, folder);
        if (!copied)
            return Error{0, "Nemohu zkopírovat soubor " + filing.file + ": " + copied.error().text};
        target = *copied;
    }
    const Database database = practiceDatabase();
    Cursor media = database.cursor("MEDIA");
    std::vector<Record> earlier;
    if (filing.replace) {
        for (const Record& row : media.rows()) {
            if (row.get<int>("id_table") == filing.id && row.get<QString>("form") == filing.form.trimmed() &&
                row.get<QString>("table") == filing.table.trimmed() && row.get<int>("addr_typ") == filing.addrTyp &&
                row.get<int>("drive_typ") == filing.driveTyp &&
                row.get<QString>("descript") == filing.description.trimmed().left(kAddressWidth))
                earlier.push_back(row);
        }
    }
    const int id = nove_id("media");
    const Status stored = database.transact([&] {
        for (const Record& row : earlier) {
            if (const std::optional<Record> found = stillThere(media, row)) {
                media.locate(media.allRows().matching("id", found->value("id")));
                media.remove();
            }
        }
        media.append(media.blank()
                         .set("id", id)
                         .set("computer", computerName())
                         .set("user", oApp.cUzivatel)
                         .set("form", filing.form)
                         .set("table", filing.table)
                         .set("id_table", filing.id)
                         .set("address", storedAttachmentAddress(target))
                         .set("descript", filing.description)
                         .set("addr_typ", filing.addrTyp)
                         .set("drive_typ", filing.driveTyp));
    });
    if (!stored) {
        if (!inside)
            QFile::remove(target);
        return stored;
    }
    for (const Record& row : earlier) {
        const QString file = attachmentFile(row.get<QString>("address"));
        if (!samePath(file, target))
            (void)eraseFile(file);
    }
    if (!inside)
        (void)eraseFile(filing.file);
    return {};
}

Result<MediaCleanup> removeOrphanedAttachments(const std::function<void(int)>& progress)
{
    const Database database = practiceDatabase();
    const Cursor media = database.cursor("MEDIA");
    const std::vector<Record> rows = media.rows().inStoredOrder().toList();

    // One read of each owner's ids, rather than a seek per attachment.
    NoCaseMap<std::optional<std::unordered_set<int>>> owners;
    for (const Record& row : rows) {
        const QString table = row.get<QString>("table").trimmed();
        if (owners.contains(table))
            continue;
        std::optional<std::unordered_set<int>>& ids = owners[table];
        if (table.isEmpty() || !database.hasTable(table) || !database.cursor(table).definition().hasField("id"))
            continue;
        ids.emplace();
        for (const Record& owner : database.rows(table))
            ids->insert(owner.get<int>("id"));
    }

    std::vector<RecNo> orphans;
    std::set<QString> namedByLive;
    std::vector<QString> orphanFiles;
    for (size_t position = 0; position < rows.size(); ++position) {
        const Record& row = rows[position];
        if (progress && position % 4096 == 0)
            progress(int(position * 100 / rows.size()));
        const auto& ids = owners[row.get<QString>("table").trimmed()];
        const bool orphaned = ids && !ids->contains(row.get<int>("id_table"));
        const QString name = fileNameOf(row.get<QString>("address").trimmed()).toLower();
        if (orphaned) {
            orphans.push_back(row.recno());
            if (hasFile(row.get<int>("addr_typ")) && !name.isEmpty())
                orphanFiles.push_back(name);
        } else if (hasFile(row.get<int>("addr_typ"))) {
            namedByLive.insert(name);
        }
    }
    if (orphans.empty())
        return MediaCleanup{};

    Cursor marking = database.cursor("MEDIA");
    if (const Status removed = database.transact([&] {
            marking.update(orphans, [](Record& row) { row.set("drive_typ", kCleanupMark); });
            marking.rows().matching("drive_typ", kCleanupMark).remove();
        });
        !removed)
        return removed.error();

    MediaCleanup done{.rows = int(orphans.size())};
    std::set<QString> trashed;
    const QString folder = attachmentFolder();
    for (const QString& name : orphanFiles) {
        if (namedByLive.contains(name) || !trashed.insert(name).second)
            continue;
        const QString file = resolvePath(joinPath(folder, name));
        if (fileExists(file) && QFile::moveToTrash(file))
            ++done.files;
    }
    return done;
}

void mm_genocida()
{
    Result<MediaCleanup> done = [] {
        WaitWindow waiting("0%");
        return removeOrphanedAttachments([&waiting](int percent) {
            waiting.setText(QString::number(percent) + "%");
            repaintWindows();
        });
    }();
    if (!done) {
        notice(done.error().text, {});
        return;
    }
    notice("Hotovo!", {});
}

} // namespace zepir

namespace zepir {
namespace {

struct KeyFields {
    const char* tables;
    const char* key;
    const char* second = nullptr;
};

/// The tables of the sibling products whose documents are not numbered in `doklad`.
constexpr KeyFields kKeyFields[] = {
    {"PERZON", "oscislo"},
    {"CISICO", "ico", "nazev"},
    {"UCT1", "ucet"},
    {"UCT10", "sloupec"},
    {"UCT11", "radek"},
    {"POKLADNY BANUCTY", "uct"},
    {"VRATKY", "vratcis"},
    {"POH4 ZAV4", "evidcis"},
    {"SKLKARTA SKLMK", "oznaceni"},
    {"ZAK1", "zakazka"},
    {"MAJ1 DMAJ1", "invent"},
    {"POSTA1 POSTA2", "cisjed"},
    {"CES1", "misto"},
    {"CES2", "spz"},
};

KeyFields keyFieldsOf(const QString& table)
{
    const QString name = table.trimmed().toUpper();
    for (const KeyFields& fields : kKeyFields) {
        if (QString::fromLatin1(fields.tables).split(' ').contains(name))
            return fields;
    }
    return {"", "doklad"};
}

QString trimmedText(const Record& record, const char* field)
{
    return toDisplay(record.value(field)).trimmed();
}

bool hasField(const Record& record, const char* field)
{
    return field && record.definition().hasField(field);
}

/// The key value, with the second field when the table has one.
QString named(const Record& record, const KeyFields& fields)
{
    return hasField(record, fields.second) ? trimmedText(record, fields.key) + " " + trimmedText(record, fields.second)
                                           : QString();
}

} // namespace

AttachmentLabel attachmentLabel(const QString& table, const Record& record, const Record* header)
{
    const KeyFields fields = keyFieldsOf(table);
    if (hasField(record, fields.key)) {
        const QString own = named(record, fields);
        return {own.isEmpty() ? "Příloha k dokladu " + trimmedText(record, fields.key) : own,
                toDisplay(record.value(fields.key))};
    }
    if (table.trimmed().endsWith('R', Qt::CaseInsensitive)) {
        const KeyFields headerFields = keyFieldsOf(table.trimmed().chopped(1));
        if (header && hasField(*header, headerFields.key)) {
            const QString own = named(*header, headerFields);
            return {own.isEmpty() ? "Příloha k řádku dokladu " + trimmedText(*header, headerFields.key) : own, {}};
        }
        return {"Příloha k řádku dokladu", {}};
    }
    return {"Příloha k záznamu", {}};
}

} // namespace zepir
