#include "framework/print/catalogue.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/print/export_formats.h"
#include "platform/report/template_parser.h"

#include <QDirIterator>
#include <QFile>

namespace zepir {
namespace {

QString sourceName(const QString& name, TemplateType type)
{
    return name.trimmed() + (type == TemplateType::Report ? ".report" : ".label");
}

} // namespace

QString templateFileName(const QString& name, TemplateType type)
{
    return name.trimmed().toUpper() + (type == TemplateType::Report ? ".FRX" : ".LBX");
}

TemplateContainer::TemplateContainer(const QString& folder, const QString& more)
{
    for (const QString& each : {folder, more}) {
        for (QDirIterator files(each, QDir::Files, QDirIterator::Subdirectories); !each.isEmpty() && files.hasNext();) {
            const QString path = files.next();
            files_[files.fileName()] = path;
        }
    }
}

std::optional<QString> TemplateContainer::read(const QString& fileName) const
{
    if (const auto found = files_.find(fileName); found != files_.end()) {
        if (QFile file(found->second); file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return std::nullopt;
}

std::optional<TemplateType> TemplateContainer::typeOf(const QString& name) const
{
    for (const TemplateType type : {TemplateType::Report, TemplateType::Label}) {
        if (files_.contains(sourceName(name, type)))
            return type;
    }
    return std::nullopt;
}

std::optional<QString> TemplateContainer::text(const QString& name, TemplateType type) const
{
    return read(sourceName(name, type));
}

Result<QString> TemplateContainer::style(const QString& name) const
{
    if (const auto text = read(name + ".style"))
        return *text;
    return Error{0, QString("Styl %1 neexistuje.").arg(name)};
}

std::optional<CatalogueRow> TemplateContainer::zjistinazev(const QString& name) const
{
    const std::optional<TemplateType> type = typeOf(name);
    NoCaseMap<QString> lines = templateProperties(type ? text(name, *type).value_or("") : QString());
    if (lines.empty())
        return std::nullopt;
    return CatalogueRow{.Nazev = lines["Nazev"],
                        .Podminka = lines["Podminka"],
                        .InitSelect = lines["InitSelect"],
                        .Export = lines.contains("Export") ? lines["Export"].toInt() : kAllExports,
                        .alt_report = lines["alt_report"],
                        .zurnal = lines.contains("zurnal"),
                        .wholepage = lines.contains("wholepage")};
}

QStringList TemplateContainer::names() const
{
    QStringList names;
    for (const auto& [file, path] : files_) {
        if (file.endsWith(".report") || file.endsWith(".label"))
            names << file.section('.', 0, -2);
    }
    return names;
}

TemplateContainer& shippedTemplates()
{
    static std::optional<TemplateContainer> container;
    static QString productFolder;
    const QString wanted = oApp.oMojeAplikace ? oApp.oMojeAplikace->cReportAdr : QString();
    if (!container || wanted != productFolder) {
        container.emplace(":/data/reports", wanted);
        productFolder = wanted;
    }
    return *container;
}

} // namespace zepir
