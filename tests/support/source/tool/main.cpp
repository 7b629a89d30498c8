#include "platform/os/file_modes.h"
#include "support/sample/code_list_files.h"
#include "support/sibling/seed.h"
#include "support/source/sample_source.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <iostream>

int main(int argc, char** argv)
{
    // What it writes is read by the program's stations through their group, as the program's own files are.
    zepir::restrictNewFiles();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int patients = arguments.value(2, "200").toInt();
    constexpr char kUsage[] =
        "Usage: scripts/sample FOLDER [PATIENTS]\n"
        "Writes a data source with a practice of PATIENTS invented patients (200 when not given)\n"
        "into FOLDER, one of the sibling products' host into FOLDER-host, and the code lists that\n"
        "\"Aktualizace číselníků\" loads into FOLDER-ciselniky.\n";
    if (arguments.contains("--help") || arguments.contains("-h")) {
        std::cout << kUsage;
        return 0;
    }
    // An option is no folder to write into.
    const bool isOption = arguments.size() > 1 && arguments[1].startsWith('-');
    if (arguments.size() < 2 || arguments.size() > 3 || patients < 1 || isOption) {
        std::cerr << kUsage;
        return 2;
    }

    // The steps report a failure in a message box, which nobody here could answer.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget(); box && box->inherits("QMessageBox")) {
            std::cerr << box->property("text").toString().toStdString() << '\n';
            box->close();
        }
    });
    watch.start(100);

    try {
        const QString folder = QDir(arguments[1]).absolutePath();
        zepir::createSampleSource(folder, zepir::SampleSize::of(patients));
        // The lists as the insurers publish them, for the code-list update to be tried on.
        zepir::writeSampleCodeLists(folder + "-ciselniky");
        // The host's firms have a data source of their own beside it.
        // Documents whose seeded data the engine refuses are named, not posted halfway.
        for (const QString& document : zepir::createSiblingSource(folder + "-host", zepir::SeedPosting::Posted))
            std::cerr << "Not posted: " << document.toStdString() << '\n';
    } catch (const zepir::Failure& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
