#include "framework/db/progress.h"

#include "framework/context/msg.h"

namespace zepir {
namespace {

Progress::WindowFactory& windowFactory()
{
    static Progress::WindowFactory factory;
    return factory;
}

} // namespace

Progress::Progress(Kind kind, const QString& message)
    : message_(message), window_(windowFactory() ? windowFactory()(kind, message) : nullptr)
{
}

void Progress::setMessage(const QString& message)
{
    message_ = message;
    step();
}

void Progress::step(int done, int total)
{
    if (window_)
        window_->display(message_, done, total);
}

void setProgressWindows(Progress::WindowFactory factory)
{
    windowFactory() = std::move(factory);
}

bool shown(const Status& status)
{
    if (!status && !status.error().text.isEmpty())
        msg::fatalchyba(status.error().text);
    return status.ok();
}

bool runWithProgress(Progress::Kind kind, const QString& message, const std::function<Status(Progress&)>& work)
{
    return shown(attempt([&] {
        Progress progress(kind, message);
        return work(progress);
    }));
}

} // namespace zepir
