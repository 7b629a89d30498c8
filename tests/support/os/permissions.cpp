#include "support/os/permissions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace zepir {
namespace {

/// Sets the first 32 capabilities, and returns what they were.
unsigned exchangeEffective(unsigned effective)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, sets);
    const unsigned before = std::exchange(sets[0].effective, effective);
    if (syscall(SYS_capset, &header, sets) != 0)
        throw std::runtime_error("cannot change the capabilities");
    return before;
}

} // namespace

PermissionsApply::PermissionsApply() : effective_(exchangeEffective(0)) {}

PermissionsApply::~PermissionsApply()
{
    exchangeEffective(effective_);
}

} // namespace zepir
