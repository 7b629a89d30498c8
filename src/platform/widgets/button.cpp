#include "platform/widgets/button.h"

#include "platform/widgets/caption.h"
#include "platform/widgets/form.h"
#include "platform/widgets/icons.h"

#include <QKeyEvent>
#include <QPushButton>

namespace zepir {

zibcmd::zibcmd(Form& form, QWidget* parent, const QString& caption, Action action)
    : ControlOf(form, parent, new QPushButton, {}), action_(std::move(action))
{
    text(caption);
    connect(pushButton(), &QPushButton::clicked, this, [this] {
        if (action_ && (isExempt() || this->form().commit()))
            this->form().runAction(Action(action_));
    });
}

QPushButton* zibcmd::pushButton() const
{
    return static_cast<QPushButton*>(widget());
}

zibcmd& zibcmd::text(const QString& caption)
{
    pushButton()->setText(accessCaption(caption.trimmed()));
    pushButton()->setAccessibleName(plainCaption(caption));
    return *this;
}

zibcmd& zibcmd::onClick(Action action)
{
    action_ = std::move(action);
    return *this;
}

zibcmd& zibcmd::icon(const QString& code, int size)
{
    pushButton()->setIcon(zepir::icon(code));
    pushButton()->setIconSize({size, size});
    return *this;
}

zibcmd& zibcmd::lciselnik()
{
    lciselnik_ = true;
    return *this;
}

zibcmd& zibcmd::llacceptenter()
{
    llacceptenter_ = true;
    return *this;
}

void zibcmd::click()
{
    pushButton()->click();
}

bool zibcmd::keyPressed(QKeyEvent& event)
{
    if (!isEnter(event))
        return false;
    const bool opensList = lciselnik_ || pushButton()->text().contains("..");
    if (opensList && !llacceptenter_ && form().preferences().enterSkipsButtons)
        form().moveFocus();
    else
        click();
    return true;
}

QString zibcmd::toolTip() const
{
    const bool wordless = pushButton()->text().isEmpty();
    return form().preferences().bubbleHelp || wordless ? Control::toolTip() : tip_;
}

} // namespace zepir
