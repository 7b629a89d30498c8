#include "practice/accounts/code_checks.h"

#include "platform/core/text.h"
#include "practice/core/birth_number.h"

namespace zepir {

namespace {

std::optional<Record> entryOf(const Database& database, const CodeKind& kind, const QString& code)
{
    return isBlank(code) ? std::nullopt : database.rows(kind.list).withKey("kod", code).first();
}

} // namespace

Status checkCode(const Database& database, const CodeKind& kind, const QString& code)
{
    return isBlank(code) ? Error{0, kind.missing} : checkOptionalCode(database, kind, code);
}

Status checkOptionalCode(const Database& database, const CodeKind& kind, const QString& code)
{
    if (isBlank(code) || entryOf(database, kind, code))
        return {};
    return Error{0, QString(kind.unknown).arg(code)};
}

QString nameOfCode(const Database& database, const CodeKind& kind, const QString& code)
{
    const auto entry = entryOf(database, kind, code);
    return entry ? entry->get<QString>("naz") : QString();
}

Status checkDate(QDate date)
{
    return date.isValid() ? Status() : Error{0, "Datum musí být vyplněno!"};
}

Status checkBirthNumber(const QString& birthNumber)
{
    if (digitsOnly(birthNumber).isEmpty())
        return Error{0, QString("Rodné číslo musí být vyplněno! %1").arg(kForeignersNumber)};
    if (!lrod(birthNumber))
        return Error{0, QString("Rodné číslo %1 není správné!").arg(birthNumber.trimmed())};
    return {};
}

Status checkEuMark(const QString& htyp)
{
    if (isBlank(htyp) || htyp == "4")
        return {};
    return Error{0, "Tento údaj může být buďto prázdný nebo mít hodnotu 4. Pole \"Pojištěnec EU\" má hodnotu 4 u "
                    "pojištěnce jiného státu EU, ostatním pacientům zůstává prázdné."};
}

} // namespace zepir
