#pragma once

#include "practice/billing/options.h"

// What several dialogs of the billing runs are made of.

namespace zepir {

class Panel;
class Verdict;
class zibcmb;

/// The first option of a group that asks "all, or only some?", and the second.
enum class Extent { All = 1, Chosen = 2 };

/// The month before that of the working date.
DateRange previousMonth();

/// Nothing for all doctors, else the user's own.
std::optional<QString> doctorOf(Extent extent);

/// A batch's period while it is being typed.
struct PeriodEntry {
    explicit PeriodEntry(const BatchPeriod& period);

    /// Adds the month, the year and the character; returns the last.
    zibcmb& addTo(Panel& panel);
    /// Warns of the first thing that is wrong.
    bool check(const QString& title) const;
    BatchPeriod period() const;

    QString lcDavMes;
    QString lcDavRok;
    QString lcDavChar;
};

/// Shows whose records "only mine" means.
void addLoggedInDoctor(Panel& panel);

/// Warns and returns false, so that a dialog's `accept` can end with it.
bool warned(const QString& text, const QString& title);

/// A control's check: accepts, or warns and keeps the focus.
Verdict demand(bool holds, const QString& warning, const QString& title);

} // namespace zepir
