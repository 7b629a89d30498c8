#include "framework/firms/data_wizard.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/firms/datzdroj.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/base/zibdlg.h"
#include "platform/os/paths.h"

namespace zepir {
namespace {

using Step = zibwiz::Step;

enum class Purpose { Create = 1, Join = 2 };

/// The pages share one size, so that the buttons stay under the pointer.
class Page : public zibwiz {
public:
    explicit Page(const QString& name) : zibwiz(name, "Průvodce připojením databáze") { setOpeningSize(560, 280); }

    zibtxt& folderBox(QString& folder)
    {
        zibtxt& box = body().field({}, folder).named("cCesta").wide();
        body().stretch();
        return box;
    }
};

Step askPurpose(Purpose& nTyp)
{
    Page page("dlgdbf1");
    page.body().text("Vítejte v programovém systému Nexo.").heading();
    page.body().text("Systém Vám nyní umožní založit novou databázi\nnebo zpřístupnit existující databázi na síti.");
    page.body()
        .group("Zvolte činnost:")
        .radio({}, nTyp, {"Vytvoření nové databáze", "Zpřístupnění již existující databáze"})
        .named("nTyp");
    page.body().stretch();
    page.Cmdzpet.hidden();
    return page.ask();
}

Step askNewFolder(QString& cCesta)
{
    const auto pick = [&] {
        const auto picked = chooseFolder(cCesta, "Určete složku pro uložení Vašich dat");
        if (!picked)
            return;
        const QString folder = withSlash(*picked);
        cCesta = folder.endsWith("DATA/", Qt::CaseInsensitive) ? folder : joinPath(folder, "Data/");
    };
    Page page("dlgdbf21");
    page.body().text("Určete adresář pro uložení Vašich dat.").heading();
    page.body().text("V případě, že souhlasíte s nabídnutým\nadresářem, stiskněte tlačítko [Další].");
    page.folderBox(cCesta)
        .picker(pick, "Hledání...")
        .pickOnly()
        .hint("Určete cílovou složku pro data, která budou spravována tímto programem.");
    return page.ask();
}

Step askExistingFolder(QString& cCesta)
{
    bool found = datzdroj::isDataSource(cCesta);
    const auto pick = [&] {
        const QString folder = withSlash(chooseFolder(cCesta, "Nalezněte složku s Vašimi daty").value_or(""));
        if (datzdroj::isDataSource(folder)) {
            cCesta = folder;
            found = true;
        } else {
            msg::chyba("V zadaném adresáři nebyla nalezena potřebná data.");
        }
    };
    Page page("dlgdbf22");
    page.body().text("Najděte na síti existující databázi pro\nVáš systém.").heading();
    page.body().text("V případě, že souhlasíte s nabídnutou\ndatabází, stiskněte tlačítko [Další].");
    page.folderBox(cCesta)
        .picker(pick, "Hledání...")
        .pickOnly()
        .hint("Zvolte složku, ve které již jsou data spravovaná tímto programem.");
    page.cmdOk.enabledIf([&] { return found; });
    return page.ask();
}

Step confirmFolder(QString& cCesta)
{
    Page page("dlgdbf3");
    page.body().text("Váš systém bude pracovat s daty uloženými\nv adresáři:").heading();
    page.folderBox(cCesta).readOnly();
    page.cmdOk.text("\\<Dokončit");
    return page.ask();
}

} // namespace

QString datawizard()
{
    constexpr int kPages = 3;
    const QString proposal = resolvePath("C:/" + oApp.oMojeAplikace->cImplicDatAdr + "/Data/");
    Purpose purpose = Purpose::Create;
    QString folder;
    for (int page = 1; page <= kPages;) {
        Step step = Step::Cancel;
        if (page == 1) {
            step = askPurpose(purpose);
            folder = proposal;
        } else if (page == 2) {
            step = purpose == Purpose::Create ? askNewFolder(folder) : askExistingFolder(folder);
        } else {
            step = confirmFolder(folder);
        }
        if (step == Step::Cancel)
            return {};
        page += step == Step::Next ? 1 : -1;
    }
    return folder;
}

} // namespace zepir
