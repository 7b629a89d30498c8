#include "framework/print/print_job.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/form_host.h"
#include "framework/context/msg.h"
#include "framework/context/rights.h"
#include "framework/context/session_form.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/print/export_formats.h"
#include "framework/print/rendering.h"
#include "framework/sys/roles.h"
#include "framework/ui/base/zibfrm.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "platform/expr/parser.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/cursor.h"

namespace zepir {
namespace {

using Type = PrintRequest::Type;

constexpr char kPreparing[] = "Příprava tisku sestavy";

bool isTester()
{
    return sys_isdeveloper() || sys_isbetauser();
}

/// The switch is the product's. Every report comes this way, so none can forget it.
bool mayMakeReports()
{
    return as<bool>(oApp.oUPrava.find("lZibTiskSes").value_or(true));
}

bool callerShowsPersonalData()
{
    const auto* agenda = dynamic_cast<SessionForm*>(activeForm());
    return agenda && aplconfig.lZibGdpr() && aplconfig.lZibGdprMoniUsr() &&
           agenda->gdprLevel() == int(Access::PrintPersonalData);
}

QString properCase(const QString& name)
{
    QString proper = name.toLower();
    for (qsizetype at = 0; at < proper.size(); ++at) {
        if (at == 0 || proper[at - 1] == ' ')
            proper[at] = proper[at].toUpper();
    }
    return proper;
}

/// Other programs do not draw the smallest type that some forms use to fill a box.
ReportTemplate withExportableType(ReportTemplate report)
{
    report.forEachObject([](ReportObject& object) {
        if (object.text.typeface.size == 4 && object.comment.contains("<dynbox>"))
            object.text.typeface.size = 5;
    });
    return report;
}

} // namespace

PrintJob::PrintJob(const PrintRequest& request)
    : cOrigSestava(request.report.trimmed().toUpper()), cPuvSestava(cOrigSestava), lcNazevSestavy(request.title),
      lZurnal(callerShowsPersonalData()),
      request_(request), data_{request.cursor, request.condition.value_or(Expr()), request.values, request.cursors}
{
}

PrintJob::~PrintJob()
{
    // A generated template is the caller's gift; a finished document stays its owner's to keep or erase.
    if (request_.type == Type::G)
        remove_template(withExtension(request_.report, "frx"));
}

std::unique_ptr<PrintJob> PrintJob::create(const PrintRequest& request)
{
    std::unique_ptr<PrintJob> job(new PrintJob(request));
    return job->start() ? std::move(job) : nullptr;
}

bool PrintJob::start()
{
    // Whose right it is, is found before the dialog opens, while its caller is in front.
    audience_ = ReportAudience::ofCaller(request_.area);
    if (refusesReports())
        return false;
    if (cOrigSestava.isEmpty()) {
        msg::varovani("Nebyla zadána žádná sestava!", "Tisk sestavy");
        return false;
    }
    if (request_.type == Type::G)
        cSestava = read_template(withExtension(request_.report, "frx"));
    const bool ready = request_.type == Type::G ? cSestava.has_value() : request_.type == Type::XFF || startShipped();
    return ready && !refusesPersonalData();
}

bool PrintJob::refusesReports() const
{
    if (request_.partOfOperation || mayMakeReports())
        return false;
    msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!", "Tisk sestavy");
    return true;
}

bool PrintJob::refusesPersonalData() const
{
    // The print dialog may have stood open while another station lowered or removed the user, or took his right to
    // reports.
    if (!passesWindowGate() || refusesReports())
        return true;
    return tellsRefusal(personalDataRefusal(cSestava ? &*cSestava : nullptr), cKomentar());
}

std::optional<PersonalDataRefusal> PrintJob::personalDataRefusal(const ReportTemplate* report) const
{
    return zepir::personalDataRefusal(report, data_, audience_, request_.tables);
}

bool PrintJob::startShipped()
{
    const std::optional<TemplateType> type = request_.type == Type::Any ? dej_typ_sestavy(cPuvSestava)
                                             : request_.type == Type::L ? TemplateType::Label
                                                                        : TemplateType::Report;
    if (!type)
        return false;
    cTyp = *type;
    lcTemplate = templateFileName(cPuvSestava, cTyp);
    if (applyCatalogue()) {
        const QString reportFile = templateFileName(cPuvSestava, cTyp);
        templates_.emplace(reportFile);
        chosenTemplate_ =
            templates_->ukaz_sablony(lcNazevSestavy.isEmpty() ? cPuvSestava : lcNazevSestavy, templates_->favourite());
        chosenTemplate_ = printableEntry(chosenTemplate_);
        const TemplateVariant& chosen = templates_->entries()[chosenTemplate_];
        workingFile_ = chosen.file;
        cSestava = prepare_template(TemplateList::isOwn(chosen) ? chosen.file : reportFile, cPuvSestava, cTyp);
    }
    if (!cSestava)
        msg::varovani("Chyba při přípravě šablony " + properCase(cPuvSestava), kPreparing);
    return cSestava.has_value();
}

int PrintJob::printableEntry(int preselected) const
{
    const std::vector<TemplateVariant>& entries = templates_->entries();
    // Nothing for a template that cannot be read, whose preparation tells why.
    const auto refuses = [&](int entry) -> std::optional<bool> {
        const TemplateVariant& variant = entries[entry];
        const std::optional<ReportTemplate> report =
            peek_template(TemplateList::isOwn(variant) ? variant.file : templates_->reportFile(), cPuvSestava, cTyp);
        return report ? std::optional(personalDataRefusal(&*report).has_value()) : std::nullopt;
    };
    if (!refuses(preselected).value_or(false))
        return preselected;
    // The shipped template first, then the users' own in their order; the separator is none of them.
    for (int entry = 0; entry < int(entries.size()); ++entry) {
        if (entry != preselected && (entry == 0 || TemplateList::isOwn(entries[entry])) && refuses(entry) == false)
            return entry;
    }
    return preselected;
}

bool PrintJob::applyCatalogue()
{
    const std::optional<CatalogueRow> row = shippedTemplates().zjistinazev(cOrigSestava);
    liExport = isTester() ? kAllExports : row ? row->Export : 0;
    if (!row) {
        if (isTester())
            msg::varovani("Sestava " + cOrigSestava + " nebyla nalezena v Reporty.dbf!", "Pozor!");
        return true;
    }
    lZurnal = row->zurnal;
    if (lcNazevSestavy.isEmpty())
        lcNazevSestavy = row->Nazev;
    if (aplconfig.lZibNovyVzhled() && !row->alt_report.isEmpty())
        cPuvSestava = row->alt_report.toUpper();
    for (const Cursor* cursor : data_.cursors) {
        if (!data_.cursor && equalsNoCase(cursor->alias(), row->InitSelect))
            data_.cursor = cursor;
    }
    if (request_.condition || !data_.cursor || row->Podminka.isEmpty())
        return true;
    const Result<Expr> condition = parseExpr(row->Podminka);
    if (!condition)
        msg::chyba(condition.error().text);
    data_.condition = condition.valueOr({});
    return condition.ok();
}

void PrintJob::chooseTemplate(int entry)
{
    const QString file = templates_->entries().at(entry).file;
    if (!file.isEmpty() && !fileExists(sideTemplatePath(file))) {
        msg::varovani("Zvolená šablona už neexistuje, použije se výchozí.", kPreparing);
        templates_->ukaz_sablony(templates_->entries().front().description, {});
        return chooseTemplate(0);
    }
    // A broken favourite would keep the dialog from opening next time.
    if (showTemplate(entry))
        templates_->setFavourite(file);
}

bool PrintJob::showTemplate(int entry)
{
    const QString file = templates_->entries().at(entry).file;
    chosenTemplate_ = entry;
    workingFile_ = file;
    cSestava =
        file.isEmpty() ? extract_template(cPuvSestava, cTyp) : read_variant(sideTemplatePath(file), cPuvSestava, cTyp);
    return cSestava.has_value();
}

Result<Document> PrintJob::render(Purpose purpose) const
{
    return renderReport(purpose == Purpose::Export ? withExportableType(*cSestava) : *cSestava, data_, lcNazevSestavy,
                        audience_, cKomentar());
}

std::shared_ptr<const Document> PrintJob::prepare_document(Purpose purpose, int first, int last) const
{
    const bool isFinished = request_.type == Type::XFF;
    if (isFinished && !fileExists(request_.report)) {
        msg::info("Bohužel, žádná tisková sestava nevznikla.", "Žádná sestava");
        return nullptr;
    }
    if (!isFinished && !cSestava) {
        msg::varovani("Nebyla nalezena šablona " + properCase(cPuvSestava), kPreparing);
        return nullptr;
    }
    // The user may have chosen a template of his own since the dialog opened.
    if (refusesPersonalData())
        return nullptr;
    Result<Document> document = isFinished ? loadDocument(request_.report) : render(purpose);
    // The previewer of a finished document has words of its own.
    const bool previewsFinished = isFinished && purpose == Purpose::Preview;
    if (!document) {
        if (previewsFinished) {
            msg::chyba("Tiskový dokument se nepodařilo vykreslit!");
            return nullptr;
        }
        const QString failure = isFinished ? "Připravený tiskový dokument se nepodařilo otevřít!"
                                           : "Bohužel, žádná tisková sestava nevznikla.";
        if (!document.error().answered)
            msg::chyba(failure + '\n' + document.error().text, true);
        return nullptr;
    }
    document->title = lcNazevSestavy;
    document->keepPages(first, last);
    if (document->pages.empty()) {
        if (previewsFinished)
            msg::chyba("Bohužel, sestava je prázdná!");
        else
            msg::info("Bohužel, sestava neobsahuje ani jednu stránku.", "Prázdná sestava");
        return nullptr;
    }
    return std::make_shared<const Document>(std::move(*document));
}

std::shared_ptr<const Document> PrintJob::direct_document(int first, int last) const
{
    if (!cSestava) {
        msg::varovani("Nebyla nalezena šablona " + properCase(cPuvSestava), kPreparing);
        return nullptr;
    }
    if (refusesPersonalData())
        return nullptr;
    Result<Document> document = render(Purpose::Output);
    if (!document) {
        if (!document.error().answered)
            msg::chyba("Bohužel, žádná tisková sestava nevznikla.\n" + document.error().text, true);
        return nullptr;
    }
    document->title = lcNazevSestavy;
    document->keepPages(first, last);
    return std::make_shared<const Document>(std::move(*document));
}

QString PrintJob::printerSettings() const
{
    if (!cSestava)
        return {};
    const auto found = cSestava->properties.find("tiskarna");
    return found != cSestava->properties.end() ? found->second : QString();
}

void PrintJob::setPrinterSettings(const QString& settings)
{
    if (cSestava)
        cSestava->properties["tiskarna"] = settings;
}

QString PrintJob::cKomentar() const
{
    if (request_.type == Type::G)
        return "Uživatelská sestava";
    return lcNazevSestavy.isEmpty() ? "Tisková sestava" : lcNazevSestavy;
}

void PrintJob::zapisakci(const QString& action) const
{
    if (!lZurnal)
        return;
    QString subject = lcNazevSestavy.isEmpty() ? cOrigSestava : lcNazevSestavy;
    if (request_.type == Type::G)
        subject = QString("Uživatelská sestava (%1)").arg(data_.cursor ? data_.cursor->alias() : QString());
    zepir::zapisakci(subject + " - " + action);
}

} // namespace zepir
