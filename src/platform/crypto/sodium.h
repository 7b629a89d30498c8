#pragma once

#include "platform/core/error.h"

#include <QByteArray>

#include <sodium.h>

// Private to this library.

namespace zepir {

inline void requireSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Failure(0, "Nelze použít šifrovací knihovnu.");
}

inline const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

inline unsigned char* bytesOf(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

inline bool equalInConstantTime(const QByteArray& first, const QByteArray& second)
{
    return first.size() == second.size() && sodium_memcmp(first.constData(), second.constData(), first.size()) == 0;
}

} // namespace zepir
