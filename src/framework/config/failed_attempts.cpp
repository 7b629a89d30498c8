#include "framework/config/failed_attempts.h"

#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "platform/core/clock.h"

#include <QHash>

namespace zepir {
namespace {

constexpr std::chrono::milliseconds kFirstDelay{1000};
constexpr std::chrono::milliseconds kLongestDelay{60'000};

/// Rows of the owner's settings, one for each entry, name and station: the count, and when its wait ends.
constexpr char kKind[] = "POKUSY";

struct Tally {
    int failures = 0;
    qint64 dueAt = 0; ///< seconds of `DateTime`
};

/// Only for what no settings table holds.
QHash<QString, Tally>& unstored()
{
    static QHash<QString, Tally> tallies;
    return tallies;
}

RowKey rowOf(const QString& entry, const QString& who, const QString& station)
{
    return {kKind, entry, who, station};
}

QString memoryKey(const RowKey& row)
{
    return *row.nazev1 + '\n' + *row.nazev2 + '\n' + *row.nazev3;
}

Tally read(const zumpa* store, const RowKey& row)
{
    if (!store)
        return unstored().value(memoryKey(row));
    const std::optional<Record> stored = store->find(row);
    if (!stored)
        return {};
    return {stored->get<int>("hodn_int"), stored->get<QString>("hodn_chr").trimmed().toLongLong()};
}

void write(zumpa* store, const RowKey& row, const Tally& tally)
{
    if (!store) {
        if (tally.failures == 0)
            unstored().remove(memoryKey(row));
        else
            unstored()[memoryKey(row)] = tally;
        return;
    }
    store->atomically([&] {
        if (tally.failures == 0) {
            std::ignore = zumpa::remove(store->rows(row));
            return;
        }
        store->write(row, "hodn_int", tally.failures);
        store->write(row, "hodn_chr", QString::number(tally.dueAt));
    });
}

} // namespace

FailedAttempts::FailedAttempts(zumpa* store, const QString& entry, const QString& who)
    : store_(store), entry_(entry), who_(who.trimmed().toUpper()), station_(oApp.sys_hostname)
{
    const Tally tally = read(store_, rowOf(entry_, who_, station_));
    const qint64 left = Clock::now().secsTo(DateTime::fromSeconds(tally.dueAt));
    if (tally.failures > 0 && left > 0)
        Clock::pause(std::min<std::chrono::milliseconds>(std::chrono::seconds(left), kLongestDelay));
}

void FailedAttempts::failed() const
{
    const RowKey row = rowOf(entry_, who_, station_);
    // Counted anew from the store, where another instance may have added its own.
    Tally tally = read(store_, row);
    const std::chrono::milliseconds delay = delayAfter(++tally.failures);
    tally.dueAt = Clock::now().toSeconds() + std::chrono::duration_cast<std::chrono::seconds>(delay).count();
    write(store_, row, tally);
    Clock::pause(delay);
}

void FailedAttempts::succeeded() const
{
    const RowKey row = rowOf(entry_, who_, station_);
    // Asked first, so that an ordinary login writes nothing.
    if (read(store_, row).failures > 0)
        write(store_, row, {});
}

int FailedAttempts::failures() const
{
    return read(store_, rowOf(entry_, who_, station_)).failures;
}

std::chrono::milliseconds FailedAttempts::delayAfter(int failures)
{
    if (failures <= 0)
        return {};
    std::chrono::milliseconds delay = kFirstDelay;
    for (int each = 1; each < failures && delay < kLongestDelay; ++each)
        delay *= 2;
    return std::min(delay, kLongestDelay);
}

} // namespace zepir
