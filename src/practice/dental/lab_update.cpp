#include "practice/dental/lab_update.h"

#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/db/dbcontrol.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/codelists/update/loading.h"
#include "practice/codelists/update/versions.h"
#include "practice/core/settings.h"
#include "practice/dental/chart_dialogs.h"
#include "tables/stomav.h"

namespace zepir {

namespace {

constexpr char kTitle[] = "Aktualizace číselníků laboratoří";
constexpr char kList[] = "STOMAV";

} // namespace

ListLoader stomavLoader()
{
    // Every line has both values, so that a file cut in its last line is refused rather than read as a wrong code.
    const QStringList columns = {"kod", "naz"};
    return {STOMAV::definition(),
            {.separator = u',',
             .codePage = CodePage::Ibm852,
             .columns = columns,
             .keyColumns = {"kod"},
             .leastValues = columns.size()}};
}

AktLab::AktLab()
    : dlgwiz("AktLab", kTitle), kind_(uziconfig.lZibInternet() ? ListSource::Kind::Web : ListSource::Kind::Medium)
{
    const Choices sources = {"aktualizace z \\<webu", "aktualizace z \\<média", "aktualizace z \\<počítače"};
    body()
        .group("Zadejte způsob aktualizace:")
        .radio("", kind_, sources)
        .named("Zibopg1")
        .optionEnabledIf(int(ListSource::Kind::Web), [] { return uziconfig.lZibInternet(); });
    txtAdresar_ = &body().group("Zadejte adresář, v němž jsou nové číselníky:").field("", cAdresar_);
    txtAdresar_->named("txtAdresar").chars(45).wide().hint("Adresář, v němž jsou uloženy nové číselníky.");
    txtAdresar_->enabledIf([this] { return kind_ != ListSource::Kind::Web; });
    txtAdresar_->picker(
        [this] {
            if (const auto folder = chooseFolder(documentsFolder(), QString(kTitle) + " - Vyberte adresář:"))
                txtAdresar_->setValue(*folder);
        },
        "Vyhledání adresáře s novými číselníky.");
}

bool AktLab::accept()
{
    const QString folder = cAdresar_.trimmed();
    if (kind_ != ListSource::Kind::Web && folder.isEmpty())
        return refuse("Nezadali jste adresář s novými číselníky! Operace nemůže být vykonána!", *txtAdresar_);
    if (kind_ != ListSource::Kind::Web && !folderExists(folder))
        return refuse("Zadaný adresář neexistuje! Operace nemůže být vykonána!", *txtAdresar_);
    source_.emplace(kind_, folder);
    if (kind_ == ListSource::Kind::Web) {
        const auto offered = source_->findVersions();
        if (!offered)
            return false;
        offered_ = offered->value(kList, kNoVersion);
        return true;
    }
    // A file "STOMAV.<version>", as the other lists are named; the highest version is offered.
    folder_ = folder;
    offered_ = kNoVersion;
    for (const QString& file : listFiles(folder, QString(kList) + ".*")) {
        const QString version = file.section(u'.', 1).left(5).remove(u' ');
        if (leadingNumber(version) > leadingNumber(offered_))
            offered_ = version;
    }
    return true;
}

void AktLab::showModal()
{
    dlgwiz::showModal();
    lRetVal = source_ && load();
}

bool AktLab::load()
{
    dlg_aktlab question(offered_);
    if (!question.run() || !question.llAktStomav)
        return false;
    // Row numbers are reused, so no other window may be open on the list meanwhile.
    const ExclusiveAccess alone;
    if (!alone)
        return false;
    const auto folder = folder_.isEmpty() ? source_->fetchFiles() : std::optional(folder_);
    if (!folder)
        return false;
    const Database database = practiceDatabase();
    const ListLoader loader = stomavLoader();
    const QStringList files = listFiles(*folder, QString(kList) + "." + offered_ + "*");
    const auto rows = readList(database, loader, joinPath(*folder, files.value(0, QString(kList) + "." + offered_)));
    Status loaded = rows ? replaceList(database, loader, *rows) : Status(rows.error());
    if (loaded)
        loaded = fconfig.cZibVerStomav.save(offered_);
    if (!loaded) {
        msg::varovani("Číselník stomatologických výrobků podle laboratoří nebyl aktualizován.\n" + loaded.error().text,
                      kTitle);
        return false;
    }
    msg::info("Aktualizace číselníku stomatologických výrobků podle laboratoří byla provedena.", kTitle);
    return true;
}

} // namespace zepir
