#include "framework/app/dlg_sel_bg.h"

#include "framework/app/backgrounds.h"
#include "platform/widgets/panel.h"

#include <QImageReader>
#include <QPushButton>

namespace zepir {

dlg_sel_bg::dlg_sel_bg(QString* name) : zibpdlg("dlg_sel_bg", "Zvolte si grafické pozadí aplikace")
{
    constexpr QSize kThumbnail(176, 99);
    constexpr int kPerRow = 3;

    Panel* row = nullptr;
    int count = 0;
    for (const Background& background : pozadi()) {
        if (count++ % kPerRow == 0)
            row = &body().row();
        const auto choose = [this, name, chosen = background.nazev] {
            *name = chosen;
            finish(true);
        };
        QPushButton* button =
            row->button("", choose).named("img_bg" + background.id).tip(background.nazev).llacceptenter().pushButton();
        QImageReader picture(background.file());
        picture.setScaledSize(kThumbnail * 2);
        button->setIcon(QPixmap::fromImage(picture.read()));
        button->setIconSize(kThumbnail);
        button->setAccessibleName(background.nazev);
    }
    cmdOk.hidden();
}

} // namespace zepir
