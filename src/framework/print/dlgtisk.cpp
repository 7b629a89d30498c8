#include "framework/print/dlgtisk.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/guard.h"
#include "framework/context/msg.h"
#include "framework/context/pub.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/print/cmbsettings.h"
#include "framework/print/direct_print.h"
#include "framework/print/event_hook.h"
#include "framework/print/frmreportpreviewer.h"
#include "framework/ui/kody/attachments.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/temp.h"
#include "platform/report/page_view.h"
#include "platform/table/cursor.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/look.h"

#include <QCloseEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>

#include <algorithm>

namespace zepir {
namespace {

using Type = PrintRequest::Type;
using Purpose = PrintJob::Purpose;

constexpr int kHelpTopic = 910400;
constexpr int kButtonsOnTheLeft = 2;

/// A preview cannot stay open beside a modal caller.
bool allowsBackground(const PrintRequest& request)
{
    const QWidget* caller = activeForm();
    return request.type == Type::Any ? !(caller && caller->isModal()) : request.background;
}

QString installedName(const std::vector<InstalledPrinter>& printers, const QString& wanted)
{
    const auto found = std::ranges::find_if(
        printers, [&](const InstalledPrinter& printer) { return equalsNoCase(printer.PrinterJm, wanted); });
    return found != printers.end() ? found->PrinterJm : QString();
}

/// The attachments of the one record printed that the user sends with its mail.
QStringList attachmentsToMail(const PrintRequest& request, const Destination& destination)
{
    QStringList chosen;
    if (destination.kind != Destination::Kind::Mail || !request.attachmentsOf || !forms().contains("dlg_med1"))
        return chosen;
    oApp.oPub.set(publics::cExportEmailAddress, destination.where);
    const PrintRequest::OneRecord& record = *request.attachmentsOf;
    spustodlg("dlg_med1", MailAttachmentsRequest{record.table, record.id, record.lines, &chosen});
    return chosen;
}

} // namespace

std::unique_ptr<dlgtisk> dlgtisk::create(const PrintRequest& request)
{
    const bool llBackground = allowsBackground(request);
    std::unique_ptr<PrintJob> job = PrintJob::create(request);
    if (!job) {
        oApp.oPub.set(publics::cExportEmailAddress, {});
        return nullptr;
    }
    return std::unique_ptr<dlgtisk>(new dlgtisk(std::move(job), llBackground));
}

dlgtisk::dlgtisk(std::unique_ptr<PrintJob> job, bool llBackground)
    : zibdlg("dlgtisk", "Zvolte způsob práce s tiskovým dokumentem :"), job_(std::move(job))
{
    makeModal(true);
    setHelpContextId(kHelpTopic);
    const std::optional<CatalogueRow> row = shippedTemplates().zjistinazev(job_->cOrigSestava);
    llWholePage = row && row->wholepage;
    cmdOk.named({}).hidden();
    cmdZrus.named({}).hidden();
    buttons().hide();
    setOpeningSize(720, 0);

    if (sezeni* session = oApp.oSession.get()) {
        session->previewer_once_modal_flag = false;
        printer_ = installedName(wk_tiskarny, std::exchange(session->lcpreferredprinter, {}));
        hasPreferredPrinter_ = !printer_.isEmpty();
        if (printer_.isEmpty())
            printer_ = installedName(wk_tiskarny, session->lclastprinter);
    }
    if (printer_.isEmpty())
        printer_ = installedName(wk_tiskarny, Printers::defaultName());
    if (printer_.isEmpty() && !wk_tiskarny.empty())
        printer_ = wk_tiskarny.front().PrinterJm;

    Panel& top = body().row();
    Panel* buttonColumn = aplconfig.iZibPrnDlgStyle() == kButtonsOnTheLeft ? &top.column() : nullptr;
    addPanels(top, llBackground);
    addButtons(buttonColumn ? *buttonColumn : top.column());
    body().separator();
    addLists();
    orderTabs();
}

dlgtisk::~dlgtisk()
{
    oApp.oPub.set(publics::cExportEmailAddress, {});
    if (oApp.oSession)
        oApp.oSession->previewer_once_modal_flag = false;
}

void dlgtisk::addPanels(Panel& parent, bool llBackground)
{
    stack_ = &parent.fill(new QStackedWidget);
    stack_->setContentsMargins(0, 0, look::kMargin, 0);
    const auto panel = [this](OutputIndex index, const char* name) -> Panel& {
        outputs_[index].panel = new Panel(*this, stack_);
        stack_->addWidget(outputs_[index].panel);
        return outputs_[index].panel->named(name);
    };
    previewOptions_.emplace(panel(kPreview, "cntprnpreview"), job_->lcTemplate, llBackground);
    printOptions_.emplace(panel(kPrint, "cntprnprint"));
    sendOptions_.emplace(panel(kExport, "cntprnsendto"), job_->liExport, job_->request().exportFolder);
    panel(kExit, "cntprnexit").text("Ukončení dialogu").heading();
    outputs_[kExport].panel->enabledIf([this] { return sendOptions_->offersAny(); });
}

void dlgtisk::addButtons(Panel& column)
{
    column.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    addButton(column, kPreview, "\\<Náhled", "117A", [this] { preview(); });
    addButton(column, kPrint, "\\<Tisk", "119", [this] { print(); });
    addButton(column, kExport, "\\<Export", "702", [this] { exportAndSend(); });
    addButton(column, kExit, "\\<Konec", "123", [this] { finish(false); });
    outputs_[kPreview].button->named("cmdPreview");
    outputs_[kPrint].button->named("cmdTisk").enabledIf([this] { return !wk_tiskarny.empty(); });
    outputs_[kExport].button->named("cmdOk").enabledIf([this] { return sendOptions_->offersAny(); });
    outputs_[kExit].button->named("cmdZrus").skipsValidation();
}

void dlgtisk::addButton(Panel& column, OutputIndex index, const QString& caption, const char* picture, Action action)
{
    zibcmd& button = column.button(caption, std::move(action)).icon(picture, 32);
    outputs_[index].button = &button;
    QWidget* widget = button.widget();
    widget->setMinimumSize(130, 44);
    EventHook::install(widget, QEvent::FocusIn, [this, index](QEvent&) { stack_->setCurrentIndex(index); });
    EventHook::install(widget, QEvent::Enter, [this, index](QEvent& event) {
        // A dialog that opens under a resting pointer, where the user closed the one before, is not pointed at.
        if (static_cast<QEnterEvent&>(event).globalPosition().toPoint() != pointerAtShow_)
            runAction([&] { pointAt(index); });
    });
    const QString accessKey = caption.mid(2, 1);
    connect(new QShortcut(QKeySequence("Ctrl+" + accessKey), this), &QShortcut::activated, this,
            [&button] { button.focus(); });
}

void dlgtisk::addLists()
{
    std::vector<Choice> printers;
    for (const InstalledPrinter& printer : wk_tiskarny)
        printers.emplace_back(Value(printer.PrinterJm), printer.Tiskarna + '\t' + printer.Misto);
    printerList_ = &body()
                        .combo("Směr tiskového výstupu:", printer_, printers)
                        .named("CmbPrinter")
                        .chars(40)
                        .hint("Změna tiskárny")
                        .enabledIf([this] { return !wk_tiskarny.empty(); })
                        .aplValid([this] { return !printer_.isEmpty(); });
    // Said beside the list rather than in a box before every print, which would stop a run that prints.
    if (wk_tiskarny.empty())
        body()
            .text("Není nainstalována žádná tiskárna. Nainstalujte alespoň jeden tiskový ovladač a akci opakujte.")
            .named("lblBezTiskarny")
            .bold();

    if (job_->request().type == Type::G) {
        body().text("Uživatelem vygenerovaná šablona").bold();
        return;
    }
    const auto entries = [this] {
        std::vector<Choice> choices;
        for (const TemplateVariant& entry :
             job_->templates() ? job_->templates()->entries() : std::vector<TemplateVariant>())
            choices.emplace_back(entry.description);
        return choices;
    };
    const Binding chosen([this] { return job_->chosenTemplate() + 1; },
                         [this](const Value& entry) { job_->chooseTemplate(std::max(as<int>(entry) - 1, 0)); }, {});
    Panel& row = body().row();
    row.combo("Aktuální šablona", chosen, entries).named("Zibcmbtemplate").chars(40).enabledIf([this] {
        return job_->templates();
    });
    manager_.emplace(*job_, *this);
    manager_->setPreviewButton(outputs_[kPreview].button);
    row.button("", [this] { manager_->Click(); })
        .named("Cmbsettings")
        .icon("701", 16)
        .tip("Práce se šablonami")
        .enabledIf(
            [this] { return job_->templates() && job_->request().type != Type::XFF && uziprava.lZibModiRepo(); });
    QLabel& info = row.add(new QLabel);
    info.setObjectName("ZibImgRecinfo");
    info.setPixmap(icon("122").pixmap(16));
    info.setToolTip(QString("%1 (%2)").arg(job_->lcNazevSestavy, job_->cPuvSestava).toHtmlEscaped());
}

/// Each button is followed by its own options, so the keyboard reaches them before the next button hides them.
void dlgtisk::orderTabs()
{
    QWidget* previous = nullptr;
    for (const Output& output : outputs_) {
        for (QWidget* widget : QList{output.button->widget()} + output.panel->findChildren<QWidget*>()) {
            if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy() || widget->window() != this)
                continue;
            if (previous)
                setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

void dlgtisk::pointAt(OutputIndex index)
{
    if (!commit())
        return;
    const bool cannotExport = index == kExport && !sendOptions_->offersAny();
    const std::array<Control*, 4> firstControls{previewOptions_->firstControl(), printOptions_->firstControl(),
                                                sendOptions_->firstControl()};
    Control* target = cannotExport ? printerList_ : firstControls[index];
    // Hiding the panel that has the focus would hand the focus on, and so show another.
    setFocus();
    stack_->setCurrentIndex(cannotExport ? kExit : index);
    (target ? target : outputs_[index].button)->focus();
}

void dlgtisk::showEvent(QShowEvent* event)
{
    zibdlg::showEvent(event);
    if (!event->spontaneous()) {
        pointerAtShow_ = QCursor::pos();
        outputs_[kPreview].button->focus();
    }
}

bool dlgtisk::escape()
{
    finish(false);
    return true;
}

void dlgtisk::closeEvent(QCloseEvent* event)
{
    event->accept();
}

void dlgtisk::hidden()
{
    zibdlg::hidden();
    guarded([this] { previewOptions_->remember(); });
}

void dlgtisk::preview()
{
    // The older way renders a template; a finished document has none, and is shown as it is.
    const bool isFinished = job_->request().type == PrintRequest::Type::XFF;
    // The older way is watched as the newer is: the action counts, not how it was drawn.
    if (!aplconfig.lZibPrinting2014() && !isFinished) {
        zpracuj("PREVIEW");
        job_->zapisakci("náhled sestavy");
        return;
    }
    const PreviewOptions options =
        aplconfig.lZibPrinting2014()
            ? previewOptions_->options(job_->lcNazevSestavy)
            : PreviewOptions{.modal = true, .zoom = PageView::kWholePage, .caption = job_->lcNazevSestavy};
    const auto document = job_->prepare_document(Purpose::Preview);
    job_->zapisakci("náhled sestavy");
    if (document && !options.modal)
        finish(false);
    if (document)
        preview_xff_document(document, options);
    if (isVisible())
        outputs_[kPreview].button->focus();
}

void dlgtisk::print()
{
    if (!aplconfig.lZibPrinting2014() && job_->request().type != PrintRequest::Type::XFF) {
        zpracuj(printOptions_->Zibchkprompt ? "PROMPT" : "PRINTER");
        job_->zapisakci("tisk sestavy");
        return;
    }
    if (print_document())
        lRetVal = false;
    job_->zapisakci("tisk sestavy");
    outputs_[kPrint].button->focus();
}

bool dlgtisk::print_document()
{
    const cntprnprint& options = *printOptions_;
    const auto document =
        options.Zibopgrange == cntprnprint::Range::All
            ? job_->prepare_document(Purpose::Output)
            : job_->prepare_document(Purpose::Output, options.spn_Od, std::max(options.spn_Od, options.spn_Do));
    if (!document)
        return false;
    const std::unique_ptr<QPrinter> printer = Printers::open(printer_, *document, wholePage());
    if (!printer->isValid()) {
        msg::varovani("Nebyla nalezena žádná výchozí tiskárna!", "Problém s tiskárnou");
        return false;
    }
    printer->setCopyCount(options.spnPocet);
    if (options.Zibchkprompt) {
        QPrintDialog settings(printer.get(), this);
        settings.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
        if (settings.exec() != QDialog::Accepted)
            return false;
    }
    if (oApp.oSession && !hasPreferredPrinter_)
        oApp.oSession->lclastprinter = printer_;
    const Status printed = printOn(*printer, *document);
    if (!printed)
        msg::chyba(printed.error().text, true, "Problém s tiskárnou");
    return printed.ok();
}

void dlgtisk::zapis_tiskparam()
{
    const auto chosen = std::ranges::find(wk_tiskarny, printer_, &InstalledPrinter::PrinterJm);
    if (chosen == wk_tiskarny.end())
        return;
    const std::unique_ptr<QPrinter> printer = Printers::open(printer_, Document());
    job_->setPrinterSettings(
        dej_tiskparam(chosen->PrinterJm.trimmed(), chosen->Misto.trimmed(), driverValues(*printer)));
}

void dlgtisk::zpracuj(const QString& action)
{
    const bool toPrinter = action != "PREVIEW";
    std::unique_ptr<QPrinter> printer;
    if (toPrinter) {
        printer = Printers::open(printer_, Document());
        if (!printer->isValid()) {
            msg::varovani("Tiskárna není připravena!", "Problém s tiskárnou");
            return;
        }
    }
    if (uziconfig.lZibLoadPrnDrv())
        zapis_tiskparam();
    job_->setPrinterSettings(pocetkopii(job_->printerSettings(), printOptions_->spnPocet));

    const cntprnprint& options = *printOptions_;
    const bool isWhole = options.Zibopgrange == cntprnprint::Range::All;
    const auto document = job_->direct_document(isWhole ? 1 : options.spn_Od,
                                                isWhole ? INT_MAX : std::max(options.spn_Od, options.spn_Do));
    liRecCounter = document ? document->records : 0;
    if (document && !toPrinter) {
        hide();
        // The same previewer as the prepared path, so that its toolbar, "Zavřít" and Esc are there too.
        frmreportpreviewer window(document, {.modal = true});
        window.setWindowTitle("Prohlížení sestavy");
        // Without a window manager a maximised state is not honoured: the screen's size is asked for as well.
        window.setGeometry(window.screen()->availableGeometry());
        window.setWindowState(Qt::WindowMaximized);
        window.showModal();
    } else if (document && !document->pages.empty()) {
        printer = Printers::open(printer_, *document, wholePage());
        applyPrinterSettings(*printer, job_->printerSettings());
        bool goesOn = true;
        if (action == "PROMPT")
            goesOn = QPrintDialog(printer.get(), this).exec() == QDialog::Accepted;
        if (const Status printed = goesOn ? printOn(*printer, *document) : Status(); !printed)
            msg::chyba(printed.error().text, true, "Problém s tiskárnou");
    }
    if (document && liRecCounter == 0)
        msg::varovani("Sestava neobsahuje žádné položky!", job_->cKomentar());
    if (!toPrinter)
        show();
    outputs_[kExit].button->focus();
}

bool dlgtisk::wholePage() const
{
    return aplconfig.lZibPrnWholePage() && llWholePage;
}

bool dlgtisk::jeprazdna(const PrintRequest& request)
{
    const Cursor* cursor = request.cursor;
    std::optional<Cursor> opened;
    const std::optional<CatalogueRow> row = shippedTemplates().zjistinazev(request.report.trimmed().toUpper());
    if (!cursor) {
        if (!row || row->InitSelect.isEmpty())
            return false;
        opened.emplace(practiceDatabase().cursor(row->InitSelect));
        cursor = &*opened;
    }
    const bool isEmpty = !cursor->rows().where(request.condition.value_or(Expr())).first();
    if (isEmpty) {
        const QString title = !request.title.isEmpty()       ? request.title
                              : row && !row->Nazev.isEmpty() ? row->Nazev
                                                             : QString("Tisková sestava");
        msg::varovani("Sestava neobsahuje žádné položky!", title);
    }
    return isEmpty;
}

void dlgtisk::exportAndSend()
{
    stack_->setCurrentIndex(kExport);
    const std::optional<Destination> destination = sendOptions_->requireDestination();
    if (!destination)
        return;
    if (const std::optional<ExportFormat> format = sendOptions_->requireFormat()) {
        uziconfig.iZibLastExport.set(format->number);
        if (export_document(*format, *destination))
            lRetVal = false;
    }
}

bool dlgtisk::export_document(const ExportFormat& format, const Destination& destination)
{
    const cntprnprint& options = *printOptions_;
    const bool isWhole = options.Zibopgrange == cntprnprint::Range::All;
    const auto document = job_->prepare_document(Purpose::Export, isWhole ? 1 : options.spn_Od,
                                                 isWhole || options.spn_Od > options.spn_Do ? INT_MAX : options.spn_Do);
    if (!document)
        return false;
    // In a folder of its own, because a program may still hold an earlier export of the same name.
    const QString folder = privateTempFolder() + uniqueName() + '/';
    const QString file =
        folder + get_filename(job_->request().lcFileAgenda, job_->request().lcFileDoklad, format.extension);
    const bool staysHere = destination.kind == Destination::Kind::Program;
    const auto refuseOutput = [](const Error& error) {
        msg::varovani("Nelze pracovat s výstupním souborem.\n" + error.text, "Chyba!");
        return false;
    };
    if (const Status made = makeFolder(folder); !made)
        return refuseOutput(made.error());
    const Result<QByteArray> content =
        exportedContent(*document, format.format, staysHere ? QString() : job_->request().lcEncryptPassword);
    if (!content) {
        msg::chyba("Nepodařilo se vytvořit exportovaný dokument!\n" + content.error().text, true, "Chyba při exportu");
        return false;
    }
    if (const Status written = writeFile(file, *content); !written)
        return refuseOutput(written.error());
    job_->zapisakci("export sestavy");
    return sendto_document(file, destination, job_->lcNazevSestavy, attachmentsToMail(job_->request(), destination));
}

} // namespace zepir
