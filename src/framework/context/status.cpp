#include "framework/context/status.h"

#include "framework/context/aplikace.h"

namespace zepir {
namespace {

void showProgress(int position, int maximum)
{
    if (oApp.oStatusBar)
        oApp.oStatusBar->showProgress(position, maximum);
}

} // namespace

void statusText(const QString& text)
{
    if (oApp.oStatusBar)
        oApp.oStatusBar->showText(text);
}

void statusMessage(const QString& text, std::chrono::milliseconds shown)
{
    if (oApp.oStatusBar)
        oApp.oStatusBar->showForAWhile(text, shown);
}

StatusProgress::StatusProgress(int maximum) : maximum_(maximum)
{
    step(0);
}

StatusProgress::~StatusProgress()
{
    showProgress(0, 0);
}

void StatusProgress::step(int position) const
{
    showProgress(position, maximum_);
}

} // namespace zepir
