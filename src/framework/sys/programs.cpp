#include "framework/sys/programs.h"

#include "framework/context/msg.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/os/shell.h"
#include "platform/os/temp.h"

namespace zepir {

bool sys_runexe(const QString& name, const QStringList& arguments)
{
    QString target = name.trimmed();
    if (target.size() > 1 && target.startsWith('"') && target.endsWith('"'))
        target = target.mid(1).chopped(1);
    if (isWebAddress(target))
        return openWebAddress(target).ok();
    return (isProgram(target) ? startProgram(target, arguments) : openDocument(target)).ok();
}

bool sys_runexe_and_wait(const QString& program, const QStringList& arguments)
{
    // A program that started has run, however it ended.
    const Result<int> ended = runProgram(program, arguments);
    if (ended || ended.error().number != kProgramNotStarted)
        return true;
    msg::vystraha("Nastala chyba při spuštění procesu.\n" + ended.error().text);
    return false;
}

bool sys_isexerunning(const QString& program)
{
    return std::ranges::any_of(runningPrograms(), [&](const QString& path) {
        return fileNameOf(path).compare(program, Qt::CaseInsensitive) == 0 || samePath(path, program);
    });
}

bool sys_open_folder(const QString& folder)
{
    return openDocument(folder.isEmpty() ? privateTempFolder() : folder).ok();
}

void sys_gozibremot()
{
    const QString name = "TeamViewerQS.exe";
    const QString client = programFolder() + name;
    if (fileExists(client))
        sys_runexe(client);
    else
        msg::vystraha("Nepodařilo se najít program " + name + ".\nŘešením může být přeinstalace tohoto programu.");
}

} // namespace zepir
