#include "framework/app/backgrounds.h"

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/sys/files.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <algorithm>

namespace zepir {
namespace {

constexpr int kShipped = 1;
constexpr int kOwn = 2;

} // namespace

// One set of pictures serves every screen: they are drawn from SVG at the window's size, so there are no sets of 1366
// and of 1920 pixels to choose between by the screen's width.
QString Background::file() const
{
    return sys_dej_img("pozadi-" + id + ".svg");
}

const std::vector<Background>& pozadi()
{
    static const std::vector<Background> backgrounds{{"01", "Květena"}, {"02", "Vlny"},    {"03", "Kopce"},
                                                     {"04", "Bubliny"}, {"05", "Svítání"}, {"06", "Mlha"}};
    return backgrounds;
}

QString chosenBackground()
{
    if (!uziconfig.lZibPozadi())
        return {};
    if (uziconfig.iZibPozadiType() == kOwn) {
        // Older versions stored a whole path, which means nothing on another computer.
        if (!folderOf(uziconfig.cZibBmpPozadi()).isEmpty()) {
            uziconfig.iZibPozadiType.set(kShipped);
            return pozadi().front().file();
        }
        const QString own = joinPath(oApp.sys_datapath1, "BITMAPY/" + uziconfig.cZibBmpPozadi());
        if (fileExists(own))
            return own;
    }
    const auto named = std::ranges::find(pozadi(), uziconfig.cZibPozadiJmeno(), &Background::nazev);
    return (named == pozadi().end() ? pozadi().front() : *named).file();
}

} // namespace zepir
