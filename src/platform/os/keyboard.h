#pragma once

namespace zepir {

struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
};

/// As the lights of the computer's keyboards show them; both are off where there are none to read.
LockKeys lockKeys();

} // namespace zepir
