#include "framework/data/frmsuma.h"

#include "framework/context/print_request.h"
#include "framework/ui/base/zibdlg.h"
#include "platform/widgets/look.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace zepir {
namespace {

// The window's measures in pixels: each row, and the heading line, takes a pitch.
constexpr int kLabelWidth = 245;
constexpr int kValueWidth = 120;
constexpr int kValueGap = 5;
constexpr int kMargin = 15;
constexpr int kRowPitch = 25;
constexpr const char* kValueFields[] = {"soucet", "druhy", "treti", "ctvrty"};
constexpr const char* kHeadingNames[] = {"cNadpis", "cNadpisDruhy", "cNadpisTreti", "cNadpisCtvrty"};

QString shown(const Value& value)
{
    if (typeOf(value) == ValueType::Integer)
        return as<Decimal>(value).toGrouped(0);
    return typeOf(value) == ValueType::Number ? as<Decimal>(value).toGrouped(2) : toDisplay(value);
}

QLabel* addLabel(QGridLayout& grid, const QString& text, int row, int column, bool bold)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignVCenter | (column > 0 ? Qt::AlignRight : Qt::AlignLeft));
    label->setFixedWidth(column > 0 ? kValueWidth : kLabelWidth);
    QFont font;
    font.setBold(bold);
    label->setFont(font);
    grid.addWidget(label, row, column);
    return label;
}

} // namespace

int frmsumaWidth(int columns)
{
    return 2 * kMargin + kLabelWidth + columns * kValueWidth + (columns - 1) * kValueGap;
}

frmsuma::frmsuma(const QString& cTitulek, std::vector<SumRow> rows, QStringList headings)
    : zibform("frmsuma", cTitulek.isEmpty() ? "Součty" : cTitulek), rows_(std::move(rows)),
      headings_(std::move(headings))
{
    // Empty labels at the end make no rows.
    while (rows_.size() > 1 && rows_.back().cPopis.isEmpty())
        rows_.pop_back();
    for (const SumRow& row : rows_)
        nPocetSloupcu = std::clamp(int(row.values.size()), nPocetSloupcu, kMostColumns);
    for (SumRow& row : rows_)
        row.values.resize(nPocetSloupcu);

    makeModal(true);
    addTable();
    zibcmd& cmdOk = buttons().button(cmdok, [this] { hide(); }).named("cmdOk");
    buttons().button("\\<Tisk", [this] { tisk(); }).named("cmdTisk");
    setDefaultButton(cmdOk);
    setCancelButton(cmdOk);
    setOpeningSize(frmsumaWidth(nPocetSloupcu), 0);
}

void frmsuma::addTable()
{
    auto* table = new QWidget(this);
    auto& grid = *new QGridLayout(table);
    grid.setContentsMargins({});
    grid.setHorizontalSpacing(kValueGap);
    grid.setVerticalSpacing(0);
    // The heading line stands even without headings.
    grid.setRowMinimumHeight(0, kRowPitch);
    for (int column = 0; column < std::min<int>(nPocetSloupcu, headings_.size()); ++column)
        addLabel(grid, headings_[column], 0, column + 1, true);

    for (const SumRow& row : rows_) {
        const int line = grid.rowCount();
        grid.setRowMinimumHeight(line, kRowPitch);
        addLabel(grid, row.cPopis, line, 0, true);
        for (int column = 0; column < nPocetSloupcu; ++column) {
            if (const auto& value = row.values[column]) {
                QLabel* cell = addLabel(grid, shown(*value), line, column + 1, typeOf(*value) == ValueType::Text);
                cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
            }
        }
        if (row.lCara) {
            auto* rule = new QWidget;
            rule->setFixedHeight(1);
            setBackground(rule, look::kBorder);
            grid.addWidget(rule, line + 1, 0, 1, nPocetSloupcu + 1);
        }
    }
    body().add(table);
}

void frmsuma::tisk()
{
    const Cursor table = printTable();
    PrintRequest request{.report = QString("Suma%1").arg(nPocetSloupcu),
                         .title = "Tisk součtové tabulky " + windowTitle(),
                         .cursor = &table,
                         .values = {{"cTitulek", windowTitle()}, {"nPocetSloupcu", nPocetSloupcu}}};
    for (int column = 0; column < kMostColumns; ++column)
        request.values[kHeadingNames[column]] = headings_.value(column);
    hide();
    printReport(request);
}

Cursor frmsuma::printTable() const
{
    TableDef definition{
        "Suma", {{"radek", FieldType::Integer}, {"cara", FieldType::Logical}, {"popis", FieldType::Character, 40}}};
    for (const QString field : kValueFields) {
        definition.fields << FieldDef{"zrus" + field, FieldType::Logical}
                          << FieldDef{'c' + field, FieldType::Character, 20}
                          << FieldDef{field, FieldType::Numeric, 16, 2};
    }
    Cursor table = Cursor::temporary(definition);
    int radek = 0;
    for (const SumRow& row : rows_) {
        Record record = table.blank().set("radek", ++radek).set("cara", row.lCara).set("popis", row.cPopis);
        for (int column = 0; column < nPocetSloupcu; ++column) {
            const QString field = kValueFields[column];
            const auto& value = row.values[column];
            record.set("zrus" + field, !value);
            if (value && isNumeric(typeOf(*value)))
                record.set(field, *value);
            // The text is printed if there is one, so that a count gets no decimals.
            if (value && typeOf(*value) != ValueType::Number)
                record.set('c' + field, shown(*value));
        }
        table.append(record);
    }
    return table;
}

} // namespace zepir
