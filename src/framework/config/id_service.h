#pragma once

#include "framework/context/uniq.h"

#include <QHash>

namespace zepir {

class zumpa;

/// Ids and number series kept in a practice's configuration table. The counter of a table issues its ids to a
/// station in blocks, which the station hands out one by one: each draw is a commit of its own, which would cost a
/// save more than its own writes. What a station leaves of a block is a gap, as a failed save leaves one.
class IdService : public uniq {
public:
    explicit IdService(std::shared_ptr<zumpa> store) : store_(std::move(store)) {}

    int nove_id(const QString& table, int count = 1) override;
    Status nastav_id(const QString& table, int id) override;
    int dejlastid(const QString& table) override;
    /// Also leaves the two numbers in `oPub`, and the new one in the practice's settings.
    Result<IssuedNumber> IncCisloDokladu(const NumberSeries& series) override;
    void giveBack(const NumberSeries& series, const QString& number) override;
    /// In one transaction of the counters' file, which must not run inside another: the blocks are taken only once
    /// it has committed, so that a rollback never leaves this station ids that another may draw.
    Status drawAhead(const QMap<QString, int>& counts, const std::function<void()>& alsoStored) override;

private:
    /// Ids of a table that the counter has issued to this station and it has not handed out yet.
    struct Block {
        int next = 0;
        int last = -1;
    };

    Result<IssuedNumber> advance(const NumberSeries& series);

    std::shared_ptr<zumpa> store_;
    QHash<QString, Block> blocks_;
    int resets_ = 0;
};

} // namespace zepir
