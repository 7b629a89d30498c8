#pragma once

#include "platform/widgets/control.h"

#include <QSize>

namespace zepir {

/// A text of the window, fixed or computed. It is never read as markup, and a long one wraps.
class ziblbl : public ControlOf<ziblbl> {
public:
    ziblbl(Form& form, QWidget* parent, Binding text);

    ziblbl& bold();
    /// Larger and in the accent colour.
    ziblbl& heading();
    /// Grey: a remark.
    ziblbl& note();
    /// Red and bold.
    ziblbl& alarm();
    ziblbl& centred();
    /// Level with the first line of a taller neighbour.
    ziblbl& top();
    /// Underlined, with the hand pointer; a click runs the action.
    ziblbl& link(Action open);

    QLabel* label() const;

protected:
    void display(const Value& value) override;
    void setEditing(bool editing) override;
    bool keyPressed(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Action open_;
};

/// The picture in the file that its binding names, scaled to fit with its proportions kept; blank without one.
class zibimg : public ControlOf<zibimg> {
public:
    zibimg(Form& form, QWidget* parent, Binding path, QSize size);

protected:
    void display(const Value& value) override;
};

} // namespace zepir
