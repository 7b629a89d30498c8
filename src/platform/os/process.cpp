#include "platform/os/process.h"

#include "platform/os/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace zepir {
namespace {

constexpr int kRepaintMs = 100;

Error cannotStart(const QString& program)
{
    return {kProgramNotStarted, "Nemohu spustit program " + program};
}

} // namespace

bool isProgram(const QString& path)
{
    QFile file(resolvePath(path));
    if (!QFileInfo(file).isExecutable() || !QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(4);
    return start == "\177ELF" || start.startsWith("#!");
}

Status startProgram(const QString& program, const QStringList& arguments, const QString& folder)
{
    const QString path = resolvePath(program);
    if (program.isEmpty() || !QProcess::startDetached(path, arguments, folder.isEmpty() ? folderOf(path) : folder))
        return cannotStart(program);
    return {};
}

Result<int> runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(resolvePath(program), arguments);
    if (!process.waitForStarted())
        return cannotStart(program);
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(kRepaintMs))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (process.exitStatus() != QProcess::NormalExit)
        return Error{0, "Program " + program + " skončil chybou."};
    return process.exitCode();
}

QStringList runningPrograms()
{
    QStringList programs;
    for (const QString& id : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        if (const QString program = QFile::symLinkTarget("/proc/" + id + "/exe"); !program.isEmpty())
            programs << program;
    }
    programs.removeDuplicates();
    programs.sort();
    return programs;
}

} // namespace zepir
