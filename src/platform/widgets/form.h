#pragma once

#include "platform/widgets/control.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QEventLoop;
class QPushButton;

namespace zepir {

class Panel;

/// How the user wants the controls to behave.
struct ControlPreferences {
    QColor focusColour = Qt::yellow;
    /// A text box selects its text on entry, and Enter leaves it.
    bool selectOnEntry = true;
    /// Enter leaves a picker button or an option group rather than pressing it.
    bool enterSkipsButtons = true;
    bool groupThousands = true;
    /// Buttons show their description as a tool tip too.
    bool bubbleHelp = false;
};

/// A window of bound controls: top-level, modal, or inside the main window's area.
///
/// The toolkit cannot veto a move of the focus, so the form remembers the control being edited and lets it go only
/// after its value is stored and accepted; otherwise the key or click is dropped and the focus comes back.
class Form : public QWidget {
public:
    explicit Form(const QString& name);
    ~Form() override;

    /// The form that holds this widget, or null.
    static Form* of(const QWidget* widget);

    /// Where the window declares its controls.
    Panel& body() const { return *body_; }

    /// Shows the form as a modal window, centred, and returns when it has been hidden.
    virtual void showModal();
    void setVisible(bool visible) override;

    /// Reads all bindings and conditions again. It runs after every change and every button, so keep it cheap.
    virtual void refresh();
    /// Adds a step to every refresh, for as long as `owner` lives.
    void onRefresh(QObject* owner, Action step);

    /// Stores and checks what is being typed; false when it was refused, and then its control has the focus.
    [[nodiscard]] bool commit();
    /// Throws away what is being typed.
    void abandonEdit();
    /// The same, and lets the control go unchecked: what it was bound to is gone.
    void dropEdit();
    /// Warns of the first required control that is empty and gives it the focus.
    [[nodiscard]] bool checkRequired();
    /// Commits, and moves on as Tab does. Enter passes over the picker button of the control it leaves, as the
    /// user's preferences say.
    void moveFocus(bool forward = true, bool byEnter = true);

    /// The control that the user is in, or null.
    Control* activeControl() const { return editing_; }
    std::vector<Control*> controls() const;

    /// Runs an action of the user under guard() and refreshes the form. False when the action broke off.
    bool runAction(const Action& action);
    /// Tells the user's action that runs now that the form has been refreshed since its last change, so that the
    /// action ends without refreshing it again. An action within another, or none, is refreshed as before.
    void refreshedForAction();
    /// A warning titled like the window.
    virtual void warn(const QString& text);
    /// Read once for all the controls of a refresh, and at every call otherwise.
    ControlPreferences preferences() const;

    /// The button that Enter presses where no control wants the key.
    void setDefaultButton(zibcmd& button);
    bool hasDefaultButton() const { return !defaultButton_.isNull(); }
    /// The button that Esc presses; a bad value never stands in its way.
    void setCancelButton(zibcmd& button);

    /// The answer of a modal form: true for OK.
    bool lRetVal = true;
    /// The last key in a text box was an Enter that moved the focus on.
    bool lbylenter = false;

protected:
    /// Keeps an exception of a user's action from crossing the event loop; false when there was one.
    virtual bool guard(const Action& action);
    virtual ControlPreferences readPreferences() const { return {}; }
    /// Runs each time before the form appears, before the controls read their values.
    virtual void aboutToShow() {}
    /// Runs each time after the form has been hidden.
    virtual void hidden() {}
    /// Esc: presses the cancel button, when there is one. True when the key is used up.
    virtual bool escape();

    /// Shows the form as a modal window without waiting for it.
    void showOverActiveWindow();

    /// The strip of buttons along the bottom, right-aligned and last in the tab order.
    Panel& buttons();
    /// The left end of that strip.
    Panel& sideButtons();
    /// Puts a band above the body, or a strip beside it.
    void setHeader(QWidget* header);
    void setSideStrip(QWidget* strip);
    /// The size that the window opens in, unless its content needs more.
    void setOpeningSize(int width, int height);

    QSize sizeHint() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class Control;
    class ClickWatcher;

    void prepareToShow();
    void centre();
    void focusMoved(QWidget* now);
    void keepFocusFrom(QWidget* old, QWidget* now);
    void followFocus();
    bool mayPass(const QWidget* target) const;
    bool release();
    void stopEditing();
    void settle();
    void focusFirstControl();
    /// Shows at once the values that the forms put off until an action ends, as a window comes up before it does.
    static void showWhatWasPutOff();
    static std::vector<QPointer<Form>>& putOff();

    Panel* body_;
    Panel* buttons_ = nullptr;
    Panel* sideButtons_ = nullptr;
    QPointer<Control> editing_;
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
    QPointer<QEventLoop> modalLoop_;
    std::vector<std::pair<QPointer<QObject>, Action>> refreshSteps_;
    QSize openingSize_;
    bool validating_ = false;
    bool refreshing_ = false;
    mutable std::optional<ControlPreferences> preferencesOfRefresh_;
    int actionDepth_ = 0;
    bool refreshedForAction_ = false;
    /// A refresh within an action puts the values of its boxes off until the action ends; the conditions hold at once.
    bool valuesPutOff_ = false;
    bool wasShown_ = false;
};

} // namespace zepir
