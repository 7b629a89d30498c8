#include "practice/billing/capitation.h"

#include "platform/core/text.h"
#include "practice/accounts/accounts.h"
#include "practice/billing/feedback.h"

#include <algorithm>
#include <array>

namespace zepir {
namespace {

/// Hundredths, by age in bands of five years; the last band has no end.
struct AgeIndices {
    int fromYear;
    std::array<int, 18> byBand;
};

constexpr AgeIndices kAgeIndices[] = {
    {2025, {435, 201, 154, 106, 90, 95, 100, 105, 105, 110, 143, 154, 159, 180, 212, 254, 307, 360}},
    {2020, {410, 190, 145, 100, 90, 95, 100, 105, 105, 110, 135, 145, 150, 170, 200, 240, 290, 340}},
    {2019, {402, 180, 140, 100, 90, 95, 100, 105, 105, 110, 135, 145, 150, 170, 200, 240, 290, 340}},
    {2016, {397, 180, 135, 100, 90, 95, 100, 105, 105, 110, 135, 145, 150, 170, 200, 240, 290, 340}},
    {2010, {391, 170, 135, 100, 90, 95, 100, 105, 105, 110, 135, 145, 150, 170, 200, 240, 290, 340}},
    {0, {380, 165, 130, 100, 90, 95, 100, 105, 105, 110, 135, 145, 150, 170, 200, 240, 290, 340}},
};

const QDate kDayOfNorm(2009, 12, 31);

const AgeIndices& indicesOf(QDate day)
{
    return *std::ranges::find_if(kAgeIndices, [&](const auto& of) { return of.fromYear <= day.year(); });
}

/// In hundredths, which add up exactly without a decimal for each patient.
int hundredthsOf(QDate born, QDate day, const AgeIndices& indices)
{
    // Five years of 365.25 days are 7305 quarter-days.
    const qint64 band = born.daysTo(day) * 4 / 7305;
    return indices.byBand[std::clamp<qint64>(band, 0, std::ssize(indices.byBand) - 1)];
}

/// The patients' weights, in hundredths.
qint64 weightOf(const Register& registered, const QString* insurer, QDate indicesDay, Feedback& feedback)
{
    const AgeIndices& indices = indicesOf(indicesDay);
    qint64 hundredths = 0;
    for (const RegisteredPatient& patient : registered.patients) {
        if (insurer && patient.insurer != *insurer)
            continue;
        if (!patient.born.isNull()) {
            hundredths += hundredthsOf(patient.born, registered.day, indices);
            continue;
        }
        feedback.warnUser("U pacienta " + patient.name +
                              " není uvedeno datum narození. Výpočet jeho jednicové hodnoty bude nulový.",
                          "Věkový index");
    }
    return hundredths;
}

} // namespace

Register readRegister(const Database& database, const BatchScope& scope, QDate day, Feedback& feedback)
{
    Register registered{day};
    // Deleted cards pass too, and are skipped here: the count of all the stored cards is at hand, where that of the
    // others would cost a read of every card's deletion mark before the walk reads them again.
    const auto cards = database.rows<KARTA>().withDeleted();
    // A card has some hundred and forty fields, of which these six are weighed; a name is read only for a warning.
    // The cards pass one at a time, as holding all of them costs more than reading them.
    const QList<AnyField> weighed{KARTA::hpoj,    KARTA::htyp,     KARTA::dat_nar,
                                  KARTA::dat_reg, KARTA::dat_regu, KARTA::lekar};
    std::optional<CursorOf<KARTA>> named;
    Pass pass(feedback, {"Počítám počet pojištěnců. Čekejte...", 0, 100, "Procházím kartotéku..."}, cards.count());
    cards.forEach(weighed, [&](Record&& row) {
        pass.advance();
        if (row.isDeleted())
            return;
        const Patient card(std::move(row));
        const QString insurer = card[KARTA::hpoj];
        // Each date once: a stored day number costs a conversion at every reading.
        const QDate from = card[KARTA::dat_reg];
        if (!from.isNull() && !isBlank(insurer) && !registered.insurers.contains(insurer))
            registered.insurers << insurer;
        if (!scope.takesDoctor(card[KARTA::lekar]))
            return;
        ++registered.cards;
        if (!isRegistered(from, card[KARTA::dat_regu], day) || card[KARTA::htyp] == "4")
            return;
        const auto whole = [&]() -> std::optional<RecordOf<KARTA>> {
            if (!named)
                named.emplace(database.cursor<KARTA>());
            return named->goTo(card.recno()) ? std::optional(RecordOf<KARTA>(named->record())) : std::nullopt;
        };
        const auto nameOf = [&] {
            const auto row = whole();
            return row ? (*row)[KARTA::jmeno].trimmed() : QString();
        };
        // Said by name, so that the user can mend the card.
        if (isBlank(insurer)) {
            const auto row = whole();
            registered.withoutInsurer << QString("%1 (karta č. %2)")
                                             .arg(row ? (*row)[KARTA::jmeno].trimmed() : QString())
                                             .arg(row ? (*row)[KARTA::id] : 0);
            return;
        }
        const QDate born = card[KARTA::dat_nar];
        const QString name = born.isNull() ? nameOf() : QString();
        registered.patients.push_back({name, insurer.trimmed(), born});
    });
    return registered;
}

CapitationSummary summarise(const Register& registered, const QString& specialty, Feedback& feedback)
{
    const Decimal units = Decimal::fromScaled(weightOf(registered, nullptr, kDayOfNorm, feedback), 2);

    CapitationSummary summary{.nPocCelPoj = registered.cards, .nPocRegPoj = int(registered.patients.size())};
    summary.nPocJedPoj = units.rounded().toInt();
    summary.nPocNorPoj = specialty == "001" ? 2060 : 1810;
    summary.nPocProc = (Decimal(summary.nPocJedPoj) * 100 / summary.nPocNorPoj).rounded().toInt();
    summary.nDgKoef = degressiveCoefficient(summary.nPocProc);
    return summary;
}

Decimal vekkoef(QDate born, QDate day, QDate indicesDay)
{
    return Decimal::fromScaled(hundredthsOf(born, day, indicesOf(indicesDay)), 2);
}

Decimal degressiveCoefficient(int percentOfNorm)
{
    if (percentOfNorm <= 130)
        return 1;
    if (percentOfNorm > 210)
        return ("158.6256"_d / percentOfNorm).rounded(6);
    const Decimal share = Decimal::fromScaled(percentOfNorm, 2);
    return ("1.262405"_d - "0.0495"_d * share * share - "0.1375"_d * share).rounded(6);
}

Capitation kapplat(const Register& registered, const QString& insurer, Decimal rate, Feedback& feedback)
{
    const Decimal units = Decimal::fromScaled(weightOf(registered, &insurer, registered.day, feedback), 2);
    return {units, (units * rate).rounded()};
}

} // namespace zepir
