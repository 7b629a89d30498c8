#include "framework/print/templates.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/print/template_designer.h"
#include "framework/print/template_list.h"
#include "framework/sys/files.h"
#include "framework/sys/practice_picture.h"
#include "framework/ui/base/zibform.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/report/template_parser.h"

#include <QRegularExpression>

#include <algorithm>

namespace zepir {
namespace {

constexpr char kSerious[] = "Závažná chyba!";

Result<ReportTemplate> parsed(const QString& text)
{
    return parseTemplate(text, [](const QString& style) { return shippedTemplates().style(style); });
}

std::optional<ReportTemplate> workingCopy(const QString& name, const Result<QString>& text)
{
    Result<ReportTemplate> report = text ? parsed(*text) : text.error();
    if (!report) {
        msg::chyba(QString("Šablonu %1 nelze přečíst.\n%2").arg(name, report.error().text));
        return std::nullopt;
    }
    customize_template(*report);
    return std::move(*report);
}

/// The setting that names the picture for this stem; nothing for an ordinary picture.
std::optional<QString> configuredPicture(const QString& stem)
{
    const auto setting = [](const config& settings, const char* name) {
        return as<QString>(settings.find(name).value_or(QString())).trimmed();
    };
    if (equalsNoCase(stem, "LOGO"))
        return setting(oApp.oFConfig, "cZibLogo");
    if (equalsNoCase(stem, "RAZITKO"))
        return setting(oApp.oUConfig, "cZibRazitko");
    if (equalsNoCase(stem, "POJIST"))
        return setting(oApp.oFConfig, "cZibPojistovna");
    return std::nullopt;
}

/// The file to print in place of the template's picture; empty for a blank.
QString modify_picture(const QString& reference, int& linotfoundcnt)
{
    const std::optional<QString> configured = configuredPicture(baseNameOf(reference));
    if (!configured) {
        const QString own = joinPath(oApp.sys_datapath1, "bitmapy/" + fileNameOf(reference));
        return fileExists(own) ? own : sys_dej_img(reference);
    }
    if (configured->isEmpty())
        return {};
    const QString path = practicePicture(*configured);
    if (fileExists(path))
        return path;
    ++linotfoundcnt;
    return {};
}

/// What says which data a template reads: its tables and its catalogue lines, but for the report's name, which
/// an upgrade of the shipped templates may change under the users' own.
QStringList dataLines(const QString& text)
{
    static const QRegularExpression name(R"(^@Nazev(\s|$))", QRegularExpression::CaseInsensitiveOption);
    QStringList lines = protectedLines(text);
    lines.removeIf([](const QString& line) { return name.match(line).hasMatch(); });
    return lines;
}

} // namespace

Result<QStringList> ownTables(const QString& text, const QString& report, TemplateType type)
{
    const std::optional<QString> shipped = shippedTemplates().text(report, type);
    const Result<ReportTemplate> own = shipped ? parsed(*shipped) : Result<ReportTemplate>(Error{0, {}});
    if (!own)
        return Error{0, QString("Výchozí šablonu sestavy %1 nelze přečíst.").arg(report.trimmed())};
    if (dataLines(text) != dataLines(*shipped))
        return Error{0, QString("Šablona mění řádky tabulek nebo katalogu výchozí šablony sestavy %1, četla by tak "
                                "jiná data, než jaká k sestavě patří.")
                            .arg(report.trimmed())};
    QStringList tables;
    for (const TableUse& use : own->tables)
        tables << use.name;
    return tables;
}

std::optional<TemplateType> dej_typ_sestavy(const QString& name)
{
    const std::optional<TemplateType> type = shippedTemplates().typeOf(name);
    if (!shippedTemplates().exists())
        msg::chyba("Kontejner TISKY nelze najít!", false, kSerious);
    else if (!type)
        msg::chyba("Sestava '" + name.trimmed() + "' není obsažena v kontejneru TISKY!", false, kSerious);
    return type;
}

std::optional<ReportTemplate> extract_template(const QString& name, TemplateType type)
{
    if (const std::optional<QString> text = shippedTemplates().text(name, type))
        return workingCopy(name, *text);
    if (shippedTemplates().exists())
        msg::chyba("Šablona " + name + " nebyla nalezena v kontejneru TISKY.DBF!");
    else
        msg::fatalchyba("Nelze nalézt tiskové šablony! (TISKY.DBF)");
    return std::nullopt;
}

std::optional<ReportTemplate> read_template(const QString& path)
{
    const Result<QByteArray> bytes = readFile(path);
    return workingCopy(fileNameOf(path), bytes ? Result<QString>(QString::fromUtf8(*bytes)) : bytes.error());
}

std::optional<ReportTemplate> read_variant(const QString& path, const QString& report, TemplateType type)
{
    const Result<QByteArray> bytes = readFile(path);
    const QString text = QString::fromUtf8(bytes.valueOr({}));
    Result<QStringList> tables = bytes ? ownTables(text, report, type) : Result<QStringList>(bytes.error());
    std::optional<ReportTemplate> working =
        workingCopy(fileNameOf(path), tables ? Result<QString>(text) : tables.error());
    if (working)
        working->ownTables = std::move(*tables);
    return working;
}

std::optional<ReportTemplate> prepare_template(const QString& fileName, const QString& report, TemplateType type)
{
    const QString side = sideTemplatePath(fileName);
    return fileExists(side) ? read_variant(side, report, type) : extract_template(baseNameOf(fileName), type);
}

std::optional<ReportTemplate> peek_template(const QString& fileName, const QString& report, TemplateType type)
{
    const QString side = sideTemplatePath(fileName);
    if (!fileExists(side)) {
        const std::optional<QString> text = shippedTemplates().text(baseNameOf(fileName), type);
        Result<ReportTemplate> shipped = text ? parsed(*text) : Result<ReportTemplate>(Error{0, {}});
        return shipped ? std::optional(std::move(*shipped)) : std::nullopt;
    }
    const QString text = QString::fromUtf8(readFile(side).valueOr({}));
    Result<QStringList> tables = ownTables(text, report, type);
    Result<ReportTemplate> variant = tables ? parsed(text) : tables.error();
    if (!variant)
        return std::nullopt;
    variant->ownTables = std::move(*tables);
    return std::move(*variant);
}

void customize_template(ReportTemplate& report)
{
    int linotfoundcnt = 0;
    report.forEachObject([&](ReportObject& object) {
        using enum ReportObject::Kind;
        const bool isField = object.kind == Text && std::ranges::any_of(object.content, [](const TextPiece& piece) {
                                 return piece.field.has_value();
                             });
        if (uziconfig.lZibPenOff() && object.kind != Picture)
            object.text.colour = object.shape.pen = Qt::black;
        // A plain text keeps its background: only rectangles and fields take the user's colour.
        if (uziconfig.lZibBgOff() && (object.kind == Rectangle || isField || object.kind == Code) &&
            object.shape.fill.isValid())
            object.shape.fill = colourOfSetting(uziconfig.iZibBgColor());
        if (object.kind == ReportObject::Kind::Picture && object.content.size() == 1 && !object.content[0].field)
            object.content[0].words = modify_picture(object.content[0].words.trimmed(), linotfoundcnt);
    });
    if (linotfoundcnt > 0)
        msg::info("Nebyly nalezeny rastrové obrázky určené v konfiguraci!", "Pozor!");
}

bool remove_template(const QString& path)
{
    if (folderOf(path).isEmpty())
        return false;
    // A file that cannot be erased only takes up room.
    if (equalsNoCase(extensionOf(path), "FRX") || equalsNoCase(extensionOf(path), "LBX"))
        std::ignore = eraseFile(path);
    return true;
}

QString sideTemplatePath(const QString& fileName)
{
    return oApp.vedlejsi_sablony.isEmpty() ? QString()
                                           : joinPath(oApp.vedlejsi_sablony, fileNameOf(fileName.trimmed()));
}

std::optional<custemplates> custemplates::create(const QString& name, std::optional<TemplateType> type)
{
    type = type ? type : shippedTemplates().typeOf(name);
    if (type)
        return custemplates{name.trimmed().toUpper(), *type};
    if (shippedTemplates().exists())
        msg::chyba("Sestava není obsažena v kontejneru TISKY!", false, kSerious);
    return std::nullopt;
}

std::optional<ReportTemplate> custemplates::dejreport() const
{
    const QString favourite = TemplateList(templateFileName(lctemplatename, lctemplatetype)).favourite();
    if (favourite.isEmpty())
        return extract_template(lctemplatename, lctemplatetype);
    if (fileExists(sideTemplatePath(favourite)))
        return read_variant(sideTemplatePath(favourite), lctemplatename, lctemplatetype);
    msg::chyba("Oblíbená vedlejší šablona už bohužel nebyla ve složce " + oApp.vedlejsi_sablony + " nalezena!");
    return std::nullopt;
}

} // namespace zepir
