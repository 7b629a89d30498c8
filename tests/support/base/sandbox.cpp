#include "support/base/sandbox.h"

#include "platform/os/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <utility>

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
    const auto setFolder = [&root](const char* variable, const QString& name) {
        QDir(root.path()).mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, root.filePath(name).toUtf8());
    };
    setFolder("HOME", "home");
    setFolder("TMPDIR", "tmp");
    setFolder("XDG_RUNTIME_DIR", "run");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "http_proxy", "https_proxy"})
        qunsetenv(variable);
    // Named, so that the toolkit's trash lies there and not in the folder the tests were started from.
    QDir(root.path()).mkpath("home/.local/share");
    qputenv("XDG_DATA_HOME", root.filePath("home/.local/share").toUtf8());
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
}

Sandbox::~Sandbox() = default;

} // namespace zepir
