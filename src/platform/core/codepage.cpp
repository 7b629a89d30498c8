#include "platform/core/codepage.h"

#include "platform/core/error.h"
#include "platform/core/text.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <vector>

namespace zepir {
namespace {

constexpr char16_t kFirstNonAscii = 128;

/// Both directions of a code page as tables, since a converter is too slow to set up for each field.
class Mapping {
public:
    explicit Mapping(const char* name)
    {
        QStringDecoder decoder(name);
        if (!decoder.isValid())
            throw Failure(0, QString("Kódová stránka %1 není k dispozici.").arg(name));
        for (int byte = 0; byte < 256; ++byte) {
            const QString decoded = decoder(QByteArray(1, char(byte)));
            characters_[byte] = byte < kFirstNonAscii ? QChar(byte) : decoded.at(0);
            bytes_[characters_[byte].unicode()] = char(byte);
        }
    }

    QChar character(char byte) const { return characters_[uchar(byte)]; }
    bool has(QChar c) const { return c.isNull() || bytes_[c.unicode()] != 0; }

    char byte(QChar c) const
    {
        if (has(c))
            return bytes_[c.unicode()];
        const QString plain = withoutAccents(c);
        return plain.size() == 1 && has(plain[0]) ? bytes_[plain[0].unicode()] : '?';
    }

private:
    std::array<QChar, 256> characters_;
    std::vector<char> bytes_ = std::vector<char>(0x10000);
};

const Mapping& mappingOf(CodePage page)
{
    if (page == CodePage::Ibm852) {
        static const Mapping ibm("IBM852");
        return ibm;
    }
    static const Mapping windows("windows-1250");
    return windows;
}

} // namespace

QByteArray encode(QStringView text, CodePage page)
{
    const Mapping& mapping = mappingOf(page);
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.data(), [&](QChar c) { return mapping.byte(c); });
    return bytes;
}

QString decode(QByteArrayView bytes, CodePage page)
{
    const Mapping& mapping = mappingOf(page);
    QString text(bytes.size(), Qt::Uninitialized);
    std::ranges::transform(bytes, text.data(), [&](char byte) { return mapping.character(byte); });
    return text;
}

bool inRepertoire(QChar c)
{
    return c.unicode() < kFirstNonAscii || mappingOf(CodePage::Windows1250).has(c);
}

bool inRepertoire(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return inRepertoire(c); });
}

QString toRepertoire(const QString& text)
{
    return inRepertoire(text) ? text : decode(encode(text.normalized(QString::NormalizationForm_C)));
}

} // namespace zepir
