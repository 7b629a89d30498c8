#include "platform/core/codepage.h"
#include "platform/core/collation.h"
#include "support/base/testing.h"

#include <QRandomGenerator>

#include <unicode/coll.h>

namespace zepir {

TEST(Collation, AgreesWithIcu)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> czech(icu::Collator::createInstance("cs", status));
    ASSERT_TRUE(U_SUCCESS(status));
    czech->setStrength(icu::Collator::SECONDARY);

    QRandomGenerator random(1);
    const QStringList alphabet =
        QString("a á ä b c č d ď e é ě h ch i í l ľ n ň o ó ö r ř s š t ť u ú ů ü y ý z ž - . 0 9").split(u' ') << " a";
    const auto word = [&] {
        QString text;
        for (int letters = random.bounded(4); letters > 0; --letters)
            text += alphabet[random.bounded(int(alphabet.size()))];
        return random.bounded(2) ? text : text.toUpper();
    };
    for (int i = 0; i < 100'000; ++i) {
        const QString a = word(), b = word();
        const int expected = czech->compare(a.toStdU16String().c_str(), b.toStdU16String().c_str(), status);
        ASSERT_EQ(std::clamp(compareCzech(a, b), -1, 1), expected) << a << " against " << b;
    }
}

TEST(Collation, SearchesByTheFirstLevel)
{
    EXPECT_TRUE(startsWithCzech(u"Novák", u"novak"));
    EXPECT_TRUE(startsWithCzech(u"Chalupa", u"ch"));
    EXPECT_FALSE(startsWithCzech(u"Chalupa", u"c"));
    EXPECT_FALSE(startsWithCzech(u"Čech", u"c"));
    EXPECT_LT(compareCzech(u"Bárta", u"Baum"), 0);
    EXPECT_EQ(compareCzech(u"Novák  ", u"NOVÁK"), 0);
}

TEST(Collation, KeysEncodedTextAsItsText)
{
    for (const char* text : {"", "Chalupa  ", "novak", "CH-1.5", "  x", "abc\xa0"}) {
        const QString decoded = decode(text, CodePage::Windows1250);
        for (const Collation collation : {Collation::Czech, Collation::Machine})
            EXPECT_EQ(sortKeyOfEncoded(text, collation), sortKey(decoded, collation)) << text;
    }
}

TEST(CodePage, ConvertsAndTransliterates)
{
    EXPECT_EQ(encode(u"Žluť"), "\x8elu\x9d");
    EXPECT_EQ(decode("\xa6lu\x9c", CodePage::Ibm852), "Žluť");
    EXPECT_EQ(toRepertoire("Señor Nguyễn Я"), "Senor Nguyen ?");
}

TEST(Date, ReadsWhatPeopleType)
{
    const FakeClock clock(QDate(2025, 6, 1));
    for (const char* text : {"5.4.2025", "05. 04. 25", "5.4.", "05042025", "0504"})
        EXPECT_EQ(parseDate(QString(text)), QDate(2025, 4, 5)) << text;
    EXPECT_EQ(parseDate(u"1.1.80"), QDate(1980, 1, 1));
    EXPECT_EQ(parseDate(u"  .  .    "), QDate());
    for (const char* text : {"30.2.2025", "5.4.202", "včera"})
        EXPECT_FALSE(parseDate(QString(text))) << text;
    EXPECT_EQ(ttoc(parseDateTime(u"5.4.2025 7:30").value()), "05.04.2025 07:30:00");
    EXPECT_LT(compare(QDate(), DateTime(QDate(1900, 1, 1))), 0);
}

} // namespace zepir
