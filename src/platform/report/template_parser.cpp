#include "platform/report/template_parser.h"

#include "platform/report/syntax/rows.h"

#include <QPageSize>

#include <algorithm>

namespace zepir {
namespace {

using namespace report;

constexpr int kDeepestUse = 8;

QSizeF paperSize(const Token& token)
{
    static const NoCaseMap<QPageSize::PageSizeId> named{
        {"A3", QPageSize::A3},         {"A4", QPageSize::A4},       {"A5", QPageSize::A5},
        {"A6", QPageSize::A6},         {"C5", QPageSize::C5E},      {"C6", QPageSize::EnvelopeC6},
        {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}, {"DL", QPageSize::DLE}};
    return named.contains(token.text) ? QPageSize::size(named.at(token.text), QPageSize::Millimeter) : token.size();
}

/// Reads a template line by line, keeping the place to which the next row goes.
class Parser {
public:
    explicit Parser(const StyleReader& readStyle) : readStyle_(readStyle) {}

    ReportTemplate parse(const QString& text)
    {
        read(text);
        if (list_)
            fail("Seznam není ukončen řádkem \"end\".");
        addColumnRows();
        report_.properties = templateProperties(text);
        return std::move(report_);
    }

private:
    void read(const QString& text)
    {
        const QStringList lines = text.split('\n');
        for (qsizetype next = 0; next < lines.size();) {
            QString line = lines[next++].trimmed();
            const qsizetype number = next;
            try {
                Statement statement(line.startsWith('@') ? QString() : line);
                for (; next < lines.size() && lines[next].trimmed().startsWith('|'); ++next) {
                    for (Statement rest(lines[next]); !rest.atEnd();)
                        statement.append(rest.take());
                }
                run(statement);
            } catch (const Failure& failure) {
                fail(QString("Řádek %1: %2").arg(number).arg(failure.error().text));
            }
        }
    }

    void run(Statement& statement)
    {
        static const std::map<QString, void (Parser::*)(Statement&)> readers{
            {"use", &Parser::use},     {"page", &Parser::page},     {"labels", &Parser::labels},
            {"shift", &Parser::shift}, {"style", &Parser::style},   {"table", &Parser::table},
            {"let", &Parser::let},     {"sum", &Parser::sum},       {"default", &Parser::fallback},
            {"group", &Parser::group}, {"band", &Parser::band},     {"list", &Parser::list},
            {"end", &Parser::end},     {"column", &Parser::column}, {"total", &Parser::total},
            {"row", &Parser::row},     {"space", &Parser::space},   {"area", &Parser::area}};
        if (statement.atEnd())
            return;
        const QString keyword = statement.takeName();
        if (ReportObject ignored; applyKind(keyword, ignored))
            place(keyword, statement);
        else if (readers.contains(keyword))
            (this->*readers.at(keyword))(statement);
        else
            failAt({.text = keyword});
        if (!statement.atEnd())
            failAt(statement.take());
    }

    void use(Statement& statement)
    {
        const QString name = statement.takeName();
        if (!readStyle_ || ++depth_ > kDeepestUse)
            fail(QString("Styl %1 nelze použít.").arg(name));
        ReportBand& band = *band_;
        const Expr condition = bandCondition_;
        read(readStyle_(name).orThrow());
        --depth_;
        openBand(band, condition);
    }

    void page(Statement& statement)
    {
        requireNoRows();
        report_.paper = paperSize(statement.take());
        if (statement.accept("landscape"))
            report_.paper.transpose();
        if (statement.nextIs([](const Token& token) { return token.key == "margin"; }))
            report_.margins = statement.take().margins();
        if (report_.paper.shrunkBy(report_.margins).isEmpty())
            fail("Okraje jsou větší než papír.");
    }

    void labels(Statement& statement)
    {
        requireNoRows();
        const QSize count = statement.take().size().toSize();
        LabelSheet sheet{count.width(), count.height(), statement.take().size(), {4, 3, 4, 2}};
        if (statement.nextIs([](const Token& token) { return token.key == "pad"; }))
            sheet.padding = statement.take().margins();
        if (count.isEmpty() || sheet.size.shrunkBy(sheet.padding).isEmpty())
            fail("Štítky nemají žádnou plochu.");
        // The labels lie in the middle of the sheet.
        const QSizeF spare =
            report_.paper - QSizeF(sheet.size.width() * sheet.columns, sheet.size.height() * sheet.rows);
        report_.margins = QMarginsF(spare.width(), spare.height(), spare.width(), spare.height()) / 2;
        if (statement.nextIs([](const Token& token) { return token.key == "margin"; }))
            report_.margins = statement.take().margins();
        report_.labels = sheet;
    }

