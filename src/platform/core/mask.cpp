#include "platform/core/mask.h"

#include <algorithm>

namespace zepir {
namespace {

bool isDigitPosition(QChar position)
{
    return position == u'9' || position == u'#';
}

bool isLiteral(QChar position)
{
    return !QStringView(u"9#ANX!").contains(position);
}

bool accepts(QChar position, QChar typed)
{
    const bool digit = typed >= u'0' && typed <= u'9';
    switch (position.unicode()) {
    case u'9':
        return digit;
    case u'#':
        return digit || QStringView(u" +-").contains(typed);
    case u'A':
        return typed.isLetter();
    case u'N':
        return digit || typed.isLetter();
    default:
        return true;
    }
}

int digitPositions(const QString& pattern)
{
    return static_cast<int>(std::ranges::count_if(pattern, isDigitPosition));
}

} // namespace

Mask::Mask(QString pattern) : pattern_(std::move(pattern)) {}

Mask Mask::ofNumber(int width, int decimals)
{
    if (decimals <= 0)
        return Mask(QString(width, u'9'));
    return Mask(QString(std::max(1, width - decimals - 1), u'9') + u'.' + QString(decimals, u'9'));
}

Mask Mask::ofDigits(int digits, int decimals)
{
    return Mask(QString(std::max(1, digits), u'9') + (decimals > 0 ? u'.' + QString(decimals, u'9') : QString()));
}

std::optional<QString> Mask::fit(const QString& typed) const
{
    if (isEmpty())
        return typed;

    QString fitted;
    for (const QChar character : typed) {
        qsizetype next = fitted.size();
        while (next < pattern_.size() && isLiteral(pattern_[next]) && pattern_[next] != character)
            ++next;
        const bool fits = next < pattern_.size() && (isLiteral(pattern_[next]) || accepts(pattern_[next], character));
        if (fits) {
            fitted += pattern_.mid(fitted.size(), next - fitted.size());
            fitted += pattern_[next] == u'!' ? character.toUpper() : character;
        } else if (!isLiteral(character) || !pattern_.contains(character)) {
            // A separator that an edit has pushed out of place is dropped; anything else is a mistake.
            return std::nullopt;
        }
    }
    return fitted;
}

QString Mask::numberPart() const
{
    return pattern_.left(std::max(pattern_.lastIndexOf(u'9'), pattern_.lastIndexOf(u'#')) + 1);
}

int Mask::integerDigits() const
{
    return digitPositions(numberPart().section(u'.', 0, 0));
}

int Mask::decimals() const
{
    return digitPositions(numberPart().section(u'.', 1));
}

bool Mask::groupsThousands() const
{
    return numberPart().trimmed().contains(u' ');
}

Mask Mask::withoutGroups() const
{
    QString number = numberPart();
    const QString unit = pattern_.mid(number.size());
    return Mask(number.remove(u' ') + unit);
}

QString Mask::format(const Decimal& number) const
{
    const QString text = groupsThousands() ? number.toGrouped(decimals()) : number.toCzech(decimals());
    return (text + pattern_.mid(numberPart().size())).trimmed();
}

} // namespace zepir
