#include "practice/core/filed_cases.h"

#include "tables/hpn.h"

namespace zepir {
namespace {

QString numberOfCase(const Record& row)
{
    return (row.get<QString>("icpe").trimmed() + row.get<QString>("porcislo").trimmed()).trimmed();
}

bool isOpenInRegister(const Record& row)
{
    return (row.get<bool>("ehpn1") || row.get<bool>("eptdpn")) && !row.get<bool>("ehpn2");
}

} // namespace

std::optional<QString> filedDeletionRefusal(const Record& stored)
{
    if (!stored.get<bool>("ehpn1") && !stored.get<bool>("ehpn2") && !stored.get<bool>("eptdpn"))
        return std::nullopt;
    const QString number = numberOfCase(stored);
    if (isOpenInRegister(stored))
        return QString("Neschopenka %1 je přijata v IKR ČSSZ a její případ tam zůstává otevřený. Nelze ji vymazat: "
                       "ukončete ji podáním RDPN3.")
            .arg(number);
    return QString("Neschopenka %1 je přijata v IKR ČSSZ, kde její případ zůstává. Nelze ji vymazat.").arg(number);
}

std::optional<QString> openFiledCaseRefusal(const Database& database, const QString& birthNumber)
{
    for (const auto& note : database.matching(HPN::rod_cis, birthNumber)) {
        if (isOpenInRegister(note))
            return QString("Pacienta nelze vyřadit z kartotéky. Neschopenka %1 je přijata v IKR ČSSZ a její případ tam "
                           "zůstává otevřený: ukončete ji podáním RDPN3.")
                .arg(numberOfCase(note));
    }
    return std::nullopt;
}

} // namespace zepir
