#pragma once

#include "platform/table/record.h"

#include <QFrame>

class QKeyEvent;
class QLineEdit;

namespace zepir {

class zibgrd;

/// The character that a key types, when it is typed without Ctrl or Alt; else an empty text.
QString typedText(const QKeyEvent& event);

/// The incremental search and its hint: what was typed, followed by the rest of the key that it found.
/// The focus stays in the grid, which hands over all keys while the hint is up.
class tbincr : public QFrame {
public:
    explicit tbincr(zibgrd& grid);

    /// Starts a search with this key; false when it types nothing or the list's order cannot be searched.
    bool set_values(const QKeyEvent& firstKey);
    void keyPressed(const QKeyEvent& event);
    /// Ends the search and leaves the list where it is.
    void release();

private:
    bool isNumeric() const;
    void type(const QString& character);
    void search(const QString& key);
    void searchText();
    void searchNumber();
    void accept(int step);
    void set_hint(const QString& hint, bool found);

    zibgrd& grid_;
    QLineEdit* zibTxtIncr;
    QString cKey;
    RecNo lnorigrecno = 0;
    RecNo lnnearrecno = 0;
    bool llautocompletech = false; ///< the key ends in an H that the user has not typed yet
};

} // namespace zepir
