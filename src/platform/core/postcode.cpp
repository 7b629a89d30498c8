#include "platform/core/postcode.h"

#include <algorithm>

namespace zepir {

QString postcodeWritten(const QString& typed, const QString& country)
{
    // "10115" is Berlin's, written as Germany writes it.
    if (const QString code = country.trimmed().toUpper(); !code.isEmpty() && code != "CZ")
        return typed;
    const QString digits = QString(typed).remove(u' ');
    const bool czech = digits.size() == 5 && std::ranges::all_of(digits, [](QChar c) { return c.isDigit(); });
    return czech ? digits.left(3) + u' ' + digits.mid(3) : typed;
}

} // namespace zepir
