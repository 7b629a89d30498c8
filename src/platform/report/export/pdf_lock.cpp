// Qt writes no enciphered PDF, so its file is rewritten here with the standard security handler of ISO 32000-2
// (AES-256, revision 6). Only the plain structure that Qt produces is understood.

#include "platform/crypto/crypto_library.h"
#include "platform/crypto/random.h"
#include "platform/report/export/writers.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <map>
#include <numeric>

namespace zepir::report {
namespace {

constexpr int kBlock = 16;

[[noreturn]] void fail()
{
    throw Failure(0, "Dokument se nepodařilo opatřit heslem.");
}

/// CBC over whole blocks.
QByteArray aes(const QByteArray& key, const QByteArray& iv, const QByteArray& plain)
{
    const auto bytes = [](const QByteArray& array) {
        return reinterpret_cast<const unsigned char*>(array.constData());
    };
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(crypto().EVP_CIPHER_CTX_new(),
                                                                                 crypto().EVP_CIPHER_CTX_free);
    QByteArray result(plain.size(), 0);
    int written = 0;
    if (!cipher ||
        !crypto().EVP_EncryptInit(cipher.get(),
                                  key.size() == kBlock ? crypto().EVP_aes_128_cbc() : crypto().EVP_aes_256_cbc(),
                                  bytes(key), bytes(iv)) ||
        !crypto().EVP_EncryptUpdate(cipher.get(), reinterpret_cast<unsigned char*>(result.data()), &written,
                                    bytes(plain), static_cast<int>(plain.size())) ||
        written != plain.size())
        fail();
    return result;
}

QByteArray enciphered(const QByteArray& key, const QByteArray& plain)
{
    const QByteArray iv = randomBytes(kBlock);
    const auto padding = kBlock - plain.size() % kBlock;
    return iv + aes(key, iv, plain + QByteArray(padding, static_cast<char>(padding)));
}

/// The standard's algorithm 2.B.
QByteArray passwordHash(const QByteArray& password, const QByteArray& salt, const QByteArray& userEntry)
{
    static constexpr QCryptographicHash::Algorithm kHashes[] = {QCryptographicHash::Sha256, QCryptographicHash::Sha384,
                                                                QCryptographicHash::Sha512};
    QByteArray hash = QCryptographicHash::hash(password + salt + userEntry, kHashes[0]);
    for (int round = 1;; ++round) {
        const QByteArray mixed =
            aes(hash.first(kBlock), hash.sliced(kBlock, kBlock), QByteArray(password + hash + userEntry).repeated(64));
        const int sum = std::accumulate(mixed.begin(), mixed.begin() + kBlock, 0,
                                        [](int total, quint8 byte) { return total + byte; });
        hash = QCryptographicHash::hash(mixed, kHashes[sum % 3]);
        if (round >= 64 && static_cast<quint8>(mixed.back()) <= round - 32)
            return hash.first(32);
    }
}

QByteArray hex(const QByteArray& bytes)
{
    return '<' + bytes.toHex() + '>';
}

/// Whoever knows the password may do everything; the owner's password is random and forgotten.
QByteArray securityDictionary(const QByteArray& key, const QByteArray& password)
{
    const QByteArray noIv(kBlock, 0);
    const auto entries = [&](const QByteArray& secret, const QByteArray& userEntry) {
        const QByteArray checkSalt = randomBytes(8);
        const QByteArray keySalt = randomBytes(8);
        return std::pair<QByteArray, QByteArray>{passwordHash(secret, checkSalt, userEntry) + checkSalt + keySalt,
                                                 aes(passwordHash(secret, keySalt, userEntry), noIv, key)};
    };
    const auto [user, userKey] = entries(password, {});
    const auto [owner, ownerKey] = entries(randomBytes(32), user);
    const QByteArray permissions = aes(key, noIv, QByteArray::fromHex("fcffffffffffffff") + "Tadb" + randomBytes(4));
    return "<< /Filter /Standard /V 5 /R 6 /Length 256 /P -4 /StmF /StdCF /StrF /StdCF"
           " /CF << /StdCF << /CFM /AESV3 /AuthEvent /DocOpen /Length 32 >> >> /U " +
           hex(user) + " /UE " + hex(userKey) + " /O " + hex(owner) + " /OE " + hex(ownerKey) + " /Perms " +
           hex(permissions) + " >>\n";
}

/// The objects' contents by their numbers, found through the cross-reference table.
std::map<int, QByteArray> objectsOf(const QByteArray& pdf, qsizetype table)
{
    std::map<qsizetype, int> numbers;
    const QByteArrayList lines = pdf.sliced(table).split('\n');
    for (int line = 2; line < lines.size(); ++line) {
        if (lines[line].trimmed().endsWith(" n"))
            numbers[lines[line].first(10).toLongLong()] = line - 2;
    }
    std::map<int, QByteArray> objects;
    for (auto object = numbers.begin(); object != numbers.end(); ++object) {
        const qsizetype start = pdf.indexOf("obj", object->first) + 3;
        const qsizetype end =
            pdf.lastIndexOf("endobj", std::next(object) == numbers.end() ? table : std::next(object)->first);
        if (end < start)
            fail();
        objects[object->second] = pdf.sliced(start, end - start);
    }
    return objects;
}

QByteArray withLockedStrings(const QByteArray& key, const QByteArray& text)
{
    QByteArray result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '(') {
            result += text[i];
            continue;
        }
        QByteArray string;
        for (++i; i + 1 < text.size() && text[i] != ')'; ++i)
            string += text[text[i] == '\\' ? ++i : i];
        result += hex(enciphered(key, string));
    }
    return result;
}

