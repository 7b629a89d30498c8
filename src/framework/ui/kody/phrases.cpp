#include "framework/ui/kody/phrases.h"

#include "platform/core/text.h"
#include "platform/widgets/text_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace zepir {
namespace {

void insertInto(QLineEdit& box, const PhraseTarget& target, const QString& phrase)
{
    if (phrase.isEmpty() || box.isReadOnly()) {
        box.setSelection(target.puv_SelStart, target.puv_SelLength);
        return;
    }
    const QString head = box.text().left(target.puv_SelStart) +
                         QString(phrase).replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    const QString tail = rtrim(box.text().mid(target.puv_SelStart + target.puv_SelLength));
    // A bound box keeps its length in its own format, which the widget does not know.
    int limit = box.maxLength();
    if (const auto* bound = dynamic_cast<const zibtxt*>(Control::of(&box)))
        while (limit > 0 && !bound->holds((head + tail).left(limit)))
            limit = std::min(limit, int((head + tail).size())) - 1;
    box.selectAll();
    box.insert((head + tail).left(limit));
    box.setCursorPosition(std::min(int(head.size()), limit - 1));
}

void insertInto(QPlainTextEdit& box, const PhraseTarget& target, const QString& phrase)
{
    const int end = box.document()->characterCount() - 1;
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(std::min(target.puv_SelStart, end));
    cursor.setPosition(std::min(target.puv_SelStart + target.puv_SelLength, end), QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    if (!phrase.isEmpty() && !box.isReadOnly())
        box.insertPlainText(phrase);
}

} // namespace

PhraseTarget phraseTargetOf(const QWidget& box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&box))
        return {line->hasSelectedText() ? line->selectionStart() : line->cursorPosition(), line->selectionLength()};
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(&box)) {
        const QTextCursor cursor = lines->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    }
    return {};
}

void vloz_slofra_text(QWidget& box, const PhraseTarget& target, const QString& phrase)
{
    if (auto* line = qobject_cast<QLineEdit*>(&box))
        insertInto(*line, target, phrase);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(&box))
        insertInto(*lines, target, phrase);
}

} // namespace zepir
