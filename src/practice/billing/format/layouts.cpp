#include "practice/billing/format/layouts.h"

#include "platform/core/error.h"
#include "platform/core/text.h"

#include <algorithm>

namespace zepir {
namespace {

using Kind = RecordField::Kind;

RecordField fixed(const QString& text, int width = 0)
{
    width = std::max(width, int(text.size()));
    return {.kind = Kind::Fixed, .width = width, .fixedText = padl(text, width)};
}

RecordField blank(int width = 1)
{
    return fixed("", width);
}
RecordField text(const QString& caption, int width)
{
    return {Kind::Text, width, caption};
}
RecordField dosText(const QString& caption, int width)
{
    return {Kind::DosText, width, caption};
}
RecordField number(const QString& caption, int width, int decimals = 0)
{
    return {Kind::Number, width, caption, decimals};
}
RecordField money(const QString& caption, int width)
{
    return number(caption, width, 2);
}
RecordField date(const QString& caption)
{
    return {Kind::Date, 8, caption};
}
RecordField birthNumber()
{
    return {Kind::BirthNumber, 10, "Číslo pojištěnce"};
}

// clang-format off

RecordLayout accountDocument(const QString& title, const QString& mark, const QList<RecordField>& rest)
{
    return {title, QList{
        fixed(mark), text("Číslo dokladu", 7), fixed("00"), number("Pořadí v dávce", 3), text("Pojišťovna", 3),
        text("Druh pojištění", 1), text("IČP", 8), text("Variabilní symbol", 6), text("Odbornost", 3), birthNumber(),
        text("Diagnóza", 5)} + rest};
}

RecordLayout ambulatoryDocument()
{
    return accountDocument("Ambulantní účet", "A", {
        blank(15), fixed("0"), blank(10), money("Materiál Kč", 10), number("Body", 7), blank()});
}

RecordLayout voucherDocument()
{
    return accountDocument("Poukaz na vyšetření/ošetření", "E", {
        blank(), text("IČZ žadatele", 8), blank(6), fixed("0"), date("Datum poukazu"), money("Materiál Kč", 10),
        number("Body", 7), text("Odbornost žadatele", 3), blank(7)});
}

RecordLayout procedure(const QList<RecordField>& rest)
{
    return {"Výkon", QList{fixed("V"), date("Datum"), text("Kód výkonu", 5), number("Počet", 1)} + rest};
}

RecordLayout pricedProcedure(const QString& version, const QList<RecordField>& rest)
{
    // Compared as text, so 6.2.4 counts as later and 6.2.100 as earlier.
    const int pointsWidth = padr(version, 6) > "6.2.35" ? 7 : 5;
    return procedure(QList{text("Odbornost", 3), text("Diagnóza", 5), number("Body", pointsWidth)} + rest);
}

RecordLayout drug()
{
    return {"Lék, materiál", {
        fixed("L"), date("Datum"), text("Skupina", 1), text("Typ úhrady", 1), text("Kód", 7), number("Množství", 11, 3),
        money("Cena Kč", 10), text("Diagnóza", 5), blank()}};
}

RecordLayout dentalProduct()
{
    return {"Stomatologický výrobek, lék", {
        fixed("L"), date("Datum"), text("Skupina", 1), blank(), text("Kód", 7), number("Množství", 11, 3),
        money("Cena Kč", 10), text("Lokalizace", 2), blank(3)}};
}

QList<RecordLayout> accountRecords(const RecordLayout& document, const RecordLayout& procedure, const RecordLayout& drug)
{
    return {
        document,
        procedure,
        {"Náhrada", {fixed("N"), text("Typ náhrady", 1), blank()}},
        {"Ostatní diagnóza", {fixed("G"), text("Diagnóza", 5), blank()}},
        {"Zvlášť účtované léky a materiál", {
            fixed("Z"), text("Číslo dokladu", 7), fixed("00"), number("Pořadí v dávce", 3), text("IČP", 8),
            text("Variabilní symbol", 6), text("Odbornost", 3), birthNumber(), blank(15), money("Léky Kč", 11), blank()}},
        drug,
    };
}

QList<RecordLayout> irregularCareRecords()
{
    return {
        {"Výkaz nepravidelné péče", {
            fixed("P"), text("Číslo dokladu", 7), text("Pojišťovna", 3), text("IČP", 8), blank(6), text("Odbornost", 3),
            fixed("0.00", 10), fixed("1", 7), number("Pořadí v dávce", 3), blank()}},
        {"Výkon", {fixed("V"), date("Datum"), birthNumber(), text("Kód výkonu", 5), text("Diagnóza", 5), blank()}},
        {"Náhrada", {fixed("N"), birthNumber(), text("Typ náhrady", 1), blank()}},
    };
}

QList<RecordLayout> transportRecords()
{
    return {
        {"Vyúčtování cest lékaře", {
            fixed("J"), text("Číslo dokladu", 7), text("Pojišťovna", 3), text("IČP", 8), blank(6), text("Odbornost", 3),
            fixed("0.00", 10), fixed("0", 7), number("Pořadí v dávce", 3), text("Kód dopravy", 2), blank(9),
            money("Paušál Kč", 9)}},
        {"Cesta", {
            fixed("V"), date("Datum"), birthNumber(), number("Km", 4), text("Typ náhrady", 1),
            blank(8), fixed("0"), text("Odkud - místo", 30), text("Odkud - ulice", 30), text("Odkud - PSČ", 5),
            blank(8), fixed("0"), text("Kam - místo", 30), text("Kam - ulice", 30), text("Kam - PSČ", 5),
            blank(), text("Pojišťovna účtovaného výkonu", 3)}},
    };
}

QList<RecordLayout> registrationRecords()
{
    return {
        {"Přihlášky registrovaných pojištěnců", {
            fixed("H"), text("Pojišťovna", 3), text("IČP", 8), text("Číslo dokladu", 7), text("Rok", 4), text("Měsíc", 2),
            text("Odbornost", 3), blank()}},
        {"Pojištěnec", {
            fixed("I"), number("Pořadí", 4), dosText("Příjmení", 30), dosText("Jméno", 24), birthNumber(),
            date("Datum registrace"), blank()}},
    };
}

RecordLayout request(const QString& title, const QString& mark, const QList<RecordField>& rest)
{
    return {title, QList{
        fixed(mark), text("Číslo faktury", 10), date("Vystavena"), date("Splatnost"), text("Měsíc", 2), text("Rok", 4),
        money("Celkem Kč", 18)} + rest};
}

} // namespace

const RecordLayout& batchHeader()
{
    static const RecordLayout kHeader{"Dávka", {
        fixed("D"), text("Charakter", 1), text("Typ dávky", 2), text("IČZ", 8), text("Pobočka", 4), text("Rok", 4),
        text("Měsíc", 2), number("Číslo dávky", 6), number("Počet dokladů", 3), number("Body", 11), money("Kč", 18),
        text("Druh pojištění", 1), text("Verze dokladu 1", 13), text("Verze dokladu 2", 13), blank()}};
    return kHeader;
}

const RecordSet& invoiceRecords()
{
    static const RecordSet kRecords{{
        {"Soubor faktur", {
            fixed("F1.00"), text("IČZ", 8), text("IČO", 8), text("Pobočka IČO", 2), text("Pojišťovna", 3),
            text("Pobočka", 4), number("Faktur za dávky", 2), number("Faktur za období", 2), text("Kód banky", 4),
            blank(10), text("Předčíslí účtu", 6), text("Číslo účtu", 10), blank(5)}},
        request("Faktura za období", "Z", {
            blank(), text("Druh pojištění", 1), number("Druh úhrady", 1), text("Časové období", 1), text("Druh péče", 2),
            blank(71)}),
        request("Faktura za dávky", "V", {
            number("Body", 16), money("Kč v dávkách", 18), number("Počet dávek", 6), blank(), text("Druh pojištění", 1),
            text("Druh péče", 2), blank(73)}),
        {"Dávka", {
            fixed("D"), number("Číslo dávky", 6), text("Měsíc", 2), text("Rok", 4), number("Druh úhrady", 1),
            number("Body", 16), money("Kč", 18)}},
    }};
    return kRecords;
}

// clang-format on

RecordSet batchRecords(BatchType type, const QString& version)
{
    switch (type) {
    case BatchType::AmbulatoryCare:
        return {accountRecords(ambulatoryDocument(), pricedProcedure(version, {blank()}), drug()), {"01", "03"}};
    case BatchType::DentalCare:
        return {accountRecords(ambulatoryDocument(), pricedProcedure(version, {text("Lokalizace", 2), blank(3)}),
                               dentalProduct()),
                {"01s", "03s"}};
    case BatchType::Vouchers:
        return {accountRecords(voucherDocument(), procedure({blank()}), drug()), {"06", "03"}};
    case BatchType::IrregularCare:
        return {irregularCareRecords(), {"05"}};
    case BatchType::Transport:
        return {transportRecords(), {"36"}};
    case BatchType::Registrations:
        return {registrationRecords(), {"80"}};
    }
    return {};
}

QString codeOf(BatchType type)
{
    return zeroPadded(int(type), 2);
}

const RecordLayout* RecordSet::find(char mark) const
{
    const auto found = std::ranges::find(layouts, mark, &RecordLayout::mark);
    return found == layouts.end() ? nullptr : &*found;
}

const RecordLayout& RecordSet::operator[](char mark) const
{
    if (const RecordLayout* layout = find(mark))
        return *layout;
    throw Failure(0, QString("Věta %1 do této dávky nepatří.").arg(mark));
}

} // namespace zepir
