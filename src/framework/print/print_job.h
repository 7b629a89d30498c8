#pragma once

#include "framework/context/print_request.h"
#include "framework/print/report_audience.h"
#include "framework/print/template_list.h"
#include "framework/print/templates.h"
#include "platform/report/document.h"
#include "platform/report/report_data.h"
#include "platform/table/definition.h"

#include <functional>
#include <memory>

namespace zepir {

/// What the print dialog prints: the caller's request completed from the catalogue, with its working template.
/// Every step that fails has told the user why.
class PrintJob {
public:
    /// A preview is drawn as it would be printed; only what it tells of a finished document differs.
    enum class Purpose { Output, Preview, Export };

    /// Null when the request cannot be served.
    static std::unique_ptr<PrintJob> create(const PrintRequest& request);
    ~PrintJob();

    const PrintRequest& request() const { return request_; }
    /// Null unless the user has a choice of templates.
    const TemplateList* templates() const { return templates_ ? &*templates_ : nullptr; }
    TemplateList* templates() { return templates_ ? &*templates_ : nullptr; }
    int chosenTemplate() const { return chosenTemplate_; }
    /// Makes this entry of the list the working copy and the user's favourite.
    void chooseTemplate(int entry);
    /// Makes this entry the working copy, leaving the favourite; false, after a word, when it cannot be read.
    bool showTemplate(int entry);
    TemplateType type() const { return cTyp; }
    /// The side file of the working copy; empty for the default template.
    const QString& workingFile() const { return workingFile_; }
    void setChosenTemplate(int entry) { chosenTemplate_ = entry; }

    /// The pages from `first` to `last`; null when there is none.
    std::shared_ptr<const Document> prepare_document(Purpose purpose, int first = 1, int last = INT_MAX) const;

    /// The pages of the direct path, which may be none; null after a word when it could not run.
    std::shared_ptr<const Document> direct_document(int first = 1, int last = INT_MAX) const;
    /// The working copy's printer settings, which the direct path follows.
    QString printerSettings() const;
    void setPrinterSettings(const QString& settings);

    /// Logs "náhled sestavy", "tisk sestavy" or "export sestavy", when this report and the settings ask for it.
    void zapisakci(const QString& action) const;
    /// The report's title as its warnings show it: "Uživatelská sestava" for a user's grid report, and
    /// "Tisková sestava" when neither the caller nor the catalogue gives one.
    QString cKomentar() const;

    QString cOrigSestava;
    QString cPuvSestava; ///< the template's name, which may be the catalogue's alternative
    QString lcTemplate;  ///< the key of the remembered preview options
    QString lcNazevSestavy;
    int liExport = 0;
    bool lZurnal = false;

private:
    explicit PrintJob(const PrintRequest& request);

    bool start();
    bool startShipped();
    bool applyCatalogue();
    /// Why the user may not print this template; nothing when he may.
    std::optional<PersonalDataRefusal> personalDataRefusal(const ReportTemplate* report) const;
    /// The entry of the list to open with: the preselected one when the user may print it, else the first that he
    /// may, so that a colleague's variant beyond his level does not keep him from the report; he is refused only what
    /// he picks himself.
    int printableEntry(int preselected) const;
    /// Whether the personal data that it shows need more than the user's level, or a field withheld from him; if so,
    /// he has been told.
    bool refusesPersonalData() const;
    /// Without the right to reports, unless the print is part of an operation of its own; the user has been told.
    bool refusesReports() const;
    Result<Document> render(Purpose purpose) const;

    PrintRequest request_;
    ReportData data_;
    TemplateType cTyp = TemplateType::Report;
    std::optional<TemplateList> templates_;
    int chosenTemplate_ = 0;
    QString workingFile_;
    std::optional<ReportTemplate> cSestava;
    ReportAudience audience_;
};

} // namespace zepir
