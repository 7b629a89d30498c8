#include "practice/core/record_days.h"

#include "framework/context/product.h"
#include "platform/core/date.h"
#include "practice/core/birth_number.h"
#include "tables/karta.h"

namespace zepir {

std::optional<QString> dayRefusal(const QString& what, QDate day, QDate born, QDate workingDay)
{
    if (!day.isValid())
        return std::nullopt;
    if (workingDay.isValid() && day > workingDay)
        return QString("%1 %2 nemůže být pozdější než pracovní datum %3.").arg(what, dtoc(day), dtoc(workingDay));
    if (born.isValid() && day < born)
        return QString("%1 %2 nemůže předcházet datu narození pacienta %3.").arg(what, dtoc(day), dtoc(born));
    return std::nullopt;
}

QDate birthDayOf(const Database& database, int cardId, const QString& birthNumber)
{
    QString number = birthNumber;
    if (const auto card = cardId == 0 ? std::nullopt : database.find(KARTA::id, cardId)) {
        if (const QDate born = (*card)[KARTA::dat_nar]; born.isValid())
            return born;
        number = (*card)[KARTA::rod_cis];
    }
    // A number read with the wrong century tells a birth that has not come yet: no birth is then known.
    const QDate told = number.trimmed().isEmpty() ? QDate() : birthDateOf(number);
    return told.isValid() && told <= workingDate() ? told : QDate();
}

} // namespace zepir
