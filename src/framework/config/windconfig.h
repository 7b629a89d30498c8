#pragma once

#include "platform/core/no_case.h"

#include <memory>

class QWidget;

namespace zepir {

class zumpa;

/// Where a window stood, in pixels; -1 is no value.
struct wokno {
    int izibleft = -1;
    int izibtop = -1;
    int izibwidth = -1;
    int izibheight = -1;
    int izibvsplitter = -1;
    int izibhsplitter = -1;

    bool operator==(const wokno&) const = default;
};

wokno dejwokno(const zumpa& store, const QString& account, const QString& window, const QString& session = {});
void ulozwokno(zumpa& store, const QString& account, const QString& window, const QString& session,
               const wokno& position);

/// The positions of one system account's dialogs and tool windows, by their object names. They are kept in memory
/// and written by `ulozkonfig` when the program ends.
class windconfig {
public:
    windconfig(std::shared_ptr<zumpa> store, const QString& account);

    /// Gives a window the position, size and splitters that it last had, as far as they fit the screen.
    void nastav_form(QWidget& form) const;
    void uloz_form(const QWidget& form);
    void ulozkonfig();

private:
    std::shared_ptr<zumpa> store_;
    QString cZibUserName;
    NoCaseMap<wokno> wokna;
    NoCaseMap<wokno> stored_;
};

} // namespace zepir
