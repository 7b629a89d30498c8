#include "platform/zip/zip_writer.h"

#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

#include <QFile>

#include <algorithm>
#include <memory>
#include <zip.h>

namespace zepir {
namespace {

// On practice databases higher levels take several times as long and save a few per cent.
constexpr int kDeflateLevel = 3;
constexpr double kProgressStep = 0.001;

bool matchesAny(const QString& entry, const QStringList& masks)
{
    return std::ranges::any_of(masks, [&](const QString& mask) { return matchesMask(entry, mask); });
}

void collect(const QString& root, const QString& relative, const ZipSelection& selection, std::vector<ZipSource>& out)
{
    const Hidden hidden = relative.isEmpty() ? Hidden::Skip : Hidden::Include;
    for (const QString& name : listFiles(root + relative, "*", hidden)) {
        const QString entry = relative + name;
        if (!matchesAny(entry, selection.except) && (selection.only.isEmpty() || matchesAny(entry, selection.only)))
            out.push_back({root + entry, entry});
    }
    if (!selection.subfolders)
        return;
    for (const QString& name : listFolders(root + relative, "*", hidden)) {
        const QString entry = relative + name + '/';
        if (matchesAny(entry, selection.except))
            continue;
        const size_t before = out.size();
        collect(root, entry, selection, out);
        if (out.size() == before && selection.only.isEmpty())
            out.push_back({root + entry, entry});
    }
}

bool addEntry(zip_t* zip, const ZipSource& source, const QString& password)
{
    const QByteArray name = QString(source.entry).replace('\\', '/').toUtf8();
    if (name.endsWith('/'))
        return zip_dir_add(zip, name.constData(), ZIP_FL_ENC_UTF_8) >= 0;
    zip_source_t* data = zip_source_file(zip, QFile::encodeName(resolvePath(source.path)).constData(), 0, -1);
    if (!data)
        return false;
    const zip_int64_t index = zip_file_add(zip, name.constData(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        return false;
    }
    return zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, kDeflateLevel) == 0 &&
           (password.isEmpty() ||
            zip_file_set_encryption(zip, index, ZIP_EM_AES_256, password.toUtf8().constData()) == 0);
}

struct Reporter {
    const std::vector<ZipSource>& sources;
    const ZipProgress& progress;

    // libzip gives every entry an equal share of the whole.
    static void report(zip_t*, double done, void* state)
    {
        const auto& self = *static_cast<Reporter*>(state);
        const double position = done * double(self.sources.size());
        const size_t index = std::min(size_t(position), self.sources.size() - 1);
        self.progress({self.sources[index].entry, int((position - double(index)) * 100), int(done * 100)});
    }
};

} // namespace

std::vector<ZipSource> zipSourcesOf(const QString& folder, const ZipSelection& selection)
{
    std::vector<ZipSource> sources;
    if (folderExists(folder))
        collect(withSlash(resolvePath(folder)), {}, selection, sources);
    return sources;
}

Status writeZip(const QString& archive, const std::vector<ZipSource>& sources, const ZipOptions& options)
{
    const auto failure = [&](const QString& reason) {
        return Error{0, "Nemohu vytvořit archiv " + archive + ".\n" + reason};
    };
    if (sources.empty())
        return failure("Není co zabalit.");

    AsideFile aside(archive);
    Reporter reporter{sources, options.progress};
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open(QFile::encodeName(aside.path()).constData(), ZIP_CREATE | ZIP_EXCL, nullptr), zip_discard);
    if (!zip)
        return failure("Do cílové složky nelze zapisovat.");
    for (const ZipSource& source : sources) {
        if (!addEntry(zip.get(), source, options.password))
            return failure("Nemohu otevřít soubor " + source.path);
    }
    const QByteArray comment = options.comment.toUtf8();
    if (comment.size() > 0xFFFF || zip_set_archive_comment(zip.get(), comment.constData(), comment.size()) != 0)
        return failure("Komentář archivu nelze uložit.");
    if (options.progress)
        zip_register_progress_callback_with_state(zip.get(), kProgressStep, Reporter::report, nullptr, &reporter);
    if (zip_close(zip.get()) != 0)
        return failure(QString("Zápis se nezdařil (%1).").arg(zip_strerror(zip.get())));
    (void)zip.release(); // closing has freed it
    return aside.commit();
}

} // namespace zepir
