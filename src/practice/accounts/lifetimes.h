#pragma once

#include "practice/accounts/tariff.h"
#include "tables/uctyvyk.h"

// The insurers' limit of how often a procedure may be billed for one patient: so many times within so many months
// and days, as the procedure list gives it. The insurer refuses the repeats after the batch is paid, so the staff are
// warned while the line can still be mended.

namespace zepir {

/// A procedure line of a patient as the limit counts it.
struct RecordedProcedure {
    int id = 0; ///< 0 for a line not stored yet, which counts after the stored ones of its day
    QDate day;
    int count = 1;
    QString account;
};

/// The limit of a procedure, when its list gives one.
struct Lifetime {
    int times = 0;
    int months = 0;
    int days = 0;

    static std::optional<Lifetime> of(const RecordOf<VYKONY>& procedure);
    /// "2 krát za 12 měs", in the words of the procedure list's form.
    QString text() const;
    /// The last day that a line of `day` still counts against.
    QDate reach(QDate day) const;
};

/// When `line` goes beyond the limit, the earlier lines within the span that it breaks, oldest first; none when its
/// own count does. Lines of a later day, or of the same day and a higher id, are not earlier.
std::optional<std::vector<RecordedProcedure>> beyondLifetime(const Lifetime& lifetime, const RecordedProcedure& line,
                                                             const std::vector<RecordedProcedure>& others);

/// A line beyond the limit of its procedure.
struct LifetimeBreach {
    QString code;
    QDate day;
    Lifetime lifetime;
    int count = 1;
    std::vector<RecordedProcedure> earlier;

    /// For a message box.
    QString message() const;
    /// For a line of a protocol.
    QString brief() const;
};

/// Whether a procedure of `code` for the patient (the id of the card) on `day` breaks its limit. `id` is the line's
/// own id, 0 for a new one.
std::optional<LifetimeBreach> lifetimeBreach(const Database& database, const Tariff& tariff, int patient,
                                             const QString& insurer, const QString& code, QDate day, int count,
                                             int id = 0);

} // namespace zepir
