#include "practice/codelists/update/aktcisel.h"

#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/os/folders.h"
#include "practice/codelists/update/choice_dialogs.h"
#include "practice/core/practice_type.h"

namespace zepir {
namespace {

using Kind = ListSource::Kind;

constexpr qsizetype kTypedFolderLength = 50;

/// Nothing when the user cancels any of the dialogs.
std::optional<UpdateChoice> askWhatToLoad(const OfferedVersions& offered, const std::vector<PublishedList>& published,
                                          const QString& title)
{
    dlg_aktcis lists(offered, published, title);
    if (!lists.run())
        return std::nullopt;
    UpdateChoice choice{lists.chosen()};
    if (choice.lists.contains("VYKONY") && LicZepir("D")) {
        dlg_aktvyk procedures;
        if (!procedures.run())
            return std::nullopt;
        choice.lnTypVyk = procedures.lnTypAkt;
    }
    if (choice.lists.contains("PZT")) {
        dlg_aktpzt devices;
        if (!devices.run())
            return std::nullopt;
        choice.lnTypPzt = devices.lnTypAkt;
    }
    return choice;
}

} // namespace

AktCisel::AktCisel(const std::vector<PublishedList>& lists, const QString& name, const QString& title)
    : dlgwiz(name, title), lists_(lists), kind_(uziconfig.lZibInternet() ? Kind::Web : Kind::Medium)
{
    setHelpContextId(kUpdateHelpId);
    const Choices sources = {"aktualizace z \\<webu", "aktualizace z \\<média", "aktualizace z \\<počítače"};
    zibopg& Zibopg1 = body().group("Zadejte způsob aktualizace:").radio("", kind_, sources).named("Zibopg1");
    Zibopg1.optionEnabledIf(int(Kind::Web), [] { return uziconfig.lZibInternet(); }).confirmsWith(cmdOk);

    txtAdresar_ = &body().group("Zadejte adresář, v němž jsou nové číselníky:").field("", cAdresar_);
    txtAdresar_->named("txtAdresar").maxLength(kTypedFolderLength).chars(45).wide();
    txtAdresar_->hint("Adresář, v němž jsou uloženy nové číselníky.").enabledIf([this] { return kind_ != Kind::Web; });
    txtAdresar_->picker([this] { pickFolder(); }, "Vyhledání adresáře s novými číselníky.");
}

void AktCisel::pickFolder()
{
    // The documents folder, as a program's working folder means nothing to the user here.
    const auto folder = kind_ == Kind::Medium
                            ? chooseFolder("E:\\", QString(kUpdateTitle) + " - Vyberte médium a adresář:")
                            : chooseFolder(documentsFolder(), QString(kUpdateTitle) + " - Vyberte adresář:");
    if (folder)
        txtAdresar_->maxLength(int(std::max(kTypedFolderLength, folder->size()))).setValue(*folder);
}

bool AktCisel::accept()
{
    const QString folder = cAdresar_.trimmed();
    if (kind_ != Kind::Web && folder.isEmpty())
        return refuse("Nezadali jste adresář s novými číselníky! Operace nemůže být vykonána!", *txtAdresar_);
    if (kind_ != Kind::Web && !folderExists(folder))
        return refuse("Zadaný adresář neexistuje! Operace nemůže být vykonána!", *txtAdresar_);

    auto run = std::make_unique<Run>(kind_, folder, lists_);
    const std::optional<OfferedVersions> offered = run->alone ? run->source.findVersions() : std::nullopt;
    if (!offered)
        return false;
    run->cNov = *offered;
    run_ = std::move(run);
    return true;
}

void AktCisel::showModal()
{
    dlgwiz::showModal();
    lRetVal = run_ && update(std::move(run_));
}

bool AktCisel::update(std::unique_ptr<Run> run)
{
    const std::optional<UpdateChoice> choice = askWhatToLoad(run->cNov, lists_, windowTitle());
    const std::optional<QString> folder = choice ? run->source.fetchFiles() : std::nullopt;
    if (!folder)
        return false;
    AktCis_1 loading(*folder, *choice, lists_);
    if (!loading.run())
        return false;

    // The other stations need not wait until somebody has read the message.
    run.reset();
    // A list that was not loaded is not reported as a finished update.
    if (!loading.notLoaded().isEmpty())
        return refuse("Tyto číselníky nebyly aktualizovány:\r" + loading.notLoaded().join(u'\r'));
    msg::info("Aktualizace číselníků byla provedena. Podle uvážení spusťte přecenění účtů a receptů.", kUpdateTitle);
    return true;
}

} // namespace zepir
