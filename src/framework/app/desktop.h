#pragma once

#include <QMdiArea>

namespace zepir {

/// The area that the forms open in. Under them it shows the background picture, the logo and the version line.
class Desktop : public QMdiArea {
public:
    /// An empty name takes the picture and the logo away.
    void showPicture(const QString& file);
    void showVersionLine(const QString& text);

    const QString& picture() const { return file_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLogo(QPainter& painter) const;

    QString file_;
    QPixmap stretched_;
    QString versionLine_;
};

} // namespace zepir
