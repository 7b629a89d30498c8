#include "practice/billing/windows/hand_over.h"

#include "framework/context/msg.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/billing/batch_folder.h"
#include "practice/billing/windows/dialog_parts.h"

namespace zepir {
namespace {

const char* const kMediumTitle = "Uložení na médium";

struct Wording {
    const char* nothingToCopy;
    const char* pickerTitle;
    const char* copied;
    const char* recordTheDay;
};

/// In the order of `Consignment::Kind`.
constexpr Wording kWordings[] = {
    {"Soubory FDAVKA a KDAVKA neexistují. Není co kopírovat.", "Uložení souboru dávek a faktur na médium",
     "Kopírování souboru dávek a faktur na médium bylo dokončeno.",
     "Mám zapsat datum předání souboru dávek a faktur do evidence?"},
    {"Soubory FDAVKA a KDAVKA neexistují. Není co kopírovat.", "Uložení souboru dávek a faktur EU na médium",
     "Kopírování souboru dávek a faktur za pojištěnce EU na médium bylo dokončeno.",
     "Mám zapsat datum předání souboru dávek a faktur za pojištěnce EU do evidence?"},
    {"Soubor KDAVKA neexistuje. Není co kopírovat.", "Uložení dávky na médium",
     "Kopírování dávky na médium bylo dokončeno.", "Mám zapsat datum předání dávky registračních lístků do evidence?"},
};

const char* titleOf(Portal portal)
{
    switch (portal) {
    case Portal::Vzp:
        return "Odeslání na portál VZP";
    case Portal::Zp:
        return "Odeslání na portál ZP";
    case Portal::Zpmv:
        break;
    }
    return "Odeslání na portál ZPMVČR";
}

enum class Copied { Yes, Failed, Declined };

/// An empty `source` has nothing to copy. The question also guards a copy of the EU part into the folder of the main
/// files, whose names are the same. A file that the row names but that is gone is told, not skipped, so that no
/// hand-over day is recorded for a file that never reached the medium.
Copied copyToMedium(const QString& source, const QString& target, const char* question)
{
    if (fileExists(target) && !msg::lanone(question, false, kMediumTitle)) {
        msg::info("Kopírování nebude provedeno", kMediumTitle);
        return Copied::Declined;
    }
    const Status copied = source.isEmpty() ? Status() : copyFile(source, target);
    return copied || warned(copied.error().text, kMediumTitle) ? Copied::Yes : Copied::Failed;
}

} // namespace

bool handOverOnMedium(const Consignment& consignment)
{
    const Wording& wording = kWordings[int(consignment.kind)];
    if (!fileExists(consignment.kdavka) && !fileExists(consignment.fdavka))
        return warned(wording.nothingToCopy, kMediumTitle);
    const std::optional<QString> folder =
        chooseFolder(mediaFolder(), QString(wording.pickerTitle) + " - Vyberte médium a adresář:");
    if (!folder)
        return warned("Nezadali jste cílový adresář. Kopírování nebude provedeno", kMediumTitle);

    // A failed copy goes on to the other file; only a declined overwrite stops the whole copy.
    const Copied invoices = consignment.kind == Consignment::Kind::Registrations
                                ? Copied::Yes
                                : copyToMedium(consignment.fdavka, joinPath(*folder, fdavkaName(consignment.insurer)),
                                               "Soubor FDAVKA je již na cílovém médiu zapsán. Přejete si jej přepsat?");
    if (invoices == Copied::Declined)
        return false;
    const Copied batches = copyToMedium(consignment.kdavka, joinPath(*folder, kdavkaName(consignment.insurer)),
                                        "Soubor KDAVKA je již na cílovém médiu zapsán. Přejete si jej přepsat?");
    if (batches == Copied::Declined)
        return false;
    msg::info(wording.copied, kMediumTitle);
    return invoices == Copied::Yes && batches == Copied::Yes && msg::lanone(wording.recordTheDay, true, kMediumTitle);
}

bool handOverThrough(Portal portal, const Consignment& consignment)
{
    PortalLauncher launcher(portal, consignment);
    launcher.run();
    return launcher.llPredana && msg::lanone(kWordings[int(consignment.kind)].recordTheDay, true, titleOf(portal));
}

} // namespace zepir
