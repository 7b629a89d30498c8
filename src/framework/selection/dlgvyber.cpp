#include "framework/selection/dlgvyber.h"

#include "framework/context/settings.h"
#include "framework/sys/table_comments.h"
#include "platform/widgets/look.h"

#include <QPushButton>

namespace zepir {
namespace {

// The measures of both layouts, in pixels.
constexpr int kColumnPitch = 402;
constexpr int kEdge = 10;
constexpr int kRowGap = 2;
constexpr int kToolbarHeight = 22;
constexpr int kOlderPitch = 22;
constexpr int kOlderFrameRows = 3;
constexpr int kOlderScreenMargin = 30;
constexpr int kOneColumnWidth = 340;
constexpr int kTwoHalvesWidth = 640;

int columnsHeight(int rows, const RowMeasures& measures)
{
    return kEdge + measures.label + kEdge + rows * measures.row + kRowGap * (rows - 1) + kEdge + measures.buttons +
           kEdge;
}

QStringList vatFieldsOf(const QString& table)
{
    QStringList fields;
    for (const Record& row : siteListRows("v_excep", table, "table")) {
        if (row.get<QString>("property").startsWith("DPH"))
            fields << row.get<QString>("field");
    }
    return fields;
}

} // namespace

CriteriaLayout recordFilterLayout(int fields, QSize screen, RowMeasures measures)
{
    const double screenShape = double(screen.width()) / screen.height();
    std::optional<CriteriaLayout> best;
    double bestDistance = 0;
    for (int columns = 1; kEdge + kColumnPitch * columns <= screen.width(); ++columns) {
        const CriteriaLayout candidate{.offered = fields, .columns = columns};
        const QSize size(kEdge + kColumnPitch * columns, columnsHeight(candidate.rows(), measures));
        if (size.height() >= screen.height())
            continue;
        const double distance = std::abs(double(size.width()) / size.height() - screenShape);
        if (!best || distance < bestDistance) {
            best = candidate;
            best->size = size;
            bestDistance = distance;
        }
    }
    if (best)
        return *best;

    // As many columns as the screen shows and as many rows as it holds; the rest scroll in from the right.
    const int shown = std::max((screen.width() - kEdge) / kColumnPitch, 1);
    const int frame = columnsHeight(1, measures) - measures.row;
    const int rows = std::max((screen.height() - kToolbarHeight - frame + kRowGap) / (measures.row + kRowGap), 1);
    return {.offered = fields,
            .columns = std::max((fields + rows - 1) / rows, 1),
            .size = {kEdge + kColumnPitch * shown, columnsHeight(rows, measures)},
            .scrolls = (fields + rows - 1) / rows > shown};
}

CriteriaLayout olderRecordFilterLayout(int fields, int screenHeight)
{
    CriteriaLayout layout;
    const int usable = screenHeight - kOlderScreenMargin;
    layout.offered = std::clamp((usable / kOlderPitch - kOlderFrameRows) * 2, 0, fields);
    layout.columns = kOlderPitch * (layout.offered + kOlderFrameRows) <= usable ? 1 : 2;
    layout.size = {layout.columns == 1 ? kOneColumnWidth : kTwoHalvesWidth,
                   kOlderPitch * (layout.rows() + kOlderFrameRows)};
    return layout;
}

TextTest textTestOf(const FieldDef& field, const QStringList& modes)
{
    const bool newerRules = aplconfig.lZibNewSrchEng();
    if (newerRules && modes.contains("EXAC"))
        return TextTest::Exact;
    const bool inside = field.width > aplconfig.iZibSearchLimit() || (newerRules && modes.contains("INSI"));
    return inside && !modes.contains("LEFT") ? TextTest::Inside : TextTest::Prefix;
}

dlgvyber::dlgvyber(vyber& model, bool plNG, FilterTags* tags) : CriteriaDialog("dlgvyber", model), model_(model)
{
    for (const Record& row : siteListRows("ext_search", model.lcrealalias))
        modes_[row.get<QString>("ext_field")] << row.get<QString>("ext_type");

    const QSize screenSize = screen()->geometry().size();
    if (!plNG && !aplconfig.lZibDlgVyberNG()) {
        design_criterias({.heading = "Prázdno",
                          .headingTip = "Označuje výběr prázdné hodnoty položky",
                          .layout = olderRecordFilterLayout(int(rows_.size()), screenSize.height())});
        return;
    }
    for (Criterion& row : rows_)
        row.Skrt = false;
    tags_ = tags;
    Panel& criteria = body().column();
    design_criterias({.heading = "Položka",
                      .layout = recordFilterLayout(int(rows_.size()), screenSize, measures()),
                      .vatFields = vatFieldsOf(model.lcrealalias),
                      .place = &criteria});
    if (tags_)
        addTagControls();
    sideButtons().text("NG").note();
}

void dlgvyber::addTagControls()
{
    cStitkyListId = model_.cStitkyListId;
    iStitkyAndOr = model_.iStitkyAndOr;
    Panel& line = body().row("Štítky");
    tagCodes_ = &line.display(Binding::holding(QString()))
                     .named("txtStitky")
                     .hint("Seznam štítků")
                     .tip("(žádné štítky)")
                     .chars(30);
    line.button("...",
                [this] {
                    cStitkyListId = tags_->choose(cStitkyListId);
                    showTags();
                })
        .named("cmdStitky")
        .tip("Vyhledání a volba štítků")
        .hint("Vyhledání a volba štítků");
    andOr_ = &line.button("anebo",
                          [this] {
                              iStitkyAndOr = iStitkyAndOr == 1 ? 2 : 1;
                              showTags();
                          })
                  .named("cmdStitkyAndOr")
                  .tip("Spojovací podmínka uvnitř seznamu štítků");
    andOr_->pushButton()->setCheckable(true);
    line.stretch();
    const QSize size = sizeHint();
    setOpeningSize(size.width(), size.height() + line.sizeHint().height() + look::kSpacing);
    showTags();
}

void dlgvyber::showTags()
{
    const QString codes = cStitkyListId.isEmpty() ? QString() : tags_->codesOf(cStitkyListId);
    tagCodes_->setValue(codes);
    tagCodes_->widget()->setToolTip(cStitkyListId.isEmpty() ? QString() : tags_->namesOf(cStitkyListId));
    andOr_->text(iStitkyAndOr == 2 ? "zároveň" : "anebo");
    andOr_->pushButton()->setChecked(iStitkyAndOr == 2);
}

Expr dlgvyber::extraCondition()
{
    if (!tags_)
        return {};
    model_.cStitkyListId = cStitkyListId;
    model_.iStitkyAndOr = iStitkyAndOr;
    if (cStitkyListId.isEmpty())
        return {};
    return inList(Expr::field("id"), tags_->recordsWith(cStitkyListId, iStitkyAndOr == 2));
}

void dlgvyber::clearExtra()
{
    if (!tags_)
        return;
    cStitkyListId.clear();
    iStitkyAndOr = 1;
    showTags();
}

TextTest dlgvyber::textTestFor(const FieldDef& field) const
{
    const auto modes = modes_.find(field.name);
    return textTestOf(field, modes == modes_.end() ? QStringList() : modes->second);
}

bool dlgvyber::searchesWithin(const FieldDef& field) const
{
    return field.type == FieldType::Memo || (field.isText() && textTestFor(field) == TextTest::Inside);
}

Expr dlgvyber::conditionOf(const Criterion& criterion) const
{
    const TextTest test = textTestFor(criterion.field);
    Criterion asked = criterion;
    if (aplconfig.lZibNewSrchEng() && test == TextTest::Prefix && criterion.field.isText()) {
        asked.Klic = as<QString>(asked.Klic).trimmed();
        asked.KlicPlus = as<QString>(asked.KlicPlus).trimmed();
    }
    return recordCondition(asked, test);
}

} // namespace zepir
