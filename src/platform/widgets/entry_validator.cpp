#include "platform/widgets/entry_validator.h"

#include "platform/widgets/entry_format.h"

#include <QLineEdit>

namespace zepir {
namespace {

bool verbatim = false;

} // namespace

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
