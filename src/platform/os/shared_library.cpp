#include "platform/os/shared_library.h"

#include "platform/core/error.h"

#include <dlfcn.h>

namespace zepir {

SharedLibrary::SharedLibrary(const char* file, const QString& purpose)
    // Global, as if linked: SANE loads its backends in turn, and they must see its symbols and stay with it.
    : handle_(dlopen(file, RTLD_NOW | RTLD_GLOBAL)), purpose_(purpose)
{
    if (!handle_)
        throw Failure(0, "Nelze načíst knihovnu " + QString::fromUtf8(file) + " pro " + purpose + ": " +
                             QString::fromLocal8Bit(dlerror()) + '.');
}

void* SharedLibrary::address(const char* name) const
{
    void* found = dlsym(handle_, name);
    if (!found)
        throw Failure(0, "Knihovna pro " + purpose_ + " nemá funkci " + QString::fromUtf8(name) + '.');
    return found;
}

} // namespace zepir
