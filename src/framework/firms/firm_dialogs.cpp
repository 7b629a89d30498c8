#include "framework/firms/firm_dialogs.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/db/folders.h"
#include "framework/db/practice.h"
#include "framework/firms/datzdroj.h"
#include "framework/firms/zibfirma.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

namespace zepir {
namespace {

constexpr int kHelpId = 600000;
constexpr int kNameLength = 30;
constexpr int kDialogWidth = 620;
constexpr int kEarliestYear = 1900;
constexpr char kPickerTip[] = "Vyhledání dat";

struct Subfolder {
    const char* control;
    const char* name;
    const char* caption;
};

constexpr Subfolder kSubfolders[] = {
    {"Zibchkbitmapy", "BITMAPY", "Vymazat včetně obsahu složky .\\BITMAPY"},
    {"Zibchkzalohy", "ZALOHY", "Vymazat včetně obsahu složky .\\ZALOHY"},
    {"Zibchkdavky", "DAVKY", "Vymazat včetně obsahu složky .\\DAVKY"},
    {"Zibchkodsunuto", "ODSUNUTO", "Vymazat včetně obsahu složky .\\ODSUNUTO"},
    {"Zibchkmedia", "MEDIA", "Vymazat včetně obsahu složky .\\MEDIA"},
    {"Zibchkdekurzy", "DEKURZY", "Vymazat včetně obsahu složky .\\DEKURZY"},
    {"Zibchkerecept", "ERECEPTY", "Vymazat včetně obsahu složky .\\ERECEPTY"},
};

/// Lets the user pick the folder under which the practice gets the first free "DATA<n>".
void pickDataFolder(QString& folder, const QString& prompt)
{
    if (const auto picked = chooseFolder(oApp.datovy_zdroj, prompt)) {
        const QString name = datzdroj::get_freedatadir(*picked);
        folder = name.isEmpty() ? QString() : withSlash(*picked) + name;
    }
}

void pickLogo(QString& logo)
{
    logo = chooseFile("Logo", folderOf(logo), "Bitmapa (*.bmp *.jpg *.gif *.BMP *.JPG *.GIF)").value_or(logo);
}

QString capitalised(const QString& name)
{
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && trimmed[0].isLower() ? trimmed[0].toUpper() + trimmed.mid(1) : name;
}

bool refused(const QString& text, Control* culprit = nullptr)
{
    msg::chyba(text);
    if (culprit)
        culprit->focus();
    return false;
}

bool fitsRegister(const QString& folder)
{
    const Status fits = FirmRegister::canHold(folder);
    return fits || refused(fits.error().text);
}

QString proposedCopyOf(const QString& folder)
{
    const QString bare = withoutSlash(folder);
    return dej_datadir(fileNameOf(bare).startsWith("DATA", Qt::CaseInsensitive) ? folderOf(bare) : oApp.datovy_zdroj);
}

} // namespace

dlgpridejfirmu::dlgpridejfirmu()
    : zibdlg("dlgpridejfirmu", oApp.oMojeAplikace->oFirmWords.adding), txtData(dej_datadir()), txtLogo(kEmptyLogo),
      txtRok(Clock::today().year())
{
    setHelpContextId(kHelpId);
    setOpeningSize(kDialogWidth, 0);
    Panel& form = body();
    form.field("Název", txtNazev).named("txtNazev").maxLength(kNameLength).wide();
    form.field("Umístění dat", txtData)
        .named("txtData")
        .wide()
        .picker([this] { pickDataFolder(txtData, "Kam založit firmu?"); }, kPickerTip)
        .pickOnly();
    form.field("Logo", txtLogo).named("txtLogo").wide().picker([this] { pickLogo(txtLogo); }, kPickerTip).pickOnly();
    zibfirma(form.row(" "), txtLogo);
    form.field("Poznámka", txtPoznamka).named("txtPoznamka").maxLength(50).wide();
}

bool dlgpridejfirmu::accept()
{
    if (isBlank(txtNazev))
        return refused("Musíte určit název firmy!");
    if (txtData.isEmpty())
        return refused("Musíte určit místo pro uložení dat firmy!");
    if (txtLogo.isEmpty())
        return refused("Musíte určit logo firmy!");
    txtNazev = capitalised(txtNazev);
    return fitsRegister(txtData);
}

dlgzmenfirmu::dlgzmenfirmu(Operation operation, const Firm& firm)
    : zibdlg("dlgzmenfirmu", operation == Operation::Copy ? "Kopie firmy" : "Změna firmy"), ZibtxtNazev(firm.nazev),
      Zibtxtdata(operation == Operation::Copy ? proposedCopyOf(firm.datapath) : firm.datapath),
      Zibtxtlogo(firm.bitmapa), txtRok(firm.zpracrok), txtPoznamka(firm.poznamka), typ_operace(operation),
      present_(firm)
{
    setHelpContextId(kHelpId);
    setOpeningSize(kDialogWidth, 0);
    const auto changing = [operation] { return operation == Operation::Change; };
    Panel& form = body();
    form.display("Název firmy", [this] { return present_.nazev; }).named("txtNazevS").wide();
    name_ = &form.field(" ", ZibtxtNazev).named("ZibtxtNazev").maxLength(kNameLength).wide().visibleIf(changing);
    form.display("Umístění dat firmy", [this] { return present_.datapath; }).named("txtDataS").wide();
    folder_ = &form.field(" ", Zibtxtdata)
                   .named("Zibtxtdata")
                   .wide()
                   .readOnlyIf(changing)
                   .picker([this] { pickDataFolder(Zibtxtdata, "Kam zkopírovat firmu?"); }, kPickerTip)
                   .pickOnly();
    form.display("Logo firmy", [this] { return present_.bitmapa; }).named("txtLogoS").wide();
    form.field(" ", Zibtxtlogo)
        .named("Zibtxtlogo")
        .wide()
        .visibleIf(changing)
        .picker([this] { pickLogo(Zibtxtlogo); }, kPickerTip)
        .pickOnly();
    zibfirma(form.row(" "), Zibtxtlogo);
    year_ = &form.field("Zpracovávaný rok", txtRok).named("txtRok").mask("9999").unit("(účetní období)");
    form.field("Informace o firmě", txtPoznamka).named("txtPoznamka").maxLength(80).wide();
}

bool dlgzmenfirmu::accept()
{
    const bool copying = typ_operace == Operation::Copy;
    if (!copying && isBlank(ZibtxtNazev))
        return refused("Musíte určit jméno firmy!", name_);
    if (txtRok < kEarliestYear)
        return refused("Musíte určit rok zpracování firmy!", year_);
    if (copying && (Zibtxtdata.isEmpty() || samePath(Zibtxtdata, present_.datapath) || folderExists(Zibtxtdata)))
        return refused("Musíte určit odlišné umístění kopie firmy!", folder_);
    ZibtxtNazev = capitalised(ZibtxtNazev);
    return fitsRegister(Zibtxtdata);
}

dlgvymazfirmu::dlgvymazfirmu(const Firm& firm) : zibdlg("dlgvymazfirmu", oApp.oMojeAplikace->oFirmWords.removing)
{
    setHelpContextId(kHelpId);
    setOpeningSize(kDialogWidth, 0);
    Panel& form = body();
    form.display("Název", Binding::holding(firm.nazev)).named("txtNazev").wide();
    form.display("Umístění dat", Binding::holding(firm.datapath)).named("txtData").wide();
    form.text("Následkem této operace dojde k fyzickému výmazu souborů obsahující data této firmy. Tato operace je "
              "nevratná. Můžete rovněž ovlivnit výmaz podadresářů s obrázky a záložními kopiemi.")
        .alarm();
    for (size_t i = 0; i < ticked_.size(); ++i)
        form.check(kSubfolders[i].caption, ticked_[i]).named(kSubfolders[i].control);
    form.separator();
    form.check("Vymazat všechny složky", all_).named("Zibchkall").onChange([this] { ticked_.fill(all_); });
}

QStringList dlgvymazfirmu::subfolders() const
{
    QStringList names;
    for (size_t i = 0; i < ticked_.size(); ++i) {
        if (ticked_[i])
            names << kSubfolders[i].name;
    }
    return names;
}

} // namespace zepir
