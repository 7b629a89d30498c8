#pragma once

#include "framework/context/uniq.h"

namespace zepir {

class zumpa;

/// Ids and number series kept in a practice's configuration table.
class IdService : public uniq {
public:
    explicit IdService(std::shared_ptr<zumpa> store) : store_(std::move(store)) {}

    int nove_id(const QString& table, int count = 1) override;
    Status nastav_id(const QString& table, int id) override;
    int dejlastid(const QString& table) override;
    /// Also leaves the two numbers in `oPub`, and the new one in the practice's settings.
    Result<IssuedNumber> IncCisloDokladu(const NumberSeries& series) override;

private:
    Result<IssuedNumber> advance(const NumberSeries& series);

    std::shared_ptr<zumpa> store_;
};

} // namespace zepir
