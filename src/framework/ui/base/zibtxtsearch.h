#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QKeyEvent;
class QWidget;

namespace zepir {

class Cursor;

/// Makes the keys typed into a widget search a cursor for the first row whose field begins with them: by the tag that
/// has the field's name, or else row by row. It belongs to the widget.
class zibtxtsearch : public QObject {
public:
    zibtxtsearch(QWidget& box, Cursor& cursor, const QString& field, std::function<void()> moved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handlekey(const QKeyEvent& key);
    void search();

    Cursor& cursor_;
    QString field_;
    std::function<void()> moved_;
    QString csearchstring_;
    std::chrono::milliseconds tlastpress_{};
};

} // namespace zepir
