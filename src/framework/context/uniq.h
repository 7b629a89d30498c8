#pragma once

#include "framework/context/setting.h"

#include <QMap>

#include <functional>
#include <memory>
#include <optional>

namespace zepir {

/// A series of zero-padded document numbers, whose last number is a text setting of the practice.
struct NumberSeries {
    const Setting<QString>& last;
    int width;
    int step = 1;
};

/// One advance of a series.
struct IssuedNumber {
    QString previous;
    QString number;
};

/// Issues the ids and document numbers of the open practice. They are committed at once, so no two stations get the
/// same one; a save that fails gives its number back while it is still the series' last, so it leaves no gap.
class uniq {
public:
    virtual ~uniq() = default;

    /// The first of `count` consecutive new ids of a table.
    virtual int nove_id(const QString& table, int count = 1) = 0;
    /// The next id will be `id` + 1.
    virtual Status nastav_id(const QString& table, int id) = 0;
    /// The last id issued; 0 when there is none.
    virtual int dejlastid(const QString& table) = 0;
    /// The next number of a series, which starts again after its highest. A failure has been shown to the user.
    virtual Result<IssuedNumber> IncCisloDokladu(const NumberSeries& series) = 0;
    /// Takes `number` back into the series when nobody has drawn one after it; otherwise the gap stays.
    virtual void giveBack(const NumberSeries& /*series*/, const QString& /*number*/) {}
    /// Runs `alsoStored`, and draws ahead for each table as many ids as `counts` gives it, so that the `nove_id` calls
    /// that follow commit nothing: a run that needs ids of several tables and writes settings commits once. When it
    /// fails nothing is drawn. Without a store of its own, nothing is drawn ahead.
    virtual Status drawAhead(const QMap<QString, int>& /*counts*/, const std::function<void()>& alsoStored)
    {
        return attempt([&] {
            alsoStored();
            return Status();
        });
    }
};

/// The number after `last`; a text that is no number counts as 0.
IssuedNumber advanced(const QString& last, int width, int step);

/// The open practice's service, which `oApp` has as `oUniq`; null while no practice is open.
std::shared_ptr<uniq>& liveUniq();

/// `oApp.oUniq->nove_id`; without an open practice it throws a `Failure`.
int nove_id(const QString& table, int count = 1);

/// Advances the series until a number is not in use. Nothing when the user has been told why not: by
/// the warning `exhausted` when the series has come full circle.
std::optional<QString> nextFreeNumber(const NumberSeries& series, const std::function<bool(const QString&)>& isUsed,
                                      const QString& exhausted, const QString& title);

} // namespace zepir
