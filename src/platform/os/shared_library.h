#pragma once

#include <QString>

#include <utility>

namespace zepir {

/// A library loaded at its first use instead of at every start of the program, for one that brings many libraries of
/// its own and serves only a few actions. It stays loaded until the program ends.
class SharedLibrary {
public:
    /// `file` is the library's name with its major version, such as "libcurl.so.4". Throws Failure, with
    /// `purpose` in its text, where it cannot be loaded.
    SharedLibrary(const char* file, const QString& purpose);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Points `function` at the library's function of that name, and so on for each further pair. Throws Failure
    /// where the library lacks one.
    template <class Function, class... More>
    void find(Function*& function, const char* name, More&&... more) const
    {
        function = reinterpret_cast<Function*>(address(name));
        if constexpr (sizeof...(More) > 0)
            find(std::forward<More>(more)...);
    }

private:
    void* address(const char* name) const;

    void* handle_;
    QString purpose_;
};

/// The functions of a library, which `fill` finds, loaded once for the whole run at the first call.
template <class Functions>
const Functions& functionsOf(const char* file, const QString& purpose,
                             void (*fill)(const SharedLibrary& library, Functions& functions))
{
    static const SharedLibrary library(file, purpose);
    static const Functions functions = [&] {
        Functions found{};
        fill(library, found);
        return found;
    }();
    return functions;
}

} // namespace zepir
