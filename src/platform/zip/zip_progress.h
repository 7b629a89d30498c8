#pragma once

#include <QString>

#include <functional>

namespace zepir {

struct ZipStep {
    QString entry;
    int entryPercent = 0;
    int archivePercent = 0;
};

/// Told how far packing or unpacking has come. It is called from inside libzip and must not throw.
using ZipProgress = std::function<void(const ZipStep&)>;

} // namespace zepir
