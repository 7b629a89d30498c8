#include "framework/print/frmreportpreviewer.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/msg.h"
#include "framework/context/sezeni.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/report/page_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>

namespace zepir {
namespace {

constexpr char kFitWidth[] = "využít šířku";
constexpr char kWholePage[] = "celá stránka";

QString zoomChoiceOf(int zoom)
{
    if (zoom > 0)
        return QString("%1%").arg(zoom);
    return zoom == PageView::kWholePage ? kWholePage : kFitWidth;
}

QSize pagesOf(const QString& pagesPerSheet)
{
    return {pagesPerSheet.section('x', 0, 0).toInt(), pagesPerSheet.section('x', 1).toInt()};
}

/// A single page beside the user's work leaves the left fifth of the main window free.
void place(QWidget& window, const PreviewOptions& options)
{
    constexpr int kTitleBar = 30;
    if (options.modal || !oApp.mdiArea) {
        const QSize room = oApp.mainWindow ? oApp.mainWindow->size() : window.screen()->availableSize();
        window.resize(room - QSize(0, kTitleBar));
        if (oApp.mainWindow && oApp.mainWindow->isMaximized())
            window.setWindowState(Qt::WindowMaximized);
        return;
    }
    const QSize room = oApp.mdiArea->viewport()->size();
    const int left = options.pagesPerSheet == "1x1" ? room.width() / 5 : 0;
    window.move(left, 0);
    window.resize(room - QSize(left, 0));
}

} // namespace

QStringList pagesPerSheetChoices()
{
    return {"1x1", "2x1", "2x2", "3x1", "3x2", "4x2"};
}

QStringList zoomChoices()
{
    return {kFitWidth, kWholePage, "75%", "100%", "125%", "150%", "175%", "200%"};
}

int zoomOf(const QString& choice)
{
    if (const int percent = choice.section('%', 0, 0).toInt(); percent > 0)
        return percent;
    return choice == kWholePage ? PageView::kWholePage : PageView::kFitWidth;
}

frmreportpreviewer::frmreportpreviewer(std::shared_ptr<const Document> document, const PreviewOptions& options)
    : zibfrm("frmreportpreviewer"), view_(new PageView(std::move(document)))
{
    const QString name = options.caption.isEmpty() ? "Tiskový dokument" : options.caption;
    setWindowTitle(options.stamped ? QString("%1   (%2)").arg(name, Clock::now().time().toString("HH:mm:ss")) : name);
    view_->setObjectName("viewer");
    view_->setAccessibleName(name);
    view_->setZoom(options.zoom);
    view_->setPagesInView(pagesOf(options.pagesPerSheet));
    addToolbar();
    body().fill(view_);
    view_->changed = [this] { refresh(); };
}

void frmreportpreviewer::addToolbar()
{
    Panel& bar = body().row();
    const auto button = [&](const char* name, const char* picture, const QString& tip,
                            const Action& action) -> zibcmd& {
        zibcmd& added = bar.button({}, action).named(name).icon(picture).tip(tip);
        added.widget()->setAccessibleName(tip);
        // The keys belong to the page, which has one for each of these buttons.
        added.widget()->setFocusPolicy(Qt::NoFocus);
        return added;
    };
    const auto press = [this](Qt::Key key) {
        return [this, key] {
            QKeyEvent event(QEvent::KeyPress, key, {});
            QCoreApplication::sendEvent(view_, &event);
        };
    };
    const auto hasEarlier = [this] { return view_->currentPage() > 1; };
    const auto hasLater = [this] { return view_->currentPage() < view_->pageCount(); };

    button("cmdFirst", "go-first", "První strana (Home)", press(Qt::Key_Home)).enabledIf(hasEarlier);
    button("cmdPrevious", "go-previous", "Předchozí strana (PgUp)", press(Qt::Key_PageUp)).enabledIf(hasEarlier);
    button("cmdNext", "go-next", "Další strana (PgDn)", press(Qt::Key_PageDown)).enabledIf(hasLater);
    button("cmdLast", "go-last", "Poslední strana (End)", press(Qt::Key_End)).enabledIf(hasLater);
    bar.textOf([this] { return QString("Strana %1 z %2").arg(view_->currentPage()).arg(view_->pageCount()); })
        .named("lblPage");
    bar.stretch();

    const Binding pages(
        [this] { return QString("%1x%2").arg(view_->pagesInView().width()).arg(view_->pagesInView().height()); },
        [this](const Value& choice) { view_->setPagesInView(pagesOf(as<QString>(choice))); }, {});
    const Binding zoom([this] { return zoomChoiceOf(view_->zoom()); },
                       [this](const Value& choice) {
                           view_->setPagesInView({1, 1});
                           view_->setZoom(zoomOf(as<QString>(choice)));
                       },
                       {});
    const auto zooms = [this] {
        QStringList choices = zoomChoices() << zoomChoiceOf(view_->zoom());
        choices.removeDuplicates();
        return choices;
    };
    const auto backToPage = [this] { view_->setFocus(); };
    bar.combo("Forma zobrazení :", pages, pagesPerSheetChoices()).named("cmbpagespersheet").onChange(backToPage);
    bar.combo("Přizpůsobení :", zoom, zooms).named("cmbzoomfactor").onChange(backToPage);
    button("cmdZoomOut", "list-remove", "Zmenšit (-)", press(Qt::Key_Minus));
    button("cmdZoomIn", "list-add", "Zvětšit (+)", press(Qt::Key_Plus));
    bar.button("Zavřít", [this] { close(); }).named("cmdClose");
}

bool frmreportpreviewer::escape()
{
    close();
    return true;
}

void frmreportpreviewer::showEvent(QShowEvent* event)
{
    zibfrm::showEvent(event);
    QMetaObject::invokeMethod(view_, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

bool preview_xff_document(std::shared_ptr<const Document> document, PreviewOptions options)
{
    if (document->pages.empty()) {
        msg::chyba("Bohužel, sestava je prázdná!");
        return false;
    }
    if (sezeni* session = oApp.oSession.get())
        options.modal |= std::exchange(session->previewer_once_modal_flag, false) || session->previewer_modal_flag;
    else
        options = {true, "1x1", PageView::kWholePage, "Tiskový dokument " + options.caption, false};

    auto window = std::make_unique<frmreportpreviewer>(std::move(document), options);
    place(*window, options);
    if (options.modal) {
        window->showModal();
    } else {
        showModeless(window.get());
        bringToFront(window.release());
    }
    return true;
}

bool preview_xff_document(const QString& path, const PreviewOptions& options)
{
    if (!fileExists(path))
        return false;
    Result<Document> document = loadDocument(path);
    if (!document) {
        msg::chyba("Tiskový dokument se nepodařilo vykreslit!");
        return false;
    }
    std::ignore = eraseFile(path);
    return preview_xff_document(std::make_shared<const Document>(std::move(*document)), options);
}

void release_all_previewers()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (dynamic_cast<frmreportpreviewer*>(widget))
            widget->close();
    }
}

} // namespace zepir
