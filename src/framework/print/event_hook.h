#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

namespace zepir {

/// Runs an action whenever its widget, which owns it, gets an event of one type.
class EventHook : public QObject {
public:
    static void install(QObject* widget, QEvent::Type type, std::function<void(QEvent&)> action)
    {
        widget->installEventFilter(new EventHook(widget, type, std::move(action)));
    }

private:
    EventHook(QObject* widget, QEvent::Type type, std::function<void(QEvent&)> action)
        : QObject(widget), type_(type), action_(std::move(action))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            action_(*event);
        return false;
    }

    QEvent::Type type_;
    std::function<void(QEvent&)> action_;
};

} // namespace zepir
