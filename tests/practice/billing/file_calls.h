#pragma once

#include <set>
#include <string>

// Calls of the C library that the billing tests take over, to fail them or to pull the batch folder away under them.
// Kept free of the system's own headers, which rename some of these functions.

namespace zepir::file_calls {

/// Fails chosen renames and removals of the batch's files and journal, counted from 1 in the order they come.
struct NameTrap {
    bool armed = false;
    std::string folder;
    std::set<int> failing;
    int seen = 0;

    bool fails(const char* path);
};

/// Counts the calls that create, write, sync, rename or remove a file or folder under `folder` or one of the
/// practice database's files, and runs `vanish` just before call `at`.
struct CallTrap {
    bool armed = false;
    std::string folder;
    std::string database;
    int at = 0;
    int seen = 0;
    void (*vanish)() = nullptr;

    void onPath(const char* path);
    void onDescriptor(int descriptor);
};

extern NameTrap nameTrap;
extern CallTrap callTrap;

} // namespace zepir::file_calls
