#include "framework/menu/toolbar_table.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/menu/text_rows.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/widgets/icons.h"

#include <algorithm>

namespace zepir {

std::vector<ToolbarRow> readToolbarTable(const QString& folder)
{
    using enum ToolbarRow::Typ;
    static const NoCaseMap<ToolbarRow::Typ> types{{"F", Form}, {"U", Application}, {"H", HotKey}};
    std::vector<ToolbarRow> rows;
    for (const TextRow& text : readTextRows(!folder.isEmpty()    ? folder
                                            : oApp.oMojeAplikace ? oApp.oMojeAplikace->cToolbarAdr
                                                                 : zib2000().cToolbarAdr,
                                            "*.toolbar", 6, {"caption", "negen", "form"})) {
        const ToolbarRow row{
            .cislo = text.number(text.column(0)),
            .nazev = text.column(1),
            .typ = types.contains(text.column(2)) ? types.at(text.column(2)) : Hidden,
            .ikona = text.column(3),
            .hotkey = text.column(4),
            .tooltip = text.column(5),
            .caption = text.option("caption"),
            .target = {text.has("form") ? MenuTarget::Kind::Form : MenuTarget::Kind::Action, text.column(1)}};
        if ((row.typ == Form || row.target.exists()) && !holds(text.condition("negen")))
            rows.push_back(row);
    }
    std::ranges::stable_sort(rows, {}, &ToolbarRow::cislo);
    return rows;
}

QIcon preload_images(const QString& name)
{
    if (aplconfig.lZibCustTB() && !name.isEmpty()) {
        const QString size = uziconfig.cZibTBSize().trimmed();
        const QString sizeFolder = QStringList{"16", "32", "48", "64"}.contains(size) ? size : "Common";
        const QString folder = joinPath(oApp.datovy_zdroj, "SPOLECNE/IKONY/" + sizeFolder);
        if (const QStringList files = listFiles(folder, baseNameOf(name) + ".*"); !files.isEmpty())
            return QIcon(resolvePath(joinPath(folder, files.front())));
    }
    return icon(name);
}

} // namespace zepir
