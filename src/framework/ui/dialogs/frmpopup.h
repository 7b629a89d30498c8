#pragma once

#include "platform/core/decimal.h"

#include <QFrame>
#include <QPointer>

class QLabel;

namespace zepir {

/// The status display: an amount or a state in large letters at the bottom right of the main window. Setting any of its
/// values shows it, unless the user has switched it off.
class frmpopup : public QFrame {
public:
    /// The main window's one display, made at the first call.
    static frmpopup& instance();
    /// The display belongs to an edit: it goes while the form is not the active one, and for good when the edit ends.
    static void followForm(const QObject& form, bool active, bool editing);

    void setCastka(Decimal amount, const QString& lcmena = "Kč");
    void setZahlavi(const QString& header);
    void setStav(const QString& state);
    void setZapati(const QString& footer);

private:
    frmpopup();
    void showValue(const QString& text, const QColor& colour, bool large);
    void appear();

    QPointer<const QObject> hiddenFor_;
    QLabel* Ziblblzahlavi;
    QLabel* Ziblbltext;
};

} // namespace zepir
