#include "framework/ui/base/row_markers.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/core/no_case.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/widgets/icons.h"

namespace zepir {
namespace {

/// Values of `MEDIA.addr_typ`.
constexpr int kInternetLink = 2;
constexpr int kTaskLink = 5;

std::optional<Record> firstAttachment(const QString& table, int id)
{
    Cursor media = practiceDatabase().cursor("MEDIA");
    return media.seek("id_table", {table.toUpper(), id}) ? std::optional(media.record()) : std::nullopt;
}

/// The record's tasks that are the current user's, the linked one first: the task list shows only these.
std::vector<int> tasksOfRecord(const QString& table, int id, int linked)
{
    std::vector<int> tasks{linked};
    const Rows links = practiceDatabase()
                           .rows("MEDIA")
                           .matching("id_table", id)
                           .where([&](const Record& link) {
                               return as<int>(link.value("addr_typ")) == kTaskLink &&
                                      equalsNoCase(link.get<QString>("table").trimmed(), table);
                           })
                           .orderedBy("id_tablu");
    const Cursor ukoly = practiceDatabase().cursor("UKOLY");
    for (const Record& link : links) {
        const int task = link.get<QString>("address").trimmed().toInt();
        if (std::ranges::find(tasks, task) != tasks.end())
            continue;
        const std::optional<Record> row = ukoly.rows().matching("id", task).first();
        if (row && row->get<QString>("komu").trimmed() == oApp.cUzivatel.trimmed())
            tasks.push_back(task);
    }
    return tasks;
}

/// Turns the open task list to the task, among the user's tasks of the record; opens the list when none is open.
void openTask(const QString& table, int id, int linked)
{
    if (!forms().contains("Ukoly1n"))
        return;
    const SynchRequest request = SynchRequest::among(tasksOfRecord(table, id, linked));
    if (oApp.oSession->synchform("FrmUkoly1n", request) || !oApp.oSession->spustform("Ukoly1n"))
        return;
    oApp.oSession->synchform("FrmUkoly1n", request);
}

} // namespace

QString attachmentFolder()
{
    const QString own = as<QString>(oApp.oFConfig.find("cZibMMdir").value_or(Value()));
    return isBlank(own) ? joinPath(oApp.sys_datapath1, "MEDIA") : own.trimmed();
}

QIcon rowMarker(bool hasTask, bool hasAttachment)
{
    if (hasTask)
        return icon(hasAttachment ? "ukolmedia" : "ukol");
    return hasAttachment ? icon("sponka") : QIcon();
}

void openFirstAttachment(const QString& table, int id)
{
    const std::optional<Record> attachment = firstAttachment(table, id);
    if (!attachment)
        return;
    if (as<int>(attachment->value("addr_typ")) == kTaskLink) {
        // The linked task's id is the row's address.
        openTask(table, id, attachment->get<QString>("address").trimmed().toInt());
        return;
    }
    if (as<int>(attachment->value("addr_typ")) == kInternetLink && !uziconfig.lZibInternet()) {
        msg::vystraha("Oops! Není nastavené připojení k internetu.");
        return;
    }
    const QString file = joinPath(attachmentFolder(), fileNameOf(attachment->get<QString>("address").trimmed()));
    if (!fileExists(file))
        return;
    if (const Status opened = openAttachmentFile(file); !opened)
        msg::vystraha(opened.error().text);
}

Status openAttachmentFile(const QString& file)
{
    if (extensionOf(file).compare("url", Qt::CaseInsensitive) != 0)
        return openDocument(file);
    // A link file names its address on a line of its own; the desktop need not know the format.
    const Result<QByteArray> link = readFile(file);
    if (!link)
        return link.error();
    for (const QByteArray& line : link->split('\n')) {
        if (line.trimmed().startsWith("URL="))
            return openWebAddress(QString::fromUtf8(line.trimmed().mid(4)));
    }
    return Error{0, "Soubor " + file + " neobsahuje adresu."};
}

} // namespace zepir
