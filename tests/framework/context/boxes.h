#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace zepir {

/// Does something with the next message box once it is shown.
inline void onNextBox(std::function<void(QMessageBox&)> act)
{
    QTimer::singleShot(0,
                       [act = std::move(act)] { act(dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget())); });
}

inline void pressInNextBox(const char* button)
{
    onNextBox([button](QMessageBox& box) { box.findChild<QPushButton*>(button)->click(); });
}

} // namespace zepir
