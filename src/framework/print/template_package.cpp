#include "framework/print/template_package.h"

#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/report/template_parser.h"
#include "platform/table/xbase.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"

#include <QDate>
#include <QtEndian>

#include <cstring>

namespace zepir {
namespace {

constexpr char kUnknown[] = "Zvolený ZIP archív nelze rozpoznat jako exportovanou šablonu!";
constexpr uchar kWindows1250 = 0xC8;

struct Column {
    const char* name;
    int width;
};
constexpr Column kColumns[] = {{"TEMPLATE", 16}, {"TYP", 1}, {"DESC", 80}};

QByteArray padded(const QString& text, int width)
{
    QByteArray bytes = encode(text).left(width);
    return bytes + QByteArray(width - bytes.size(), ' ');
}

QString text(const XBaseTable& table, const char* field)
{
    const int index = table.indexOf(field);
    const std::optional<Value> value = index >= 0 ? table.value(0, index) : std::nullopt;
    return value ? as<QString>(*value) : QString();
}

} // namespace

QByteArray descriptionTable(const TemplateDescription& description)
{
    const int rowLength = 1 + 16 + 1 + 80;
    QByteArray header(32, '\0');
    const QDate today = QDate::currentDate();
    header[0] = 0x03;
    header[1] = char(today.year() % 100);
    header[2] = char(today.month());
    header[3] = char(today.day());
    qToLittleEndian<quint32>(1, header.data() + 4);
    qToLittleEndian<quint16>(quint16(32 + 32 * 3 + 1), header.data() + 8);
    qToLittleEndian<quint16>(quint16(rowLength), header.data() + 10);
    header[29] = char(kWindows1250);
    for (const Column& column : kColumns) {
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, int(qstrlen(column.name)), column.name);
        descriptor[11] = 'C';
        descriptor[16] = char(column.width);
        header += descriptor;
    }
    header += '\x0D';
    header += ' ';
    header += padded(description.templateFile, 16);
    header += padded(description.typ, 1);
    header += padded(description.desc, 80);
    header += '\x1A';
    return header;
}

Status writeTemplatePackage(const QString& archive, const QString& templatePath, const TemplateDescription& about)
{
    const Result<QByteArray> text = readFile(templatePath);
    if (!text)
        return text.error();
    const QString stem = baseNameOf(templatePath);
    const QByteArray table = descriptionTable(about);
    const auto bytesOf = [](const QByteArray& bytes) {
        return [bytes](char* data, qint64 size, qint64 offset) {
            if (offset < 0 || offset + size > bytes.size())
                return false;
            std::memcpy(data, bytes.constData() + offset, size_t(size));
            return true;
        };
    };
    const std::vector<ZipSource> sources{
        {templatePath, fileNameOf(templatePath), bytesOf(*text), text->size()},
        {{}, stem + ".DBF", bytesOf(table), table.size()},
    };
    return writeZip(archive, sources);
}

Result<TemplatePackage> readTemplatePackage(const QString& archive, const QString& workFolder)
{
    const Result<ZipReader> zip = ZipReader::open(archive);
    if (!zip)
        return Error{zip.error().number,
                     QString("Nepodařilo se rozbalit archív se šablonou. (%1)").arg(zip.error().number)};
    // One table and one template of its stem, at the top and nothing else.
    QStringList tables;
    for (const QString& entry : zip->entries()) {
        if (entry.contains('/'))
            return Error{0, kUnknown};
        if (equalsNoCase(extensionOf(entry), "DBF"))
            tables << entry;
    }
    if (tables.size() != 1 || zip->entries().size() != 2)
        return Error{0, kUnknown};
    const QString stem = baseNameOf(tables.front());
    const QString tablePath = joinPath(workFolder, stem + ".DBF");
    const Result<QByteArray> tableBytes = zip->read(tables.front());
    if (!tableBytes)
        return Error{0, kUnknown};
    if (const Status written = writeFile(tablePath, *tableBytes); !written)
        return written.error();
    const Result<XBaseTable> table = XBaseTable::open(tablePath);
    if (!table || table->rowCount() != 1 || table->isDeleted(0))
        return Error{0, kUnknown};

    TemplatePackage package;
    package.description = {text(*table, "template").trimmed(), text(*table, "typ"), text(*table, "desc")};
    package.type = package.description.typ == "R" ? TemplateType::Report : TemplateType::Label;
    const QString templateEntry = stem + (package.type == TemplateType::Report ? ".FRX" : ".LBX");
    const QString other = zip->entries().front() == tables.front() ? zip->entries().back() : zip->entries().front();
    if (!equalsNoCase(other, templateEntry))
        return Error{0, kUnknown};
    const Result<QByteArray> templateText = zip->read(other);
    if (!templateText || !parseTemplate(QString::fromUtf8(*templateText),
                                        [](const QString& style) { return shippedTemplates().style(style); }))
        return Error{0, kUnknown};
    package.text = *templateText;
    return package;
}

} // namespace zepir
