#include "framework/config/dialogs/frmteplomer.h"

#include "framework/context/zibkostka.h"
#include "framework/db/progress.h"
#include "framework/ui/dialogs/dlgprubeh.h"
#include "platform/widgets/notice.h"

#include <QProgressBar>

namespace zepir {
namespace {

constexpr int kFrameMs = 40;

class BarWindow : public Progress::Window {
public:
    explicit BarWindow(const QString& message) : window_(message) { window_.show(); }
    void display(const QString&, int done, int total) override { window_.setProgress(done, total); }

private:
    frmteplomer window_;
};

class AnimationWindow : public Progress::Window {
public:
    AnimationWindow(dlgprubeh::Kind kind, const QString& message) : window_(kind, message) {}
    void display(const QString& message, int, int) override { window_.setMessage(message); }

private:
    dlgprubeh window_;
};

} // namespace

frmteplomer::frmteplomer(const QString& text, const QString& name) : zibform(name)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setOpeningSize(380, 0);
    Panel& line = body().row();
    line.add(new zibkostka(&line));
    Panel& column = line.column();
    column.text(text).named("zibzprava");
    zibteplomer_ = &column.add(new QProgressBar(&column));
    zibteplomer_->setObjectName("zibteplomer");
    zibteplomer_->setAccessibleName(text);
}

void frmteplomer::setProgress(int value, int maximum)
{
    if (value != maximum && sincePainted_.isValid() && !sincePainted_.hasExpired(kFrameMs))
        return;
    zibteplomer_->setRange(0, maximum);
    zibteplomer_->setValue(value);
    repaintWindows();
    sincePainted_.start();
}

void installProgressWindows()
{
    setProgressWindows([](Progress::Kind kind, const QString& message) -> std::unique_ptr<Progress::Window> {
        switch (kind) {
        case Progress::Kind::COPY:
            return std::make_unique<AnimationWindow>(dlgprubeh::Kind::COPY, message);
        case Progress::Kind::MOVE:
            return std::make_unique<AnimationWindow>(dlgprubeh::Kind::MOVE, message);
        case Progress::Kind::DELETE:
            return std::make_unique<AnimationWindow>(dlgprubeh::Kind::DELETE, message);
        case Progress::Kind::BAR:
            break;
        }
        return std::make_unique<BarWindow>(message);
    });
}

} // namespace zepir
