#include "practice/core/company_id.h"

namespace zepir {

bool hasValidCheckDigit(const QString& ico)
{
    const QString digits = ico.trimmed().rightJustified(8, u'0');
    if (digits.size() != 8 || !std::ranges::all_of(digits, [](QChar c) { return c.isDigit(); }))
        return false;
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += digits[i].digitValue() * (8 - i);
    const int remainder = sum % 11;
    const int check = remainder == 0 ? 1 : remainder == 1 ? 0 : 11 - remainder;
    return digits[7].digitValue() == check;
}

} // namespace zepir
