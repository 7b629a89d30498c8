#include "practice/core/tooth_kind.h"

#include "platform/core/text.h"

#include <QStringList>

namespace zepir {

namespace {

bool within(QChar c, char16_t low, char16_t high)
{
    return c >= low && c <= high;
}

} // namespace

QString toothKindFault(const QString& kod, const QString& lokalita)
{
    static const QStringList kPermanent{"00920", "00921", "00923", "00925", "00950"};
    static const QStringList kPrimary{"00922", "00924", "00949"};
    if (isBlank(lokalita))
        return {};
    const QString code = kod.trimmed();
    const QChar quadrant = padr(lokalita, 2)[0];
    if (kPermanent.contains(code) && !within(quadrant, u'1', u'4'))
        return "Výkon " + code + " je určen pro stálý zub!";
    if (kPrimary.contains(code) && !within(quadrant, u'5', u'8'))
        return "Výkon " + code + " je určen pro dočasný zub!";
    return {};
}

bool isPrimaryTooth(const QString& lokalita)
{
    return within(padr(lokalita, 2)[0], u'5', u'8');
}

} // namespace zepir
