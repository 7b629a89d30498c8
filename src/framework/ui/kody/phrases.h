#pragma once

#include <QString>

class QWidget;

namespace zepir {

/// The place in a text box or edit box at which the user asked for the phrase dictionary.
struct PhraseTarget {
    int puv_SelStart = 0;
    int puv_SelLength = 0;
};

/// `box` is a QLineEdit or a QPlainTextEdit.
PhraseTarget phraseTargetOf(const QWidget& box);

/// Puts the phrase in place of the remembered selection, as if typed, and the cursor behind it. An empty phrase only
/// restores the selection, which the box lost while the dictionary had the focus.
void vloz_slofra_text(QWidget& box, const PhraseTarget& target, const QString& phrase);

} // namespace zepir
