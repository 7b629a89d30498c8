#pragma once

#include <QString>

class QWidget;

namespace zepir {

/// The place of one agenda among the windows: its number among those of its kind, and where the user likes it.
class WindowPlace {
public:
    explicit WindowPlace(QWidget& form) : form_(form) {}

    /// Numbers the caption from the second window of a kind on, and puts the form where it was left.
    void restore();
    void store() const;

    QString instanceName() const;

private:
    void takeFreeNumber();
    void shortenCaptionWhileMinimised();

    QWidget& form_;
    int instance_ = 1;
};

} // namespace zepir
