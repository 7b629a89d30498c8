#pragma once

#include <functional>

namespace zepir {

/// Runs `work` again and again, each time in a new process that is killed just before its first, second, ... call that
/// renames, erases or syncs a file, until one run comes to its end. `prepare` and `check` run here, before and after
/// each. With a `stride` above 1, only every such call is tried. Returns the number of crashes.
int crashEverywhere(const std::function<void()>& prepare, const std::function<void()>& work,
                    const std::function<void()>& check, int stride = 1);

} // namespace zepir
