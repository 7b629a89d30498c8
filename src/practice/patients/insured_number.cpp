#include "practice/patients/insured_number.h"

namespace zepir {

QString insuredNumber(const QString& own, const QString& birthNumber)
{
    if (!own.trimmed().isEmpty())
        return own.trimmed();
    return QString(birthNumber).remove(u'-').remove(u'/').trimmed();
}

} // namespace zepir
