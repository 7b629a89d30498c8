#include "framework/ui/search/dlgvyber4.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "platform/core/text.h"
#include "platform/expr/printer.h"

#include <QMainWindow>
#include <QScreen>

namespace zepir {
namespace {

constexpr int kRowPitch = 22;
constexpr int kFrameRows = 3;
constexpr int kWindowMargin = 30;
constexpr int kOneColumnWidth = 340;
constexpr int kTwoColumnsWidth = 640;
constexpr int kLongestFilter = 500;
// What the boxes of a text start with: as many blanks as the field is wide, 20 at most.
constexpr int kLongestText = 20;

QStringList priceLevels()
{
    QStringList fields;
    for (int level = 1; level <= 6; ++level)
        fields << QString("cenapj%1").arg(level) << QString("cenapj%1d").arg(level);
    return fields;
}

} // namespace

vyber4::vyber4(const TableDef& table, Expr PuvFilter)
    : vyber(table, priceLevels(), false), PuvFilter(std::move(PuvFilter))
{
}

CriteriaLayout stockCardFilterLayout(int criteria, int mainWindowHeight)
{
    CriteriaLayout layout{.offered = criteria};
    layout.columns = mainWindowHeight - kWindowMargin < kRowPitch * (criteria + kFrameRows) ? 2 : 1;
    layout.size = {layout.columns == 1 ? kOneColumnWidth : kTwoColumnsWidth,
                   kRowPitch * ((criteria + layout.columns - 1) / layout.columns + kFrameRows)};
    return layout;
}

dlgvyber4::dlgvyber4(vyber4& model) : CriteriaDialog("dlgvyber4", model), model_(model)
{
    const int height = oApp.mainWindow ? oApp.mainWindow->height() : screen()->availableGeometry().height();
    design_criterias({.heading = "Prázdno",
                      .headingTip = "Označuje výběr prázdné hodnoty položky",
                      .layout = stockCardFilterLayout(int(rows_.size()), height),
                      .rowGap = 0,
                      .textRanges = false,
                      .longestText = kLongestText});
}

void dlgvyber4::aboutToShow()
{
    // The Tab key goes through the values, each row's "to" box after its value, then the buttons, then the check
    // boxes. Set as the dialog appears, once the form has put its parts in place.
    QWidgetList chain;
    const auto take = [&](const QString& name) {
        // The control's own widget, not a frame around it of the same name.
        for (QWidget* widget : findChildren<QWidget*>(name)) {
            if (widget->focusPolicy() & Qt::TabFocus) {
                chain << widget;
                return;
            }
        }
    };
    for (int row = 1; row <= PocetIdx; ++row) {
        take(QString("Klic%1").arg(row));
        take(QString("Klic%1Plus").arg(row));
    }
    for (const char* button : {"CmdOK", "CmdInverze", "CmdVycisti", "CmdStorno"})
        take(button);
    for (int row = 1; row <= PocetIdx; ++row)
        take(QString("Popis%1").arg(row));
    for (qsizetype at = 1; at < chain.size(); ++at)
        QWidget::setTabOrder(chain[at - 1], chain[at]);
}

bool dlgvyber4::vyber()
{
    const std::optional<Expr> user = run();
    if (!user)
        return false;
    const Expr whole = model_.PuvFilter && *user;
    cUserFilter = whole.isAlwaysTrue() ? Expr() : *user;
    // Without any term the starting filter stays in force, rather than leaving the list unfiltered.
    FiltrH = !user->isAlwaysTrue() || model_.Inverze ? whole : model_.PuvFilter;
    return true;
}

Expr dlgvyber4::conditionOf(const Criterion& criterion) const
{
    if (!criterion.field.isText()) {
        // "Prázdno" turns the bounds of a number or a date round; without them it asks nothing.
        const ValueType type = criterion.field.valueType();
        const bool bounded = isNumeric(type) ? !(as<Decimal>(criterion.Klic).rounded(3).isZero() &&
                                                 as<Decimal>(criterion.KlicPlus).rounded(3).isZero())
                                             : type == ValueType::Logical || !as<QDate>(criterion.Klic).isNull() ||
                                                   !as<QDate>(criterion.KlicPlus).isNull();
        return bounded ? recordCondition(criterion, TextTest::Prefix) : Expr();
    }
    const Expr field = Expr::field(criterion.field.name);
    const QString typed = rtrim(as<QString>(criterion.Klic));
    const bool inside = criterion.field.type == FieldType::Memo || typed.startsWith('*');
    const QString sought = inside ? typed.mid(typed.startsWith('*') ? 1 : 0).trimmed() : typed;
    if (sought.isEmpty())
        return criterion.Skrt ? isBlank(field) : Expr();
    const Expr test = inside ? contains(field, sought) : startsWith(field, sought);
    return criterion.Skrt ? !test : test;
}

bool dlgvyber4::admits(const Expr& filter) const
{
    if (toText(filter).size() <= kLongestFilter)
        return true;
    msg::info("Příliš mnoho omezení pro výběr. Zadejte znovu!", "Výsledek výběru");
    return false;
}

} // namespace zepir
