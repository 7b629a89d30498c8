#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "framework/ui/grid/personal_data.h"
#include "platform/core/text.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/billing/birth_numbers.h"
#include "practice/billing/run.h"
#include "practice/billing/windows/dialog_parts.h"
#include "practice/billing/windows/printing.h"
#include "practice/billing/windows/runs.h"
#include "practice/billing/windows/step_window.h"
#include "practice/core/settings.h"

#include <QDir>
#include <QFile>

namespace zepir {
namespace {

const char* const kBatchTitle = "Dávka rodných čísel";
const char* const kCheckTitle = "Kontrola rodných čísel";
constexpr int kHelpBatch = 503500;
constexpr int kHelpCheck = 503600;

constexpr Step kWriting{.name = "DavkaRC",
                        .title = "Vytvoření dávky rodných čísle do VZP",
                        .logEntry = "Vytvoření dávky rodných čísel do VZP",
                        .passDone = "Zápis rodných čísel je hotov."};
constexpr Step kComparing{.name = "KontroRC",
                          .title = "Kontrola rodných čísel",
                          .logEntry = "Kontrola a aktualizace rodných čísel dle VZP",
                          .passDone = "Kontrola rodných čísel je hotova."};
constexpr Step kUpdating{.name = "KontroRC",
                         .title = "Aktualizace kartotéky pacientů",
                         .logEntry = nullptr,
                         .passDone = "Aktualizace kartotéky je hotova."};

/// What the protocol lists: all of the answer, or only the differences.
class dlg_kontrc : public dlgwiz {
public:
    dlg_kontrc() : dlgwiz("dlg_kontrc", "Výsledky kontroly rodných čísel")
    {
        setHelpContextId(kHelpCheck);
        body()
            .radio("Do protokolu zahrnout:", lnKontRc,
                   {"\\<všechny dodané pacienty", "jen \\<rozdílné aktuální pojišťovny"})
            .named("Zibopg1")
            .confirmsWith(cmdOk);
    }

    Extent lnKontRc = Extent::Chosen;
};

QString answeredTwiceText(const InsurerAnswer& answer, const QStringList& twice)
{
    QStringList named;
    for (const QString& number : twice) {
        QString name;
        QStringList insurers;
        for (const auto& line : answer) {
            if (line[ODPOVED::rod_cis] == number) {
                name = line[ODPOVED::jmeno];
                insurers << line[ODPOVED::cispoj];
            }
        }
        insurers.removeDuplicates();
        named << (number + ' ' + name).trimmed() + " (" + insurers.join(", ") + ')';
    }
    return "Odpověď uvádí u těchto pacientů více současných pojišťoven, a proto jim aktualizace pojišťovnu nezmění:\r" +
           named.join('\r');
}

std::optional<InsurerAnswer> askForAnswer()
{
    const QString folder = batchFolderPath();
    const std::optional<QString> path = chooseFile(
        "Vyhledejte soubor pro kontrolu rodných čísel:", folderExists(folder) ? resolvePath(folder) : QString(),
        "Vyberte soubor (*.O?? *.o?\?)");
    if (!path)
        return std::nullopt;

    InsurerAnswer answer;
    const Status read = runStep(kComparing, [&](Feedback& feedback) -> Status {
        if (!fileExists(*path))
            return Error{0, "Soubor " + QDir::toNativeSeparators(*path) + " neexistuje. Operace bude přerušena!"};
        // Read a line at a time, as a file picked by mistake may be of any size.
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly))
            return Error{0, "Soubor " + QDir::toNativeSeparators(*path) + " nelze přečíst: " + file.errorString() +
                                " Operace bude přerušena!"};
        auto lines = readInsurerAnswer(file, practiceDatabase(), feedback);
        if (!lines)
            return Error{0, "Soubor " + QDir::toNativeSeparators(*path) + ' ' + lines.error().text +
                                " Operace bude přerušena!"};
        answer = *std::move(lines);
        return {};
    });
    if (!read) {
        msg::vystraha(read.error().text, kCheckTitle);
        return std::nullopt;
    }
    if (const QStringList twice = answeredTwice(answer); !twice.isEmpty())
        msg::vystraha(answeredTwiceText(answer, twice), kCheckTitle);
    return answer;
}

} // namespace

void DavkaRC()
{
    oApp.oMojeAplikace->nHelpId = kHelpBatch;
    if (isBlank(uconfig.cZibIcz())) {
        return msg::vystraha("V konfiguaraci není uvedeno IČZ. Proveďte nastavení osobní konfigurace lékaře a spusťte "
                             "operaci znovu.",
                             kBatchTitle);
    }
    const QString folder = batchFolderPath();
    if (folder.isEmpty())
        return msg::vystraha(kNoBatchFolder, "Vytvoření dávky");

    // The file holds the birth number of every registered patient.
    if (!mayTakeOutPersonalFiles(uprava.iZibDavky(), kBatchTitle))
        return;
    const QString name = birthNumberBatchName(uconfig.cZibIcz(), workingDate());
    const std::optional<QString> path =
        chooseFileToSave(kBatchTitle, makeFolder(folder) ? joinPath(folder, name) : name,
                         "Dávka rodných čísel (*." + extensionOf(name) + ")");
    if (!path)
        return;
    const Status written = runStep(
        kWriting, [&](Feedback& feedback) { return writeFile(*path, birthNumberBatch(practiceDatabase(), feedback)); });
    if (written)
        msg::info("Soubor rodných čísel pro VZP byl úspěšně vytvořen:\n" + QDir::toNativeSeparators(*path),
                  kBatchTitle);
    else
        msg::vystraha(written.error().text, kBatchTitle);
}

void KontroRC()
{
    oApp.oMojeAplikace->nHelpId = kHelpCheck;
    std::optional<InsurerAnswer> answer = askForAnswer();
    dlg_kontrc dialog;
    if (!answer || !dialog.run())
        return;
    if (dialog.lnKontRc == Extent::Chosen) {
        std::erase_if(*answer, std::not_fn(isDifference));
        if (answer->empty())
            return msg::info("U všech pacientů jsou uvedeny shodné pojišťovny. Není co tisknout ani aktualizovat.",
                             kCheckTitle);
    }
    if (!answer->empty())
        printProtocol("KontroRc", kCheckTitle, {answer->begin(), answer->end()});
    if (!msg::lanone("Přejete si provést aktualizaci zdravotních pojišťoven v kartotéce pacientů?", true, kCheckTitle))
        return;

    const Status updated =
        runStep(kUpdating, [&](Feedback& feedback) { return updateInsurers(*answer, practiceDatabase(), feedback); });
    if (updated)
        msg::info("Údaje v kartotéce pacientů byly zaktualizovány dle dodaného souboru.", kCheckTitle);
    else
        msg::vystraha(notStored(updated.error()).text, "Chyba");
}

} // namespace zepir
