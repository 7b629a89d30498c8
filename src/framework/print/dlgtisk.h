#pragma once

#include "framework/print/cmbsettings.h"
#include "framework/print/cntprnsendto.h"
#include "framework/print/option_panels.h"
#include "framework/print/print_job.h"
#include "framework/print/printers.h"
#include "framework/ui/base/zibdlg.h"

#include <array>

class QStackedWidget;

namespace zepir {

/// The print dialog, through which every report is previewed, printed, exported and sent. Callers open it with
/// `printReport`.
class dlgtisk : public zibdlg {
public:
    /// Null, after a word to the user, when the request cannot be served.
    static std::unique_ptr<dlgtisk> create(const PrintRequest& request);
    ~dlgtisk() override;

    /// Whether the report has no record to print, which a caller may ask before it shows the dialog. It says so.
    static bool jeprazdna(const PrintRequest& request);

    /// Records that the last run of the direct path printed.
    int liRecCounter = 0;
    /// The catalogue lets the report print over the whole sheet.
    bool llWholePage = false;

protected:
    bool escape() override;
    void closeEvent(QCloseEvent* event) override;
    void hidden() override;
    void showEvent(QShowEvent* event) override;

private:
    /// Whether the print goes over the whole sheet rather than only where the printer reaches.
    bool wholePage() const;

    /// A button and the options that show beside it.
    struct Output {
        Panel* panel = nullptr;
        zibcmd* button = nullptr;
    };
    enum OutputIndex { kPreview, kPrint, kExport, kExit };

    QPoint pointerAtShow_;

    dlgtisk(std::unique_ptr<PrintJob> job, bool llBackground);

    void addPanels(Panel& parent, bool llBackground);
    void addButtons(Panel& column);
    void addButton(Panel& column, OutputIndex index, const QString& caption, const char* picture, Action action);
    void addLists();
    void orderTabs();
    void pointAt(OutputIndex index);

    void preview();
    void print();
    /// Previews ("PREVIEW") or prints ("PRINTER", or "PROMPT" after the printer's dialog) without a prepared
    /// document, while the setting of prepared documents is off.
    void zpracuj(const QString& action);
    void zapis_tiskparam();
    bool print_document();
    void exportAndSend();
    bool export_document(const ExportFormat& format, const Destination& destination);

    std::unique_ptr<PrintJob> job_;
    std::vector<InstalledPrinter> wk_tiskarny = Printers::installed();
    QString printer_;
    bool hasPreferredPrinter_ = false;

    QStackedWidget* stack_ = nullptr;
    std::array<Output, 4> outputs_;
    std::optional<cntprnpreview> previewOptions_;
    std::optional<cntprnprint> printOptions_;
    std::optional<cntprnsendto> sendOptions_;
    Control* printerList_ = nullptr;
    std::optional<cmbsettings> manager_;
};

} // namespace zepir
