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
    /// `changed` replaces the characters of the page from 128 on.
    explicit Mapping(const char* name, std::u16string_view changed = {})
    {
        QStringDecoder decoder(name);
        if (!decoder.isValid())
            throw Failure(0, QString("Kódová stránka %1 není k dispozici.").arg(name));
        for (int byte = 0; byte < 256; ++byte) {
            const QString decoded = decoder(QByteArray(1, char(byte)));
            const qsizetype own = byte - kFirstNonAscii;
            characters_[byte] = byte < kFirstNonAscii             ? QChar(byte)
                                : own < qsizetype(changed.size()) ? QChar(changed[own])
                                                                  : decoded.at(0);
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

// The Czech letters of the Kamenický brothers' page, from 0x80 to 0xAF.
constexpr std::u16string_view kKamenicky = u"ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘťáíóúňŇŮÔšřŕŔ¼§«»";

const Mapping& mappingOf(CodePage page)
{
    switch (page) {
    case CodePage::Ibm852: {
        static const Mapping ibm("IBM852");
        return ibm;
    }
    case CodePage::Windows1252: {
        static const Mapping western("windows-1252");
        return western;
    }
    case CodePage::Ibm437: {
        static const Mapping us("IBM437");
        return us;
    }
    case CodePage::Ibm850: {
        static const Mapping latin("IBM850");
        return latin;
    }
    case CodePage::Kamenicky: {
        static const Mapping kamenicky("IBM437", kKamenicky);
        return kamenicky;
    }
    case CodePage::Windows1250:
        break;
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

void appendEncoded(QByteArray& bytes, QStringView text, CodePage page)
{
    const Mapping& mapping = mappingOf(page);
    const qsizetype from = bytes.size();
    bytes.resize(from + text.size());
    std::ranges::transform(text, bytes.data() + from, [&](QChar c) { return mapping.byte(c); });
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