QByteArray lockedObject(const QByteArray& key, const QByteArray& object, const std::map<int, QByteArray>& objects)
{
    if (!object.trimmed().endsWith("endstream"))
        return withLockedStrings(key, object);
    static const QRegularExpression lengthEntry(R"(/Length (\d+)( 0 R)?)");
    const QByteArray dictionary = object.first(object.indexOf("stream"));
    const auto length = lengthEntry.match(QString::fromLatin1(dictionary));
    const int stated = length.captured(1).toInt();
    if (!length.hasMatch() || (length.hasCaptured(2) && !objects.contains(stated)))
        fail();
    const int size = length.hasCaptured(2) ? objects.at(stated).trimmed().toInt() : stated;
    const QByteArray stream = enciphered(key, object.mid(object.indexOf('\n', dictionary.size()) + 1, size));
    const QByteArray newLength = "/Length " + QByteArray::number(stream.size());
    return QByteArray(dictionary).replace(length.capturedStart(), length.capturedLength(), newLength) + "stream\n" +
           stream + "\nendstream\n";
}

QByteArray locked(const QByteArray& pdf, const QByteArray& password)
{
    const qsizetype table = pdf.sliced(pdf.lastIndexOf("startxref")).split('\n').value(1).trimmed().toLongLong();
    const std::map<int, QByteArray> objects = objectsOf(pdf, table);
    const QByteArray key = randomBytes(32);
    const int security = static_cast<int>(objects.size()) + 1;
    if (objects.empty() || objects.rbegin()->first != security - 1)
        fail();

    QByteArray file = "%PDF-2.0\n";
    QByteArray offsets = "0000000000 65535 f \n";
    for (int number = 1; number <= security; ++number) {
        offsets += QByteArray::number(file.size()).rightJustified(10, '0') + " 00000 n \n";
        file +=
            QByteArray::number(number) + " 0 obj\n" +
            (number == security ? securityDictionary(key, password) : lockedObject(key, objects.at(number), objects)) +
            "endobj\n";
    }
    const auto reference = [trailer = QString::fromLatin1(pdf.sliced(table))](const QString& name) {
        return QRegularExpression('/' + name + R"( \d+ 0 R)").match(trailer).captured();
    };
    const QString ending =
        "xref\n0 %1\n%2trailer\n<< /Size %1 %3 %4 /Encrypt %5 0 R /ID [%6 %6] >>\nstartxref\n%7\n%%EOF\n";
    return file + ending
                      .arg(QString::number(security + 1), offsets, reference("Root"), reference("Info"),
                           QString::number(security), hex(randomBytes(kBlock)), QString::number(file.size()))
                      .toLatin1();
}

} // namespace

Result<QByteArray> lockedPdf(const QByteArray& pdf, const QString& password)
{
    const QByteArray secret = password.normalized(QString::NormalizationForm_KC).toUtf8().left(127);
    return attempt([&]() -> Result<QByteArray> { return locked(pdf, secret); });
}

} // namespace zepir::report
