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

/// The record's tasks that are the current user's, in the order of their links: the task list shows only these, and
/// stands on the first. Another user's task is not shown, even where its link comes first.
std::vector<int> tasksOfRecord(const QString& table, int id)
{
    std::vector<int> tasks;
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
    // A task link under the paper clip opens nothing: only the task's own mark leads to a task.
    if (!attachment || as<int>(attachment->value("addr_typ")) == kTaskLink)
        return;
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

void openTaskOfRow(const QString& table, int id)
{
    if (!forms().contains("Ukoly1n"))
        return;
    const std::vector<int> tasks = tasksOfRecord(table, id);
    if (tasks.empty())
        return;
    const SynchRequest request = SynchRequest::among(tasks);
    if (oApp.oSession->synchform("FrmUkoly1n", request) || !oApp.oSession->spustform("Ukoly1n"))
        return;
    oApp.oSession->synchform("FrmUkoly1n", request);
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
