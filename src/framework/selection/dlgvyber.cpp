#include "framework/selection/dlgvyber.h"

#include "framework/context/settings.h"
#include "framework/sys/table_comments.h"

namespace zepir {
namespace {

constexpr int kAnyColumns = 99;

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

TextTest textTestOf(const FieldDef& field, const QStringList& modes)
{
    const bool newerRules = aplconfig.lZibNewSrchEng();
    if (newerRules && modes.contains("EXAC"))
        return TextTest::Exact;
    const bool inside = field.width > aplconfig.iZibSearchLimit() || (newerRules && modes.contains("INSI"));
    return inside && !modes.contains("LEFT") ? TextTest::Inside : TextTest::Prefix;
}

dlgvyber::dlgvyber(vyber& model, bool plNG) : CriteriaDialog("dlgvyber", model)
{
    for (const Record& row : siteListRows("ext_search", model.lcrealalias))
        modes_[row.get<QString>("ext_field")] << row.get<QString>("ext_type");

    if (!plNG && !aplconfig.lZibDlgVyberNG()) {
        design_criterias({.heading = "Prázdno", .headingTip = "Označuje výběr prázdné hodnoty položky"});
        return;
    }
    for (Criterion& row : rows_)
        row.Skrt = false;
    design_criterias({.heading = "Položka", .mostColumns = kAnyColumns, .vatFields = vatFieldsOf(model.lcrealalias)});
    sideButtons().text("NG").note();
}

Expr dlgvyber::conditionOf(const Criterion& criterion) const
{
    const auto modes = modes_.find(criterion.field.name);
    const TextTest test = textTestOf(criterion.field, modes == modes_.end() ? QStringList() : modes->second);
    Criterion asked = criterion;
    if (aplconfig.lZibNewSrchEng() && test == TextTest::Prefix && criterion.field.isText()) {
        asked.Klic = as<QString>(asked.Klic).trimmed();
        asked.KlicPlus = as<QString>(asked.KlicPlus).trimmed();
    }
    return recordCondition(asked, test);
}

} // namespace zepir
