#include "framework/ui/agenda/window_place.h"

#include "framework/config/saved_session.h"
#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace zepir {
namespace {

constexpr int kCascadeStep = 24;
constexpr int kMinimised = 1;
constexpr int kMaximised = 2;

bool remembersPlaces()
{
    return oApp.oZumpa && uziconfig.lZibZvetsovat();
}

/// A place stored on a larger screen must not put the form out of reach.
QRect fitted(QRect place, const QSize& room)
{
    place.setSize(place.size().boundedTo(room));
    place.moveTo(std::clamp(place.x(), 0, room.width() - place.width()),
                 std::clamp(place.y(), 0, room.height() - place.height()));
    return place;
}

} // namespace

void WindowPlace::restore()
{
    takeFreeNumber();
    auto* frame = qobject_cast<QMdiSubWindow*>(frameOf(&form_));
    if (!frame)
        return;
    shortenCaptionWhileMinimised();

    QRect place(QPoint(), form_.sizeHint().grownBy(frame->contentsMargins()));
    const auto stored = remembersPlaces() ? dejform(*oApp.oZumpa, oApp.cUzivatel, form_.objectName()) : std::nullopt;
    if (stored) {
        place.moveTo(stored->il_form, stored->it_form);
        if (stored->iw_form > 0)
            place.setWidth(stored->iw_form);
        if (stored->ih_form > 0)
            place.setHeight(stored->ih_form);
    }
    place.translate(QPoint(kCascadeStep, kCascadeStep) * (instance_ - 1));
    frame->setGeometry(fitted(place, frame->mdiArea()->viewport()->size()));
    // A maximised form opens as a normal window: it would cover the others that open after it.
    if (stored && stored->iws_form == kMinimised)
        frame->showMinimized();
}

void WindowPlace::store() const
{
    const QWidget* frame = frameOf(&form_);
    if (!remembersPlaces() || frame == &form_)
        return;
    FormState state = dejform(*oApp.oZumpa, oApp.cUzivatel, instanceName()).value_or(FormState());
    state.iws_form = frame->isMinimized() ? kMinimised : frame->isMaximized() ? kMaximised : 0;
    if (state.iws_form == 0)
        state = {frame->x(), frame->y(), frame->width(), frame->height()};
    ulozform(*oApp.oZumpa, oApp.cUzivatel, instanceName(), state);
}

QString WindowPlace::instanceName() const
{
    return form_.objectName() + (instance_ > 1 ? QString::number(instance_) : QString());
}

void WindowPlace::takeFreeNumber()
{
    if (!oApp.oSession)
        return;
    const std::vector<OpenForm> open = oApp.oSession->openForms();
    const QString plain = form_.windowTitle();
    QString caption = plain;
    const auto hasCaption = [&](const OpenForm& other) {
        return other.form != &form_ && other.form->windowTitle() == caption;
    };
    while (std::ranges::any_of(open, hasCaption))
        caption = QString("%1 [%2]").arg(plain).arg(++instance_);
    form_.setWindowTitle(caption);
}

void WindowPlace::shortenCaptionWhileMinimised()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(frameOf(&form_));
    QObject::connect(frame, &QMdiSubWindow::windowStateChanged, &form_, [this, frame] {
        const QString name = instanceName().toUpper();
        frame->setWindowTitle(frame->isMinimized() ? name.mid(name.startsWith("FRM") ? 3 : 0) : form_.windowTitle());
    });
}

} // namespace zepir
