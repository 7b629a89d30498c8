#pragma once

#include "platform/table/database.h"

#include <algorithm>

namespace zepir {

/// The size of a bench's data: `full`, or that times ZEPIR_BENCH_SCALE (0.01 is a hundredth, at least one), with
/// which a quick run sees only that each bench runs through.
inline int benchSize(int full)
{
    static const double scale = [] {
        bool isNumber = false;
        const double given = qEnvironmentVariable("ZEPIR_BENCH_SCALE").toDouble(&isNumber);
        return isNumber && given > 0 && given < 1 ? given : 1.0;
    }();
    return std::max(1, int(full * scale));
}

/// How much a sample practice holds. Every account has five procedure lines, and every tenth a drug line too.
struct SampleSize {
    int patients = 0;
    int closedAccounts = 0; ///< dated in the five years before March 2025
    int openAccounts = 0;   ///< dated in March 2025
    int drugs = 0;
    int prescriptions = 0; ///< one or two items; some with a blue stripe, some magistraliter, a quarter sent
    int vouchers = 0;
    int vaccinations = 0; ///< ordered and given, with the practice's types of vaccination

    static SampleSize of(int patients)
    {
        return {patients, patients * 10, patients / 4, patients * 5, patients * 5, patients / 4, patients * 5};
    }
    /// The practice that the speed figures speak of.
    static SampleSize large() { return of(benchSize(20'000)); }
};

/// Fills a practice's empty tables with code lists, patients and accounts: invented, valid, and the same every time.
/// While a practice is open, its id counters and its series of account numbers are moved past them, and its user
/// has a workplace (IČP) of his own.
void fillSample(Database database, const SampleSize& size);

/// `gen_db` and `fillSample`.
Database createSample(const QString& path, const SampleSize& size);

} // namespace zepir
