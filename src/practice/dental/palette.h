#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir {

/// The palette from which the chart takes the mark of one position of a tooth. A mark's button chooses it.
class dlg_znackyw : public dlgwiz {
public:
    dlg_znackyw();

    int lnZub = 0;    ///< the tooth's chart position, 1 to 32
    QString lcZnacka; ///< in: the position's mark; out: the one chosen
    /// in: whether the chart holds a primary tooth there; out: the kind that the chosen mark is for
    bool llDocasny = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aboutToShow() override;
    void addTeeth();
    void addMarks();
    zibcmd& addMark(Panel& row, const QString& code, const std::map<QString, QString>& descriptions);

    QString tooth_ = "00";
    bool shown_ = false;
    /// The button that the second press of a double click fell on, whose release chooses nothing.
    QObject* pressedTwice_ = nullptr;
};

/// The object name of a mark's button: "cmdZa" and the code, its letter after the first in small ("cmdZaPk").
QString markButtonName(const QString& code);

} // namespace zepir
