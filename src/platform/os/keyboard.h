#pragma once

namespace zepir {

struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

/// As the lights of the computer's keyboards show them; each is off where there are none to read.
LockKeys lockKeys();

} // namespace zepir
