#include "practice/billing/options.h"

#include "platform/core/no_case.h"

namespace zepir {

bool BatchScope::takesDoctor(const QString& name) const
{
    return !doctor || equalsNoCase(QStringView(*doctor).trimmed(), QStringView(name).trimmed());
}

} // namespace zepir
