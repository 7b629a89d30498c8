#include "platform/core/collation.h"

#include "platform/core/codepage.h"

#include <array>

namespace zepir {
namespace {

constexpr char kLevelSeparator = 1;
constexpr char kUnaccented = 2;
constexpr char kLowest = 2;

// Frozen: stored indexes depend on it. Each sign has a place of its own, and so has each group of letters; within a
// group the accents break ties. "*" stands for CH.
constexpr QStringView kSigns = u" \u00a0_\u00ad-–—,;:!?.…·'‘’‚‹›\"“”„«»()[]{}§¶@*/\\&#%‰†‡•`´^˘˙¨˝¸˛ˇ°©®+±÷×<=>¬|¦~¤$€"
                               u"0123456789";
constexpr QStringView kLetters = u"aáăâäą b cćç č dďđ eéěëę f g h * iíî j k lĺľł m nńň oóôöő p q rŕ ř sśşß š tťţ "
                                 u"uúůüű v w x yý zźż ž µ ™";

struct Weight {
    char letter = kLowest;
    char accent = kUnaccented;
};

struct Weights {
    std::array<Weight, 256> ofByte;
    char ch = 0;

    Weights()
    {
        const auto set = [this](QChar c, Weight weight) {
            if (inRepertoire(c))
                ofByte[uchar(encode(QStringView(&c, 1)).at(0))] = weight;
        };
        int letter = kLowest;
        for (const QChar sign : kSigns)
            set(sign, {char(letter++), kUnaccented});
        for (const QStringView group : kLetters.split(u' ')) {
            for (int accent = 0; accent < group.size(); ++accent) {
                const Weight weight{char(letter), char(kUnaccented + accent)};
                if (group[accent] == u'*') {
                    ch = weight.letter;
                } else {
                    set(group[accent], weight);
                    set(group[accent].toUpper(), weight);
                }
            }
            ++letter;
        }
    }
};

/// Turns encoded text into its first level in place, and notes its accents up to the last one.
void weigh(QByteArray& bytes, QByteArray* accents)
{
    static const Weights weights;
    char* const data = bytes.data();
    qsizetype size = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        Weight weight = weights.ofByte[uchar(data[i])];
        if ((data[i] == 'c' || data[i] == 'C') && (data[i + 1] == 'h' || data[i + 1] == 'H')) {
            weight.letter = weights.ch;
            ++i;
        }
        if (accents && weight.accent != kUnaccented)
            accents->append(size - accents->size(), kUnaccented).append(weight.accent);
        data[size++] = weight.letter;
    }
    bytes.truncate(size);
}

QByteArray keyOf(QByteArray encoded, Collation collation)
{
    if (collation == Collation::Czech) {
        QByteArray accents;
        weigh(encoded, &accents);
        if (!accents.isEmpty())
            encoded.append(kLevelSeparator).append(accents);
    }
    return encoded;
}

} // namespace

QByteArray sortKey(QStringView text, Collation collation)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return keyOf(encode(text), collation);
}

QByteArray sortKeyOfEncoded(QByteArray encoded, Collation collation)
{
    while (encoded.endsWith(' '))
        encoded.chop(1);
    return keyOf(std::move(encoded), collation);
}

QByteArray prefixKey(QStringView prefix, Collation collation)
{
    QByteArray key = encode(prefix);
    if (collation == Collation::Czech)
        weigh(key, nullptr);
    return key;
}

int compareCzech(QStringView a, QStringView b)
{
    return a == b ? 0 : sortKey(a).compare(sortKey(b));
}

bool startsWithCzech(QStringView text, QStringView prefix)
{
    return prefixKey(text).startsWith(prefixKey(prefix));
}

} // namespace zepir
