#include "platform/widgets/rich_text.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace zepir {
namespace {

struct TextRun {
    QString text;
    QTextCharFormat format;
};

std::vector<TextRun> runsOf(const QTextDocument& document)
{
    std::vector<TextRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part)
            runs.push_back({part.fragment().text(), part.fragment().charFormat()});
    return runs;
}

TEST(RichText, ReadsWhatTheProgramAndOthersWrite)
{
    const QString rtf =
        R"({\rtf1\ansi\ansicpg1250\deff0\deflang1029{\fonttbl{\f0\fnil\fcharset238{\*\fname Arial;})"
        R"(Arial CE;}{\f1\fnil\fcharset0 Times New Roman;}}{\colortbl ;\red255\green0\blue0;})"
        R"({\*\generator Nevím;}\viewkind4\uc1\pard \f0\fs18 P\'f8\'edli\'9a {\b\cf1 \'9elu\'9dou\u269?k}\par)"
        "\r\n"
        R"(\f1\fs24\i k\'f9\'f2\i0\line \{\}\\{\pict 0a0b}\par })";
    QTextDocument document;
    readRtf(rtf, document);
    EXPECT_EQ(document.toRawText(),
              QString("Příliš žluťoučk") + QChar::ParagraphSeparator + "kůň" + QChar::LineSeparator + "{}\\");
    const std::vector<TextRun> runs = runsOf(document);
    ASSERT_GE(runs.size(), 3U);
    EXPECT_EQ(runs[0].text, "Příliš ");
    EXPECT_EQ(runs[0].format.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(runs[0].format.fontPointSize(), 9);
    EXPECT_EQ(runs[1].text, "žluťoučk");
    EXPECT_EQ(runs[1].format.fontWeight(), QFont::Bold);
    EXPECT_EQ(runs[1].format.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(runs[2].text, "kůň");
    EXPECT_TRUE(runs[2].format.fontItalic());
    EXPECT_EQ(runs[2].format.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(runs[2].format.fontPointSize(), 12);
}

TEST(RichText, WritesWhatItReadsBack)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    plain.setFontFamilies({"Arial"});
    plain.setFontPointSize(9);
    QTextCharFormat marked = plain;
    marked.setFontWeight(QFont::Bold);
    marked.setFontUnderline(true);
    marked.setForeground(QColor(0, 128, 0));
    cursor.insertText("Hodnocení {A}: ", plain);
    cursor.insertText("výborné \\ ∑", marked);
    cursor.insertBlock();
    cursor.insertText("\tdruhý", plain);

    const QString rtf = writeRtf(document);
    EXPECT_TRUE(rtf.startsWith(R"({\rtf1\ansi\ansicpg1250)"));
    EXPECT_TRUE(rtf.endsWith(R"(\par })"));
    EXPECT_FALSE(rtf.contains(QChar(u'í')));

    QTextDocument back;
    readRtf(rtf, back);
    EXPECT_EQ(back.toPlainText(), document.toPlainText());
    const std::vector<TextRun> runs = runsOf(back);
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(runs[1].format.fontWeight(), QFont::Bold);
    EXPECT_TRUE(runs[1].format.fontUnderline());
    EXPECT_EQ(runs[1].format.foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(runs[2].format.fontWeight(), QFont::Normal);
    EXPECT_EQ(runs[2].format.fontPointSize(), 9);
}

TEST(RichText, BrokenDocumentsGiveWhatCanBeRead)
{
    for (const QString& rtf : {QString(R"({\rtf1 a}}}b)"), QString(R"({\rtf1 {{{\b x)"), QString(R"(\)"),
                               QString(R"({\rtf1 \'zz\u99999999999 \fs-5 y})"), QString()}) {
        QTextDocument document;
        readRtf(rtf, document);
        EXPECT_FALSE(document.toPlainText().contains('\\')) << rtf.toStdString();
    }
}

} // namespace
} // namespace zepir
