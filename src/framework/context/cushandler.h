#pragma once

#include <functional>
#include <map>
#include <memory>

namespace zepir {

/// A target that a shortcut menu's items can always call, `oApp.oHandlers.on_popup()`. Whoever opens the menu binds
/// its own handler just before and lets the binding go after it has handled the choice; unbound, the call does
/// nothing.
class cushandler {
public:
    /// Runs the bound handlers.
    void on_popup()
    {
        const auto handlers = handlers_;
        for (const auto& [key, handler] : handlers)
            handler();
    }

    /// The handler stays bound while the returned binding lives.
    [[nodiscard]] std::shared_ptr<void> bind(std::function<void()> handler)
    {
        const int key = ++next_;
        handlers_.emplace(key, std::move(handler));
        return {nullptr, [this, key](void*) { handlers_.erase(key); }};
    }

private:
    std::map<int, std::function<void()>> handlers_;
    int next_ = 0;
};

} // namespace zepir
