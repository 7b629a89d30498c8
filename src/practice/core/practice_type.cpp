#include "practice/core/practice_type.h"

#include "platform/core/no_case.h"
#include "platform/os/installation.h"
#include "practice/core/settings.h"

namespace zepir {

bool LicZepir(const QString& codes)
{
    const QString type = fconfig.cZibLicZepir().trimmed();
    return type == "X" || (!type.isEmpty() && codes.contains(type));
}

QString editionType()
{
    return equalsNoCase(installation(kEdition).trimmed(), "dental") ? "D" : "P";
}

QString productTitle(const QString& type)
{
    if (type == "P")
        return "NEXO VOLTIS";
    if (type == "D")
        return "NEXO KORVI";
    return type == "O" ? "NEXO TAVIR" : "ZEPIR_ALL";
}

QString defaultDiagnosis()
{
    const QString chosen = fconfig.cZibKonfDg().trimmed();
    return !chosen.isEmpty() ? chosen : LicZepir("PX") ? "Z00" : "Z012";
}

QString ownDoctor()
{
    constexpr int kStoredWidth = 30;
    return uconfig.cZibLekar().trimmed().left(kStoredWidth).trimmed();
}

bool isOwnDoctor(const QString& doctor)
{
    return equalsNoCase(doctor.trimmed(), ownDoctor());
}

} // namespace zepir
