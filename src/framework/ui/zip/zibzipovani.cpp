#include "framework/ui/zip/zibzipovani.h"

#include "framework/context/msg.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/base/progress_bar.h"
#include "framework/ui/zip/medium_wipe.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/widgets/button.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text_box.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"

#include <QDir>
#include <QFileInfo>

namespace zepir {
namespace {

constexpr char kTitle[] = "Pozor !";

/// A path that names no disk, such as one relative to wherever the program was started, is refused.
bool isOnADrive(const QString& path)
{
    return !path.isEmpty() && driveKind(path) != DriveKind::Unreachable;
}

} // namespace

QString itemName(const QString& item)
{
    const qsizetype backslash = item.lastIndexOf(u'\\');
    if (backslash >= 0)
        return item.mid(backslash + 1);
    return item.mid(item.lastIndexOf(u'/') + 1);
}

zibzipovani::zibzipovani(Panel& panel) : panel_(panel)
{
    panel.textOf([this] { return titulek_; }).named("Ziblbltitulek").bold();
    Panel& path = panel.row();
    path.display({}, archiv_).named("archiv").wide();
    path.button("...", [this] { chooseArchive(); }).named("Zibcmdvyber").visibleIf([this] {
        return cakce_ == "IMPORT";
    });
    panel.check("Vymazat obsah cílového média", vymazMedia_)
        .named("Zibchkvymazmedia")
        .hint("Během archivace budou vymazána všechna data z cílového média")
        .visibleIf([this] { return cakce_ == "EXPORT"; });
    for (auto [status, name] : {std::pair{&soub_, "dz_status_soub"}, std::pair{&arch_, "dz_status_arch"}}) {
        Panel& row = panel.row().named(name).visibleIf([this] { return tepla_; });
        row.textOf([status] { return status->text; }).named(QString(name) + "_text");
        status->bar = &row.add(new s_therm(100));
        status->bar->setObjectName(QString(name) + "_bar");
    }
}

void zibzipovani::setCakce(const QString& mode)
{
    cakce_ = mode;
    if (mode == "EXPORT")
        titulek_ = "Dávkový soubor (export)";
    else if (mode == "IMPORT")
        titulek_ = "Dávkový soubor (import)";
    refresh();
}

void zibzipovani::setCsoubor(const QString& path)
{
    archiv_ = path;
    refresh();
}

void zibzipovani::reset_tepla()
{
    tepla_ = false;
    refresh();
}

void zibzipovani::refresh()
{
    panel_.form().refresh();
}

void zibzipovani::show(Progress& status, const QString& text, int percent)
{
    status.text = text;
    status.bar->go(percent);
}

void zibzipovani::step(const ZipStep& step, const QString& whole)
{
    show(soub_, itemName(step.entry), step.entryPercent);
    show(arch_, whole, step.archivePercent);
    refresh();
}

bool zibzipovani::archivace()
{
    if (!mayPack())
        return false;
    const Status packed = pack();
    if (!packed)
        msg::fatalchyba("Během archivace se vyskytla chyba.\n" + packed.error().text, kTitle);
    return bool(packed);
}

bool zibzipovani::mayPack()
{
    tepla_ = true;
    refresh();
    const QString archive = archiv_.trimmed();
    if (archive.isEmpty()) {
        msg::fatalchyba("Musíte určit jméno a umístění archívu.", kTitle);
        return false;
    }
    const QString folder = folderOf(archive);
    if (!isOnADrive(archive)) {
        msg::fatalchyba("Nemohu archivovat na disk " + folder, kTitle);
        return false;
    }
    const QFileInfo where(folder);
    if (!where.isDir()) {
        msg::fatalchyba("Nemohu archivovat do složky " + folder, kTitle);
        return false;
    }
    if (!where.isWritable()) {
        msg::fatalchyba("Nemohu zapisovat do " + folder, kTitle);
        return false;
    }
    // The old archive goes only when the new one is whole: the writer renames it into place.
    if (QFileInfo::exists(archive) && !msg::lanone("Vymazat již existující archív " + archive + "?")) {
        archiv_.clear();
        refresh();
        return false;
    }
    toWipe_ = vymazMedia_ && cakce_ == "EXPORT" ? wipeableMediumOf(resolvePath(archive)) : std::nullopt;
    if (toWipe_ && !mayWipe(*toWipe_))
        toWipe_.reset();
    return true;
}

Status zibzipovani::pack()
{
    tepla_ = true;
    if (toWipe_) {
        const RemovableMedium medium = *std::exchange(toWipe_, std::nullopt);
        ZEPIR_TRY(wipeMedium(medium.root, resolvePath(archiv_.trimmed())));
    }
    const Status packed = writeZip(archiv_.trimmed(), zipSourcesOf(ctempdir, {.subfolders = false}),
                                   {.progress = [this](const ZipStep& one) { step(one, "Archivuji ..."); }});
    // A job that is done leaves its bars full.
    show(soub_, {}, packed ? 100 : 0);
    show(arch_, packed ? "Hotovo." : "", packed ? 100 : 0);
    refresh();
    return packed;
}

bool zibzipovani::rozbaleni()
{
    tepla_ = true;
    refresh();
    const QString archive = archiv_.trimmed();
    const QFileInfo file(archive);
    if (archive.isEmpty() || file.fileName().isEmpty() || file.suffix().isEmpty()) {
        msg::fatalchyba("Musíte určit jméno archívu.", kTitle);
        return false;
    }
    if (!isOnADrive(archive) || !file.isFile()) {
        msg::fatalchyba("Archív " + archive + " nenalezen.", kTitle);
        return false;
    }
    const auto reader = ZipReader::open(archive);
    const Result<int> unpacked =
        reader ? reader->extractAll(ctempdir, {}, [this](const ZipStep& one) { step(one, "Obnovuji ..."); })
               : Result<int>(reader.error());
    if (!unpacked) {
        show(soub_, {}, 0);
        show(arch_, {}, 0);
        refresh();
        msg::chyba("Během obnovení se vyskytla chyba.");
        return false;
    }
    show(soub_, {}, 100);
    show(arch_, "Hotovo.", 100);
    refresh();
    return true;
}

void zibzipovani::chooseArchive()
{
    const QString folder = folderOf(archiv_.trimmed());
    if (!isOnADrive(archiv_.trimmed()) || folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    if (const auto chosen = chooseFile("Vyberte archív", folder, "Zip archiv (*.zip)")) {
        archiv_ = chosen->trimmed();
        refresh();
    }
}

} // namespace zepir
