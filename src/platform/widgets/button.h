#pragma once

#include "platform/widgets/control.h"

class QPushButton;

namespace zepir {

/// A push button. Its action runs only after the value being typed has been accepted (see skipsValidation()).
class zibcmd : public ControlOf<zibcmd> {
public:
    zibcmd(Form& form, QWidget* parent, const QString& caption, Action action);

    zibcmd& text(const QString& caption);
    zibcmd& onClick(Action action);
    /// A picture from the icon table.
    zibcmd& icon(const QString& code, int size = 16);
    /// Opens a code list, so Enter passes it by; a caption with ".." says the same.
    zibcmd& lciselnik();
    /// Enter presses the button even though it opens a code list.
    zibcmd& llacceptenter();

    /// Presses the button, unless it is disabled.
    void click();
    QPushButton* pushButton() const;

protected:
    bool keyPressed(QKeyEvent& event) override;
    QString toolTip() const override;

private:
    Action action_;
    bool lciselnik_ = false;
    bool llacceptenter_ = false;
};

} // namespace zepir
