#pragma once

#include "platform/table/record.h"

#include <functional>

namespace zepir {

class Connection;
class WorkFolder;

/// Reads what can still be read of a damaged database. It works on a private copy, so the file itself stays as it is.
class Salvage {
public:
    enum class Outcome {
        Whole,
        Partly, ///< some rows could not be read
        Lost,   ///< no row, or not even the table's declaration, could be read
    };

    /// Row numbers tried one by one behind a bad page, before the strides begin to double.
    static constexpr qint64 kSingleSteps = 20'000;

    /// Nobody may be writing the file: hold a DatabaseClaim. Fails for one that is not recognisably ours. Fewer
    /// `singleSteps` pass a damaged stretch sooner, at the risk of skipping rows just behind it.
    static Result<Salvage> open(const QString& path, qint64 singleSteps = kSingleSteps);

    /// Hands over the readable rows of a table in stored order, deleted ones included.
    Outcome read(const QString& table, const std::function<void(const Record&)>& take) const;

private:
    std::shared_ptr<WorkFolder> folder_;
    std::shared_ptr<Connection> connection_;
    qint64 singleSteps_ = kSingleSteps;
};

} // namespace zepir
