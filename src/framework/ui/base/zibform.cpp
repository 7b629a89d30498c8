#include "framework/ui/base/zibform.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/guard.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/ui/base/decorations.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

namespace zepir {
namespace {

// The sizes of a window at its design size; each grows with the smaller of the two ratios.
constexpr int kControlPoints = 8;
constexpr int kSmallestFont = 7;
constexpr int kGridPoints = 9;
constexpr int kGridRowHeight = 18;

void setPointSize(QWidget& widget, double points)
{
    QFont font = widget.font();
    if (font.pointSizeF() != points) {
        font.setPointSizeF(points);
        widget.setFont(font);
    }
}

bool isHelpKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent&>(event).keyCombination() == QKeyCombination(Qt::Key_F1);
}

} // namespace

QColor colourOfSetting(int value)
{
    return {value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff};
}

int settingOfColour(const QColor& colour)
{
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

Binding bindingOf(config& settings, const SettingKey& key)
{
    return {[&settings, &key] { return settings.value(key); },
            [&settings, &key](const Value& value) { settings.setValue(key, value); },
            {.name = key.name(), .maxLength = key.textWidth()}};
}

zibform::zibform(const QString& name, const QString& title)
    : Form(name), zvetsovat_(uziconfig.lZibZvetsovat()), nzvetseni_(uziconfig.nZibZvetseni().toDouble())
{
    setWindowTitle(title);
}

void zibform::warn(const QString& text)
{
    msg::vystraha(text, windowTitle());
}

ControlPreferences zibform::readPreferences() const
{
    return {
        .focusColour = colourOfSetting(uziconfig.iZibBackColor()),
        .selectOnEntry = uziconfig.lZibSelOnEnt(),
        .enterSkipsButtons = uziconfig.lZibNoEnterBtn(),
        .groupThousands = uziconfig.lZibTisice(),
        .bubbleHelp = uziconfig.lZibBublHelp(),
    };
}

bool zibform::guard(const Action& action)
{
    return guarded(action);
}

void zibform::setHelpContextId(int id)
{
    helpContextId_ = id;
    if (id != 0)
        oApp.oMojeAplikace->nHelpId = id;
}

bool zibform::event(QEvent* event)
{
    // Before a practice is open there are no toolbars to take the key.
    if (isHelpKey(*event) && !oApp.oToolbars && menuActions().run("help"))
        return true;
    if (event->type() == QEvent::WindowActivate && isWindow())
        setHelpContextId(helpContextId_);
    else if (event->type() == QEvent::Show && !std::exchange(controlsInitialised_, true)) {
        lcCaptionOrig = windowTitle();
        if (controlInit())
            for (Control* control : controls())
                controlInit()(*control);
    } else if (event->type() == QEvent::Resize && zvetsovat_ && nzvetseni_ == 0 && designSize_.isValid())
        resizedynamic();
    return Form::event(event);
}

std::function<void(Control&)>& zibform::controlInit()
{
    static std::function<void(Control&)> hook;
    return hook;
}

void zibform::makeModal(bool closeBox)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowFlag(Qt::WindowCloseButtonHint, closeBox);
    setWindowModality(Qt::ApplicationModal);
}

void zibform::setThemedTitleBar(const QString& description, const QString& picture)
{
    setHeader(new zibthemedtitlebar(this, description, picture));
}

void zibform::addBanner()
{
    setSideStrip(new Banner(this));
}

void zibform::setDesignSize(int puvwidth, int puvheight)
{
    designSize_ = {puvwidth, puvheight};
    setOpeningSize(puvwidth, puvheight);
}

void zibform::resizestatic()
{
    if (nzvetseni_ > 0)
        setPointSize(*this, QApplication::font().pointSizeF() + nzvetseni_);
}

void zibform::resizedynamic()
{
    // A window of a fixed size keeps its fonts.
    if (minimumSize() == maximumSize())
        return;
    const double heightRatio = double(height()) / designSize_.height();
    const double widthRatio = double(width()) / designSize_.width();
    const auto scaled = [&](int base) {
        return std::max(base, std::min(int(base * heightRatio), int(base * widthRatio)));
    };
    setPointSize(
        *this, std::max(kSmallestFont, std::min(int(kControlPoints * heightRatio), int(kControlPoints * widthRatio))));
    const bool resizeGrid = uziconfig.lZibResizeGrid();
    for (QWidget* child : findChildren<QWidget*>()) {
        if (auto* zoomable = dynamic_cast<Zoomable*>(child)) {
            if (resizeGrid)
                zoomable->zoom(scaled(kGridPoints), scaled(kGridRowHeight));
            else
                zoomable->zoom(kGridPoints, std::nullopt);
        }
    }
}

} // namespace zepir
