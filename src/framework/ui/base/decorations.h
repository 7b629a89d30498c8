#pragma once

#include <QWidget>

namespace zepir {

/// The coloured strip along the left edge of the wizard dialogs.
class Banner : public QWidget {
public:
    explicit Banner(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The band across the top of a themed window: its title, a description and a picture.
class zibthemedtitlebar : public QWidget {
public:
    zibthemedtitlebar(QWidget* window, const QString& description, const QString& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zepir