    void requireNoRows() const
    {
        if (hasRows_)
            fail("Papír je nutno určit před prvním řádkem.");
    }

    void shift(Statement& statement) { report_.shift = {statement.take().formula(), statement.take().formula()}; }

    void style(Statement& statement)
    {
        const QString name = statement.takeName();
        styles_.define(name, std::exchange(statement, Statement("")));
    }

    void table(Statement& statement)
    {
        TableUse use{.name = statement.takeName()};
        while (!statement.atEnd()) {
            const Token token = statement.take();
            if (token.key == "order")
                use.order = token.text;
            else if (token.key == "where")
                use.filter = token.formula();
            else if (!token.key.isEmpty())
                use.matches.push_back({token.key, token.formula()});
            else
                failAt(token);
        }
        report_.tables.push_back(std::move(use));
    }

    void let(Statement& statement) { report_.formulas.push_back({statement.takeName(), statement.take().formula()}); }

    void fallback(Statement& statement)
    {
        let(statement);
        report_.formulas.back().isFallback = true;
    }

    void sum(Statement& statement)
    {
        ReportSum sum{statement.takeName(), statement.take().formula()};
        std::optional<QString> per;
        if (statement.nextIs([](const Token& token) { return token.key == "per"; })) {
            const QString name = statement.take().text;
            per = name == "report" ? QString() : groupNamed(name).name;
        }
        addSum(std::move(sum), per);
    }

    void addSum(ReportSum sum, const std::optional<QString>& per)
    {
        sum.list = list_ ? list_->table : QString();
        sum.per = list_ ? per : per.value_or(QString());
        report_.sums.push_back(std::move(sum));
    }

    void group(Statement& statement)
    {
        hasRows_ = true;
        ReportGroup group{statement.takeName(), statement.take().formula()};
        if (statement.nextIs(&Token::isContent))
            group.header.parts.emplace_back(rows_.caption("group", statement.take().pattern()));
        if (statement.nextIs([](const Token& token) { return token.key == "total"; }))
            totalLabels_[group.name] = statement.take().pattern();
        readPaging(statement, group.header);
        report_.groups.push_back(std::move(group));
        openBand(report_.detail, {});
    }

    ReportGroup& groupNamed(const QString& name)
    {
        const auto found = std::ranges::find(report_.groups, name, &ReportGroup::name);
        if (found == report_.groups.end())
            fail(QString("Skupina %1 není určena.").arg(name));
        return *found;
    }

    static void readPaging(Statement& statement, ReportBand& band)
    {
        band.startsPage |= statement.accept("newpage");
        band.restartsNumbers |= statement.accept("restart");
        band.startsPage |= band.restartsNumbers;
    }

    void band(Statement& statement)
    {
        const QString name = statement.takeName();
        if (list_) {
            const std::map<QString, std::vector<ReportRow>*> parts{
                {"heading", &list_->heading}, {"detail", &list_->each}, {"summary", &list_->total}};
            if (!parts.contains(name))
                failAt({.text = name});
            listPart_ = parts.at(name);
            area_ = nullptr;
            return;
        }
        ReportBand& band = bandNamed(name, statement);
        if (statement.accept("replace"))
            band = {};
        readPaging(statement, band);
        const bool conditional = statement.nextIs([](const Token& token) { return token.key == "if"; });
        openBand(band, conditional ? statement.take().formula() : Expr());
    }

    ReportBand& bandNamed(const QString& name, Statement& statement)
    {
        const std::map<QString, ReportBand*> bands{
            {"pageheader", &report_.pageHeader}, {"title", &report_.title},     {"heading", &report_.heading},
            {"detail", &report_.detail},         {"summary", &report_.summary}, {"pagefooter", &report_.pageFooter}};
        if (name == "header" || name == "footer") {
            ReportGroup& group = groupNamed(statement.takeName());
            return name == "header" ? group.header : group.footer;
        }
        if (!bands.contains(name))
            failAt({.text = name});
        return *bands.at(name);
    }

    void openBand(ReportBand& band, Expr condition)
    {
        band_ = &band;
        bandCondition_ = std::move(condition);
        area_ = nullptr;
    }

    void list(Statement& statement)
    {
        if (list_ || band_ == &report_.pageHeader || band_ == &report_.pageFooter || band_ == &report_.heading ||
            report_.labels)
            fail("Zde seznam být nemůže.");
        hasRows_ = true;
        list_ = ReportList{.table = statement.takeName()};
        listPart_ = &list_->each;
        area_ = nullptr;
    }

