#pragma once

#include <QLabel>
#include <QToolBar>

namespace zepir {

/// A picture that acts as a toggle button, with a picture for each state and a lighter one under the mouse.
class imgbutton : public QLabel {
public:
    imgbutton(const QString& cfilenormal, const QString& cfilenormalfocused, const QString& cfilepushed,
              const QString& cfilepushedfocused, QWidget* parent = nullptr);

    bool lpushed() const { return lpushed_; }
    /// The picture shown now.
    const QString& shown() const { return shown_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showPicture(bool focused);

    QString normal_, normalFocused_, pushed_, pushedFocused_, shown_;
    bool lpushed_ = false;
};

/// A label that looks like a link: a hand, and blue and underlined while the mouse is over it.
class lblhypertext : public QLabel {
public:
    explicit lblhypertext(const QString& text, QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void look(bool hovered);
};

/// "Výsledek rychlého vyhledávání": a small floating bar with one line of result text.
class tbrresult : public QToolBar {
public:
    explicit tbrresult(QWidget* parent = nullptr);
    QLabel& lblResult() const { return *result_; }

private:
    QLabel* result_;
};

} // namespace zepir
