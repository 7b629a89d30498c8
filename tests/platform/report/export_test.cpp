#include "fixture.h"

#include "platform/office/xls_reader.h"
#include "platform/report/export.h"
#include "platform/report/page_view.h"
#include "platform/zip/zip_reader.h"

#include <QDir>
#include <QProcess>
#include <QXmlStreamReader>

namespace zepir {
namespace {

using enum DocumentFormat;

class Export : public testing::Test {
protected:
    QString exported(DocumentFormat format, const QString& name)
    {
        EXPECT_OK(exportDocument(document, format, folder / name));
        return folder / name;
    }

    TempFolder folder;
    Cursor rows = sampleRows(70);
    Document document = laidOut(R"(
        band pagefooter
        row "Strana {_pageno}"
        band title
        row | * "A <&> \{B}" bold border | 20 qr "x"
        column * "Název" {naz}
        column 25 "Datum" {datum}
        column 25 "Cena" {cena|2} sum
    )",
                                {&rows}, {.title = "Účty"});
};

TEST_F(Export, PdfHasSelectableCzechText)
{
    QProcess reader;
    reader.start("pdftotext", {exported(Pdf, "a.pdf"), "-"});
    ASSERT_TRUE(reader.waitForFinished());
    const QString text = QString::fromUtf8(reader.readAll());
    EXPECT_EQ(text.count(kCzech), 70);
    EXPECT_EQ(text.count('\f'), 2);
    EXPECT_THAT(text, HasText("2 502,50"));
}

TEST_F(Export, APasswordLocksAPdfAndForbidsTheOtherFormats)
{
    ASSERT_OK(exportDocument(document, Pdf, folder / "a.pdf", "heslo 1"));
    const auto read = [&](const QString& program, const QStringList& arguments) {
        QProcess reader;
        reader.setProcessChannelMode(QProcess::MergedChannels);
        reader.start(program, arguments);
        EXPECT_TRUE(reader.waitForFinished());
        return QString::fromUtf8(reader.readAll());
    };
    const QString text = read("pdftotext", {"-upw", "heslo 1", folder / "a.pdf", "-"});
    EXPECT_EQ(text.count(kCzech), 70);
    EXPECT_FALSE(text.contains("Error")) << text;
    EXPECT_THAT(read("pdfinfo", {"-upw", "heslo 1", folder / "a.pdf"}), HasText("Účty"));
    EXPECT_THAT(read("pdftotext", {"-upw", "jine", folder / "a.pdf", "-"}), HasText("Incorrect password"));
    EXPECT_FALSE(exportDocument(document, Docx, folder / "a.docx", "heslo 1"));
}

TEST_F(Export, ASheetIsOneTableOfRealValues)
{
    const auto cells = readXls(exported(Xls, "a.xls")).orThrow();
    using Row = std::vector<Value>;
    ASSERT_EQ(cells.size(), 73U) << "the title, one heading, the records and the total";
    EXPECT_EQ(cells[71], (Row{kCzech, QDate(2025, 4, 5), "70.25"_d}));
    EXPECT_EQ(cells[72], (Row{QString("Celkem"), QString(), "2502.5"_d}));
}

TEST_F(Export, EveryXmlFormatIsWellFormedAndHoldsTheText)
{
    const std::pair<DocumentFormat, QString> cases[] = {
        {Docx, "word/document.xml"}, {FlowDocx, "word/document.xml"},    {Odt, "content.xml"},
        {Ods, "content.xml"},        {Xlsx, "xl/worksheets/sheet1.xml"}, {Xml, {}}};
    for (const auto& [format, part] : cases) {
        const QString path = exported(format, "a");
        QXmlStreamReader xml(part.isEmpty() ? folder.read("a") : ZipReader::open(path).orThrow().read(part).orThrow());
        xml.readNextStartElement();
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        EXPECT_FALSE(xml.hasError()) << part << xml.errorString();
        EXPECT_EQ(text.count(kCzech), 70) << part;
        EXPECT_THAT(text, HasText("A <&> {B}")) << part;
    }
}

TEST_F(Export, HtmlAndRtfEscapeWhatWouldBeMarkup)
{
    exported(Html, "a.html");
    exported(Rtf, "a.rtf");
    EXPECT_THAT(folder.read("a.html"), HasText("A &lt;&amp;&gt; {B}"));
    EXPECT_THAT(folder.read("a.rtf"), HasText("A <&> \\{B\\}"));
    EXPECT_THAT(folder.read("a.rtf"), HasText("k\\u367?\\u328?"));
}

TEST_F(Export, AnUnwritableTargetLeavesNothing)
{
    QDir(folder.path()).mkdir("slozka.pdf");
    EXPECT_FALSE(exportDocument(document, Pdf, folder / "slozka.pdf"));
    EXPECT_FALSE(exportDocument(document, Docx, folder / "neni/a.docx"));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Export, ADocumentFileComesBackWholeOrNotAtAll)
{
    document.keepPages(1, 1);
    ASSERT_OK(saveDocument(document, folder / "a.xff"));
    const auto pictureOf = [](Document shown) {
        return PageView(std::make_shared<Document>(std::move(shown))).grab().toImage();
    };
    EXPECT_TRUE(pictureOf(loadDocument(folder / "a.xff").orThrow()) == pictureOf(document));
    EXPECT_FALSE(loadDocument(folder.write("b.xff", folder.read("a.xff").chopped(40))));
    // A sheet a few hundredths of a millimetre high would be drawn at a scale that overflows the toolkit's glyphs.
    Document tiny = document;
    tiny.paper.setHeight(0.005);
    ASSERT_OK(saveDocument(tiny, folder / "c.xff"));
    EXPECT_FALSE(loadDocument(folder / "c.xff"));
}

} // namespace
} // namespace zepir
