#include "practice/accounts/lifetimes.h"

#include "tables/vykony.h"

#include <algorithm>

namespace zepir {
namespace {

bool isBefore(const RecordedProcedure& earlier, const RecordedProcedure& line)
{
    if (earlier.day != line.day)
        return earlier.day < line.day;
    return line.id == 0 ? earlier.id != 0 : earlier.id != 0 && earlier.id < line.id;
}

} // namespace

std::optional<Lifetime> Lifetime::of(const RecordOf<VYKONY>& procedure)
{
    const Lifetime lifetime{procedure[VYKONY::zivotkra].toInt(), procedure[VYKONY::zivot].toInt(),
                            procedure[VYKONY::zivotdny].toInt()};
    if (lifetime.times <= 0 || (lifetime.months <= 0 && lifetime.days <= 0))
        return std::nullopt;
    return lifetime;
}

QString Lifetime::text() const
{
    QString span;
    if (months > 0)
        span = QString::number(months) + " měs";
    if (days > 0)
        span += (span.isEmpty() ? "" : " a ") + QString::number(days) + " dnů";
    return QString::number(times) + " krát za " + span;
}

QDate Lifetime::reach(QDate day) const
{
    return day.addMonths(months).addDays(days - 1);
}

std::optional<std::vector<RecordedProcedure>> beyondLifetime(const Lifetime& lifetime, const RecordedProcedure& line,
                                                             const std::vector<RecordedProcedure>& others)
{
    // The span from any earlier line within the lifetime holds the line and all the earlier lines after it; the
    // fewest most recent ones that bring the count above the limit are those to name.
    std::vector<RecordedProcedure> earlier;
    for (const RecordedProcedure& other : others) {
        if (other.id != line.id && isBefore(other, line) && lifetime.reach(other.day) >= line.day)
            earlier.push_back(other);
    }
    std::ranges::sort(earlier, [](const auto& a, const auto& b) { return isBefore(a, b); });
    int counted = line.count;
    for (auto from = earlier.rbegin(); from != earlier.rend(); ++from) {
        counted += from->count;
        if (counted > lifetime.times)
            return std::vector<RecordedProcedure>(from.base() - 1, earlier.end());
    }
    if (line.count > lifetime.times)
        return std::vector<RecordedProcedure>();
    return std::nullopt;
}

std::optional<LifetimeBreach> lifetimeBreach(const Database& database, const Tariff& tariff, int patient,
                                             const QString& insurer, const QString& code, QDate day, int count, int id)
{
    const auto procedure = tariff.procedure(code, insurer);
    const std::optional<Lifetime> lifetime = procedure ? Lifetime::of(*procedure) : std::nullopt;
    if (!lifetime || patient == 0 || !day.isValid())
        return std::nullopt;
    std::vector<RecordedProcedure> others;
    for (const auto& row : database.matching(UCTYVYK::id_hlava, patient).matching(UCTYVYK::vkod, code))
        others.push_back({row[UCTYVYK::id], row[UCTYVYK::vdat], row[UCTYVYK::vpoc].toInt(), row[UCTYVYK::hciv]});
    auto earlier = beyondLifetime(*lifetime, {id, day, std::max(count, 1), {}}, others);
    if (!earlier)
        return std::nullopt;
    return LifetimeBreach{code, day, *lifetime, std::max(count, 1), std::move(*earlier)};
}

QString LifetimeBreach::message() const
{
    QStringList named;
    for (const RecordedProcedure& line : earlier)
        named << line.day.toString("dd.MM.yyyy") + " na účtu " + line.account;
    const QString repeated =
        earlier.empty() ? QString("Počet %1 sám je vyšší.").arg(count) : "Pacient jej už má: " + named.join(", ") + ".";
    return QString("Výkon %1 ze dne %2 překračuje životnost kódu %3. %4\n\nPojišťovna takové opakování neuhradí.")
        .arg(code, day.toString("dd.MM.yyyy"), lifetime.text(), repeated);
}

QString LifetimeBreach::brief() const
{
    QStringList named;
    for (const RecordedProcedure& line : earlier)
        named << line.day.toString("dd.MM.yyyy") + " (" + line.account + ")";
    const QString repeated = earlier.empty() ? QString("počet %1").arg(count) : "dříve " + named.join(", ");
    return QString("Životnost kódu %1 (%2) překročena %3, %4")
        .arg(code, lifetime.text(), day.toString("dd.MM.yyyy"), repeated);
}

} // namespace zepir
