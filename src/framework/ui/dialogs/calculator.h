#pragma once

#include "platform/core/decimal.h"

#include <QString>

namespace zepir {

/// A pocket calculator of sixteen digits. It works strictly from left to right, so 2 + 3 × 4 is 20.
class Calculator {
public:
    /// What its window shows. A number too long to be shown leaves the earlier text standing.
    struct Display {
        QString disp = "0,00";
        QString operand;
        QString oper = "=";
        QString memory;
    };

    /// Takes the caption of a key. False when the key is refused.
    bool typechar(const QString& key);

    const Display& shown() const { return shown_; }
    /// The number that was shown last; an error does not change it.
    Decimal value() const { return value_; }
    /// The same, rounded to twelve characters and without trailing decimal zeros.
    Decimal shortValue() const;

private:
    bool typeDigit(const QString& digit);
    bool typePoint();
    void operate(const QString& key);
    void useMemory(const QString& key);
    void edit(const QString& key);
    void display();

    // Numbers are kept as text, as an entry and a root have more places than a Decimal.
    QString operand0;
    QString operand1;
    QString memvalue;
    QString operator_ = "=";
    bool resetflag = false;
    Decimal value_;
    Display shown_;
};

} // namespace zepir
