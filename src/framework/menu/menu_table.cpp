#include "framework/menu/menu_table.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/menu/text_rows.h"
#include "framework/print/catalogue.h"

#include <algorithm>

namespace zepir {
namespace {

MenuTarget targetOf(const TextRow& row, const QString& text)
{
    using enum MenuTarget::Kind;
    static const NoCaseMap<MenuTarget::Kind> kinds{
        {"menu", Popup}, {"form", Form}, {"report", Report}, {"action", Action}};
    const QStringList words = text.simplified().split(' ');
    if (words.size() != 2 || !kinds.contains(words[0]))
        row.refuse(QString("„%1“ není cíl položky").arg(text));
    return {kinds.at(words[0]), words[1]};
}

MenuRow::Typ typOf(const QString& letter)
{
    return letter == "U" ? MenuRow::Typ::Permanent : letter == "S" ? MenuRow::Typ::Shortcut : MenuRow::Typ::Ordinary;
}

} // namespace

bool MenuTarget::exists() const
{
    switch (objekt) {
    case Kind::Form:
        return forms().contains(nazproc);
    case Kind::Report:
        return forms().contains("dlgtisk2") && shippedTemplates().typeOf(nazproc);
    case Kind::Action:
        return menuActions().contains(nazproc);
    default:
        return true;
    }
}

std::vector<MenuRow> readMenuTable(const QString& folder)
{
    std::vector<MenuRow> rows;
    for (const TextRow& row :
         readTextRows(!folder.isEmpty()    ? folder
                      : oApp.oMojeAplikace ? oApp.oMojeAplikace->cMenuAdr
                                           : zib2000().cMenuAdr,
                      "*.menu", 4, {"typ", "tooltip", "ikona", "skipfor", "negen", "licence", "mark"})) {
        rows.push_back({.nadriz = row.column(0),
                        .cislo = row.number(row.column(1)),
                        .prompt = row.column(2),
                        .target = targetOf(row, row.column(3)),
                        .typ = typOf(row.option("typ")),
                        .tooltip = row.option("tooltip"),
                        .ikona = row.option("ikona"),
                        .skipfor = row.condition("skipfor"),
                        .negen = row.condition("negen"),
                        .licence = row.has("licence") ? row.number(row.option("licence")) : 0,
                        .mark = row.has("mark")});
    }
    std::ranges::stable_sort(rows, {}, &MenuRow::cislo);
    return rows;
}

} // namespace zepir
