#include "platform/core/text.h"
#include "practice/billing/format/documents.h"

#include <algorithm>
#include <span>

namespace zepir {
namespace {

constexpr size_t kLinesOfDocument = 28;
const char* const kFlatPerVisit = "06";
const char* const kFlatPerMonth = kFlatTransportCode;

/// Cuts rows into documents; one ends when it is full, or before a row that does not belong with its first.
template <typename Row>
std::vector<std::span<const Row>> documentsOf(const std::vector<Row>& rows, const auto& belongTogether)
{
    std::vector<std::span<const Row>> documents;
    for (const Row& row : rows) {
        if (documents.empty() || documents.back().size() == kLinesOfDocument ||
            !belongTogether(documents.back()[0], row))
            documents.emplace_back(&row, 1);
        else
            documents.back() = {documents.back().data(), documents.back().size() + 1};
    }
    return documents;
}

void writeTransportDocument(BatchFile& file, const RecordOf<POJISTOV>& insurer, int order, const QString& code,
                            Decimal flatAmount)
{
    const BillingSettings& settings = file.settings();
    file.write('J', {file.numbering().nextDocument(), file.addressee().insurer,
                     dejicozar(settings, insurer, settings.specialty), settings.specialty, order, code, flatAmount});
}

void writeTrip(BatchFile& file, const RecordOf<DOLEVA>& trip)
{
    file.write('V', {trip[DOLEVA::vdat], trip[DOLEVA::vrod], trip[DOLEVA::vkm], trip[DOLEVA::vkn],
                     odhackuj(trip[DOLEVA::vodcil]), odhackuj(trip[DOLEVA::vodulice]),
                     trip[DOLEVA::vodpsc].remove(u' '), odhackuj(trip[DOLEVA::vcil]), odhackuj(trip[DOLEVA::vulice]),
                     trip[DOLEVA::vpsc].remove(u' '), trip[DOLEVA::vcpo]});
}

void davkadop8(BatchFile& file, const RecordOf<POJISTOV>& insurer, Decimal amount)
{
    file.beginBatch({BatchType::Transport, 1, {.material = amount}});
    writeTransportDocument(file, insurer, 1, kFlatPerMonth, amount);
    writeTrip(file, RecordOf<DOLEVA>().set(DOLEVA::vrod, "99-99-99/9999"));
}

} // namespace

QString dejicozar(const BillingSettings& settings, const RecordOf<POJISTOV>& insurer, const QString& specialty)
{
    if (insurer[POJISTOV::iczjeicp])
        return settings.icz;
    // A second specialty without its workplace number would send the document with none, which the insurer refuses.
    const bool isSecond = specialty == settings.secondSpecialty.left(3) && !isBlank(settings.secondIcp);
    return isSecond ? settings.secondIcp : settings.icp;
}

void davkanp(BatchFile& file, std::vector<RecordOf<VYKAZA>> care, const RecordOf<POJISTOV>& insurer)
{
    std::erase_if(care, [&](const auto& row) {
        return row[VYKAZA::vpoj] != file.addressee().insurer || row[VYKAZA::vkod].isEmpty() ||
               row[VYKAZA::vodb].isEmpty();
    });
    if (care.empty())
        return;
    std::ranges::stable_sort(care, {}, [](const auto& row) { return row[VYKAZA::vodb]; });
    const auto documents =
        documentsOf(care, [](const auto& a, const auto& b) { return a[VYKAZA::vodb] == b[VYKAZA::vodb]; });

    Batch batch{BatchType::IrregularCare, int(documents.size())};
    for (const auto& row : care)
        batch.sums += {.points = row[VYKAZA::vbod], .material = row[VYKAZA::pma], .priceOfPoints = row[VYKAZA::cenbod]};
    file.beginBatch(batch);

    int order = 0;
    for (const auto& rows : documents) {
        const QString specialty = rows[0][VYKAZA::vodb];
        file.write('P', {file.numbering().nextDocument(), file.addressee().insurer,
                         dejicozar(file.settings(), insurer, specialty), specialty, ++order});
        for (const auto& row : rows)
            file.write('V', {row[VYKAZA::vdat], row[VYKAZA::vrod], row[VYKAZA::vkod], row[VYKAZA::vdg1]});
        for (const auto& row : rows) {
            if (!row[VYKAZA::vnah].isEmpty())
                file.write('N', {row[VYKAZA::vrod], row[VYKAZA::vnah]});
        }
    }
}

bool isFlatPerMonth(const TransportRate& rate)
{
    return rate.code == kFlatPerMonth;
}

void davkadop(BatchFile& file, std::vector<RecordOf<DOLEVA>> trips, const RecordOf<POJISTOV>& insurer,
              const TransportRate& rate)
{
    if (isFlatPerMonth(rate))
        return davkadop8(file, insurer, rate.amount);
    std::erase_if(trips, [&](const auto& trip) { return trip[DOLEVA::vpoj] != file.addressee().insurer; });
    if (trips.empty())
        return;
    const auto documents = documentsOf(trips, [](const auto&, const auto&) { return true; });

    Batch batch{BatchType::Transport, int(documents.size())};
    for (const auto& trip : trips)
        batch.sums.material += rate.code == kFlatPerVisit ? rate.amount : trip[DOLEVA::vkm] * rate.amount;
    file.beginBatch(batch);

    int order = 0;
    for (const auto& rows : documents) {
        writeTransportDocument(file, insurer, ++order, rate.code, 0);
        for (const auto& trip : rows)
            writeTrip(file, trip);
    }
}

QString davkareg(BatchFile& file, const std::vector<RecordOf<REGPACR>>& patients)
{
    const Addressee& to = file.addressee();
    file.beginBatch({BatchType::Registrations, 1});
    const QString number = file.numbering().nextDocument();
    file.write('H', {to.insurer, file.settings().icp, number, to.period.cDavRok(), to.period.cDavMes(),
                     file.settings().specialty});
    int order = 0;
    for (const auto& patient : patients) {
        file.write('I', {++order, patient[REGPACR::prijmeni], patient[REGPACR::jmeno], patient[REGPACR::rod_cis],
                         patient[REGPACR::dat_reg]});
    }
    return number;
}

} // namespace zepir
