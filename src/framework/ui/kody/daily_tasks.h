#pragma once

#include <functional>

namespace zepir {

/// Runs the open practice's task 0 to 6 unless any station has completed it today. A task that throws is due again at
/// the next call.
void runOnceADay(int task, const std::function<void()>& work);

} // namespace zepir
