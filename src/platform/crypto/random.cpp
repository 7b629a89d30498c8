#include "platform/crypto/random.h"

#include "platform/crypto/sodium.h"

namespace zepir {

QByteArray randomBytes(int count)
{
    requireSodium();
    QByteArray bytes(count, Qt::Uninitialized);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

QString randomText(int length, const QString& alphabet)
{
    requireSodium();
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet[randombytes_uniform(alphabet.size())];
    return text;
}

} // namespace zepir
