#pragma once

#include <QKeyCombination>

#include <functional>
#include <memory>

namespace zepir {

/// One page of the patient's card. It declares its controls in its constructor, and is asked only while in front.
class CardPage {
public:
    virtual ~CardPage() = default;

    /// The patient, the card's mode or the stored data may have changed.
    virtual void reload() {}
    /// The page has come to the front: the time to place the focus.
    virtual void activated() {}
    /// Sees a key before the controls; true uses it up.
    virtual bool keyPressed(QKeyCombination) { return false; }
    /// Gives a new line of the page its defaults.
    virtual void pridef() {}
    /// Checks what the page has put into the card's buffers, whichever page is in front.
    virtual bool validace() { return true; }
    /// The card's save has been committed: the time for what must not run inside it, such as a call to a service.
    virtual void saved() {}
};

inline bool isEnter(QKeyCombination key)
{
    return key == QKeyCombination(Qt::Key_Return) || key == QKeyCombination(Qt::Key_Enter);
}

} // namespace zepir
