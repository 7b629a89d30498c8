#include "practice/codelists/price_dialogs.h"

#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/core/mask.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "tables/cenikvyk.h"

namespace zepir {
namespace {

QString transferFolder()
{
    return firconfig.cZibPrenosAdr().isEmpty() ? documentsFolder() : firconfig.cZibPrenosAdr();
}

/// As the price list's boxes show an amount: thousands apart, two decimals.
QString amount(Decimal value)
{
    return Mask("99 999.99").format(value).trimmed();
}

/// The price is what the patient pays, material included: "500,00 + 500,00 Kč" read as a thousand.
QString materialAndPrice(Decimal material, Decimal price)
{
    const QString charged = amount(price) + " Kč";
    return material.isZero() ? charged : charged + " (z toho materiál " + amount(material) + " Kč)";
}

} // namespace

dlg_impcen::dlg_impcen(const QString& lcTitulek, const QString& table, const QStringList& options)
    : dlgwiz("dlg_impcen", lcTitulek), lcSoubXls(joinPath(transferFolder(), table.toUpper() + ".XLS"))
{
    const auto choose = [this] {
        const auto file = chooseFile("Zadejte název souboru:", transferFolder(), "Sešit Excelu (*.xls *.XLS)");
        lcSoubXls = file.value_or(lcSoubXls);
    };
    file_ = &body().group("Vyhledejte zdrojový XLS soubor:").field("", lcSoubXls);
    file_->named("txtSoubor").chars(50).wide().hint("Cesta a jméno XLS souboru, z něhož se mají data načíst.");
    file_->picker(choose, "Vyhledání souboru, z něhož se mají data načíst.");
    body().group("Cenu načíst do pole:").radio("", lnTyp, options).named("opgTyp");
}

bool dlg_impcen::accept()
{
    // The file is looked for as typed; the extension added afterwards makes a second OK find it. The name keeps its
    // case, which a file system that tells cases apart needs to find the file.
    lcSoubXls = lcSoubXls.trimmed();
    const bool named = !fileNameOf(lcSoubXls).isEmpty();
    const bool found = named && fileExists(lcSoubXls);
    if (named && !lcSoubXls.endsWith(".XLS", Qt::CaseInsensitive))
        lcSoubXls += ".XLS";
    if (found)
        return true;
    msg::varovani(named ? "Nebyl nalezen soubor, ze které se mají data načíst."
                        : "Nezadali jste název XLS souboru, z něhož se mají být data načtena.",
                  "Import dat");
    file_->focus();
    return false;
}

dlg_precen::dlg_precen() : dlgwiz("dlg_precen", "Přecenění výkonů")
{
    Panel& form = body();
    form.field("Zadejte sazbu Kč/min.", lnSazba).mask("999.999");
    form.radio("Výsledky zaokrouhlit na:", lnZaokr, {"\\<desetikoruny", "\\<koruny", "deseti\\<haléře"})
        .named("opgZaokr")
        .confirmsWith(cmdOk);
    form.separator();
    form.text("Výkony budou přeceněny podle vzorce:").note();
    form.text("Cena = Doba * Sazba/min + Materiál").bold();
}

dlg_cenikvyk::dlg_cenikvyk(const Record& entry) : dlgwiz("dlg_cenikvyk", "Výběr cenové varianty")
{
    body().text("Kód byl nalezen v ceníku výkonů.");
    const QStringList variants = {
        " \\<1 - " + entry[CENIKVYK::naz1].trimmed(), " \\<2 - " + entry[CENIKVYK::naz2].trimmed(),
        " \\<3 - " + entry[CENIKVYK::naz3].trimmed(), " \\<4 - Převzít cenu pojišťovny",
        " \\<5 - Nechat nulu, doplním ručně",
    };
    Panel& choice = body().group("Určete cenovou variantu:").row();
    // Unlike the usual option group, only the first two options confirm the dialog.
    choice.radio("", nTypVar, variants).named("opgVarianta").besideFields().confirmsWith(cmdOk, 2);
    Panel& prices = choice.column();
    // Wide enough for the largest price with its material, which is what the choice hangs on.
    const int widest = int(materialAndPrice(Decimal(99'999), Decimal(99'999)).size());
    const auto show = [&prices, widest](int number, Decimal material, Decimal price) {
        prices.display("", Binding::holding(materialAndPrice(material, price)))
            .named("lblCena" + QString::number(number))
            .chars(widest)
            .displayOnly();
    };
    show(1, entry[CENIKVYK::pma1], entry[CENIKVYK::mfc]);
    show(2, entry[CENIKVYK::pma2], entry[CENIKVYK::mfc2]);
    show(3, entry[CENIKVYK::pma3], entry[CENIKVYK::mfc3]);
}

} // namespace zepir
