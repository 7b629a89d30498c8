#pragma once

namespace zepir {

/// While it lives, the permissions of files bind the test even when it runs as root.
class PermissionsApply {
public:
    PermissionsApply();
    ~PermissionsApply();
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;

private:
    unsigned effective_;
};

} // namespace zepir
