#include "support/base/testing.h"

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(QDate date, std::ostream* out)
{
    *out << '{' << zepir::dtoc(date) << '}';
}

namespace zepir {

void PrintTo(Decimal number, std::ostream* out)
{
    *out << number.toString();
}

void PrintTo(DateTime moment, std::ostream* out)
{
    *out << '{' << ttoc(moment) << '}';
}

} // namespace zepir
