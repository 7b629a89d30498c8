#include "platform/crypto/digest.h"

#include "platform/core/error.h"
#include "platform/crypto/crypto_library.h"

#include <QCryptographicHash>

namespace zepir {

QByteArray sha256Of(QByteArrayView bytes)
{
    const CryptoLibrary* library = nullptr;
    try {
        library = &crypto();
    } catch (const Failure&) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    }
    QByteArray digest(32, Qt::Uninitialized);
    unsigned int size = 0;
    if (library->EVP_Digest(bytes.data(), size_t(bytes.size()), reinterpret_cast<unsigned char*>(digest.data()), &size,
                            library->EVP_sha256(), nullptr) != 1 ||
        size != unsigned(digest.size()))
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return digest;
}

} // namespace zepir
