#include "framework/data/criteria_dialog.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/ui/base/zibdlg.h"
#include "platform/expr/printer.h"
#include "platform/widgets/look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>

namespace zepir {
namespace {

constexpr int kBoxCharacters = 13;
constexpr int kLongestLineFilter = 500;
// The measures of the filter of lines, in pixels.
constexpr int kLinePitch = 22;
constexpr int kLineFrame = 110;
constexpr int kLeastLineHeight = 184;
constexpr int kOneColumnWidth = 340;
constexpr int kTwoColumnsWidth = 640;

enum GridColumnOffset { kCaption, kValue, kTo, kUpperValue, kGap, kCellsPerRow };

Binding slotBinding(Value& slot, const QString& name, const FieldDef& field, int longestText = 0)
{
    int maxLength = field.isText() ? field.width : 0;
    if (longestText > 0 && field.isText())
        maxLength = maxLength > 0 ? std::min(maxLength, longestText) : longestText;
    QString mask = field.type == FieldType::DateTime ? QString() : field.mask;
    if (mask.isEmpty() && field.type == FieldType::Numeric)
        mask = Mask::ofDigits(field.width, field.decimals).pattern();
    return Binding([&slot] { return slot; }, [&slot](const Value& value) { slot = value; },
                   {.name = name, .mask = mask, .maxLength = maxLength});
}

void put(QGridLayout& grid, const Control& control, const QString& accessibleName, int row, int column, int span = 1)
{
    control.widget()->setAccessibleName(accessibleName);
    grid.addWidget(control.widget()->parentWidget(), row, column, 1, span);
}

QLabel* addLabel(QGridLayout& grid, const QString& text, int row, int column, const QString& tip = {})
{
    auto* label = new QLabel(text, grid.parentWidget());
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(tip);
    grid.addWidget(label, row, column);
    return label;
}

void embolden(QWidget* widget)
{
    QFont bold;
    bold.setBold(true);
    widget->setFont(bold);
}

} // namespace

CriteriaLayout lineFilterLayout(int fields, int mainWindowHeight)
{
    CriteriaLayout layout;
    layout.offered = std::clamp((mainWindowHeight - kLineFrame) * 2 / kLinePitch, 0, fields);
    const bool oneColumn = kLinePitch * layout.offered + kLineFrame <= mainWindowHeight;
    layout.columns = oneColumn ? 1 : 2;
    layout.size = {oneColumn ? kOneColumnWidth : kTwoColumnsWidth,
                   std::max(kLeastLineHeight, kLinePitch * layout.rows() + kLineFrame)};
    return layout;
}

CriteriaDialog::CriteriaDialog(const QString& name, vyber& model)
    : zibform(name, "Zadejte kritéria pro výběr:"), rows_(model.paPolozky), oPar(model)
{
    makeModal(true);
    Panel& strip = buttons();
    setDefaultButton(strip.button("\\<Vyber", [this] { filtruj(false, true); })
                         .named("CmdOK")
                         .tip("Provede výběr dle zadaných kriterií"));
    strip.button("\\<Inverze", [this] { filtruj(true, true); })
        .named("CmdInverze")
        .tip("Za zadaných kriterií provede negaci (inverzi)");
    strip.button("Vyčis\\<ti", [this] { vycisti(); })
        .named("CmdVycisti")
        .tip("Vymaže zadané hodnoty v dialogu a zruší vytvořený filtr")
        .skipsValidation();
    setCancelButton(strip.button(cmdzrus, [this] { hide(); }).named("CmdStorno").tip("Zruší dialog pro výběr"));
    // The narrow layout is narrower than four buttons of the usual width: they share what it has.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 2 * look::kSpacing);
}

std::optional<Expr> CriteriaDialog::run()
{
    if (rows_.empty() && !opensWithoutCriteria())
        msg::info("Není možné vybírat podle žádných kritérii!", "Bohužel!");
    else
        showModal();
    return filter_;
}

void CriteriaDialog::design_criterias(const Design& design)
{
    PocetIdx = std::min(design.layout.offered, int(rows_.size()));
    const int count = PocetIdx;
    const int columns = design.layout.columns;
    const int rows = design.layout.rows();
    const auto cellOf = [rows](int index) { return QPoint(index / rows * kCellsPerRow, index % rows + 1); };

    auto* sheet = new QWidget;
    auto* scroller = new QScrollArea(this);
    auto& grid = *new QGridLayout(sheet);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroller->setWidget(sheet);
    Panel& place = design.place ? *design.place : body();
    place.fill(scroller);
    grid.setContentsMargins({});
    grid.setVerticalSpacing(design.rowGap);
    grid.setRowStretch(rows + 1, 1);

    for (int column = 0; column < columns; ++column) {
        const int left = column * kCellsPerRow;
        setTextColour(addLabel(grid, design.heading, 0, left + kCaption, design.headingTip), look::kMutedText);
        setTextColour(addLabel(grid, "Hodnota", 0, left + kValue, "Hodnota pro výběr"), look::kMutedText);
        grid.setColumnStretch(left + kValue, 1);
        grid.setColumnStretch(left + kUpperValue, 1);
        grid.setColumnMinimumWidth(left + kGap, column + 1 < columns ? look::kMargin : 0);
    }
    // In the order of the Tab key: all values, then the check boxes.
    for (int index = 0; index < count; ++index)
        addValueBoxes(grid, index, cellOf(index), design);
    for (int index = 0; index < count; ++index)
        addCaption(grid, index, cellOf(index));

    buttonsBeforeChecks_ = design.buttonsBeforeChecks;
    size_ = design.layout.size;
    setOpeningSize(size_.width(), size_.height());
    if (!design.layout.scrolls)
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void CriteriaDialog::aboutToShow()
{
    // The button strip finds its place only now, at the end of the chain.
    if (!buttonsBeforeChecks_)
        return;
    QList<QWidget*> chain;
    const auto take = [&](const QString& name) {
        if (auto* widget = findChild<QWidget*>(name))
            chain << widget;
    };
    for (int index = 1; index <= PocetIdx; ++index) {
        take(QString("Klic%1").arg(index));
        take(QString("Klic%1Plus").arg(index));
    }
    for (const char* button : {"CmdOK", "CmdInverze", "CmdVycisti", "CmdStorno"})
        take(button);
    for (int index = 1; index <= PocetIdx; ++index)
        take(QString("Popis%1").arg(index));
    for (qsizetype at = 1; at < chain.size(); ++at)
        setTabOrder(chain[at - 1], chain[at]);
}

QSize CriteriaDialog::sizeHint() const
{
    return size_.isValid() ? size_ : zibform::sizeHint();
}

RowMeasures CriteriaDialog::measures()
{
    const QLabel label("Hodnota", this);
    const QLineEdit box(this);
    const QComboBox list(this);
    const QCheckBox check("Položka", this);
    const int row = std::max(
        {label.sizeHint().height(), box.sizeHint().height(), list.sizeHint().height(), check.sizeHint().height()});
    return {row, label.sizeHint().height(), buttons().sizeHint().height()};
}

void CriteriaDialog::addValueBoxes(QGridLayout& grid, int index, QPoint cell, const Design& design)
{
    Criterion& row = rows_[index];
    const FieldDef& field = row.field;
    const QString name = QString("Klic%1").arg(index + 1);
    if (field.type == FieldType::Logical) {
        auto* list = new zibcmb(*this, grid.parentWidget(), slotBinding(row.Klic, name, field),
                                {kNevybirat, kNezaskrtnuto, kZaskrtnuto});
        return put(grid, list->lzeprazdne().wide(), field.caption, cell.y(), cell.x() + kValue, kGap - kValue);
    }

    const auto addBox = [&](Value& slot, const QString& suffix, const QString& caption, int offset, int span) {
        auto& box =
            *new zibtxt(*this, grid.parentWidget(), slotBinding(slot, name + suffix, field, design.longestText));
        if (design.vatFields.contains(field.name, Qt::CaseInsensitive))
            box.vatRate();
        if (searchesWithin(field))
            box.markedIf([] { return true; });
        put(grid, box.chars(kBoxCharacters).wide(), caption, cell.y(), cell.x() + offset, span);
    };
    const bool hasRange = field.type != FieldType::Memo && (design.textRanges || !field.isText());
    addBox(row.Klic, {}, field.caption, kValue, hasRange ? 1 : kGap - kValue);
    if (hasRange) {
        addLabel(grid, "do", cell.y(), cell.x() + kTo);
        addBox(row.KlicPlus, "Plus", field.caption + " do", kUpperValue, 1);
    }
}

void CriteriaDialog::addCaption(QGridLayout& grid, int index, QPoint cell)
{
    Criterion& row = rows_[index];
    if (row.field.type == FieldType::Logical) {
        QLabel* label = addLabel(grid, row.field.caption, cell.y(), cell.x() + kCaption);
        label->setIndent(style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                         style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
        return embolden(label);
    }
    zibchk& box = (new zibchk(*this, grid.parentWidget(), row.field.caption, row.Skrt))
                      ->named(QString("Popis%1").arg(index + 1))
                      .tip("Zaškrtnutím vyberete opak zadané hodnoty, bez hodnoty prázdnou položku");
    embolden(box.widget());
    put(grid, box, "Opak: " + row.field.caption, cell.y(), cell.x() + kCaption);
}

void CriteriaDialog::filtruj(bool inverse, bool release)
{
    oPar.paPolozky = rows_;
    Expr filter;
    for (int index = 0; index < PocetIdx; ++index)
        filter = filter && conditionOf(rows_[index]);
    filter = filter && extraCondition();
    if (inverse)
        filter = !filter;
    if (!admits(filter))
        return;
    oPar.Inverze = inverse;
    filter_ = filter;
    if (release)
        hide();
}

void CriteriaDialog::vycisti()
{
    abandonEdit();
    for (Criterion& row : rows_)
        row = Criterion(row.field);
    clearExtra();
    filtruj(false, false);
}

dlgvyber2::dlgvyber2(vyber2& model) : CriteriaDialog("dlgvyber2", model)
{
    const int mainWindowHeight = oApp.mainWindow ? oApp.mainWindow->height() : screen()->availableGeometry().height();
    zibpgf& pages = body().pages();
    Panel& parameters = pages.page("\\<Parametry").enabledIf([] { return false; });
    parameters.radio("", scope_, {"Výběr pouze v aktuální hlavní větě", "Výběr ve všech hlavních větách"})
        .named("opgRozsah");
    parameters.radio("", display_, {"Zobrazovat jen vybrané řádky", "Zobrazovat všechny řádky"})
        .named("opgZobrazeni")
        .enabledIf([this] { return scope_ == 2; });
    Panel& entries = pages.page("\\<Zadání");
    design_criterias({.heading = "Prázdno",
                      .headingTip = "Označuje výběr prázdné hodnoty položky",
                      .layout = lineFilterLayout(int(rows_.size()), mainWindowHeight),
                      // As near to the pitch of its rows as the boxes allow.
                      .rowGap = 0,
                      .textRanges = false,
                      .buttonsBeforeChecks = true,
                      .place = &entries});
    pages.setCurrentWidget(&entries);
}

void dlgvyber2::clearExtra()
{
    // Cleared, the list of a logical field shows no choice, where a new one starts at "Nevybírat".
    for (Criterion& row : rows_) {
        if (row.field.type == FieldType::Logical)
            row.Klic = QString();
    }
}

bool dlgvyber2::admits(const Expr& filter) const
{
    if (toText(filter).size() <= kLongestLineFilter)
        return true;
    msg::info("Příliš mnoho omezení pro výběr. Zadejte znovu!", "Výsledek výběru");
    return false;
}

} // namespace zepir
