#include "support/print/report_text.h"

#include "framework/print/rendering.h"
#include "framework/print/templates.h"
#include "platform/report/export.h"
#include "platform/report/template_parser.h"
#include "support/base/accidents.h"
#include "support/base/testing.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace zepir {
namespace {

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << program << ": " << process.errorString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void leavePictures(const QString& pdf)
{
    const QString folder = qEnvironmentVariable("ZEPIR_SHOTS");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const QString test = QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '_');
    const QString stem = QString("%1/%2-%3").arg(folder, test, QFileInfo(pdf).completeBaseName());
    withRoomOnDisk([&] {
        QFile::remove(stem + ".pdf");
        QFile::copy(pdf, stem + ".pdf");
        outputOf("pdftoppm", {"-png", "-r", "80", "-l", "3", pdf, stem});
    });
}

/// Without the message boxes, which would only hang a test.
Result<Document> documentOf(const PrintRequest& request)
{
    const TemplateContainer& shipped = shippedTemplates();
    const std::optional<TemplateType> type = shipped.typeOf(request.report);
    if (!type)
        return Error{0, "no template " + request.report};
    Result<ReportTemplate> report =
        parseTemplate(*shipped.text(request.report, *type), [&](const QString& name) { return shipped.style(name); });
    ZEPIR_TRY(report);
    customize_template(*report);
    const QString title =
        request.title.isEmpty() ? shipped.zjistinazev(request.report).value_or(CatalogueRow()).Nazev : request.title;
    return renderReport(*report, {request.cursor, request.condition.value_or(Expr()), request.values, request.cursors},
                        title, ReportAudience::ofCaller(request.area));
}

/// Calls `read` with the PDF of the request, or gives nothing when it has no pages.
template <typename T>
T readingPdfOf(const PrintRequest& request, const std::function<T(const QString&)>& read)
{
    const Result<Document> document = documentOf(request);
    EXPECT_OK(document);
    if (!document || document->pages.empty())
        return {};
    const TempFolder folder;
    const QString path = folder / (request.report + ".pdf");
    EXPECT_OK(exportDocument(*document, DocumentFormat::Pdf, path));
    return read(path);
}

} // namespace

QString reportText(const PrintRequest& request)
{
    return readingPdfOf<QString>(request, pdfText);
}

std::vector<PdfWord> reportWords(const PrintRequest& request)
{
    return readingPdfOf<std::vector<PdfWord>>(request, pdfWords);
}

std::vector<PdfWord> pdfWords(const QString& path)
{
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    constexpr double kPointsToMm = 25.4 / 72;
    std::vector<PdfWord> words;
    int page = 0;
    for (const QRegularExpressionMatch& found : tag.globalMatch(outputOf("pdftotext", {"-bbox", path, "-"}))) {
        if (found.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        const auto at = [&](int n) { return found.captured(n).toDouble() * kPointsToMm; };
        words.push_back({page, found.captured(5), QRectF(QPointF(at(1), at(2)), QPointF(at(3), at(4)))});
    }
    return words;
}

QString pdfText(const QString& path)
{
    static const QRegularExpression blanks(" +");
    static const QRegularExpression emptyLines(R"( ?\n[ \n]*)");
    leavePictures(path);
    return outputOf("pdftotext", {"-layout", path, "-"}).replace(blanks, " ").replace(emptyLines, "\n");
}

} // namespace zepir
