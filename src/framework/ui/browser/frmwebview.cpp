#include "framework/ui/browser/frmwebview.h"

#include "framework/context/aplikace.h"
#include "platform/widgets/panel.h"

#include <QMdiArea>
#include <QScreen>
#include <QTimer>
#include <QWebEngineView>

namespace zepir {

frmwebview::frmwebview(QString address, const QString& caption)
    : zibform("frmwebview", caption.isEmpty() ? QString("Webový prohlížeč") : caption), address_(std::move(address))
{
    // The right third of the main window's working area, from its top to its bottom.
    const QRect area = oApp.mdiArea ? oApp.mdiArea->viewport()->rect() : screen()->availableGeometry();
    const int width = std::max(area.width() / 3, 1);
    resize(width, area.height());
    move(area.x() + area.width() - width, area.y());
}

void frmwebview::showEvent(QShowEvent* event)
{
    zibform::showEvent(event);
    // After the window has come up, so that it shows while the engine starts.
    if (!view_)
        QTimer::singleShot(0, this, [this] { startView(); });
}

void frmwebview::startView()
{
    if (view_)
        return;
    view_ = &body().fill(new QWebEngineView);
    view_->setObjectName("webView");
    view_->setAccessibleName("Webová stránka");
    view_->setUrl(QUrl(address_));
}

} // namespace zepir
