#include "platform/widgets/entry_validator.h"

#include "platform/core/text.h"
#include "platform/widgets/entry_format.h"
#include "platform/widgets/notice.h"

#include <QLineEdit>

namespace zepir {
namespace {

bool verbatim = false;

} // namespace

QString overflowNotice(int width, bool pasted)
{
    const QString room = "Pole pojme nejvýše " + czechCount(width, "znak", "znaky", "znaků") + ".";
    return pasted ? "Vkládaný text je delší. " + room + " Text nebyl vložen." : room;
}

EntryValidator::EntryValidator(const EntryFormat& format, QLineEdit* box) : QValidator(box), format_(format) {}

QValidator::State EntryValidator::validate(QString& text, int& position) const
{
    if (verbatim || text == previous_) {
        previous_ = text;
        return Acceptable;
    }
    if (const std::optional<QString> fitted = format_.typed(text)) {
        const std::optional<QString> beforeCursor = format_.typed(text.left(position));
        position = int(std::min(beforeCursor ? beforeCursor->size() : position, fitted->size()));
        text = *fitted;
    } else if (!isShortened(text)) {
        const auto* box = parent() ? qobject_cast<const QWidget*>(parent()) : nullptr;
        const bool pasted = text.size() - previous_.size() > 1;
        if (const int over = format_.overflow(text); over > 0 && text.size() > previous_.size())
            noticeAt(box, overflowNotice(format_.maxLength, pasted));
        // A number box says why it takes no key, or the user would not know that the text stayed as it was.
        else if (const QString fault = format_.numberFault(text); !fault.isEmpty() && box && box->hasFocus())
            noticeAt(box, pasted ? fault + " Text nebyl vložen." : fault);
        return Invalid;
    }
    previous_ = text;
    return Acceptable;
}

/// An old value that breaks the mask can still be deleted piece by piece.
bool EntryValidator::isShortened(const QString& text) const
{
    const auto [kept, cut] = std::ranges::mismatch(text, std::as_const(previous_));
    return text.size() < previous_.size() && previous_.endsWith(QStringView(kept, text.cend())) &&
           !format_.typed(previous_);
}

void setVerbatim(QLineEdit& box, const QString& text)
{
    verbatim = true;
    box.setText(text);
    verbatim = false;
}

} // namespace zepir
