#include "practice/attachments/dlg_medi.h"

#include "framework/context/msg.h"
#include "framework/context/sezeni.h"
#include "framework/ui/base/row_markers.h"
#include "framework/ui/dialogs/small_dialogs.h"
#include "framework/ui/grid/personal_data.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/expr/expr.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/os/temp.h"
#include "platform/widgets/icons.h"
#include "practice/attachments/dlg_med2.h"
#include "practice/attachments/faces.h"
#include "practice/core/settings.h"

#include <QDir>
#include <QFileInfo>

namespace zepir {
namespace {

/// A shortcut is there while its original is not: the user looks for the original.
QString missingFileText(const QString& file)
{
    const QFileInfo link(file);
    if (link.isSymLink())
        return "Jejda! Soubor " + QDir::toNativeSeparators(link.symLinkTarget()) + ", na který odkazuje zástupce " +
               QDir::toNativeSeparators(file) + ", nenalezen.";
    return "Jejda! Soubor " + QDir::toNativeSeparators(file) + " nenalezen.";
}

constexpr int kAdd = 40;
constexpr int kRemove = 70;
constexpr int kOpen = 20;

} // namespace

dlg_medi::dlg_medi(const AttachmentsRequest& request)
    : zibdlg("dlg_medi", attachmentsCaption(request.table)), origin_form(request.form), origin_table(request.table),
      origin_id(request.id), destin(attachmentFolder()),
      npravo(request.npravo), owner_{origin_form, origin_table, origin_id},
      media_(zibfrm::open(practiceDatabase(), "MEDIA", CursorUse::NEBUFFEROVAT))
{
    pp_descript = request.description;
    setHelpContextId(307000);
    cmdOk.hide();
    cmdZrus.hide();
    media_.setFilter(Expr::field("id_table") == owner_.id && Expr::field("table") == owner_.table.trimmed()).orThrow();
    media_.first();

    list_ = &addGrid(body(), media_, "lstPrilohy");
    list_->computed("", [](const Record&) { return Value(); })
        .named("obrazek")
        .chars(2)
        .unsorted()
        .drawing([](const Record& row) {
            return icon(attachmentIcon(row.get<int>("addr_typ"), row.get<QString>("address")));
        });
    list_->column("Popis", "descript").chars(50).unsorted();
    list_->computed("Stav", [](const Record&) { return Value(); })
        .named("stav")
        .chars(4)
        .unsorted()
        .aligned(Qt::AlignCenter)
        .drawing([](const Record& row) {
            return faceOf(attachmentState(row.get<QString>("address"), row.get<QString>("computer")));
        });
    list_->lines(8);

    Panel& buttons = body().row();
    buttons.button("Přidat", [this] { add(); }).named("cmdPridat").tip("Přidat odkaz na přílohu").enabledIf([this] {
        return npravo >= kAdd;
    });
    buttons.button("Odebrat", [this] { remove(); })
        .named("cmdOdebrat")
        .tip("Odebere odkaz na přílohu")
        .enabledIf([this] { return npravo >= kRemove && onRow(); });
    buttons.button("Otevřít", [this] { open(); })
        .named("cmdOtevrit")
        .tip("Otevře přílohu v asociovaném programu")
        .enabledIf([this] { return npravo >= kOpen && onRow(); });
    buttons.button("Jít k souboru", [this] { locate(); })
        .named("cmdJitKSouboru")
        .tip("Otevře Průzkumníka na zvoleném souboru")
        .enabledIf([this, takeOut = std::max(kOpen, levelToTakeOut())] { return npravo >= takeOut && onRow(); });
    buttons.button("Opravit popis", [this] { describe(); })
        .named("cmdOpravitPopis")
        .tip("Opravit popis přílohy")
        .enabledIf([this] { return npravo >= kAdd && onRow(); });
    buttons.stretch();
    buttons.button("Zavřít", [this] { finish(false); }).named("cmdZavrit");
}

bool dlg_medi::onRow() const
{
    return !media_.eof();
}

QString dlg_medi::currentFile() const
{
    return joinPath(destin, fileNameOf(media_.get<QString>("address").trimmed()));
}

void dlg_medi::reread()
{
    list_->reload();
    refresh();
    list_->setFocus();
}

void dlg_medi::add()
{
    const qint64 count = attachmentsOf(media_, owner_).count();
    const QString proposal = pp_descript.trimmed() + " #" + QString::number(count + 1);
    dlg_med2 source(proposal);
    if (!source.run())
        return;
    pp_location = source.location;
    pp_descript = source.description;
    pp_loctype = source.kind;
    const QStringList failed = fileAttachments(media_, owner_, pp_location, pp_descript, pp_loctype);
    source.cleanUp();
    if (!failed.isEmpty())
        msg::vystraha("Tyto soubory se nepodařilo přiložit:\n" + failed.join('\n'), windowTitle());
    reread();
}

void dlg_medi::remove()
{
    if (!onRow() || !msg::lanone("Přejete si odstranit odkaz na tento soubor?"))
        return;
    // The file is the namesake in today's folder: the stored path may be another practice's.
    const int kind = media_.get<int>("addr_typ");
    const QString file = currentFile();
    if (kind != int(AttachmentKind::Task) && fileExists(file) &&
        msg::lanone("Přejete si smazat i samotný soubor\r" + QDir::toNativeSeparators(file) + " ?")) {
        if (const Status erased = eraseFile(file); !erased)
            msg::vystraha(erased.error().text, windowTitle());
    }
    media_.remove();
    reread();
}

void dlg_medi::open()
{
    if (!onRow())
        return;
    if (media_.get<int>("addr_typ") == int(AttachmentKind::Internet) && !uziconfig.lZibInternet()) {
        msg::vystraha("Oops! Není nastavené připojení k internetu.");
        return;
    }
    const QString file = currentFile();
    if (!fileExists(file)) {
        msg::info(missingFileText(file));
        return;
    }
    if (!openAttachmentFile(file))
        msg::vystraha("Soubor " + QDir::toNativeSeparators(file) +
                          " nelze otevřít: v počítači není nainstalován program, který by jej zobrazil.",
                      windowTitle());
}

void dlg_medi::locate()
{
    if (!onRow())
        return;
    const QString file = currentFile();
    if (!fileExists(file)) {
        msg::info(missingFileText(file));
        return;
    }
    // The attachments folder holds every patient's files, and a file manager lets all of them out: it is shown a
    // folder of this file alone, under the right that a copy of the record's files to a folder needs.
    if (!mayTakeOut(npravo, levelToTakeOut(), windowTitle()))
        return;
    const QString copy = privateTempFolder() + uniqueName() + '/' + fileNameOf(file);
    Status copied = makeFolder(folderOf(copy));
    if (copied)
        copied = copyFile(file, copy);
    if (!copied) {
        msg::vystraha(copied.error().text, windowTitle());
        return;
    }
    (void)showInFileManager(copy);
}

int dlg_medi::levelToTakeOut() const
{
    try {
        return printLevelOf(practiceDatabase().storedDefinition(origin_table.trimmed()));
    } catch (const Failure&) {
        return personalDataFilesLevel(); // what cannot be looked up counts as personal
    }
}

void dlg_medi::describe()
{
    if (!onRow())
        return;
    const QString old = media_.get<QString>("descript").trimmed();
    dlginputbox box("Přílohy k záznamu", "Nový popis");
    box.txtValue = old;
    if (!box.run() || box.txtValue.trimmed().isEmpty() || box.txtValue.trimmed() == old)
        return;
    media_.set("descript", box.txtValue.trimmed().left(kAddressWidth));
    reread();
}

} // namespace zepir
