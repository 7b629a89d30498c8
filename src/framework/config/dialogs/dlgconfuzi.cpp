#include "framework/config/dialogs/dlgconfuzi.h"

#include "framework/config/dialogs/dlgconfapl.h"
#include "framework/config/dialogs/tips.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/kody/outside.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/widgets/look.h"

#include <QColorDialog>
#include <QPainter>
#include <QPushButton>

namespace zepir {
namespace {

/// Values of `iZibPozadiType`, and of `iZibMailing`.
constexpr int kNoBackground = 0;
constexpr int kSuppliedBackground = 1;
constexpr int kOwnBackground = 2;
constexpr int kBySmtp = 2;

QIcon swatchOf(const QColor& colour)
{
    QPixmap swatch(16, 16);
    swatch.fill(look::kBorder);
    QPainter(&swatch).fillRect(1, 1, 14, 14, colour);
    return swatch;
}

Status copyIntoPractice(const QString& picture)
{
    const QString folder = joinPath(oApp.sys_datapath1, "BITMAPY");
    if (samePath(folderOf(picture), folder))
        return {};
    ZEPIR_TRY(makeFolder(folder));
    return copyFile(picture, joinPath(folder, fileNameOf(picture)));
}

} // namespace

dlgconfuzi::dlgconfuzi(const QString& name) : dlgconf(name, "Nastavení uživatelské konfigurace")
{
    setHelpContextId(409500);
    zibpgf& pages = body().pages();
    addSystem(pages.page("\\<Systém"));
    addPrinting(pages.page("\\<Tisky"));
    addArchiving(pages.page("Archivace"));
    addMail(pages.page("\\<Email"));
    addErgonomics(pages.page("Ergonomie"));
    pages.onPageChange([this, &pages](int) {
        if (pages.currentWidget() == printPage)
            resetUnusedFillColour();
    });
}

void dlgconfuzi::addBackground(Panel& page)
{
    const auto typeIs = [this](int type) -> Condition {
        return [this, type] { return get(uziconfig.iZibPozadiType) == type; };
    };
    const auto chooseSupplied = [this] {
        if (QString chosen = get(uziconfig.cZibPozadiJmeno); spustodlg("dlg_sel_bg", &chosen) && !chosen.isEmpty())
            set(uziconfig.cZibPozadiJmeno, chosen);
    };
    page.check(" Zobrazovat obrázek na pozadí", setting(uziconfig.lZibPozadi)).onChange([this] { switchBackground(); });
    Panel& choice = page.row().enabledIf(isOn(uziconfig.lZibPozadi));
    choice.setContentsMargins(20, 0, 0, look::kSpacing);
    choice.radio("", setting(uziconfig.iZibPozadiType), {"dodané pozadí", "vlastní pozadí"}).besideFields();
    Panel& pictures = choice.column();
    pictures.row()
        .field("", setting(uziconfig.cZibPozadiJmeno))
        .hint("Dodaný obrázek použitý na pozadí")
        .picker(chooseSupplied)
        .pickOnly()
        .enabledIf(typeIs(kSuppliedBackground));
    pictures.row()
        .field("", setting(uziconfig.cZibBmpPozadi))
        .hint("Vlastní obrázek použitý na pozadí")
        .picker([this] { chooseOwnBackground(); })
        .pickOnly()
        .enabledIf(typeIs(kOwnBackground));
}

void dlgconfuzi::switchBackground()
{
    const bool shown = get(uziconfig.lZibPozadi);
    set(uziconfig.iZibPozadiType, shown ? kSuppliedBackground : kNoBackground);
    set(uziconfig.cZibPozadiJmeno, shown ? as<QString>(uziconfig.cZibPozadiJmeno.defaultValue()) : QString());
    set(uziconfig.cZibBmpPozadi, {});
}

void dlgconfuzi::chooseOwnBackground()
{
    const auto picture = chooseFile("Vlastní pozadí", {}, "Bitmapa (*.png *.bmp *.jpg *.gif)");
    if (!picture)
        return;
    if (const Status copied = copyIntoPractice(*picture))
        set(uziconfig.cZibBmpPozadi, fileNameOf(*picture));
    else
        warn(copied.error().text);
}

void dlgconfuzi::addSystem(Panel& page)
{
    addBackground(page);
    page.check(" Zobrazovat úvodní vítací obrázek", setting(uziconfig.lZibUvod));
    page.check(" Připojovat se automaticky na Internet", setting(uziconfig.lZibInternet))
        .hint(R"(Příznak "Připojovat se na Internet".)");
    page.check(" DavaRodadi", setting(uziconfig.lZibInfSys)).hint(R"(Příznak "Povolit funkci DavaRodadi".)");
    Panel& tips = page.row().named("tips");
    tips.check(R"( Zobrazovat "Tipy dne")", setting(uziconfig.lZibTips_On_Start));
    tips.button("Nastavit výchozí", resetTips);
    tips.button("Aktualizovat z Internetu", downloadTips);
    page.check("Pamatovat si seznam naposledy otevřených formulářů", setting(uziconfig.lZibSessSave))
        .hint("Zapamatuje si seznam naposledy otevřených formulářů a při startu programu je obnoví");
    page.check(" Zapnout bublinkovou nápovědu na každý údaj", setting(uziconfig.lZibBublHelp))
        .hint(R"(Příznak " Zapnout bublinkovou nápovědu na každý údaj".)");
}

zibcmd& dlgconfuzi::addColourButton(Panel& row, const Setting<int>& key)
{
    zibcmd& button = row.button("...", [this, &key] {
        if (const QColor chosen = QColorDialog::getColor(colourOfSetting(get(key)), this); chosen.isValid())
            set(key, settingOfColour(chosen));
    });
    onRefresh(&button, [this, &key, &button] { button.pushButton()->setIcon(swatchOf(colourOfSetting(get(key)))); });
    return button.named(key.name());
}

void dlgconfuzi::resetUnusedFillColour()
{
    if (!get(uziconfig.lZibBgOff))
        set(uziconfig.iZibBgColor, settingOfColour(Qt::white));
}

void dlgconfuzi::addPrinting(Panel& page)
{
    printPage = &page;
    page.check(" Kreslit v sestavách písmena, čáry a rámečky černou barvou", setting(uziconfig.lZibPenOff))
        .hint(R"(Příznak "Sestavy kreslit černou barvou".)");
    Panel& fill = page.row();
    fill.check(" Vyplňovat pozadí, plochy a rámečky zvolenou barvou", setting(uziconfig.lZibBgOff)).onChange([this] {
        resetUnusedFillColour();
    });
    addColourButton(fill, uziconfig.iZibBgColor).enabledIf(isOn(uziconfig.lZibBgOff));
    page.check(" Před tiskem resetovat HP driver", setting(uziconfig.lZibRstHpDrv))
        .hint(R"(Příznak "Resetovat před tiskem ovladač HP tiskáren")");
    page.check(" Respektovat při tisku nastavení ovladače", setting(uziconfig.lZibLoadPrnDrv))
        .hint("Respektuje před tiskem nastavení tiskového ovladače");
}

void dlgconfuzi::addArchiving(Panel& page)
{
    btnvyberdir(page.field("Adresář užívaný pro archivaci", setting(uziconfig.cZibZalAdr)))
        .pickOnly()
        .hint("Adresář užívaný pro archivaci");
    page.check(" Vymazávat před archivací obsah cílového média", setting(uziconfig.lZibArchVymaz))
        .hint("Povolí výmaz obsahu cílového média před archivací");
}

void dlgconfuzi::addMail(Panel& page)
{
    Panel& method = page.row();
    method.radio("Odesílat emaily pomocí :", setting(uziconfig.iZibMailing),
                 {"MAPI klientem", "SMTP serveru", "MS Outlook"});
    method.button("", [] { dlgconfsmtp().run(); })
        .named("cmdSmtp")
        .icon("701")
        .hint("Nastavení poštovního serveru")
        .enabledIf([this] { return get(uziconfig.iZibMailing) == kBySmtp; });
    page.field("e-mail adresa uživatele", setting(uziconfig.cZibEmail)).hint("e-mail adresa uživatele");
    page.check("Posílat email sám sobě jako BCC", setting(uziconfig.lZibSelfSend))
        .hint("Posílat email sám sobě jako BCC (skrytou kopii)");
}

void dlgconfuzi::addDateWarning(Panel& page)
{
    page.check(" Být varován při změněném pracovním datu", setting(uziconfig.lZibDatum_Warn))
        .hint("Být varován hlášením při změněném pracovním datu");
    page.check(" Zvuková výstraha", setting(uziconfig.lZibDatum_Wav))
        .hint("Být varován zvukovým hlášením při změněném pracovním datu")
        .enabledIf(isOn(uziconfig.lZibDatum_Warn));
    Panel& sound = page.row();
    zibtxt& file = sound.field("Varovný zvuk", setting(uziconfig.cZibWarn_Wav));
    file.picker([&file] { takePath(file, chooseFile("Vyberte zvukový soubor", {}, "wav (*.wav)")); },
                "Výběr zvukového souboru");
    sound.button("", [this] { hlaseni(get(uziconfig.cZibWarn_Wav).trimmed()); })
        .named("cmdPrehrat")
        .icon("nxtrec_s")
        .tip("Přehrát zvukový soubor");
}

void dlgconfuzi::addErgonomics(Panel& page)
{
    // Three blanks in a caption mark where it breaks.
    const auto wrapped = [](QString caption) { return caption.replace("   ", "\n"); };
    page.check(" Při vstupu do položky označit data jako vybraná", setting(uziconfig.lZibSelOnEnt))
        .hint("Při vstupu do položky označit data jako vybraná");
    Panel& colour = page.row();
    colour.text("Barva pozadí právě vybrané položky");
    addColourButton(colour, uziconfig.iZibBackColor);
    page.check(" Ignorovat klávesu Enter na tlačítkách vybírajících z číselníku", setting(uziconfig.lZibNoEnterBtn))
        .hint("Igorovat klávesu Enter na tlačítkách vybírajících z číselníku");
    addDateWarning(page);
    page.check(wrapped(" Automatické generování nových záznamů   na formuláři bez dotazu"),
               setting(uziconfig.lZibAutoGenRec))
        .hint("Automatické generování nových záznamů na formuláři bez dotazu spolu s okamžitým použitím nového záznamu "
              "do předhozího souběžně vytvářeného dokladu");
    page.check(" Používat klávesové zkratky na pravou ruku", setting(uziconfig.lZibHotKeyR))
        .hint(R"(Povolit používání klávesových zkratek "pouze pravou rukou")");
    page.check(wrapped(" Při změně velikosti formuláře měnit velikost písma   v seznamech"),
               setting(uziconfig.lZibResizeGrid))
        .hint("Povolit přizpůsobení velikosti písma v seznamech velikosti formuláře.");
    page.check(" Používat odělování numerických hodnot", setting(uziconfig.lZibTisice))
        .hint("Oddělování numerických řádů mezerami.");
}

bool dlgconfuzi::validace()
{
    const bool lacksPicture = get(uziconfig.lZibPozadi) && get(uziconfig.iZibPozadiType) == kOwnBackground &&
                              get(uziconfig.cZibBmpPozadi).isEmpty();
    if (lacksPicture)
        msg::vystraha("Nemáte zvoleno vlastní grafické pozadí aplikace!", "Pozor!");
    return !lacksPicture;
}

void dlgconfuzi::post_save()
{
    menuActions().run("change_bg");
}

} // namespace zepir
