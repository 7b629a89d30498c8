#pragma once

#include "framework/context/uniq.h"

#include <map>

namespace zepir {

/// Ids counted in memory, for a reader that draws them while loading rows.
class Counters : public uniq {
public:
    int nove_id(const QString& table, int count = 1) override
    {
        const int first = last_[table.toUpper()] + 1;
        last_[table.toUpper()] += count;
        return first;
    }
    Status nastav_id(const QString& table, int id) override
    {
        last_[table.toUpper()] = id;
        return {};
    }
    int dejlastid(const QString& table) override { return last_[table.toUpper()]; }
    Result<IssuedNumber> IncCisloDokladu(const NumberSeries&) override { return Error{0, "Řady se nečíslují."}; }

private:
    std::map<QString, int> last_;
};

} // namespace zepir
