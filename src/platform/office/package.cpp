#include "platform/office/package.h"

#include "platform/os/files.h"
#include "platform/os/temp.h"
#include "platform/zip/zip_library.h"

#include <QFile>

#include <algorithm>

namespace zepir {

void OfficePackage::add(const QString& name, QByteArray content, bool packed)
{
    parts_.push_back({name, std::move(content), packed});
}

void OfficePackage::addXml(const QString& name, const QString& xml)
{
    add(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + xml.toUtf8());
}

bool OfficePackage::holds(const QString& name) const
{
    return std::ranges::find(parts_, name, &Part::name) != parts_.end();
}

Result<QByteArray> OfficePackage::zipped() const
{
    const WorkFolder folder;
    const QString path = folder.path() + "package.zip";
    zip_t* archive = zipLibrary().open(QFile::encodeName(path).constData(), ZIP_CREATE, nullptr);
    const auto addPart = [&](const Part& part) {
        zip_source_t* source = zipLibrary().source_buffer(archive, part.content.constData(), part.content.size(), 0);
        const zip_int64_t index = zipLibrary().file_add(archive, part.name.toUtf8().constData(), source, 0);
        if (index < 0)
            zipLibrary().source_free(source);
        return index >= 0 &&
               zipLibrary().set_file_compression(archive, index, part.packed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 6) == 0;
    };
    if (archive && std::ranges::all_of(parts_, addPart) && zipLibrary().close(archive) == 0)
        return readFile(path);
    zipLibrary().discard(archive);
    return Error{0, "Dokument se nepodařilo zabalit."};
}

} // namespace zepir
