#include "framework/print/template_designer.h"

#include "framework/context/msg.h"
#include "framework/print/rendering.h"
#include "framework/ui/dialogs/tool_windows.h"
#include "platform/expr/printer.h"
#include "platform/os/files.h"
#include "platform/report/layout.h"
#include "platform/report/page_view.h"
#include "platform/report/template_parser.h"
#include "platform/widgets/notice.h"
#include "platform/widgets/splitter.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace zepir {
namespace {

void showExpressions(ReportRow& row)
{
    row.condition = {};
    row.extraHeight.reset();
    row.needsValue = false;
    for (ReportObject& object : row.objects) {
        object.condition = {};
        for (TextPiece& piece : object.content) {
            if (piece.field) {
                piece.words = '{' + toText(*piece.field) + '}';
                piece.field.reset();
                piece.decimals = -1;
            }
        }
        // A code of an expression would be a picture of its text.
        if (object.kind == ReportObject::Kind::Code || object.kind == ReportObject::Kind::Picture)
            object.kind = ReportObject::Kind::Text;
    }
}

ReportRow caption(const QString& text, double width)
{
    ReportRow row;
    ReportObject label;
    label.box = QRectF(0, 0, width, 4);
    label.content = {{text}};
    label.text.typeface.size = 7;
    label.text.typeface.italic = true;
    label.text.colour = QColor(0x17, 0x49, 0x7a);
    label.shape.fill = QColor(0xee, 0xee, 0xee);
    row.objects.push_back(std::move(label));
    return row;
}

void append(ReportBand& into, const ReportBand& band, const QString& name, double width)
{
    if (band.parts.empty())
        return;
    into.parts.emplace_back(caption(name, width));
    const auto take = [&](const std::vector<ReportRow>& rows) {
        for (ReportRow row : rows) {
            showExpressions(row);
            into.parts.emplace_back(std::move(row));
        }
    };
    for (const auto& part : band.parts) {
        if (const auto* row = std::get_if<ReportRow>(&part))
            take({*row});
        else if (const auto* list = std::get_if<ReportList>(&part)) {
            into.parts.emplace_back(caption("Seznam " + list->table, width));
            take(list->heading);
            take(list->each);
            take(list->total);
        }
    }
}

class Designer {
public:
    Designer(dlgmodifytemplate& window, QString path) : window_(window), path_(std::move(path))
    {
        Splitter& split = window.body().fill(new Splitter(window, Qt::Horizontal, 0.2, 0.8));
        text_ = &split.first().fill(new QPlainTextEdit);
        text_->setObjectName("edtSablona");
        text_->setAccessibleName("Text šablony");
        text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        text_->setLineWrapMode(QPlainTextEdit::NoWrap);
        view_ = &split.second();
        Panel& buttons = window.body().row();
        buttons.stretch();
        buttons.button("\\<Uložit", [this] { save(); }).named("cmdUlozit");
        buttons.button("\\<Zavřít", [this] { close(); }).named("cmdZavrit").skipsValidation();

        const Result<QByteArray> bytes = readFile(path_);
        saved_ = bytes ? QString::fromUtf8(*bytes) : QString();
        guarded_ = protectedLines(saved_);
        text_->setPlainText(saved_);
        lastGood_ = saved_;
        QObject::connect(text_, &QPlainTextEdit::textChanged, text_, [this] { keepProtected(); });
        showView(saved_);
    }
    // The window and its text outlive this.
    ~Designer() { QObject::disconnect(text_, nullptr, nullptr, nullptr); }
    Designer(const Designer&) = delete;
    Designer& operator=(const Designer&) = delete;

private:
    /// Protected mode: an edit that touches a table or catalogue line is taken back.
    void keepProtected()
    {
        const QString now = text_->toPlainText();
        if (protectedLines(now) == guarded_) {
            lastGood_ = now;
            return;
        }
        const int position = std::min(text_->textCursor().position(), int(lastGood_.size()));
        const QSignalBlocker quiet(text_);
        text_->setPlainText(lastGood_);
        QTextCursor cursor = text_->textCursor();
        cursor.setPosition(std::max(0, position - 1));
        text_->setTextCursor(cursor);
        notice("Řádky tabulek a katalogu nelze v návrháři měnit.");
    }

    static Result<ReportTemplate> parse(const QString& text)
    {
        return parseTemplate(text, [](const QString& style) { return shippedTemplates().style(style); });
    }

    void showView(const QString& text)
    {
        const Result<ReportTemplate> report = parse(text);
        if (!report)
            return;
        const Result<Document> document = layOut(designView(*report), {});
        if (!document || document->pages.empty())
            return;
        delete page_;
        page_ = &view_->fill(new PageView(std::make_shared<const Document>(*document)));
        page_->setObjectName("pgvNahled");
    }

    bool save()
    {
        const QString text = text_->toPlainText();
        if (const Result<ReportTemplate> report = parse(text); !report) {
            msg::chyba("Šablonu nelze uložit.\n" + report.error().text, false, "Návrhář šablony");
            return false;
        }
        if (const Status written = writeFile(path_, text.toUtf8()); !written) {
            msg::chyba("Šablonu nelze uložit.\n" + written.error().text, false, "Návrhář šablony");
            return false;
        }
        saved_ = text;
        showView(text);
        return true;
    }

    void close()
    {
        if (text_->toPlainText() != saved_) {
            const Answer answer = msg::anonecanc("Šablona byla změněna. Uložit změny?", Answer::Yes, "Návrhář šablony");
            if (answer == Answer::Cancel || (answer == Answer::Yes && !save()))
                return;
        }
        window_.hide();
    }

    dlgmodifytemplate& window_;
    QString path_;
    QPlainTextEdit* text_ = nullptr;
    Panel* view_ = nullptr;
    PageView* page_ = nullptr;
    QString saved_;
    QString lastGood_;
    QStringList guarded_;
};

} // namespace

ReportTemplate designView(const ReportTemplate& report)
{
    ReportTemplate view;
    view.paper = report.paper;
    view.margins = report.margins;
    const double width = report.rowWidth();
    append(view.detail, report.pageHeader, "Záhlaví stránky", width);
    append(view.detail, report.title, "Úvod sestavy", width);
    append(view.detail, report.heading, "Záhlaví sloupců", width);
    for (const ReportGroup& group : report.groups)
        append(view.detail, group.header, "Záhlaví skupiny " + group.name, width);
    append(view.detail, report.detail, "Detail", width);
    for (auto group = report.groups.rbegin(); group != report.groups.rend(); ++group)
        append(view.detail, group->footer, "Zápatí skupiny " + group->name, width);
    append(view.detail, report.summary, "Závěr sestavy", width);
    append(view.detail, report.pageFooter, "Zápatí stránky", width);
    return view;
}

QStringList protectedLines(const QString& text)
{
    static const QRegularExpression guarded(R"(^\s*(@|table\b))");
    QStringList lines;
    for (const QString& line : text.split('\n')) {
        if (guarded.match(line).hasMatch())
            lines << line.trimmed();
    }
    return lines;
}

void modify_report(const QString& path, TemplateType type, const QString& templateName, const QString& reportTitle)
{
    dlgmodifytemplate window(type == TemplateType::Report ? "R" : "L", templateName, reportTitle);
    Designer designer(window, path);
    window.showModal();
}

} // namespace zepir
