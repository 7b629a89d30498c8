#include "framework/ui/dialogs/colbugs.h"

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/os/temp.h"

namespace zepir {

void colbugs::pridej_chybu(const QString& pcKlic, const QString& pcPolozka, const QString& pcPopis, int pnLevel,
                           bool plNeukazovat)
{
    if (!pcKlic.isEmpty() && std::ranges::count(items_, pcKlic, &Item::klic) > 0)
        throw Failure(0, "Chyba s klíčem " + pcKlic + " už v seznamu je.");
    items_.push_back({
        .klic = pcKlic.isEmpty() ? uniqueName() : pcKlic,
        .polozka = pcPolozka,
        .popis = pcPopis.isEmpty() ? "Podrobnější popis chyby není k dispozici." : pcPopis,
        .level = pnLevel == 0 ? kHighestLevel : pnLevel,
        .neukazovat = plNeukazovat,
    });
}

void colbugs::zobraz_chyby() const
{
    QStringList lines;
    QStringList descriptions;
    for (const Item& item : items_) {
        if (!item.neukazovat) {
            lines << item.polozka;
            descriptions << item.popis;
        }
    }
    if (lines.isEmpty())
        return;

    int selected = 1;
    dlgwiz dlgbugshow("dlgbugshow", pcTitulek.isEmpty() ? "Chyby nalezené během účtování" : pcTitulek);
    Panel& both = dlgbugshow.body().row();
    both.list("", selected, lines).lines(10).named("lstBugy").hint("Nalezené chyby");
    both.memo("", [&] { return descriptions[selected - 1]; }).named("txtBug").hint("Popis vybrané chyby");
    dlgbugshow.run();
}

} // namespace zepir
