#pragma once

#include "platform/table/record.h"

#include <vector>

namespace zepir {

/// Offers a report over rows that stand in no table. There must be at least one.
void printProtocol(const QString& report, const QString& title, const std::vector<Record>& rows);

} // namespace zepir
