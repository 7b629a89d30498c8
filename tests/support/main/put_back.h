#pragma once

namespace zepir {

/// Puts back what a test may have left in the process: the program's state and its settings as they start, and the
/// sandbox's folders empty. Each test then runs as if it were the process's first, in any order.
void putBackProcessState();

} // namespace zepir
