#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zepir {

/// The SHA-256 digest of the bytes: by OpenSSL, which uses the processor's own instructions for it, or by Qt where
/// OpenSSL is missing.
QByteArray sha256Of(QByteArrayView bytes);

} // namespace zepir
