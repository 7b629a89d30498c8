#include "framework/ui/dialogs/form_toolbar.h"

#include <QPointer>

#include <vector>

namespace zepir {
namespace {

struct Listener {
    QPointer<QObject> owner;
    std::function<void()> redraw;
};

ToolbarClient* activeClient = nullptr;
std::vector<Listener> listeners;

} // namespace

ToolbarClient* activeToolbarClient()
{
    return activeClient;
}

void setActiveToolbarClient(ToolbarClient* client)
{
    activeClient = client;
    reftoolbar();
}

void onToolbarChange(QObject* owner, std::function<void()> redraw)
{
    listeners.push_back({owner, std::move(redraw)});
}

void reftoolbar()
{
    std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
    for (const Listener& listener : std::vector(listeners)) {
        if (listener.owner)
            listener.redraw();
    }
}

} // namespace zepir
