#include "support/base/sandbox.h"

#include "platform/os/fonts.h"
#include "platform/os/installation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThreadPool>

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include <sys/resource.h>

// Each test is a short process, which the usual quarantine of 256 MB would keep busy with page faults.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16:malloc_context_size=12:handle_abort=1:external_symbolizer_path=/usr/bin/"
           "llvm-symbolizer";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

namespace zepir {
namespace {

/// The smallest screen on which the program must be usable.
constexpr char kScreen[] = R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1366, "height": 768,
                                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

QtMessageHandler defaultHandler = nullptr;

/// The sandbox's folder, from its preparation until the sandbox takes it and removes it at its end: a forked child
/// that exits must not remove it with the static objects.
std::unique_ptr<QTemporaryDir> preparedRoot;
bool isPrepared = false;

/// The folders that the environment points at, within the sandbox's folder; the last stands for `/etc/xdg`.
constexpr const char* kFolders[] = {"home", "tmp", "run", "site"};
/// Named, so that the toolkit's trash lies there and not in the folder the tests were started from.
constexpr char kDataFolder[] = "home/.local/share";
QString rootPath;

/// What the tests start with, as the sandbox left it.
struct Start {
    QProcessEnvironment environment;
    QString workingFolder;
    rlimit fileSize = {};
};
std::unique_ptr<Start> start;

/// Also what a test made read-only, and without following a link out of the sandbox.
void removeContents(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ignored);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            removeContents(entry.path());
        fs::remove(entry.path(), ignored);
    }
}

/// The platform without a display complains of everything that a window manager would do.
void dropPlatformComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        defaultHandler(type, context, message);
}

} // namespace

void Sandbox::prepare()
{
    if (std::exchange(isPrepared, true))
        return;
    preparedRoot = std::make_unique<QTemporaryDir>();
    const QTemporaryDir& root = *preparedRoot;
    rootPath = root.path();
    const auto setFolder = [&root](const char* variable, const QString& name) {
        QDir(root.path()).mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, root.filePath(name).toUtf8());
    };
    setFolder("HOME", kFolders[0]);
    setFolder("TMPDIR", kFolders[1]);
    setFolder("XDG_RUNTIME_DIR", kFolders[2]);
    // The site's settings lie in a folder of the sandbox, where the program would read the system's.
    QDir(root.path()).mkdir(kFolders[3], QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    replaceSiteSettingsFolder(root.filePath(kFolders[3]));
    qunsetenv("XDG_CONFIG_DIRS");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "http_proxy", "https_proxy"})
        qunsetenv(variable);
    QDir(root.path()).mkpath(kDataFolder);
    qputenv("XDG_DATA_HOME", root.filePath(kDataFolder).toUtf8());
    qputenv("LC_ALL", "C.UTF-8");

    QFile screen(root.filePath("screen.json"));
    screen.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    screen.write(kScreen);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toUtf8());
}

Sandbox::Sandbox(int& argc, char** argv)
{
    prepare();
    root_ = std::move(preparedRoot);
    defaultHandler = qInstallMessageHandler(dropPlatformComplaints);
    // Read beside the toolkit's start as the program does, unless a benchmark began it earlier, and waited for at
    // once: a process forked from here must not inherit a reading still under way.
    startReadingFonts();
    application_ = std::make_unique<QApplication>(argc, argv);
    waitForFonts();
    start = std::make_unique<Start>(QProcessEnvironment::systemEnvironment(), QDir::currentPath());
    getrlimit(RLIMIT_FSIZE, &start->fileSize);
}

Sandbox::~Sandbox() = default;

void Sandbox::putBack()
{
    if (!start)
        return;
    // No work of the test runs on into the next, and a process forked at its start has no threads that it lacks.
    QThreadPool::globalInstance()->waitForDone();
    setrlimit(RLIMIT_FSIZE, &start->fileSize);
    QDir::setCurrent(start->workingFolder);
    // Only what a test changed: a thread that reads the environment while it changes may crash.
    const QProcessEnvironment now = QProcessEnvironment::systemEnvironment();
    for (const QString& name : now.keys()) {
        if (!start->environment.contains(name))
            qunsetenv(name.toLocal8Bit().constData());
    }
    for (const QString& name : start->environment.keys()) {
        if (const QString value = start->environment.value(name); now.value(name) != value || !now.contains(name))
            qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
    }
    // The folders themselves stay where the environment points.
    for (const char* name : kFolders)
        removeContents(QFile::encodeName(QDir(rootPath).filePath(name)).toStdString());
    QDir(rootPath).mkpath(kDataFolder);
}

} // namespace zepir