    void end(Statement&)
    {
        if (!list_)
            failAt({.text = "end"});
        if (!listColumns_.empty()) {
            list_->heading.push_back(underBandCondition(rows_.headingRow(listColumns_)));
            list_->each.insert(list_->each.begin(), underBandCondition(rows_.recordRow(listColumns_)));
        }
        if (const auto total = totalRow(listColumns_, "total", list_->table))
            list_->total.insert(list_->total.begin(), underBandCondition(*total));
        band_->parts.emplace_back(*std::exchange(list_, std::nullopt));
        listColumns_.clear();
        area_ = nullptr;
    }

    void column(Statement& statement) { (list_ ? listColumns_ : columns_).push_back(rows_.column(statement)); }
    void total(Statement& statement) { totalLabels_[list_ ? list_->table : QString()] = statement.take().pattern(); }

    /// The main list's rows come last, when its columns and groups are all known.
    void addColumnRows()
    {
        if (columns_.empty())
            return;
        const auto prepend = [](ReportBand& band, const std::optional<ReportRow>& row) {
            if (row)
                band.parts.emplace(band.parts.begin(), *row);
        };
        report_.heading.parts.emplace_back(rows_.headingRow(columns_));
        prepend(report_.detail, rows_.recordRow(columns_));
        for (ReportGroup& group : report_.groups)
            prepend(group.footer, totalRow(columns_, "subtotal", group.name));
        prepend(report_.summary, totalRow(columns_, "total", {}));
    }

    std::optional<ReportRow> totalRow(const std::vector<Column>& columns, const QString& style, const QString& scope)
    {
        if (std::ranges::none_of(columns, [&](const Column& column) { return rows_.isSummed(column); }))
            return std::nullopt;
        const TextPattern label = totalLabels_.try_emplace(scope, TextPattern{{"Celkem"}}).first->second;
        return rows_.totalRow(columns, style, label, [&](const Column& column) {
            const QString name = QString("_sum%1").arg(report_.sums.size());
            addSum({name, *column.content.front().field}, list_ ? std::nullopt : std::optional(scope));
            return name;
        });
    }

    ReportRow underBandCondition(ReportRow row) const
    {
        row.condition = bandCondition_ && row.condition;
        return row;
    }

    ReportRow& add(ReportRow row)
    {
        hasRows_ = true;
        area_ = nullptr;
        if (list_)
            return listPart_->emplace_back(underBandCondition(std::move(row)));
        return std::get<ReportRow>(band_->parts.emplace_back(underBandCondition(std::move(row))));
    }

    void row(Statement& statement) { add(rows_.row(statement)); }
    void space(Statement& statement) { add(rows_.space(statement)); }

    void area(Statement& statement)
    {
        area_ = &add(rows_.space(statement));
        area_->keepsWithNext = false;
    }

    void place(const QString& kind, Statement& statement)
    {
        if (!area_)
            area_ = &add({});
        std::ranges::move(rows_.placed(kind, statement), std::back_inserter(area_->objects));
    }

    const StyleReader& readStyle_;
    ReportTemplate report_;
    Styles styles_;
    RowBuilder rows_{styles_, report_};
    int depth_ = 0;
    bool hasRows_ = false;

    ReportBand* band_ = &report_.detail;
    Expr bandCondition_;
    ReportRow* area_ = nullptr; ///< takes the objects that name their own place
    std::vector<Column> columns_;
    std::map<QString, TextPattern> totalLabels_; ///< by the scope of the sums

    std::optional<ReportList> list_;
    std::vector<ReportRow>* listPart_ = nullptr;
    std::vector<Column> listColumns_;
};

} // namespace

Result<ReportTemplate> parseTemplate(const QString& text, const StyleReader& readStyle)
{
    // A user's own template is a page of lines; anything far larger is a mistake that must not hold the program.
    constexpr qsizetype kLargestTemplate = 1 << 20;
    if (text.size() > kLargestTemplate)
        return Error{0, "Šablona sestavy je příliš velká (nejvýše 1 MB textu)."};
    return attempt([&]() -> Result<ReportTemplate> { return Parser(readStyle).parse(text); });
}

NoCaseMap<QString> templateProperties(const QString& text)
{
    NoCaseMap<QString> properties;
    for (const QString& line : text.split('\n')) {
        if (line.startsWith('@'))
            properties[line.trimmed().section(' ', 0, 0).sliced(1)] = line.section(' ', 1).trimmed();
    }
    return properties;
}

} // namespace zepir
