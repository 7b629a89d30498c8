#include "framework/config/dialogs/frmcolmgr.h"

#include "framework/context/settings.h"

#include <QColorDialog>
#include <QPushButton>

namespace zepir {
namespace {

struct ColourGroup {
    const char* title;
    const SettingRow<int>& foreground;
    const SettingRow<int>& background;
};

std::array<ColourGroup, 4> colourGroups()
{
    return {{{"Barvy na gridu", aplconfig.iZibGrdForeCol, aplconfig.iZibGrdBackCol},
             {"Barvy kontejneru", aplconfig.iZibCntForeCol, aplconfig.iZibCntBackCol},
             {"Barvy editboxu", aplconfig.iZibEdtForeCol, aplconfig.iZibEdtBackCol},
             {"Barvy labelů a čar", aplconfig.iZibLabForeCol, aplconfig.iZibLabBackCol}}};
}

void addButtons(Panel& line, const SettingRow<int>& colours)
{
    for (int number = 1; number <= colours.size(); ++number) {
        const Setting<int>& colour = colours[number];
        const auto choose = [&colour, &line] {
            if (const QColor chosen = QColorDialog::getColor(colourOfSetting(colour()), &line); chosen.isValid())
                colour.set(settingOfColour(chosen));
        };
        zibcmd& button = line.button(QString::number(number), choose).named(colour.name());
        button.pushButton()->setFixedWidth(36);
    }
    line.stretch();
}

} // namespace

frmcolmgr::frmcolmgr() : zibform("frmcolmgr", "Color manager")
{
    makeModal(true);
    Panel& halves = body().row();
    Panel& palette = halves.column();
    for (const ColourGroup& colours : colourGroups()) {
        Panel& group = palette.group(colours.title);
        addButtons(group.row("popředí"), colours.foreground);
        addButtons(group.row("pozadí"), colours.background);
    }
    halves.column().memo({}, edtsource_).named("edtsource");

    Panel& buttons = body().row();
    buttons.stretch();
    buttons.button("Generuj", [this] { generate(); });
    setCancelButton(buttons.button("Konec", [this] { close(); }));
}

void frmcolmgr::generate()
{
    edtsource_.clear();
    for (const ColourGroup& group : colourGroups()) {
        for (const SettingRow<int>* colours : {&group.foreground, &group.background}) {
            for (int number = 1; number <= colours->size(); ++number) {
                const Setting<int>& colour = (*colours)[number];
                edtsource_ += "this." + colour.name().toLower() + " = " + QString::number(colour()) + '\r';
            }
        }
    }
}

} // namespace zepir
